#pragma once
// What the text-area attribute commands change in one area, apart from the dialogs that supply
// the values: the text style, the text direction, the area's quarter turn and its picture's, and
// the font the font picker chose with the fit to its size. Rectangles are in 0.1 mm with y up.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

enum class TextStyle { italic, bold, strikeOut, underline };

// A flag of 0 becomes 1 and any other value 0; a weight of 400 becomes 700 and any other 400.
void ToggleTextStyle(LOGFONT& lf, TextStyle style);

// One quarter turn of the text, carried by escapement and orientation (tenths of a degree); the
// rectangle stays.
void StepTextDirection(LOGFONT& lf, bool bClockwise);

// A picture angle one quarter on: 270 becomes 0 clockwise, 0 becomes 270 counter-clockwise.
void StepPictureAngle(int& nAngle, bool bClockwise);

// Turns the area a quarter about the corner that is its top left when read upright, so four
// turns give the rectangle back; the text turns with it and so does the picture. A direction
// other than the four quarters (from a file) keeps the rectangle and the font; the picture
// still turns.
void RotateArea(CRect& rc, LOGFONT& lf, int& nPictureAngle, bool bClockwise);

// Takes the face, weight, italic and character set of the chosen font; the height follows the
// rectangle when drawn, and direction, underline and strike-out stay.
void TakeChosenFont(LOGFONT& lf, const LOGFONT& chosen);

// Sizes the area across its reading direction to a point size in tenths of a point (whole points
// only): the right edge of a vertical area, the bottom edge of a horizontal one.
void FitAreaToFontSize(CRect& rc, const LOGFONT& lf, int nPointSizeTenths);
