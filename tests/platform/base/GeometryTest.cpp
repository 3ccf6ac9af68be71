/*
 * Checks the rectangle and colour helpers against the framework conventions the rest of the
 * program relies on. Rectangles keep the corner order they are built with, hit tests count only
 * the left and top edges, and RGB packs red into the lowest byte.
 */
#include "platform/base/Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(CRect, YUpRectanglesKeepTheirOrder) {
    // Top -80 and bottom -280 give a height of -280 - (-80) = -200, so the rectangle is empty
    // until NormalizeRect swaps top and bottom.
    CRect r(200, -80, 1690, -280);
    EXPECT_EQ(r.Width(), 1490);
    EXPECT_EQ(r.Height(), -200);
    EXPECT_TRUE(r.IsRectEmpty()) << "a y-up rectangle is empty in the framework's sense";
    CRect n = r;
    n.NormalizeRect();
    EXPECT_EQ(n, CRect(200, -280, 1690, -80));
}

TEST(CRect, PtInRectTakesLeftAndTopEdgesOnly) {
    const CRect r(0, 0, 10, 20);
    struct Case { CPoint p; bool in; };
    // Right and bottom bounds are exclusive: (10, 5) and (5, 20) fall outside, (9, 19) is the last
    // point inside.
    const Case cases[] = {{{0, 0}, true}, {{9, 19}, true}, {{10, 5}, false}, {{5, 20}, false}, {{-1, 5}, false}};
    for (const Case& c : cases) EXPECT_EQ(r.PtInRect(c.p), c.in) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(CRect(0, 0, 10, -20).PtInRect({5, -5})) << "not normalized: contains nothing";
}

TEST(CRect, OffsetInflateDeflate) {
    CRect r(10, 20, 30, 40);
    r.OffsetRect(5, -5);
    EXPECT_EQ(r, CRect(15, 15, 35, 35));
    // From (15, 15, 35, 35): inflating by 2 and 3 gives 13, 12, 37, 38; deflating by left 1, top
    // 2, right 3, bottom 4 then gives 14, 14, 34, 34.
    r.InflateRect(2, 3);
    EXPECT_EQ(r, CRect(13, 12, 37, 38));
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(r, CRect(14, 14, 34, 34));
}

TEST(CRect, IntersectAndUnion) {
    CRect out;
    EXPECT_TRUE(out.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_EQ(out, CRect(5, 5, 10, 10));
    // Rectangles that only share the line x = 10 do not intersect, and the failed call leaves out
    // all zeros.
    EXPECT_FALSE(out.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));
    EXPECT_EQ(out, CRect());
    EXPECT_TRUE(out.UnionRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_EQ(out, CRect(0, 0, 20, 20));
}

TEST(Colours, RgbIsBgrInMemory) {
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x00563412u);
    EXPECT_EQ(GetRValue(0x00563412), 0x12);
    EXPECT_EQ(GetGValue(0x00563412), 0x34);
    EXPECT_EQ(GetBValue(0x00563412), 0x56);
}

}  // namespace
