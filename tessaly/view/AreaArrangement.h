#pragma once
// What the arrangement, clipboard and label-sheet commands change in the document, apart from
// the dialogs that supply their values: aligning and sizing the multi-selection, fitting an area
// to its picture, the view's own copy and paste of one area, deleting one, and the label
// pictures' quarter turns. Rectangles are in 0.1 mm with y up.

#include <optional>

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/CTessalyViewState.h"

enum class Arrange { left, center, right, top, middle, bottom, sameWidth, sameHeight, sameSize };

// Moves or sizes every rectangle of the multi-selection to its last one, which stays, and
// empties the multi-selection.
void ArrangeRects(CTessalyDoc& doc, Arrange how);

// The size of a picture file in pixels; nullopt when it cannot be read or has no pixels.
std::optional<CSize> PictureSize(const CString& strPath);
// Gives the rectangle the picture's aspect, keeping its height (the right edge moves) or its
// width (the bottom edge moves).
void FitRectToPicture(CRect& rc, CSize sizePicture, bool bKeepHeight);

// Copy: a picked rectangle without text goes into the buffer as a rectangle, else the selected
// area with every attribute; the pick (and the selection) is dropped. False, with nothing
// changed, when neither is there. The document's data stays as it was.
bool CopyArea(CTessalyDoc& doc, CTessalyViewState& st);
// Paste: appends the buffered rectangle, or the whole area with label number 0 and its
// rectangle, with its top-left corner at the paste point. False when the buffer is empty.
bool PasteArea(CTessalyDoc& doc, const CTessalyViewState& st);
// Delete: the picked rectangle without text, else the selected area with its rectangle. False
// when neither is there.
bool DeleteArea(CTessalyDoc& doc);

// A quarter turn of the current label's picture of a kind: element 0, which every label shares,
// in standard mode.
void RotateLabelPicture(CTessalyDoc& doc, bool bTitle, bool bClockwise);

// What the sheet and labels dialog hands back.
struct LabelSheetValues {
    CRectArray arLabelRectTitle, arLabelRectContents;
    int nSheetWidth = 0, nSheetHeight = 0;
    int nMarginTopTitle = 0, nMarginBottomTitle = 0, nMarginLeftTitle = 0, nMarginRightTitle = 0;
    int nMarginTopContents = 0, nMarginBottomContents = 0, nMarginLeftContents = 0, nMarginRightContents = 0;
};
// Takes the sheet, the label frames and margins, and lays the text areas out again for them:
// the current label in standard mode (whose layouts go back to one cell for the title and five
// rows for the content), every label in all-label mode.
void ApplyLabelSheet(CTessalyDoc& doc, const LabelSheetValues& v);
