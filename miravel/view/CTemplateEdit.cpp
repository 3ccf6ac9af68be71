/*
 * Geometry behind the template editor's commands, in template units with y growing upward. The
 * ruled-line pick tests a point against each start/end pair, and the arrangement commands move or
 * resize one rectangle after a reference. The spacing pair is used in two steps: SpacingOf
 * classifies a selection, and SpaceEqually then redistributes it along that axis. The table and
 * grid builders append lines and rectangles to a kind's arrays. Each function touches only the
 * arrays or rectangles handed to it, so the caller decides when to snapshot and refresh.
 */
#include "miravel/view/CTemplateEdit.h"

#include <algorithm>
#include <cmath>

double CTemplateEdit::GetDistance(int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    return std::sqrt(dx * dx + dy * dy);
}

bool CTemplateEdit::OnLine(const CPoint& s, const CPoint& e, const CPoint& p) {
    // d is the straight length minus the detour through p, so it is never above zero and falls as
    // p strays. With s=(0,0) and e=(100,0), p=(50,4) gives about −0.32 and is on the line;
    // p=(50,6) gives about −0.72 and is not.
    const double d = GetDistance(s.x, s.y, e.x, e.y) - (GetDistance(s.x, s.y, p.x, p.y) + GetDistance(p.x, p.y, e.x, e.y));
    return -0.5 < d && d < 0.5;
}

int CTemplateEdit::PickLine(const CPointArray& arStart, const CPointArray& arEnd, const CPoint& p, int nOrientation) {
    // Only indices present in both arrays are tested, so the tail of the longer array can never be
    // picked.
    const int n = static_cast<int>(std::min(arStart.GetSize(), arEnd.GetSize()));
    for (int i = 0; i < n; ++i) {
        const CPoint& s = arStart[i];
        const CPoint& e = arEnd[i];
        // Any orientation value other than the two named ones accepts every line.
        const bool fits = nOrientation == horizontalLine ? s.y == e.y : nOrientation == verticalLine ? s.x == e.x : true;
        if (OnLine(s, e, p) && fits) return i;
    }
    return -1;
}

void CTemplateEdit::ArrangeRect(Arrange op, CRect& r, const CRect& R) {
    // Heights are negative (y up): the halves of the middle are negative, truncated toward zero.
    switch (op) {
    case Arrange::left: r.OffsetRect(R.left - r.left, 0); break;
    // With R from 0 to 100 and r from 10 to 30, the offset is 0+50−10−10=30, so r ends up from 40
    // to 60.
    case Arrange::center: r.OffsetRect(R.left + (R.right - R.left) / 2 - (r.right - r.left) / 2 - r.left, 0); break;
    case Arrange::right: r.OffsetRect(R.right - r.right, 0); break;
    case Arrange::top: r.OffsetRect(0, R.top - r.top); break;
    // With R top 0 and bottom −100, and r top −10 and bottom −30, the offset is 0−50+10+10=−30, so
    // r ends up from −40 to −60.
    case Arrange::middle: r.OffsetRect(0, R.top + (R.bottom - R.top) / 2 - (r.bottom - r.top) / 2 - r.top); break;
    case Arrange::bottom: r.OffsetRect(0, R.bottom - r.bottom); break;
    // The sizing cases move only the right or bottom edge, so left and top stay where they were.
    case Arrange::width: r.right = r.left + (R.right - R.left); break;
    case Arrange::height: r.bottom = r.top + (R.bottom - R.top); break;
    case Arrange::size:
        r.right = r.left + (R.right - R.left);
        r.bottom = r.top + (R.bottom - R.top);
        break;
    }
}

namespace {
bool Valid(const CPointArray& arStart, const CPointArray& arEnd, int i) {
    // An index counts only when it exists in both arrays; callers skip or refuse the others.
    return i >= 0 && i < arStart.GetSize() && i < arEnd.GetSize();
}
}  // namespace

CTemplateEdit::Spacing CTemplateEdit::SpacingOf(const CPointArray& arStart, const CPointArray& arEnd,
                                                const std::vector<int>& sel) {
    if (sel.empty()) return Spacing::none;
    bool bHorizontal = true, bVertical = true;
    for (int i : sel) {
        // Invalid indices are skipped, so a selection made only of them leaves both flags true and
        // reports alongY.
        if (!Valid(arStart, arEnd, i)) continue;
        bHorizontal = bHorizontal && arStart[i].y == arEnd[i].y;
        bVertical = bVertical && arStart[i].x == arEnd[i].x;
    }
    // Horizontal is tested first, so lines that are single points are spaced along y.
    if (bHorizontal) return Spacing::alongY;
    if (bVertical) return Spacing::alongX;
    return Spacing::notParallel;
}

void CTemplateEdit::SpaceEqually(CPointArray& arStart, CPointArray& arEnd, const std::vector<int>& sel, Spacing axis) {
    const int n = static_cast<int>(sel.size());
    // With fewer than three lines there is no inner line to move, and none or notParallel moves
    // nothing.
    if (n < 3 || (axis != Spacing::alongY && axis != Spacing::alongX)) return;
    const int s0 = sel.front(), sLast = sel.back();
    if (!Valid(arStart, arEnd, s0) || !Valid(arStart, arEnd, sLast)) return;
    // c returns the spaced coordinate by reference, so one loop writes y for horizontal lines and
    // x for vertical ones.
    auto c = [axis](CPoint& p) -> LONG& { return axis == Spacing::alongY ? p.y : p.x; };
    const double first = c(arStart[s0]), firstEnd = c(arEnd[s0]);
    // The step comes from the start points of the first and last lines. With 100 and 400 and four
    // lines, the step is 100 and the inner lines go to 200 and 300.
    const double step = (c(arStart[sLast]) - first) / (n - 1);
    for (int i = 1; i <= n - 2; ++i) {
        const int si = sel[static_cast<std::size_t>(i)];
        if (!Valid(arStart, arEnd, si)) continue;
        // Start and end both advance by the same multiple from the first line's own values; the
        // cast truncates toward zero.
        c(arStart[si]) = static_cast<LONG>(first + i * step);
        c(arEnd[si]) = static_cast<LONG>(firstEnd + i * step);
    }
}

void CTemplateEdit::AddHyou(Kind k, const CRect& rc, const Hyou& v) {
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    auto line = [&](int x1, int y1, int x2, int y2) {
        k.arStartPoint.Add(CPoint(x1, y1));
        k.arEndPoint.Add(CPoint(x2, y2));
    };
    auto trunc = [](double d) { return static_cast<int>(d); };
    if (v.bTop) line(l, t, r, t);
    if (v.bBottom) line(l, b, r, b);
    if (v.bLeft) line(l, t, l, b);
    if (v.bRight) line(r, t, r, b);
    // The dialog refuses counts below one; a table without rows or columns has no cells.
    if (v.nRows < 1 || v.nCols < 1) return;
    // e is the row height, positive when t lies above b. With t=300, b=0 and three rows, e is 100
    // and the inner row lines fall at 200 and 100.
    const double e = static_cast<double>(t - b) / v.nRows;
    for (int i = 1; i < v.nRows; ++i) {
        const int y = trunc(t - i * e);
        line(l, y, r, y);
    }
    if (v.bRowLabel)
        for (int i = 0; i < v.nRows; ++i) k.arLabelRect.Add(CRect(l, trunc(t - i * e), r, trunc(t - (i + 1) * e)));
    const double g = static_cast<double>(r - l) / v.nCols;
    for (int j = 1; j < v.nCols; ++j) {
        const int x = trunc(l + j * g);
        line(x, t, x, b);
    }
    if (!v.bCellTextRect) return;
    // A gap shrinks to zero where it would use up a whole row height or column width; the test is
    // done in double.
    const int gv = e - v.nGapV <= 0 ? 0 : v.nGapV;
    const int gh = g - v.nGapH <= 0 ? 0 : v.nGapH;
    for (int a = 0; a < v.nRows; ++a)
        for (int j = 0; j < v.nCols; ++j)
            k.arTextRect.Add(CRect(trunc(l + gh + j * g), trunc(t - a * e - gv), trunc(l + (j + 1) * g - gh),
                                   trunc(t - (a + 1) * e + gv)));
}

void CTemplateEdit::GridTextRects(CRectArray& arAreas, const CRectArray& arFrames, int nMarginTop, int nMarginBottom,
                                  int nMarginLeft, int nMarginRight, int nRows, int nCols) {
    arAreas.RemoveAll();
    if (arFrames.IsEmpty() || nRows <= 0 || nCols <= 0) return;
    const CRect& f = arFrames[0];
    // The top margin is subtracted and the bottom one added, because y grows upward.
    const CRect inner(f.left + nMarginLeft, f.top - nMarginTop, f.right - nMarginRight, f.bottom + nMarginBottom);
    // Integer division truncates.
    const int w = (inner.right - inner.left) / nCols;
    const int h = (inner.top - inner.bottom) / nRows;
    for (int i = 0; i < nRows * nCols; ++i) {
        // i/nRows gives the column and i%nRows the row, so cells run column by column. With 2
        // rows, i=0,1,2 give (c0,r0), (c0,r1), (c1,r0).
        const int c = i / nRows, r = i % nRows;
        arAreas.Add(CRect(inner.left + w * c, inner.top - h * r, inner.left + w * (c + 1), inner.top - h * (r + 1)));
    }
}
