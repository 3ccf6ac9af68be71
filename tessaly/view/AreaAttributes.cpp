/*
 * Pure edits of one text area's LOGFONT, rectangle and picture angle for the attribute commands;
 * the document is not touched. Font directions are quarter turns in tenths of a degree (0, 900,
 * 1800, 2700), kept equal in escapement and orientation. Picture angles are degrees from 0 to 270,
 * and RotateArea steps both together with the rectangle.
 */
#include "tessaly/view/AreaAttributes.h"

#include <cstring>

namespace {

void ToggleFlag(BYTE& b) { b = b == 0 ? 1 : 0; }

}  // namespace

void ToggleTextStyle(LOGFONT& lf, TextStyle style) {
    switch (style) {
        case TextStyle::italic: ToggleFlag(lf.lfItalic); break;
        case TextStyle::bold: lf.lfWeight = lf.lfWeight == 400 ? 700 : 400; break;
        case TextStyle::strikeOut: ToggleFlag(lf.lfStrikeOut); break;
        case TextStyle::underline: ToggleFlag(lf.lfUnderline); break;
    }
}

// Clockwise adds 900 and wraps 2700 to 0. Counter-clockwise subtracts 900 and wraps 0 to 2700.
void StepTextDirection(LOGFONT& lf, bool bClockwise) {
    if (bClockwise) {
        if (lf.lfOrientation == 2700) {
            lf.lfEscapement = lf.lfOrientation = 0;
        } else {
            lf.lfEscapement += 900;
            lf.lfOrientation += 900;
        }
    } else if (lf.lfOrientation != 0) {
        lf.lfEscapement -= 900;
        lf.lfOrientation -= 900;
    } else {
        lf.lfEscapement = lf.lfOrientation = 2700;
    }
}

void StepPictureAngle(int& nAngle, bool bClockwise) {
    if (bClockwise)
        nAngle = nAngle == 270 ? 0 : nAngle + 90;
    else
        nAngle = nAngle == 0 ? 270 : nAngle - 90;
}

// Width w and height h are both positive because y runs up, and the turned rectangle swaps them.
// Example: upright (0, 0, 300, -100) turned clockwise becomes (-100, 0, 0, -300): 100 wide, 300
// high, its right edge on the old left edge.
void RotateArea(CRect& rc, LOGFONT& lf, int& nPictureAngle, bool bClockwise) {
    StepPictureAngle(nPictureAngle, bClockwise);
    const LONG l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    const LONG w = r - l, h = t - b;
    LONG nNew;
    CRect next;
    switch (lf.lfOrientation) {
        case 0:
            nNew = bClockwise ? 900 : 2700;
            next = bClockwise ? CRect(l - h, t, l, t - w) : CRect(l, t + w, l + h, t);
            break;
        case 900:
            nNew = bClockwise ? 1800 : 0;
            next = bClockwise ? CRect(r - h, t + w, r, t) : CRect(r, t, r + h, t - w);
            break;
        case 1800:
            nNew = bClockwise ? 2700 : 900;
            next = bClockwise ? CRect(r, b + w, r + h, b) : CRect(r - h, b, r, b - w);
            break;
        case 2700:
            nNew = bClockwise ? 0 : 1800;
            next = bClockwise ? CRect(l, b, l + h, b - w) : CRect(l - h, b + w, l, b);
            break;
        default:
            return;
    }
    rc = next;
    lf.lfEscapement = lf.lfOrientation = nNew;
}

void TakeChosenFont(LOGFONT& lf, const LOGFONT& chosen) {
    lf.lfWeight = chosen.lfWeight;
    lf.lfItalic = chosen.lfItalic;
    lf.lfCharSet = chosen.lfCharSet;
    // The whole face-name buffer is copied, including its terminator.
    std::memcpy(lf.lfFaceName, chosen.lfFaceName, sizeof lf.lfFaceName);
}

// Integer division drops the tenths first: 105 tenths give 10 points, which is 35.28 and truncates
// to 35 units. An area at 900 or 2700 gets its width set; any other direction gets its height set.
void FitAreaToFontSize(CRect& rc, const LOGFONT& lf, int nPointSizeTenths) {
    // Whole points times 0.1 mm per point.
    const double s = (nPointSizeTenths / 10) * 3.5277777778;
    if (lf.lfOrientation == 900 || lf.lfOrientation == 2700)
        rc.right = static_cast<LONG>(rc.left + s);
    else
        rc.bottom = static_cast<LONG>(rc.top - s);
}
