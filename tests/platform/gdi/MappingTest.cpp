/*
 * Checks how the recording device context maps between logical and device coordinates. Each case
 * sets a map mode, window and viewport origins and extents, and a resolution. It then maps one
 * logical point to device pixels and back again. Separate tests check that extents are ignored
 * outside MM_ISOTROPIC, that the clip box comes back in logical units and follows a selected
 * region, and that SaveDC/RestoreDC and SelectObject give back the earlier mapping and objects.
 */
#include <gtest/gtest.h>

#include "platform/gdi/CRecordingDC.h"

namespace {

// One mapping case: why is printed on failure, lp is the logical point and dp the device pixel it
// must land on; the extents only change the result in MM_ISOTROPIC.
struct MapCase {
    const char* why;
    int mode;
    CPoint winOrg, vpOrg;
    CSize winExt, vpExt;
    double dpi;
    CPoint lp, dp;
};

class MappingTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MappingTest, LogicalToDeviceAndBack) {
    const MapCase& c = GetParam();
    CRecordingDC dc(FALSE, CSize(1000, 1000), c.dpi);
    dc.SetMapMode(c.mode);
    dc.SetWindowOrg(c.winOrg.x, c.winOrg.y);
    dc.SetWindowExt(c.winExt.cx, c.winExt.cy);
    dc.SetViewportExt(c.vpExt.cx, c.vpExt.cy);
    // The window extent goes in before the viewport extent, so under MM_ISOTROPIC the viewport is
    // fitted to a window shape already known.
    dc.SetViewportOrg(c.vpOrg.x, c.vpOrg.y);
    CPoint p = c.lp;
    dc.LPtoDP(&p);
    EXPECT_EQ(p, c.dp) << c.why;
    dc.DPtoLP(&p);
    // Coming back allows three units because a device pixel can span several logical units: with
    // 2970 units over 600 pixels one pixel is about five units, so rounding to whole pixels can
    // lose up to half of that.
    EXPECT_NEAR(p.x, c.lp.x, 3) << c.why;
    EXPECT_NEAR(p.y, c.lp.y, 3) << c.why;
}

// Worked numbers: 2100 tenths of a millimetre is 8.27 inches, or 4961 pixels at 600 dpi; in
// MM_ISOTROPIC with window 2100 × 2970 and viewport 800 × -600, the scales are 0.381 and 0.202, so
// 0.202 holds on both axes and x 2100 gives 424.
INSTANTIATE_TEST_SUITE_P(
    Cases, MappingTest,
    ::testing::Values(
        MapCase{"MM_TEXT is the identity", MM_TEXT, {}, {}, {1, 1}, {1, 1}, 96, {17, 23}, {17, 23}},
        MapCase{"MM_TEXT moves by the viewport origin", MM_TEXT, {}, {-30, -40}, {1, 1}, {1, 1}, 96, {17, 23}, {-13, -17}},
        MapCase{"MM_LOMETRIC at 254 dpi: one unit a pixel, y up", MM_LOMETRIC, {}, {}, {1, 1}, {1, 1}, 254, {100, -200}, {100, 200}},
        MapCase{"MM_LOMETRIC at 600 dpi", MM_LOMETRIC, {}, {}, {1, 1}, {1, 1}, 600, {2100, -2970}, {4961, 7016}},
        MapCase{"print offset: window origin (-nPosX, nPosY) moves right and down", MM_LOMETRIC, {-50, 30}, {}, {1, 1}, {1, 1}, 254, {100, -200}, {150, 230}},
        MapCase{"MM_ISOTROPIC keeps the smaller scale on both axes (height limits)", MM_ISOTROPIC, {}, {}, {2100, 2970}, {800, -600}, 96, {2100, -2970}, {424, 600}},
        MapCase{"MM_ISOTROPIC keeps the smaller scale on both axes (width limits)", MM_ISOTROPIC, {}, {}, {2100, 2970}, {420, -6000}, 96, {2100, -2970}, {420, 594}},
        MapCase{"MM_ISOTROPIC is anchored at the viewport origin", MM_ISOTROPIC, {}, {-10, -20}, {2100, 2970}, {420, -6000}, 96, {0, 0}, {-10, -20}},
        MapCase{"zoom 2: half the window extent doubles the scale", MM_ISOTROPIC, {}, {}, {1050, 1485}, {420, -6000}, 96, {2100, -2970}, {840, 1188}}));

// At 254 dpi one tenth of a millimetre is one pixel, so (10, -10) lands on (10, 10) whatever the
// extents say.
TEST(Mapping, MappingModeOtherThanIsotropicIgnoresExtents) {
    CRecordingDC dc(FALSE, CSize(100, 100), 254);
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(1000, 1000);
    CPoint p(10, -10);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(10, 10));
}

// A 254 × 508 pixel device at 254 dpi is 254 × 508 units with y negative downwards; the region is
// given in device pixels and comes back with its y values negated, and a null region gives the
// whole device again.
TEST(Mapping, ClipBoxIsTheDeviceInLogicalUnits) {
    CRecordingDC dc(FALSE, CSize(254, 508), 254);
    dc.SetMapMode(MM_LOMETRIC);
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 254, -508));
    CRgn rgn;
    rgn.CreateRectRgn(10, 20, 110, 220);
    dc.SelectClipRgn(&rgn);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(10, -20, 110, -220));
    dc.SelectClipRgn(nullptr);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 254, -508));
}

// The red pen is selected only after SaveDC, so after RestoreDC a line must be drawn with the pen
// that was current when the state was saved.
TEST(Mapping, SaveAndRestoreTheMappingAndObjects) {
    CRecordingDC dc(FALSE, CSize(100, 100), 254);
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    dc.SetMapMode(MM_LOMETRIC);
    const int saved = dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    dc.SelectObject(&red);
    dc.RestoreDC(saved);
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
    dc.MoveTo(0, 0);
    dc.LineTo(1, 1);
    EXPECT_EQ(dc.calls.back().color, RGB(0, 0, 0));  // the default black pen again
}

// Pens and brushes keep separate slots: the first brush selected hands back the stock white brush
// even though pens have already changed, and putting back the stock pen leaves the selected brush
// in place.
TEST(Objects, SelectObjectReturnsThePreviousOne) {
    CRecordingDC dc(FALSE);
    CPen a(PS_SOLID, 1, RGB(1, 2, 3)), b(PS_DOT, 0, RGB(4, 5, 6));
    CGdiObject* stock = dc.SelectStockObject(NULL_PEN);
    EXPECT_EQ(stock, CDC::GetStockObject(BLACK_PEN));  // a new DC starts with the black pen
    EXPECT_EQ(dc.SelectObject(&a), CDC::GetStockObject(NULL_PEN));
    EXPECT_EQ(dc.SelectObject(&b), &a);
    CBrush br(RGB(9, 9, 9));
    EXPECT_EQ(dc.SelectObject(&br), CDC::GetStockObject(WHITE_BRUSH));
    dc.SelectObject(stock);
    dc.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(dc.calls.back().color, RGB(0, 0, 0));
    EXPECT_EQ(dc.calls.back().brush, RGB(9, 9, 9));
}

}  // namespace
