// The editing arithmetic of the template sheet view: line pick, arrangement after the reference,
// equal spacing of ruled lines and the ruled-line table.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "miravel/view/CTemplateEdit.h"

namespace {

using Arrange = CTemplateEdit::Arrange;
using Spacing = CTemplateEdit::Spacing;

// OnLine accepts points inside a region around the segment that grows with the segment's length. A
// point 15 units off the middle of a 1000-unit line is on it, 20 units off is not, and 15 units
// off a 100-unit line is not. A point 1 unit past an end is also rejected.
TEST(TemplateEdit, LinePickAcceptsAThinEllipseThatWidensWithTheLine) {
    struct Case {
        const char* why;
        CPoint s, e, p;
        bool on;
    } cases[] = {
        {"on the line", {0, 0}, {1000, 0}, {500, 0}, true},
        {"an end point", {0, 0}, {1000, 0}, {1000, 0}, true},
        {"1.5 mm beside the middle of a 100 mm line", {0, 0}, {1000, 0}, {500, 15}, true},
        {"2 mm beside it", {0, 0}, {1000, 0}, {500, 20}, false},
        {"beyond the end", {0, 0}, {1000, 0}, {1001, 0}, false},
        {"1.5 mm beside a 10 mm line", {0, 0}, {100, 0}, {50, 15}, false},
    };
    for (const Case& k : cases) EXPECT_EQ(CTemplateEdit::OnLine(k.s, k.e, k.p), k.on) << k.why;
}

// Three lines all cross (500, 500). PickLine returns the index of the first line of the requested
// orientation that passes the point, so anyLine takes the diagonal at index 0; when no line
// qualifies it returns -1.
TEST(TemplateEdit, ThePickTakesTheFirstLineOfTheOrientationWhereBothPointsExist) {
    CPointArray arStart, arEnd;
    for (const auto& [s, e] : {std::pair{CPoint(0, 0), CPoint(1000, 1000)},    // diagonal through (500, 500)
                               std::pair{CPoint(0, 500), CPoint(1000, 500)},    // horizontal through it
                               std::pair{CPoint(500, 0), CPoint(500, 1000)}}) {  // vertical through it
        arStart.Add(s);
        arEnd.Add(e);
    }
    // arStart now has one more entry than arEnd. A point at that extra start must give -1, so only
    // indices that have both points are candidates.
    arStart.Add(CPoint(0, 2000));  // a start without its end
    const struct Case {
        CPoint p;
        int nOrientation, nLine;
    } cases[] = {
        {{500, 500}, CTemplateEdit::anyLine, 0},
        {{500, 500}, CTemplateEdit::horizontalLine, 1},
        {{500, 500}, CTemplateEdit::verticalLine, 2},
        {{800, 500}, CTemplateEdit::verticalLine, -1},
        {{0, 2000}, CTemplateEdit::anyLine, -1},
        {{700, 100}, CTemplateEdit::anyLine, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTemplateEdit::PickLine(arStart, arEnd, c.p, c.nOrientation), c.nLine)
            << c.p.x << "," << c.p.y << " orientation " << c.nOrientation;
}

// GridTextRects replaces the areas with rows × cols rectangles inside the margins of the first
// frame only. It lists them column by column, and each cell size is the inside extent divided by
// the count, truncated. Here the inside is 511 - 5 - 6 = 500 wide and 304 - 2 - 1 = 301 high, so
// cells are 166 × 150. The columns end at 603 against an inside right edge of 605, and the rows
// end at -402 against -403.
TEST(TemplateEdit, AGridOfTextAreasFillsTheFirstFramesInsideColumnByColumn) {
    CRectArray arFrames;
    arFrames.Add(CRect(100, -100, 611, -404));  // 511 wide, 304 high
    arFrames.Add(CRect(0, 0, 2000, -2000));     // not the grid's frame
    CRectArray arAreas;
    arAreas.Add(CRect(1, -1, 2, -2));  // replaced
    // Margins top 2, bottom 1, left 5, right 6: inside 500 × 301; two rows of 150, three columns
    // of 166, the remainders free.
    CTemplateEdit::GridTextRects(arAreas, arFrames, 2, 1, 5, 6, 2, 3);
    const std::vector<CRect> expected = {
        CRect(105, -102, 271, -252), CRect(105, -252, 271, -402),  // first column, top then bottom
        CRect(271, -102, 437, -252), CRect(271, -252, 437, -402),
        CRect(437, -102, 603, -252), CRect(437, -252, 603, -402),
    };
    ASSERT_EQ(arAreas.GetSize(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(arAreas[i], expected[static_cast<std::size_t>(i)]) << i;

    // A zero row or column count empties the six areas left from before rather than leaving them
    // untouched.
    for (const auto& [rows, cols] : {std::pair{0, 3}, std::pair{2, 0}}) {
        CTemplateEdit::GridTextRects(arAreas, arFrames, 0, 0, 0, 0, rows, cols);
        EXPECT_EQ(arAreas.GetSize(), 0) << rows << " x " << cols;
    }
    arAreas.Add(CRect(1, -1, 2, -2));
    // An empty frame array also clears the areas, because there is no first frame to fill.
    CTemplateEdit::GridTextRects(arAreas, CRectArray(), 0, 0, 0, 0, 2, 2);
    EXPECT_EQ(arAreas.GetSize(), 0) << "without a frame";
}

// ArrangeRect aligns r with the reference R on one edge, one centre or one size, and keeps r's
// other position or size. y runs negative downward, so top is the larger y. For example, r is 101
// units wide and R ends at 1200, so a right alignment puts r's left edge at 1200 - 101 = 1099.
TEST(TemplateEdit, ArrangementFollowsTheReference) {
    const CRect R(1000, -500, 1200, -700);  // 200 wide, 200 high
    struct Case {
        const char* why;
        Arrange op;
        CRect r, want;
    } cases[] = {
        {"left edges meet, size kept", Arrange::left, {300, -100, 401, -201}, {1000, -100, 1101, -201}},
        {"centre: 1000 + 100 - 50", Arrange::center, {300, -100, 401, -201}, {1050, -100, 1151, -201}},
        {"right edges meet", Arrange::right, {300, -100, 401, -201}, {1099, -100, 1200, -201}},
        {"top edges meet", Arrange::top, {300, -100, 401, -201}, {300, -500, 401, -601}},
        {"middle: -500 + (-100) - (-50)", Arrange::middle, {300, -100, 401, -201}, {300, -550, 401, -651}},
        {"bottom edges meet", Arrange::bottom, {300, -100, 401, -201}, {300, -599, 401, -700}},
        {"same width keeps the left edge", Arrange::width, {300, -100, 401, -201}, {300, -100, 500, -201}},
        {"same height keeps the top edge", Arrange::height, {300, -100, 401, -201}, {300, -100, 401, -300}},
        {"same size", Arrange::size, {300, -100, 401, -201}, {300, -100, 500, -300}},
    };
    for (const Case& k : cases) {
        CRect r = k.r;
        CTemplateEdit::ArrangeRect(k.op, r, R);
        EXPECT_EQ(r, k.want) << k.why;
    }
}

TEST(TemplateEdit, EqualSpacingMovesTheInnerLinesInSelectionOrder) {
    struct Case {
        const char* why;
        std::vector<int> sel;
        std::vector<int> ys;  // the four lines' y afterwards
    } cases[] = {
        {"step -100: the second and third selected move", {0, 1, 2, 3}, {0, -100, -200, -300}},
        {"another order keeps other lines", {3, 1, 2, 0}, {0, -200, -100, -300}},
        {"two lines: nothing moves", {0, 3}, {0, -90, -100, -300}},
    };
    for (const Case& k : cases) {
        CPointArray start, end;
        // The lines are rebuilt for every case because SpaceEqually changes them in place.
        for (int y : {0, -90, -100, -300}) {
            start.Add(CPoint(0, y));
            end.Add(CPoint(500, y));
        }
        ASSERT_EQ(CTemplateEdit::SpacingOf(start, end, k.sel), Spacing::alongY);
        CTemplateEdit::SpaceEqually(start, end, k.sel, Spacing::alongY);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(start[i], CPoint(0, k.ys[static_cast<std::size_t>(i)])) << k.why << " line " << i;
            EXPECT_EQ(end[i], CPoint(500, k.ys[static_cast<std::size_t>(i)])) << k.why << " line " << i;
        }
    }
}

TEST(TemplateEdit, SpacingNeedsAllHorizontalOrAllVertical) {
    CPointArray start, end;
    auto add = [&](CPoint a, CPoint b) {
        start.Add(a);
        end.Add(b);
    };
    add({0, 0}, {100, 0});         // 0 horizontal
    add({10, 0}, {10, -100});      // 1 vertical
    add({0, 0}, {100, -100});      // 2 diagonal
    add({50, -50}, {50, -50});     // 3 a point
    add({30, -10}, {30, -200});    // 4 vertical
    EXPECT_EQ(CTemplateEdit::SpacingOf(start, end, {}), Spacing::none);
    EXPECT_EQ(CTemplateEdit::SpacingOf(start, end, {0, 3}), Spacing::alongY);
    EXPECT_EQ(CTemplateEdit::SpacingOf(start, end, {1, 3, 4}), Spacing::alongX);
    EXPECT_EQ(CTemplateEdit::SpacingOf(start, end, {0, 1}), Spacing::notParallel);
    EXPECT_EQ(CTemplateEdit::SpacingOf(start, end, {0, 2}), Spacing::notParallel);
    // Vertical lines move along x: 10, (30 → 20), 50 ... here 1, 4, 3 → 4 goes half way.
    CTemplateEdit::SpaceEqually(start, end, {1, 4, 3}, Spacing::alongX);
    EXPECT_EQ(start[4], CPoint(30, -10));
    start[3] = CPoint(90, -50);
    end[3] = CPoint(90, -60);
    CTemplateEdit::SpaceEqually(start, end, {1, 4, 3}, Spacing::alongX);
    EXPECT_EQ(start[4], CPoint(50, -10));
    EXPECT_EQ(end[4], CPoint(50, -200));
}

// KindOf(t, 1) selects the contents arrays, so AddHyou leaves every title array empty. The rows
// are 300 / 3 = 100 high and the columns 400 / 2 = 200 wide.
TEST(TemplateEdit, TableOfThreeRowsAndTwoColumnsWithEverything) {
    CLabelSheetTemplate t;
    CTemplateEdit::Hyou v;
    v.nRows = 3;
    v.nCols = 2;
    v.bRowLabel = v.bCellTextRect = TRUE;
    v.nGapV = 100;  // at least the row height (100): no vertical inset
    v.nGapH = 10;   // below the column width: 10 on each side
    CTemplateEdit::AddHyou(CTemplateEdit::KindOf(t, 1), CRect(0, 0, 400, -300), v);
    EXPECT_EQ(t.arStartPointTitle.GetSize(), 0);
    // The lines come as the four borders first (top, bottom, left, right), then the row dividers
    // at -100 and -200, then the column divider at x = 200.
    ASSERT_EQ(t.arStartPointContents.GetSize(), 4 + 2 + 1);
    const CPoint starts[] = {{0, 0}, {0, -300}, {0, 0}, {400, 0}, {0, -100}, {0, -200}, {200, 0}};
    const CPoint ends[] = {{400, 0}, {400, -300}, {0, -300}, {400, -300}, {400, -100}, {400, -200}, {200, -300}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(t.arStartPointContents[i], starts[i]) << i;
        EXPECT_EQ(t.arEndPointContents[i], ends[i]) << i;
    }
    // bRowLabel adds one frame per row spanning the full table width.
    ASSERT_EQ(t.arLabelRectContents.GetSize(), 3);
    EXPECT_EQ(t.arLabelRectContents[2], CRect(0, -200, 400, -300));
    // bCellTextRect adds one area per cell, 3 × 2, each inset 10 from the column edges, so the
    // first runs from 10 to 190.
    ASSERT_EQ(t.arTextRectContents.GetSize(), 6);
    EXPECT_EQ(t.arTextRectContents[0], CRect(10, 0, 190, -100));
    EXPECT_EQ(t.arTextRectContents[1], CRect(210, 0, 390, -100)) << "cells are numbered row by row";
    EXPECT_EQ(t.arTextRectContents[5], CRect(210, -200, 390, -300));
}

// With all four borders off, only the inner dividers are added, 2 per direction, into the title
// arrays that KindOf(t, 0) selects. A drag from bottom right to top left gives a rectangle whose
// left is 100 and right is 0, and the dividers and cells run from that corner.
TEST(TemplateEdit, TableTruncatesItsSharesAndKeepsTheDraggedDirection) {
    CLabelSheetTemplate t;
    CTemplateEdit::Hyou v;
    v.bTop = v.bBottom = v.bLeft = v.bRight = FALSE;
    v.nRows = 3;
    v.nCols = 3;
    v.bCellTextRect = TRUE;
    v.nGapV = 10;
    // Dragged from bottom right to top left: (100, -100) to (0, 0).
    CTemplateEdit::AddHyou(CTemplateEdit::KindOf(t, 0), CRect(100, -100, 0, 0), v);
    ASSERT_EQ(t.arStartPointTitle.GetSize(), 4);
    EXPECT_EQ(t.arStartPointTitle[0], CPoint(100, -66)) << "-100 - (-33.3): truncated toward zero";
    // The column divider lands at 100 - 33.3, which truncates to 66 rather than rounding to 67,
    // just as the row divider does.
    EXPECT_EQ(t.arStartPointTitle[2], CPoint(66, -100));
    ASSERT_EQ(t.arTextRectTitle.GetSize(), 9);
    // e = -33.3, so e - gv <= 0 and the vertical inset is dropped.
    EXPECT_EQ(t.arTextRectTitle[0], CRect(100, -100, 66, -66));
}

}  // namespace
