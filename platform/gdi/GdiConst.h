#pragma once
// The constant values the drawing code passes to CDC, with the meanings the sheet drawing relies on.

inline constexpr int MM_TEXT = 1;       // one logical unit = one device pixel, y down
inline constexpr int MM_LOMETRIC = 2;   // 0.1 mm, y up
inline constexpr int MM_ISOTROPIC = 7;  // extents chosen by the caller, one scale on both axes

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_GEOMETRIC = 0x00010000;
inline constexpr int PS_STYLE_MASK = 0x0000000F;

inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_COPYPEN = 13;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr unsigned PATCOPY = 0x00F00021;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int DEVICE_DEFAULT_FONT = 14;
