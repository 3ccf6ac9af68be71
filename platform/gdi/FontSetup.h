#pragma once
// The fonts the drawing uses: the stored face names are kept byte for byte in the documents and
// mapped at drawing time, through the programs' own fontconfig file, onto installed Japanese fonts.

#include <string>

#include "platform/base/CString.h"

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoFontDescription PangoFontDescription;
struct LOGFONT;

namespace gdi {

// The fontconfig file: $OSTRELA_FONTS_CONF when set, else the one in the source tree's resources.
std::string FontsConfigPath();

// One font map for the whole program, built on first use with the fontconfig file loaded.
PangoFontMap* FontMap();

// The UTF-8 family that the stored face (code page 932, a leading '@' ignored) asks for.
std::string FaceFamily(const char* lfFaceName);

// The family of the installed font that drawing picks for a stored face.
std::string ResolveFontFamily(const CString& strFace);

// A family's advance of a full-width character and its line spacing, in whole pixels at a size
// in pixels; 0 for what cannot be measured.
struct FaceMetrics {
    int fullWidth;
    int line;
};
FaceMetrics MeasureFace(const std::string& family, double pixelSize);

}  // namespace gdi
