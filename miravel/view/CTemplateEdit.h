#pragma once
// The template editor's editing arithmetic as plain functions on the template: the ruled-line
// pick, the arrangement of rectangles after a reference, equal spacing of ruled lines and the
// ruled-line table. The sheet view calls them between its undo snapshot and its refresh.

#include <vector>

#include "platform/base/Geometry.h"
#include "shared/CLabelSheetTemplate.h"

class CTemplateEdit {
public:
    // The members of one label kind: nKind 0 title, 1 contents.
    using Kind = CLabelSheetTemplate::Kind;
    static Kind KindOf(CLabelSheetTemplate& t, int nKind) { return t.KindOf(nKind != 1); }

    static double GetDistance(int x1, int y1, int x2, int y2);
    // P lies on the line S–E when the way through P is less than half a unit longer: a thin
    // ellipse around the line that widens with its length.
    static bool OnLine(const CPoint& s, const CPoint& e, const CPoint& p);
    // Which lines a pick may take: any, or only horizontal or only vertical ones.
    enum Orientation { anyLine = 0, horizontalLine = 1, verticalLine = 2 };
    // The first line of the arrays (where both of its points exist) that passes the line pick at
    // p and has the orientation, -1 if none.
    static int PickLine(const CPointArray& arStart, const CPointArray& arEnd, const CPoint& p,
                        int nOrientation = anyLine);

    // What the arrangement commands make of r after the reference R: the aligning ones keep the
    // size, the sizing ones the left and top edges.
    enum class Arrange { left, center, right, top, middle, bottom, width, height, size };
    static void ArrangeRect(Arrange op, CRect& r, const CRect& R);

    // How the selected lines are spaced: along y when all are horizontal, along x when all are
    // vertical (a point counts as both); notParallel otherwise, none for an empty selection.
    enum class Spacing { none, notParallel, alongY, alongX };
    static Spacing SpacingOf(const CPointArray& arStart, const CPointArray& arEnd, const std::vector<int>& sel);
    // Every selected line but the first and the last moves to its equal share of the distance
    // between them, in selection order.
    static void SpaceEqually(CPointArray& arStart, CPointArray& arEnd, const std::vector<int>& sel, Spacing axis);

    // arAreas becomes nRows × nCols cells of the first frame's inside (the frame less its
    // margins), column by column; the division remainders stay free at the right and bottom. No
    // frame or no cells leave arAreas empty.
    static void GridTextRects(CRectArray& arAreas, const CRectArray& arFrames, int nMarginTop, int nMarginBottom,
                              int nMarginLeft, int nMarginRight, int nRows, int nCols);

    // The ruled-line table's values as its dialog confirmed them.
    struct Hyou {
        BOOL bTop = TRUE, bBottom = TRUE, bLeft = TRUE, bRight = TRUE;
        int nRows = 1, nCols = 1;
        BOOL bRowLabel = FALSE, bCellTextRect = FALSE;
        int nGapV = 0, nGapH = 0;
    };
    // Appends the table over rc (the drag's start and end corners, not normalised) to kind k:
    // the sides, the inner row lines, one frame per row, the inner column lines, one text area per
    // cell row by row.
    static void AddHyou(Kind k, const CRect& rc, const Hyou& v);
};
