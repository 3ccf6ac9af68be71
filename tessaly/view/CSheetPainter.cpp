/*
 * Draws the label sheet onto a CDC for three targets: the edit view, the preview view and the
 * printer, chosen in OnDraw by dc.IsPrinting() and st.nViewMode. OnPrepareDC must run first, as
 * PrintPage and PaintScreen do, because it sets the mapping of 0.1 mm logical units with y up that
 * every helper assumes. Preview and print share PrintedSheet, which stacks label backgrounds,
 * ruled lines, text areas and label frames. The edit path draws captions in place of pictures and
 * adds the grid, outlines, numbers and selection marks. Both kinds go through a two-element array,
 * title first, so at each step content drawing covers title drawing; the painter writes the
 * tracker rectangle and the test-print flag back into st.
 */
#include "tessaly/view/CSheetPainter.h"

#include <cstring>

#include "platform/base/CFile.h"
#include "platform/base/Cp932.h"
#include "platform/gdi/CPicture.h"
#include "platform/gdi/TrackerHandles.h"

namespace {

using Kind = CSheetPainter::Kind;

// A label background of this colour is not filled, which leaves the white sheet or paper showing.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCaptionGrey = RGB(153, 153, 153);
constexpr int kCorner = 30;  // the corner ellipse of rounded label frames, both diameters

using SheetKind = CTessalyDoc::Kind;

// The kind's captions and numbers: "LT" / "LC" for labels, "T" / "C" for areas, "KT" / "KC" for
// ruled lines.
const char* LabelPrefix(const SheetKind& k) { return k.bTitle ? "LT" : "LC"; }
const char* AreaPrefix(const SheetKind& k) { return k.bTitle ? "T" : "C"; }
const char* KeisennPrefix(const SheetKind& k) { return k.bTitle ? "KT" : "KC"; }

// True when i indexes an element of ar; used to skip arrays shorter than the rectangle arrays.
template <class A>
bool Has(const A& ar, int i) {
    return i >= 0 && i < ar.GetSize();
}

// Builds captions such as "T3 Pic" from prefix "T", number 3 and suffix " Pic".
CString Numbered(const char* prefix, int n, const char* suffix = "") {
    CString s;
    s.Format("%s%d%s", prefix, n, suffix);
    return s;
}

// Draws with whatever pen and brush the caller has selected; bRound rounds the corners with
// kCorner as both ellipse diameters.
void Frame(CDC& dc, const CRect& rc, BOOL bRound) {
    if (bRound) dc.RoundRect(rc.left, rc.top, rc.right, rc.bottom, kCorner, kCorner);
    else dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
}

// Fills the sheet rectangle white with no outline, then restores the previous pen and brush.
void WhiteSheet(CDC& dc, const CTessalyDoc& doc) {
    CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
    CGdiObject* oldBrush = dc.SelectStockObject(WHITE_BRUSH);
    dc.Rectangle(&doc.rcSheet);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

// Everything drawn afterwards, the test page included, stays on the sheet.
void ClipToSheet(CDC& dc, const CTessalyDoc& doc) {
    // Clip regions are in device coordinates, so the sheet rectangle is mapped first.
    CRect rc = doc.rcSheet;
    dc.LPtoDP(&rc);
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&rc);
    dc.SelectClipRgn(&rgn);
}

// The label's background rectangle: its frame grown by the bleed.
CRect Bleed(const CRect& rc, int bx, int by) { return CRect(rc.left - bx, rc.top + by, rc.right + bx, rc.bottom - by); }

// Fills rc with clr in the frame's shape, without an outline; a white background is skipped.
void FillBackground(CDC& dc, const CRect& rc, COLORREF clr, BOOL bRound) {
    if (clr == kWhite) return;
    CBrush brush(clr);
    CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
    CBrush* oldBrush = dc.SelectObject(&brush);
    Frame(dc, rc, bRound);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// Label backgrounds. On paper and in preview the pictures are drawn; in edit mode a caption
// stands in their place at the label's own top-left corner.
BOOL LabelBackgrounds(CDC& dc, SheetKind (&kinds)[2], BOOL bAllLabels, BOOL bEdit) {
    // Draws one label's picture into rcBG from attribute index iValues, which in standard mode
    // differs from the rectangle index i. A label without a picture returns TRUE. In edit mode a
    // caption such as "LT2 Pic" is written instead. Otherwise the result of DrawPicture is
    // returned, and its FALSE ends the whole pass.
    auto picture = [&](SheetKind& k, int i, const CRect& rcBG, int nLabelNo, int iValues) -> BOOL {
        if (!Has(k.arLabelBGImage, iValues) || k.arLabelBGImage[iValues].GetLength() == 0) return TRUE;
        if (bEdit) {
            const CRect& rc = k.arLabelRect[i];
            dc.TextOut(rc.left, rc.top, Numbered(LabelPrefix(k), nLabelNo, " Pic"));
            return TRUE;
        }
        return CSheetPainter::DrawPicture(&dc, k.arLabelBGImage[iValues], rcBG, k.arLabelBGImageAngle[iValues],
                                          k.arLabelFitAspect[iValues], k.arLabelTransparency[iValues], nullptr);
    };
    if (bAllLabels) {
        for (SheetKind& k : kinds)
            for (int i = 0; i < k.arLabelRect.GetSize(); ++i) {
                // Each label uses its own values here, and the pass over a kind stops at the first
                // label that has no background-colour entry.
                if (!Has(k.arLabelBGColor, i)) break;
                const CRect rcBG = Bleed(k.arLabelRect[i], k.arLabelBleedX[i], k.arLabelBleedY[i]);
                FillBackground(dc, rcBG, k.arLabelBGColor[i], k.bRoundCorner);
                if (!picture(k, i, rcBG, i + 1, i)) return FALSE;
            }
        return TRUE;
    }
    // Standard mode: the current label of each kind, with element 0's values.
    CRect rcBG[2];
    bool on[2] = {false, false};
    // Both kinds' backgrounds are filled before either picture is drawn, so where they overlap a
    // picture lies over the other kind's fill.
    for (int n = 0; n < 2; ++n) {
        SheetKind& k = kinds[n];
        if (k.CurLabel() == 0 || !Has(k.arLabelBGColor, 0)) continue;
        on[n] = true;
        // CurLabel counts from 1, hence the -1 for the frame; bleed, colour and picture all come
        // from element 0.
        rcBG[n] = Bleed(k.arLabelRect[k.CurLabel() - 1], k.arLabelBleedX[0], k.arLabelBleedY[0]);
    }
    for (int n = 0; n < 2; ++n)
        if (on[n]) FillBackground(dc, rcBG[n], kinds[n].arLabelBGColor[0], kinds[n].bRoundCorner);
    for (int n = 0; n < 2; ++n)
        if (on[n] && !picture(kinds[n], kinds[n].CurLabel() - 1, rcBG[n], kinds[n].CurLabel(), 0)) return FALSE;
    return TRUE;
}

void RuledLines(CDC& dc, SheetKind& k) {
    // Uses one pen per kind, built from its ruled-line thickness and colour. Start and end points
    // are paired up to the shorter of the two arrays.
    CPen pen(PS_SOLID, k.nKeisennThickness, k.clrKeisenn);
    CPen* old = dc.SelectObject(&pen);
    for (int i = 0; i < k.arStartPoint.GetSize() && i < k.arEndPoint.GetSize(); ++i) {
        dc.MoveTo(k.arStartPoint[i].x, k.arStartPoint[i].y);
        dc.LineTo(k.arEndPoint[i].x, k.arEndPoint[i].y);
    }
    dc.SelectObject(old);
}

// Draws each side that the area's FRAMESIDE asks for, with the area's own thickness and colour. An
// area without a frame entry gets no frame.
void FrameLines(CDC& dc, SheetKind& k, int i) {
    if (!Has(k.arFrameSide, i)) return;
    // Content areas ask for a geometric pen: the same width and colour, ends rounded.
    const int style = !k.bTitle ? PS_GEOMETRIC | PS_SOLID : PS_SOLID;
    CPen pen(style, k.arFrameThickness[i], k.arFrameColor[i]);
    CPen* old = dc.SelectObject(&pen);
    const CRect& r = k.arTextRect[i];
    const FRAMESIDE& s = k.arFrameSide[i];
    if (s.bTop) { dc.MoveTo(r.left, r.top); dc.LineTo(r.right, r.top); }
    if (s.bBottom) { dc.MoveTo(r.left, r.bottom); dc.LineTo(r.right, r.bottom); }
    if (s.bLeft) { dc.MoveTo(r.left, r.top); dc.LineTo(r.left, r.bottom); }
    if (s.bRight) { dc.MoveTo(r.right, r.top); dc.LineTo(r.right, r.bottom); }
    dc.SelectObject(old);
}

// The text areas layer by layer: higher layers cover lower ones and, within a layer, content
// areas cover title areas. A kind's pass over a layer ends at its first area of that layer that
// has no rectangle.
BOOL TextAreas(CDC& dc, CTessalyDoc& doc, SheetKind (&kinds)[2], BOOL bEdit) {
    // With a layer filter only that layer is drawn; otherwise layers 1 to 10 are drawn in rising
    // order, so later layers paint over earlier ones.
    const int first = doc.nEditLayer != 0 ? doc.nEditLayer : 1;
    const int last = doc.nEditLayer != 0 ? doc.nEditLayer : 10;
    for (int L = first; L <= last; ++L)
        for (SheetKind& k : kinds) {
            // A kind with no text, or with no current label, draws no areas.
            if (k.arText.GetSize() == 0 || k.CurLabel() == 0) continue;
            for (int i = 0; i < k.arText.GetSize() && i < k.arLayer.GetSize(); ++i) {
                if (k.arLayer[i] != L) continue;
                if (i >= k.arTextRect.GetSize()) break;
                const CRect& rc = k.arTextRect[i];
                // Order within an area: background fill, picture or caption, frame lines, then the
                // text on top.
                if (k.arNoBGColor[i] == 0) dc.FillSolidRect(&rc, k.arBGColor[i]);
                if (bEdit) {
                    dc.SetTextColor(kCaptionGrey);
                    if (k.arBGImage[i].GetLength() != 0) dc.TextOut(rc.left, rc.top, Numbered(AreaPrefix(k), i + 1, " Pic"));
                } else if (k.arBGImage[i].GetLength() != 0) {
                    // The colour key is passed by address only when the area uses it; nullptr
                    // draws the picture without a key.
                    const COLORREF key = k.arTransparentColor[i];
                    if (!CSheetPainter::DrawPicture(&dc, k.arBGImage[i], rc, k.arBGImageAngle[i], FALSE,
                                                    k.arTransparency[i], k.arUseTransparentColor[i] ? &key : nullptr))
                        return FALSE;
                }
                FrameLines(dc, k, i);
                CSheetPainter::DrawAreaText(&dc, doc, k.bTitle ? Kind::title : Kind::contents, i);
            }
        }
    return TRUE;
}

// The label frames as printed: black, then a white inset 2 units inside.
void PrintedFrames(CDC& dc, SheetKind (&kinds)[2], BOOL bAllLabels) {
    // The null brush keeps frames as outlines only. The black pass covers every kind before the
    // white pass begins, so no white inset is painted over by a later black frame. Example: a
    // frame (100, -100, 500, -300) gets its white line at (102, -102, 498, -298).
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0)), white(PS_SOLID, 2, kWhite);
    CPen* oldPen = dc.SelectObject(&black);
    for (int pass = 0; pass < 2; ++pass) {
        const int inset = pass == 0 ? 0 : 2;
        dc.SelectObject(pass == 0 ? &black : &white);
        for (SheetKind& k : kinds) {
            if (!k.bPrintFrame) continue;
            auto one = [&](const CRect& r) {
                Frame(dc, CRect(r.left + inset, r.top - inset, r.right - inset, r.bottom + inset), k.bRoundCorner);
            };
            if (bAllLabels) {
                for (int i = 0; i < k.arLabelRect.GetSize(); ++i) one(k.arLabelRect[i]);
            } else if (k.CurLabel() > 0) {
                one(k.arLabelRect[k.CurLabel() - 1]);
            }
        }
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

// Outlines the current label of each kind in red, without a fill.
void CurrentLabels(CDC& dc, SheetKind (&kinds)[2]) {
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* oldPen = dc.SelectObject(&red);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    for (SheetKind& k : kinds)
        if (k.CurLabel() != 0) Frame(dc, k.arLabelRect[k.CurLabel() - 1], k.bRoundCorner);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// At most one selection shows: a picked area hides a selected ruled line, and a title
// selection hides a content one.
void SelectionDisplay(CDC& dc, SheetKind (&kinds)[2], CTessalyViewState& st) {
    // Cleared first, so rcTracker stays empty unless a pick is shown below.
    st.rcTracker.SetRectEmpty();
    for (SheetKind& k : kinds)
        if (k.nPick >= 0) {
            if (!Has(k.arTextRect, k.nPick)) return;
            // Stored in device pixels and normalized, so top-left comes first whatever direction
            // the mapping gives y.
            CRect rc = k.arTextRect[k.nPick];
            dc.LPtoDP(&rc);
            rc.NormalizeRect();
            st.rcTracker = rc;
            // As the window's tracker draws itself: what the mouse grabs is what shows.
            DrawTracker(dc, rc, static_cast<UINT>(st.nTrackerStyle));
            return;
        }
    for (SheetKind& k : kinds)
        if (k.nSelKeisenn >= 0) {
            if (!Has(k.arStartPoint, k.nSelKeisenn) || !Has(k.arEndPoint, k.nSelKeisenn)) return;
            // A selected ruled line shows as a yellow line with a blue circle at its start and a
            // red one at its end, each 20 units (2 mm) across.
            const CPoint a = k.arStartPoint[k.nSelKeisenn], b = k.arEndPoint[k.nSelKeisenn];
            CPen line(PS_SOLID, 0, RGB(255, 255, 0)), start(PS_SOLID, 0, RGB(0, 0, 255)), end(PS_SOLID, 0, RGB(255, 0, 0));
            CPen* oldPen = dc.SelectObject(&line);
            dc.MoveTo(a.x, a.y);
            dc.LineTo(b.x, b.y);
            CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
            dc.SelectObject(&start);
            dc.Ellipse(a.x - 10, a.y + 10, a.x + 10, a.y - 10);
            dc.SelectObject(&end);
            dc.Ellipse(b.x - 10, b.y + 10, b.x + 10, b.y - 10);
            dc.SelectObject(oldBrush);
            dc.SelectObject(oldPen);
            return;
        }
}

void TestPage(CDC& dc) {
    // Draws four crosses, each 20 mm across, centred 10 and 50 mm from the sheet's origin on each
    // axis and captioned with that position, plus an instruction line, so a printout can be
    // measured against its captions. A height of -40 asks for characters 40 units (4 mm) high.
    LOGFONT lf{};
    lf.lfHeight = -40;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfPitchAndFamily = FF_SWISS | DEFAULT_PITCH;
    // The face name is stored as CP932 bytes for the Shift-JIS character set and cut to
    // LF_FACESIZE - 1 bytes, so the zeroed LOGFONT keeps its terminator.
    const std::string face = cp932::FromUtf8("ＭＳ Ｐゴシック");
    std::memcpy(lf.lfFaceName, face.data(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    CGdiObject* oldPen = dc.SelectStockObject(BLACK_PEN);
    struct Cross {
        CPoint at, caption;
        int xmm, ymm;
    };
    static constexpr Cross crosses[] = {{{100, -100}, {100, -200}, 10, 10},
                                        {{500, -100}, {600, -100}, 50, 10},
                                        {{100, -500}, {100, -600}, 10, 50},
                                        {{500, -500}, {600, -500}, 50, 50}};
    for (const Cross& c : crosses) {
        dc.MoveTo(c.at.x - 100, c.at.y);
        dc.LineTo(c.at.x + 100, c.at.y);
        dc.MoveTo(c.at.x, c.at.y + 100);
        dc.LineTo(c.at.x, c.at.y - 100);
        CString s;
        s.Format("X = %dmm, Y = %dmm", c.xmm, c.ymm);
        dc.TextOut(c.caption.x, c.caption.y, s);
    }
    dc.TextOut(100, -800, CString::FromUtf8("線が交差している点がそこに書かれている座標と一致するように印刷設定を調節してください。"));
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

// The sheet as it comes out on paper (print, print preview and the screen's preview mode):
// label backgrounds, the ruled lines of kinds printed, the text areas, the printed frames.
// FALSE when a device without output ended the draw.
BOOL PrintedSheet(CDC& dc, CTessalyDoc& doc, SheetKind (&kinds)[2]) {
    // Any nonzero edit mode draws every label here.
    const BOOL bAll = doc.nEditMode != 0;
    if (!LabelBackgrounds(dc, kinds, bAll, FALSE)) return FALSE;
    // Ruled lines print only for kinds with bPrintKeisenn. The frames come last, so they sit on
    // top of the areas.
    for (SheetKind& k : kinds)
        if (k.bPrintKeisenn) RuledLines(dc, k);
    if (!TextAreas(dc, doc, kinds, FALSE)) return FALSE;
    PrintedFrames(dc, kinds, bAll);
    return TRUE;
}

// Returns FALSE when the draw ended early (the test page, or a device without output).
BOOL DrawPrinted(CDC& dc, CTessalyDoc& doc, CTessalyViewState& st) {
    ClipToSheet(dc, doc);
    // The test page replaces the sheet and returns FALSE, so OnDraw leaves bTestPrint as it is.
    if (st.bTestPrint) {
        TestPage(dc);
        return FALSE;
    }
    SheetKind kinds[2] = {doc.TitleKind(), doc.ContentsKind()};
    return PrintedSheet(dc, doc, kinds);
}

// Draws the printed sheet on a white page, then marks the current labels and the selection, which
// printing leaves out.
BOOL DrawPreview(CDC& dc, CTessalyDoc& doc, CTessalyViewState& st) {
    WhiteSheet(dc, doc);
    ClipToSheet(dc, doc);
    SheetKind kinds[2] = {doc.TitleKind(), doc.ContentsKind()};
    if (!PrintedSheet(dc, doc, kinds)) return FALSE;
    CurrentLabels(dc, kinds);
    SelectionDisplay(dc, kinds, st);
    return TRUE;
}

// Dotted lines every 50 units (5 mm), then solid lines every 100 (10 mm) drawn over them. They run
// from the origin right to the sheet's right edge and down to its bottom, where y falls.
void Grid(CDC& dc, const CRect& sheet) {
    CPen fine(PS_DOT, 1, RGB(153, 255, 255)), coarse(PS_SOLID, 1, RGB(153, 255, 255));
    CPen* old = dc.SelectObject(&fine);
    for (int step : {50, 100}) {
        dc.SelectObject(step == 50 ? &fine : &coarse);
        for (int x = 0; x <= sheet.right; x += step) {
            dc.MoveTo(x, 0);
            dc.LineTo(x, sheet.bottom);
        }
        for (int y = 0; y >= sheet.bottom; y -= step) {
            dc.MoveTo(0, y);
            dc.LineTo(sheet.right, y);
        }
    }
    dc.SelectObject(old);
}

// Looks the reference up like RectOf does in the arrangement code: nullptr when the index lies
// outside its array.
CRect* SelRect(CTessalyDoc& doc, const SelRectRef& ref) {
    CRectArray& ar = ref.nKind == SelRectRef::title ? doc.arTextRectTitle : doc.arTextRectContents;
    return Has(ar, ref.nIndex) ? &ar[ref.nIndex] : nullptr;
}

// Each enabled number is drawn white on an opaque box: green for labels at their top-left, blue
// for areas at theirs, and red for ruled lines at their midpoint. Afterwards the background colour
// and mode are reset, so later text stays transparent.
void Numbers(CDC& dc, SheetKind (&kinds)[2], const CTessalyViewState& st) {
    auto number = [&](const CString& s, CPoint at, COLORREF bk) {
        dc.SetTextColor(kWhite);
        dc.SetBkColor(bk);
        dc.SetBkMode(OPAQUE);
        dc.TextOut(at.x, at.y, s);
    };
    if (st.bShowLabelNumber)
        for (SheetKind& k : kinds)
            for (int i = 0; i < k.arLabelRect.GetSize(); ++i)
                number(Numbered(LabelPrefix(k), i + 1), k.arLabelRect[i].TopLeft(), RGB(0, 255, 0));
    if (st.bShowAreaNumber)
        for (SheetKind& k : kinds)
            for (int i = 0; i < k.arTextRect.GetSize(); ++i)
                number(Numbered(AreaPrefix(k), i + 1), k.arTextRect[i].TopLeft(), RGB(0, 0, 255));
    if (st.bShowKeisennNumber)
        for (SheetKind& k : kinds)
            for (int i = 0; i < k.arStartPoint.GetSize() && i < k.arEndPoint.GetSize(); ++i) {
                const CPoint a = k.arStartPoint[i], b = k.arEndPoint[i];
                number(Numbered(KeisennPrefix(k), i + 1), CPoint(a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2),
                       RGB(255, 0, 0));
            }
    dc.SetBkColor(kWhite);
    dc.SetBkMode(TRANSPARENT);
}

// Edit-view layers, bottom to top: the white sheet and grid; label background fills with captions
// instead of pictures; every ruled line; dotted grey outlines of the rectangles in the edit layer
// (or all of them without a filter); the text areas; the label frames with the current one in red;
// the multi-selection; the numbers; and the pick. The FALSE results of LabelBackgrounds and
// TextAreas are not checked, since in edit mode neither reaches DrawPicture.
void DrawEdit(CDC& dc, CTessalyDoc& doc, CTessalyViewState& st) {
    WhiteSheet(dc, doc);
    ClipToSheet(dc, doc);
    if (st.bShowGrid) Grid(dc, doc.rcSheet);
    dc.SetTextColor(kCaptionGrey);
    dc.SetBkMode(TRANSPARENT);
    SheetKind kinds[2] = {doc.TitleKind(), doc.ContentsKind()};
    LabelBackgrounds(dc, kinds, doc.nEditMode != 0, TRUE);
    for (SheetKind& k : kinds) RuledLines(dc, k);
    {
        CPen outline(PS_DOT, 1, kCaptionGrey);
        CPen* oldPen = dc.SelectObject(&outline);
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        for (SheetKind& k : kinds)
            for (int i = 0; i < k.arTextRect.GetSize(); ++i)
                if (doc.nEditLayer == 0 || (i < k.arLayer.GetSize() && k.arLayer[i] == doc.nEditLayer))
                    dc.Rectangle(&k.arTextRect[i]);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    dc.SetTextColor(kCaptionGrey);
    dc.SetBkMode(TRANSPARENT);
    TextAreas(dc, doc, kinds, TRUE);
    {
        CPen outline(PS_SOLID, 1, RGB(102, 102, 102));
        CPen* oldPen = dc.SelectObject(&outline);
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        for (SheetKind& k : kinds)
            for (int i = 0; i < k.arLabelRect.GetSize(); ++i) Frame(dc, k.arLabelRect[i], k.bRoundCorner);
        CurrentLabels(dc, kinds);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    {
        CPen multi(PS_DOT, 1, RGB(0, 255, 0)), reference(PS_DOT, 1, RGB(0, 0, 255));
        CPen* oldPen = dc.SelectObject(&multi);
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        const int n = doc.arSelRect.GetSize();
        for (int i = 0; i < n; ++i) {
            // The last multi-selection entry, the reference ArrangeRects aligns to, is drawn in
            // blue; the rest are green.
            if (i == n - 1) dc.SelectObject(&reference);
            if (CRect* rc = SelRect(doc, doc.arSelRect[i])) dc.Rectangle(rc);
        }
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    Numbers(dc, kinds, st);
    SelectionDisplay(dc, kinds, st);
}

}  // namespace

// For printing, 1 unit maps to 0.1 mm with y up from the page corner, shifted by the document's
// print position, and no scroll size is needed. On screen the isotropic mapping fits 2100 × 2970
// units (210 × 297 mm), divided by the zoom, onto the client area; the negative viewport height
// turns y up, and the scroll position moves the origin. The returned total is the client size
// times the zoom: at zoom 2, an 800 × 600 client gives 1600 × 1200.
CSize CSheetPainter::OnPrepareDC(CDC& dc, const CTessalyDoc& doc, const CTessalyViewState& st) {
    if (dc.IsPrinting()) {
        dc.SetViewportOrg(0, 0);
        dc.SetMapMode(MM_LOMETRIC);
        // A positive X moves the print right, a positive Y moves it down.
        dc.SetWindowOrg(-doc.nPosX, doc.nPosY);
        return CSize(0, 0);
    }
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetViewportOrg(-st.ptScrollPos.x, -st.ptScrollPos.y);
    const double z = st.Zoom();
    dc.SetWindowExt(static_cast<int>(2100 / z), static_cast<int>(2970 / z));
    dc.SetViewportExt(st.sizeClient.cx, -st.sizeClient.cy);
    return CSize(static_cast<int>(st.sizeClient.cx * z), static_cast<int>(st.sizeClient.cy * z));
}

// Fills the whole clip box grey in device units; PaintScreen calls this before the mapping is set.
void CSheetPainter::OnEraseBkgnd(CDC& dc) {
    CRect rc;
    dc.GetClipBox(&rc);
    CGdiObject* old = dc.SelectStockObject(GRAY_BRUSH);
    dc.PatBlt(rc.left, rc.top, rc.Width(), rc.Height(), PATCOPY);
    dc.SelectObject(old);
}

// bTestPrint is cleared only after the edit view, or after a printed or preview draw that returns
// TRUE.
void CSheetPainter::OnDraw(CDC& dc, CTessalyDoc& doc, CTessalyViewState& st) {
    if (dc.IsPrinting()) {
        if (!DrawPrinted(dc, doc, st)) return;
    } else if (st.nViewMode != 0) {
        if (!DrawPreview(dc, doc, st)) return;
    } else {
        DrawEdit(dc, doc, st);
    }
    st.bTestPrint = 0;
}

// Offsets in logical units, from -w to w, at which the outline text is stamped along each axis.
// Printing and fonts under 300 units high use every unit. On screen with a larger font and w of at
// least 10, values inside ±W (w rounded down to tens) step by 10 and the outer band by 2: w = 25
// gives -25, -23, -21, -19, -9, 1, 11, 21, 23, 25. A w of 6 to 9 steps by 2 throughout.
std::vector<int> CSheetPainter::HuchidoriOffsets(int w, BOOL bPrinting, LONG lfHeight) {
    std::vector<int> s;
    const int W = w / 10 * 10;
    for (int v = -w; v <= w;) {
        s.push_back(v);
        int step = 1;
        // On screen, large fonts sample the inside of the square every 10 units and the outer
        // band every 2: their strokes are wide enough, and every repaint repeats the stamping.
        if (!bPrinting && lfHeight >= 300) {
            if (w >= 10) step = std::abs(v) > W ? 2 : 10;
            else if (w >= 6) step = 2;
        }
        v += step;
    }
    return s;
}

// The font height comes from the rectangle's extent across the reading direction and is written to
// the kind's font entry for i. When the text is longer than the run L, that height is halved and
// the text is split into two lines, the second starting half the rectangle further across. Both
// lines share one alignment shift, computed from the wider line.
void CSheetPainter::DrawAreaText(CDC* pDC, CTessalyDoc& doc, Kind kind, int i) {
    SheetKind k = doc.KindOf(kind == Kind::title);
    CDC& dc = *pDC;
    const CString& str = k.arText[i];
    const CRect r = k.arTextRect[i];
    LOGFONT& lf = k.arFont[i];
    const LONG orient = lf.lfOrientation;
    const bool across = orient == 900 || orient == 2700;
    // The extent across the reading direction is the font's height; L the run along it.
    lf.lfHeight = across ? r.right - r.left : r.top - r.bottom;
    const int L = across ? r.top - r.bottom : r.right - r.left;

    CFont font, halved;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    int cx = dc.GetTextExtent(str).cx;
    CString line1 = str, line2;
    bool bTwo = false;
    if (L < cx) {
        lf.lfHeight /= 2;
        halved.CreateFontIndirect(&lf);
        dc.SelectObject(&halved);
        // Split at the first character boundary at or past half the bytes, so that a two-byte
        // character is never cut.
        const std::string_view bytes(str.GetString(), static_cast<std::size_t>(str.GetLength()));
        // Example: 10 bytes give h = 5, and a two-byte character at bytes 4 and 5 moves the split
        // to 6. Text under two bytes keeps the split at 0, leaving the first line empty.
        const std::size_t h = bytes.size() / 2;
        std::size_t at = 0;
        if (h != 0)
            while (at < h) at = cp932::CharNext(bytes, at);
        line1 = str.Left(static_cast<int>(at));
        line2 = str.Mid(static_cast<int>(at));
        const int cx1 = dc.GetTextExtent(line1).cx, cx2 = dc.GetTextExtent(line2).cx;
        cx = cx2 > cx1 ? cx2 : cx1;
        bTwo = true;
    }
    dc.SetBkMode(TRANSPARENT);
    const int align = k.arAlign[i];
    // Align 1 centres and 2 pushes to the far end. With a run of 1000 and text 600 wide, off is
    // 200 centred, 400 at the end, and 0 otherwise.
    const int off = align == 1 ? (L - cx) / 2 : align == 2 ? L - cx : 0;
    CPoint p1, p2;
    // Each line starts at the rectangle corner that matches its direction, moved by off along the
    // reading direction; a direction other than the three listed uses the upright placement.
    switch (orient) {
    case 900:
        p1 = CPoint(r.right, r.top - off);
        p2 = CPoint(r.right - (r.right - r.left) / 2, r.top - off);
        break;
    case 1800:
        p1 = CPoint(r.right - off, r.bottom);
        p2 = CPoint(r.right - off, r.bottom - (r.bottom - r.top) / 2);
        break;
    case 2700:
        p1 = CPoint(r.left, r.bottom + off);
        p2 = CPoint(r.left + (r.right - r.left) / 2, r.bottom + off);
        break;
    default:
        p1 = CPoint(r.left + off, r.top);
        p2 = CPoint(r.left + off, r.top + (r.bottom - r.top) / 2);
        break;
    }
    const int w = k.arHuchidoriThickness[i];
    // With a positive thickness, the outline is stamped first in its own colour, so the text drawn
    // afterwards covers its middle. The offsets use the height after any halving.
    if (w > 0) {
        dc.SetTextColor(k.arHuchidoriColor[i]);
        std::vector<CDC::TextLine> lines{{p1, line1}};
        if (bTwo) lines.push_back({p2, line2});
        // Line 1, then line 2, at every (dx, dy) of the offsets.
        dc.TextOutStamped(lines, HuchidoriOffsets(w, dc.IsPrinting(), lf.lfHeight));
    }
    dc.SetTextColor(k.arTextColor[i]);
    dc.TextOut(p1.x, p1.y, line1);
    if (bTwo) dc.TextOut(p2.x, p2.y, line2);
    dc.SelectObject(oldFont);
}

BOOL CSheetPainter::DrawPicture(CDC* pDC, const CString& strPath, CRect rc, int nAngle, BOOL bKeepAspect,
                                int nTransparency, const COLORREF* pColorKey) {
    // Returns FALSE only for a DC without a handle, which ends the caller's pass. A picture that
    // fails to load returns TRUE and is skipped.
    if (!pDC->GetSafeHdc()) return FALSE;
    CPicture pic;
    if (!pic.Load(strPath)) return TRUE;
    // The picture is turned before its size is read, so the aspect fit uses the turned width and
    // height.
    pic.RotateFlip(nAngle);
    const int pw = pic.GetWidth(), ph = pic.GetHeight();
    // Keep-aspect centres the picture in rc. A rectangle 400 wide and 200 high with a square
    // picture becomes 200 wide, starting 100 in. A 400 × 400 rectangle with a 200 × 100 picture
    // becomes 200 high, starting 100 down.
    if (bKeepAspect && pw > 0 && ph > 0) {
        const int W = rc.right - rc.left, H = rc.top - rc.bottom;
        const int wFit = static_cast<int>(static_cast<double>(H) * pw / ph);
        const int hFit = static_cast<int>(static_cast<double>(W) * ph / pw);
        if (W < wFit) {
            rc.top = rc.top - (H - hFit) / 2;
            rc.bottom = rc.top - hFit;
        } else {
            rc.left = rc.left + (W - wFit) / 2;
            rc.right = rc.left + wFit;
        }
    }
    // A given colour key is applied before drawing. Transparency is a percentage, so 30 draws at
    // opacity 0.7.
    if (pColorKey) pic.SetColorKey(*pColorKey);
    // The printer's ×100 / DPI destination and the screen's logical one are the same rectangle
    // once our device context maps it, so every target draws into the logical rectangle.
    pDC->DrawPicture(pic, rc, static_cast<float>(100 - nTransparency) * 0.01f);
    return TRUE;
}

// Wraps a cairo page in a printing CDC at the given DPI, draws one page on it, and removes the
// clip region the draw set.
void CSheetPainter::PrintPage(cairo_t* cr, CSize sizePage, double dpiX, double dpiY, CTessalyDoc& doc,
                              CTessalyViewState& st) {
    CDC dc(cr, sizePage, dpiX, dpiY, TRUE);
    PrintPage(dc, doc, st);
    dc.SelectClipRgn(nullptr);
}

// Preparing comes first, because OnDraw works in logical coordinates that depend on the mapping.
void CSheetPainter::PrintPage(CDC& dc, CTessalyDoc& doc, CTessalyViewState& st) {
    OnPrepareDC(dc, doc, st);
    OnDraw(dc, doc, st);
}

// Paints the screen at 96 DPI into the back buffer: erase grey in device units, set the mapping,
// draw the view, drop the clip. Returns OnPrepareDC's scroll total.
CSize CSheetPainter::PaintScreen(cairo_t* crBackBuffer, CTessalyDoc& doc, CTessalyViewState& st) {
    CDC dc(crBackBuffer, st.sizeClient, 96, 96, FALSE);
    OnEraseBkgnd(dc);
    const CSize sizeTotal = OnPrepareDC(dc, doc, st);
    OnDraw(dc, doc, st);
    dc.SelectClipRgn(nullptr);
    return sizeTotal;
}

// Returns a DC mapped like the paint DC, for drawing outside a paint, with onChanged installed as
// its change listener.
std::unique_ptr<CDC> CSheetPainter::CreateClientDC(cairo_t* crBackBuffer, const CTessalyDoc& doc,
                                                   const CTessalyViewState& st,
                                                   std::function<void(const CRect&)> onChanged) {
    auto dc = std::make_unique<CDC>(crBackBuffer, st.sizeClient, 96, 96, FALSE);
    OnPrepareDC(*dc, doc, st);
    dc->SetChangeListener(std::move(onChanged));
    return dc;
}

// Reads a document file into a fresh document and draws it, with a default view state, on the next
// page of pages. Returns FALSE with nothing drawn when the file cannot be read.
BOOL CSheetPainter::PrintFile(CFile& file, CPrintPages& pages) {
    CTessalyDoc doc;
    if (!ReadDocumentFile(doc, file)) return FALSE;
    CTessalyViewState st;
    PrintPage(pages.NextPage(), doc, st);
    return TRUE;
}
