/*
 * Edits the document's text-rectangle and attribute arrays for the arrangement, clipboard, delete,
 * label-picture turn and label-sheet commands, without drawing anything. Title and content areas
 * live in parallel per-kind arrays: entry i of every attribute array and of the text-rectangle
 * array together describe area i, and rectangles past the last area carry no text. A SelRectRef
 * names a rectangle by kind and index. ForEachAreaField pairs each attribute array with its field
 * in a TextAreaCopy, so copy and paste move a whole area in one pass. The clipboard buffer and its
 * four flags live in CTessalyViewState, and the commands that add, remove or rebuild rectangles
 * end by clearing picks, selections or the multi-selection.
 */
#include "tessaly/view/AreaArrangement.h"

#include "platform/gdi/CPicture.h"
#include "tessaly/view/AreaAttributes.h"
#include "tessaly/view/SheetCommandRules.h"

namespace {

// Calls f(array, field) for each per-area array of a kind and its field of the copy, in the
// arrays' order.
template <class F>
void ForEachAreaField(CTessalyDoc::Kind& k, TextAreaCopy& c, F&& f) {
    // CopyArea reads field = ar[i] and PasteArea appends each field, so on paste every array
    // listed here grows by one together and the new area has the same index in each.
    f(k.arText, c.strText);
    f(k.arFont, c.lf);
    f(k.arTextColor, c.clrText);
    f(k.arAlign, c.nAlign);
    f(k.arHuchidoriThickness, c.nHuchidoriThickness);
    f(k.arHuchidoriColor, c.clrHuchidori);
    f(k.arBGColor, c.clrBG);
    f(k.arNoBGColor, c.nNoBGColor);
    f(k.arBGImage, c.strBGImage);
    f(k.arFrameSide, c.frameSide);
    f(k.arFrameThickness, c.nFrameThickness);
    f(k.arFrameColor, c.clrFrame);
    f(k.arLayer, c.nLayer);
    f(k.arLabelNo, c.nLabelNo);
    f(k.arReserved1, c.nReserved1);
    f(k.arBGImageAngle, c.nBGImageAngle);
    f(k.arReserved2, c.nReserved2);
    f(k.arReserved3, c.nReserved3);
    f(k.arTransparentColor, c.clrTransparent);
    f(k.arUseTransparentColor, c.nUseTransparentColor);
    f(k.arReserved4, c.nReserved4);
    f(k.arTransparency, c.nTransparency);
    f(k.arReservedStr, c.strReserved);
    f(k.arReserved5, c.nReserved5);
}

// Looks the reference up in the title or content rectangle array by its kind; it gives nullptr
// when the index lies outside that array, so stale multi-selection entries are skipped.
CRect* RectOf(CTessalyDoc& doc, const SelRectRef& ref) {
    CRectArray& rects = ref.nKind == SelRectRef::title ? doc.arTextRectTitle : doc.arTextRectContents;
    return ref.nIndex >= 0 && ref.nIndex < rects.GetSize() ? &rects[ref.nIndex] : nullptr;
}

// The align cases compute a shift d and fall through to the offset at the end, while the size
// cases set r's right or bottom edge and return, keeping r's top-left corner. Centre example: R
// from 0 to 200 and r 50 wide give a new left of 0 + 100 - 25 = 75, which puts r's centre on R's
// at 100.
void ArrangeOne(CRect& r, const CRect& R, Arrange how) {
    LONG d = 0;
    switch (how) {
        case Arrange::left: d = R.left - r.left; break;
        case Arrange::center: d = (R.left + (R.right - R.left) / 2 - (r.right - r.left) / 2) - r.left; break;
        case Arrange::right: d = R.right - r.right; break;
        case Arrange::top: d = R.top - r.top; break;
        // Heights are negative differences here (y up).
        case Arrange::middle: d = (R.top + (R.bottom - R.top) / 2 - (r.bottom - r.top) / 2) - r.top; break;
        case Arrange::bottom: d = R.bottom - r.bottom; break;
        case Arrange::sameWidth: r.right = r.left + (R.right - R.left); return;
        case Arrange::sameHeight: r.bottom = r.top + (R.bottom - R.top); return;
        case Arrange::sameSize:
            r.right = r.left + (R.right - R.left);
            r.bottom = r.top + (R.bottom - R.top);
            return;
    }
    // The three horizontal aligns shift along x and top, middle and bottom shift along y; the size
    // cases have already returned.
    if (how == Arrange::left || how == Arrange::center || how == Arrange::right)
        r.OffsetRect(d, 0);
    else
        r.OffsetRect(0, d);
}

// The picked rectangle when it has no text area, which copy and delete take first.
std::optional<SelRectRef> PickedRectWithoutArea(const CTessalyDoc& doc) {
    const auto pick = PickedRect(doc);
    if (!pick) return std::nullopt;
    // A pick counts as a bare rectangle only while its kind has no selected area (-1). When an
    // area is selected, copy and delete use that selected area instead.
    const int nSel = pick->nKind == SelRectRef::title ? doc.nSelTitle : doc.nSelContents;
    if (nSel != -1) return std::nullopt;
    // A title pick stands only while no title area is selected; the content pick is tested
    // after it with the content selection.
    return pick;
}

}  // namespace

// The last multi-selection entry is the reference, and the loop stops before it. With fewer than
// two entries, or a reference outside its array, nothing moves, but the multi-selection is still
// emptied.
void ArrangeRects(CTessalyDoc& doc, Arrange how) {
    if (doc.arSelRect.GetSize() >= 2) {
        const SelRectRef last = doc.arSelRect[doc.arSelRect.GetUpperBound()];
        if (const CRect* pR = RectOf(doc, last)) {
            // Copied by value, so moving an earlier entry that names the same rectangle does not
            // shift the reference.
            const CRect R = *pR;
            for (int i = 0; i < doc.arSelRect.GetUpperBound(); ++i)
                if (CRect* r = RectOf(doc, doc.arSelRect[i])) ArrangeOne(*r, R, how);
        }
    }
    doc.arSelRect.RemoveAll();
}

// Loads the file only to read its pixel size. A failed load or a side of zero or less gives
// nullopt, which keeps a zero divisor out of FitRectToPicture.
std::optional<CSize> PictureSize(const CString& strPath) {
    CPicture pic;
    if (!pic.Load(strPath) || pic.GetWidth() <= 0 || pic.GetHeight() <= 0) return std::nullopt;
    return CSize(pic.GetWidth(), pic.GetHeight());
}

// With y up, the height is top minus bottom. Keeping the height of a rectangle 200 high for a 400
// × 200 picture puts its right edge 400 past its left. Keeping a width of 300 for the same picture
// puts its bottom 150 below its top. Both sides of the picture must be nonzero, and the results
// truncate toward zero.
void FitRectToPicture(CRect& rc, CSize sizePicture, bool bKeepHeight) {
    const double w = sizePicture.cx, h = sizePicture.cy;
    if (bKeepHeight)
        rc.right = rc.left + static_cast<LONG>((rc.top - rc.bottom) * w / h);
    else
        rc.bottom = rc.top - static_cast<LONG>((rc.right - rc.left) * h / w);
}

// The buffer holds one thing at a time: only clears all four flags and then sets the one that
// matches what was copied. A bare picked rectangle is tried first and copies just its rectangle.
// Otherwise every attribute of the selected area is read at its index, and the kind's pick, and
// selection when an area is copied, are reset to -1.
bool CopyArea(CTessalyDoc& doc, CTessalyViewState& st) {
    auto only = [&](BOOL& flag) {
        st.bCopyTitleArea = st.bCopyContentsArea = st.bCopyTitleRect = st.bCopyContentsRect = 0;
        flag = 1;
    };
    if (const auto pick = PickedRectWithoutArea(doc)) {
        CTessalyDoc::Kind k = KindOf(doc, *pick);
        const bool bTitle = pick->nKind == SelRectRef::title;
        TextAreaCopy& copy = bTitle ? st.copyTitle : st.copyContents;
        copy.rc = k.arTextRect[pick->nIndex];
        k.nPick = -1;
        only(bTitle ? st.bCopyTitleRect : st.bCopyContentsRect);
        return true;
    }
    const auto sel = SelectedArea(doc);
    if (!sel) return false;
    CTessalyDoc::Kind k = KindOf(doc, *sel);
    const bool bTitle = sel->nKind == SelRectRef::title;
    TextAreaCopy& copy = bTitle ? st.copyTitle : st.copyContents;
    const int i = sel->nIndex;
    // Reads ar[i] from every attribute array without a check, so i must lie inside each of them.
    ForEachAreaField(k, copy, [&](auto& ar, auto& field) { field = ar[i]; });
    // An area past the end of the rectangle array gets an empty rectangle, which pastes as a
    // zero-size rectangle at the paste point.
    copy.rc = i < k.arTextRect.GetSize() ? k.arTextRect[i] : CRect();
    k.nSel = k.nPick = -1;
    only(bTitle ? st.bCopyTitleArea : st.bCopyContentsArea);
    return true;
}

bool PasteArea(CTessalyDoc& doc, const CTessalyViewState& st) {
    // At most one flag is set; this is the order they are tested in.
    enum { titleRect, contentsRect, contentsArea, titleArea } what;
    if (st.bCopyTitleRect)
        what = titleRect;
    else if (st.bCopyContentsRect)
        what = contentsRect;
    else if (st.bCopyContentsArea && !st.bCopyTitleArea)
        what = contentsArea;
    else if (st.bCopyTitleArea)
        what = titleArea;
    else
        return false;
    const bool bTitle = what == titleRect || what == titleArea;
    CTessalyDoc::Kind k = doc.KindOf(bTitle);
    // The buffer is copied, so zeroing its label number leaves st's copy unchanged and a second
    // paste repeats the same area.
    TextAreaCopy copy = bTitle ? st.copyTitle : st.copyContents;
    if (what == contentsArea || what == titleArea) {
        // Appended after every area: with rectangles without text before it, its text is drawn
        // in the first of them, as files written so show it.
        copy.nLabelNo = 0;
        ForEachAreaField(k, copy, [&](auto& ar, auto& field) { ar.Add(field); });
    }
    const CPoint& p = st.ptPaste;
    // The rectangle keeps the copied width and height. Height() is negative with y up, so a copy
    // 300 wide and 150 high pasted at (1000, -500) becomes (1000, -500, 1300, -650).
    k.arTextRect.Add(CRect(p.x, p.y, p.x + copy.rc.Width(), p.y + copy.rc.Height()));
    k.arTextRectLabelNo.Add(0);
    k.nSel = k.nPick = -1;
    doc.arSelRect.RemoveAll();
    return true;
}

// RemoveArea drops the selected area's attributes. Its rectangle and label number at the same
// index are removed only when their arrays reach that index. After a removal, later indices shift
// down by one, which is why the multi-selection is emptied.
bool DeleteArea(CTessalyDoc& doc) {
    if (const auto pick = PickedRectWithoutArea(doc)) {
        CTessalyDoc::Kind k = KindOf(doc, *pick);
        k.arTextRect.RemoveAt(pick->nIndex);
        if (pick->nIndex < k.arTextRectLabelNo.GetSize()) k.arTextRectLabelNo.RemoveAt(pick->nIndex);
        k.nPick = -1;
    } else if (const auto sel = SelectedArea(doc)) {
        CTessalyDoc::Kind k = KindOf(doc, *sel);
        const int i = sel->nIndex;
        doc.RemoveArea(k, i);
        if (i < k.arTextRect.GetSize()) k.arTextRect.RemoveAt(i);
        if (i < k.arTextRectLabelNo.GetSize()) k.arTextRectLabelNo.RemoveAt(i);
        k.nSel = k.nPick = -1;
    } else {
        return false;
    }
    doc.arSelRect.RemoveAll();
    return true;
}

// nCurLabel counts from 1, and 0 means no label, so nothing turns without a current label. In
// all-label mode (nEditMode 1) label n's angle sits at n - 1. An index past the angle array turns
// nothing.
void RotateLabelPicture(CTessalyDoc& doc, bool bTitle, bool bClockwise) {
    CTessalyDoc::Kind k = doc.KindOf(bTitle);
    const int n = k.nCurLabel;
    if (n <= 0) return;
    const int i = doc.nEditMode == 1 ? n - 1 : 0;
    if (i < k.arLabelBGImageAngle.GetSize()) StepPictureAngle(k.arLabelBGImageAngle[i], bClockwise);
}

void ApplyLabelSheet(CTessalyDoc& doc, const LabelSheetValues& v) {
    doc.arLabelRectTitle = v.arLabelRectTitle;
    doc.arLabelRectContents = v.arLabelRectContents;
    // The sheet is y-up from its top-left origin: a 2100 × 2970 sheet becomes (0, 0, 2100, -2970).
    doc.rcSheet = CRect(0, 0, v.nSheetWidth, -v.nSheetHeight);
    doc.nMarginTopTitle = v.nMarginTopTitle;
    doc.nMarginBottomTitle = v.nMarginBottomTitle;
    doc.nMarginLeftTitle = v.nMarginLeftTitle;
    doc.nMarginRightTitle = v.nMarginRightTitle;
    doc.nMarginTopContents = v.nMarginTopContents;
    doc.nMarginBottomContents = v.nMarginBottomContents;
    doc.nMarginLeftContents = v.nMarginLeftContents;
    doc.nMarginRightContents = v.nMarginRightContents;
    const bool bAllLabel = doc.nEditMode == 1;
    if (!bAllLabel) {
        doc.nColsTitle = 1;
        doc.nColsContents = 1;
        doc.nRowsTitle = 1;
        doc.nRowsContents = 5;
    }
    for (CTessalyDoc::Kind k : {doc.TitleKind(), doc.ContentsKind()}) {
        // The current label becomes the first label, or 0 when the kind has no label frames.
        k.nCurLabel = k.arLabelRect.GetSize() > 0 ? 1 : 0;
        // Here vertical areas read from the top down.
        const LONG nDirection = k.bVertical ? 2700 : 0;
        // Every font of the kind is set to the kind's direction, so a quarter turn given to a
        // single area is replaced.
        for (LOGFONT& lf : k.arFont) lf.lfEscapement = lf.lfOrientation = nDirection;
    }
    // Title rectangles are cleared in both modes. Content ones are cleared inside each branch,
    // before their own layout.
    doc.arTextRectTitle.RemoveAll();
    doc.arTextRectLabelNoTitle.RemoveAll();
    if (bAllLabel) {
        doc.arTextRectContents.RemoveAll();
        doc.arTextRectLabelNoContents.RemoveAll();
        for (CTessalyDoc::Kind k : {doc.TitleKind(), doc.ContentsKind()}) {
            // Lays out the current label, copies its areas to every label, then lays out labels 1
            // to the label count, numbered from 1 like nCurLabel.
            doc.LayoutLabel(k, k.nCurLabel);
            doc.ReplicateToEveryLabel(k);
            for (int i = 1; i <= k.arLabelRect.GetSize(); ++i) doc.LayoutLabel(k, i);
        }
    } else {
        doc.LayoutTextRects(doc.TitleKind());
        doc.arTextRectContents.RemoveAll();
        doc.arTextRectLabelNoContents.RemoveAll();
        doc.LayoutTextRects(doc.ContentsKind());
    }
    // Picks and selections index rectangles that were just rebuilt, so they are reset.
    doc.nPickTitle = doc.nPickContents = -1;
    doc.nSelTitle = doc.nSelContents = -1;
    doc.arSelRect.RemoveAll();
}
