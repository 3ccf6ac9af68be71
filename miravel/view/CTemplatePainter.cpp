/*
 * Paints the label-sheet template onto a DC in tenth-millimetre logical units with y growing
 * upward. OnPrepareDC sets the mapping that every later call relies on, and OnEraseBkgnd fills the
 * desk around the sheet. OnDraw then runs fixed layers in order: sheet, clip, grid, margin bands,
 * outlines, ruled lines, text areas, multi-selection, numbers and the selection. The anonymous
 * helpers each draw one layer for one kind and put back any pen or brush they select. OnDraw saves
 * the background mode and the background and text colours before the number layers and restores
 * them once the selection is drawn.
 */
#include "miravel/view/CTemplatePainter.h"

#include "platform/gdi/TrackerHandles.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMarginGrey = RGB(204, 204, 204);
// RoundRect takes the corner ellipse's width and height, and both get this value.
constexpr int kCorner = 30;     // the corner ellipse of rounded label frames, both diameters
constexpr int kEndCircle = 10;  // radius of the circles at a selected ruled line's ends: 1 mm

// Title first, then contents, wherever both are drawn.
using Kind = CLabelSheetTemplate::ConstKind;

// A line is drawn only where both of its points exist.
int LineCount(const Kind& k) { return static_cast<int>(std::min(k.arStartPoint.GetSize(), k.arEndPoint.GetSize())); }

template <class A>
bool Has(const A& ar, int i) {
    // Negative indices are refused as well as those past the end.
    return i >= 0 && i < ar.GetSize();
}

void Line(CDC& dc, const CPoint& a, const CPoint& b) {
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
}

CString Numbered(const char* prefix, int n) {
    CString s;
    // For example, prefix "LT" and n 3 give "LT3".
    s.Format("%s%d", prefix, n);
    return s;
}

void WhiteSheet(CDC& dc, const CRect& rcSheet) {
    // NULL_PEN lets the white fill draw without a border.
    CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
    CGdiObject* oldBrush = dc.SelectStockObject(WHITE_BRUSH);
    dc.Rectangle(&rcSheet);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void ClipToSheet(CDC& dc, const CRect& rcSheet) {
    CRect rc = rcSheet;
    // SelectClipRgn works in device coordinates, so the sheet rectangle is converted first.
    dc.LPtoDP(&rc);
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&rc);
    dc.SelectClipRgn(&rgn);
}

// Every 5 mm dotted, then every 10 mm solid over it, from the sheet's top-left corner to its
// right and bottom edges.
void Grid(CDC& dc, const CRect& rcSheet) {
    CPen penGridFine(PS_DOT, 1, RGB(153, 255, 255));
    CPen penGridCoarse(PS_SOLID, 1, RGB(153, 255, 255));
    CPen* oldPen = dc.SelectObject(&penGridFine);
    // The dotted pass runs first, so the solid 10 mm lines are drawn over the dotted ones wherever
    // the two coincide.
    for (CPen* pen : {&penGridFine, &penGridCoarse}) {
        const int step = pen == &penGridFine ? 50 : 100;
        dc.SelectObject(pen);
        for (int x = 0; x <= rcSheet.right; x += step) Line(dc, CPoint(x, 0), CPoint(x, rcSheet.bottom));
        // y counts down from 0 because the sheet's bottom is negative with y upward; a bottom
        // above zero draws no horizontal lines.
        for (int y = 0; y >= rcSheet.bottom; y -= step) Line(dc, CPoint(0, y), CPoint(rcSheet.right, y));
    }
    dc.SelectObject(oldPen);
}

// The margin band grey around the white printable inside.
void FrameBands(CDC& dc, const Kind& k) {
    for (int i = 0; i < k.arLabelRect.GetSize(); ++i) {
        const CRect& rc = k.arLabelRect[i];
        // The whole frame is filled grey and then its inside white, so only the margin band stays
        // grey; the top margin is subtracted and the bottom one added because y grows upward.
        dc.FillSolidRect(&rc, kMarginGrey);
        const CRect inner(rc.left + k.nMarginLeft, rc.top - k.nMarginTop, rc.right - k.nMarginRight,
                          rc.bottom + k.nMarginBottom);
        dc.FillSolidRect(&inner, kWhite);
    }
}

void FrameOutlines(CDC& dc, const Kind& k) {
    for (int i = 0; i < k.arLabelRect.GetSize(); ++i) {
        const CRect& rc = k.arLabelRect[i];
        if (k.bRoundCorner) dc.RoundRect(rc.left, rc.top, rc.right, rc.bottom, kCorner, kCorner);
        else dc.Rectangle(&rc);
    }
}

void Numbers(CDC& dc, COLORREF bk, const CRectArray& ar, const char* prefix) {
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(bk);
    dc.SetTextColor(kWhite);
    // Numbers start at 1 and stand at each rectangle's top-left corner, white on bk.
    for (int i = 0; i < ar.GetSize(); ++i) dc.TextOut(ar[i].left, ar[i].top, Numbered(prefix, i + 1));
}

void KeisennNumbers(CDC& dc, const Kind& k) {
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(255, 0, 0));
    dc.SetTextColor(kWhite);
    for (int i = 0; i < LineCount(k); ++i) {
        const CPoint m = CTemplatePainter::Midpoint(k.arStartPoint[i], k.arEndPoint[i]);
        // Each ruled line is numbered at its midpoint, with "KT" for the title kind and "KC"
        // otherwise.
        dc.TextOut(m.x, m.y, Numbered(k.bTitle ? "KT" : "KC", i + 1));
    }
}

void EndCircle(CDC& dc, const CPoint& p, COLORREF clr) {
    CPen pen(PS_SOLID, 0, clr);
    CPen* oldPen = dc.SelectObject(&pen);
    // The top of the bounding box is y plus the radius, because y grows upward.
    dc.Ellipse(p.x - kEndCircle, p.y + kEndCircle, p.x + kEndCircle, p.y - kEndCircle);
    dc.SelectObject(oldPen);
}

// The selected lines of one kind in yellow, with their end circles for the title kind; with more
// than two, "S" at the first selected line and "E" at the last.
void SelectedLines(CDC& dc, const Kind& k, const std::vector<int>& arSel, BOOL bCircles) {
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(255, 0, 0));
    dc.SetTextColor(kWhite);
    CPen yellow(PS_SOLID, 0, RGB(255, 255, 0));
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    const int n = LineCount(k);
    for (int i : arSel) {
        // Indices outside the drawable lines are skipped here, and the same test guards the S and
        // E marks.
        if (i < 0 || i >= n) continue;
        CPen* oldPen = dc.SelectObject(&yellow);
        Line(dc, k.arStartPoint[i], k.arEndPoint[i]);
        dc.SelectObject(oldPen);
        // Selection passes TRUE for title lines and FALSE for content lines, so only title lines
        // get end circles.
        if (!bCircles) continue;
        EndCircle(dc, k.arStartPoint[i], RGB(0, 0, 255));
        EndCircle(dc, k.arEndPoint[i], RGB(255, 0, 0));
    }
    dc.SelectObject(oldBrush);
    // With one or two selected lines no marks are drawn; S and E follow the front and back of
    // arSel, not their positions on the sheet.
    if (arSel.size() <= 2) return;
    const int first = arSel.front(), last = arSel.back();
    if (first >= 0 && first < n) {
        const CPoint m = CTemplatePainter::Midpoint(k.arStartPoint[first], k.arEndPoint[first]);
        dc.TextOut(m.x, m.y, CString("S"));
    }
    if (last >= 0 && last < n) {
        const CPoint m = CTemplatePainter::Midpoint(k.arStartPoint[last], k.arEndPoint[last]);
        dc.TextOut(m.x, m.y, CString("E"));
    }
}

// The first of: a picked text area (title, then contents), a picked frame (title, then
// contents), the selected title lines, the selected content lines.
std::optional<CRect> Selection(CDC& dc, const Kind& title, const Kind& contents, const CTemplateSelection& sel,
                               int nTrackerStyle) {
    const CRect* picked = nullptr;
    // Each index is checked against its own array, so an index past the end falls through to the
    // next candidate.
    if (Has(title.arTextRect, sel.nSelTextRectTitle)) picked = &title.arTextRect[sel.nSelTextRectTitle];
    else if (Has(contents.arTextRect, sel.nSelTextRectContents)) picked = &contents.arTextRect[sel.nSelTextRectContents];
    else if (Has(title.arLabelRect, sel.nSelLabelRectTitle)) picked = &title.arLabelRect[sel.nSelLabelRectTitle];
    else if (Has(contents.arLabelRect, sel.nSelLabelRectContents)) picked = &contents.arLabelRect[sel.nSelLabelRectContents];
    if (picked) {
        CRect rc = *picked;
        // The tracker is drawn in device coordinates, and that device rectangle is what the caller
        // receives.
        dc.LPtoDP(&rc);
        DrawTracker(dc, rc, static_cast<UINT>(nTrackerStyle));
        return rc;
    }
    // Selected title lines take precedence; content lines show only when no title line is
    // selected.
    if (!sel.arSelKeisennTitle.empty()) SelectedLines(dc, title, sel.arSelKeisennTitle, TRUE);
    else if (!sel.arSelKeisennContents.empty()) SelectedLines(dc, contents, sel.arSelKeisennContents, FALSE);
    return std::nullopt;
}

}  // namespace

CSize CTemplatePainter::OnPrepareDC(CDC& dc, const CMiravelViewState& st) {
    dc.SetMapMode(MM_ISOTROPIC);
    const double z = st.Zoom();
    // The A4 extent of 2100 by 2970 is divided by the zoom. At z=2 it becomes 1050 by 1485, so the
    // client shows the sheet twice as large.
    dc.SetWindowExt(static_cast<int>(2100 * (1 / z)), static_cast<int>(2970 * (1 / z)));
    // The negative viewport height makes y grow upward.
    dc.SetViewportExt(st.sizeClient.cx, -st.sizeClient.cy);
    // For example, a client of 800 by 600 at z=1.5 yields 1200 by 900.
    return CSize(static_cast<int>(st.sizeClient.cx * z), static_cast<int>(st.sizeClient.cy * z));
}

void CTemplatePainter::OnEraseBkgnd(CDC& dc) {
    CRect rc;
    dc.GetClipBox(&rc);
    CGdiObject* old = dc.SelectStockObject(GRAY_BRUSH);
    // PATCOPY paints the selected grey brush over the clip box only.
    dc.PatBlt(rc.left, rc.top, rc.Width(), rc.Height(), PATCOPY);
    dc.SelectObject(old);
}

std::optional<CRect> CTemplatePainter::OnDraw(CDC& dc, const CLabelSheetTemplate& t, const CTemplateSelection& sel,
                                              const CMiravelViewState& st) {
    const Kind kinds[] = {t.TitleKind(), t.ContentsKind()};
    // On a printer the white sheet fill is skipped.
    if (!dc.IsPrinting()) WhiteSheet(dc, t.rcSheet);
    // Everything drawn after this, the tracker included, is clipped to the sheet; the clip region
    // stays selected on return.
    ClipToSheet(dc, t.rcSheet);
    if (st.bShowGrid) Grid(dc, t.rcSheet);
    // All bands of both kinds are filled before any outline, so no band can cover an outline.
    for (const Kind& k : kinds) FrameBands(dc, k);

    CPen penOutline(PS_SOLID, 1, RGB(102, 102, 102));
    CPen penTextRect(PS_DOT, 1, RGB(153, 153, 153));
    CPen* oldPen = dc.SelectObject(&penOutline);
    // NULL_BRUSH makes every rectangle below draw as an outline only.
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    for (const Kind& k : kinds) FrameOutlines(dc, k);
    for (const Kind& k : kinds)
        for (int i = 0; i < LineCount(k); ++i) Line(dc, k.arStartPoint[i], k.arEndPoint[i]);
    dc.SelectObject(&penTextRect);
    for (const Kind& k : kinds)
        for (int i = 0; i < k.arTextRect.GetSize(); ++i) dc.Rectangle(&k.arTextRect[i]);

    if (!sel.arSelRect.empty()) {
        CPen green(PS_DOT, 1, RGB(0, 255, 0)), blue(PS_DOT, 1, RGB(0, 0, 255));
        dc.SelectObject(&green);
        // All multi-selected rectangles but the last are green; the last one is blue.
        for (std::size_t i = 0; i + 1 < sel.arSelRect.size(); ++i) dc.Rectangle(&sel.arSelRect[i]);
        dc.SelectObject(&blue);
        dc.Rectangle(&sel.arSelRect.back());
        dc.SelectObject(&penOutline);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);

    // These are saved because the number helpers and SelectedLines change them.
    const int nBkMode = dc.GetBkMode();
    const COLORREF bk = dc.GetBkColor(), text = dc.GetTextColor();
    if (st.bShowLabelNumber)
        for (const Kind& k : kinds) Numbers(dc, RGB(0, 255, 0), k.arLabelRect, k.bTitle ? "LT" : "LC");
    if (st.bShowAreaNumber)
        for (const Kind& k : kinds) Numbers(dc, RGB(0, 0, 255), k.arTextRect, k.bTitle ? "T" : "C");
    if (st.bShowKeisennNumber)
        for (const Kind& k : kinds) KeisennNumbers(dc, k);
    // White and transparent are what the tracker in Selection draws with; SelectedLines switches
    // to opaque itself.
    dc.SetBkColor(kWhite);
    dc.SetBkMode(TRANSPARENT);

    const std::optional<CRect> rcTracker = Selection(dc, kinds[0], kinds[1], sel, st.nTrackerStyle);
    dc.SetBkMode(nBkMode);
    dc.SetBkColor(bk);
    dc.SetTextColor(text);
    return rcTracker;
}
