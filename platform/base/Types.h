#pragma once
// The fixed-size integer types and records that the programs' files and drawing code are written in.
// Widths are those of the files: LONG is 32 bits here even though `long` is 64 on Linux.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "files are written as raw little-endian blocks");

using BOOL = int;
// wx defines TRUE and FALSE as macros when they are not yet defined; after it they would turn
// these constants into "1 = 1". With them gone here, either include order builds, and a later
// wx macro expands to the same value.
#undef TRUE
#undef FALSE
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using COLORREF = DWORD;  // 0x00BBGGRR

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

inline constexpr int LF_FACESIZE = 32;

// The ANSI font record exactly as the label file stores it: 60 bytes in memory order. The face
// name is code page 932; bytes after its NUL are kept as read.
struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONT) == 60);
static_assert(offsetof(LOGFONT, lfItalic) == 20);
static_assert(offsetof(LOGFONT, lfFaceName) == 28);

inline bool operator==(const LOGFONT& a, const LOGFONT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline constexpr BYTE SHIFTJIS_CHARSET = 128;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;

// Which sides of a text area get a frame line: four 32-bit flags, 16 bytes in the label file.
struct FRAMESIDE {
    BOOL bTop;
    BOOL bBottom;
    BOOL bLeft;
    BOOL bRight;
};
static_assert(sizeof(FRAMESIDE) == 16);

inline bool operator==(const FRAMESIDE& a, const FRAMESIDE& b) {
    return a.bTop == b.bTop && a.bBottom == b.bBottom && a.bLeft == b.bLeft && a.bRight == b.bRight;
}
