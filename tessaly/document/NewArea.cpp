/*
 * Builds the starting rectangle and font of a new text area: the font is zeroed, given fixed
 * Shift-JIS defaults, the height and the face, and turned by 900 tenths of a degree for vertical
 * writing.
 */
#include "tessaly/document/NewArea.h"

#include <cstring>

CRect NewAreaPlaceholder(BOOL bVertical) { return bVertical ? CRect(0, 0, 100, -500) : CRect(0, 0, 500, -100); }

LOGFONT NewAreaFont(LONG lfHeight, BOOL bVertical, const char* faceCp932) {
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);  // the face name's tail and any padding are written to files
    lf.lfHeight = lfHeight;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = FF_SWISS | DEFAULT_PITCH;
    std::strncpy(lf.lfFaceName, faceCp932, sizeof lf.lfFaceName - 1);
    if (bVertical) lf.lfEscapement = lf.lfOrientation = 900;
    return lf;
}
