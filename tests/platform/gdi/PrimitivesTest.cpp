/*
 * Checks the drawing primitives of the device context that ImageDC pairs with an image surface.
 * Each test draws into a fresh image whose untouched pixels read white, then checks single pixels
 * or the box InkBox reports around the non-white ones. The tests cover where lines and rectangles
 * stop, pen widths under a metric mapping, the corner size of RoundRect, which fills change the
 * background colour, clipping, and whether exclusive-or drawing is its own inverse. They also
 * check the change listener that reports each touched area.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/gdi/GdiTestUtil.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Reads the image row by row, y outer, so two results compare equal only when every pixel matches
// at the same position.
std::vector<std::uint32_t> Pixels(const CImageSurface& img) {
    std::vector<std::uint32_t> v;
    for (int y = 0; y < img.GetSize().cy; ++y)
        for (int x = 0; x < img.GetSize().cx; ++x) v.push_back(img.GetPixel(x, y));
    return v;
}

// LineTo inks from the current position up to, but not including, the end point, so (2,5) to
// (10,5) covers x 2..9. InkBox therefore has an exclusive right edge of 10 and, for one row, a
// bottom of 6.
TEST(Primitives, LineToLeavesTheEndPointOut) {
    ImageDC t(20, 20);
    t.dc.MoveTo(2, 5);
    t.dc.LineTo(10, 5);
    EXPECT_EQ(t.image.GetPixel(2, 5), kBlack);
    EXPECT_EQ(t.image.GetPixel(9, 5), kBlack);
    EXPECT_EQ(t.image.GetPixel(10, 5), kWhite);
    EXPECT_EQ(InkBox(t.image), CRect(2, 5, 10, 6));
    t.dc.MoveTo(15, 2);
    t.dc.LineTo(15, 12);
    EXPECT_EQ(t.image.GetPixel(15, 11), kBlack);
    EXPECT_EQ(t.image.GetPixel(15, 12), kWhite);
}

// The expected rows follow from 600/254 ≈ 2.36 pixels per unit: 5 units × 2.36 = 11.8, which
// rounds to 12 device rows.
struct PenCase {
    const char* why;
    int style, width;  // logical units at 600 dpi MM_LOMETRIC (2.36 px per unit)
    int rows;          // device rows a horizontal line covers
    bool gaps;         // whether the line has gaps along its length
};

class PenTest : public ::testing::TestWithParam<PenCase> {};

TEST_P(PenTest, WidthScalesAndDotsTurnSolidWhenWide) {
    const PenCase& c = GetParam();
    // The third argument gives 600 dpi. Under MM_LOMETRIC y runs upward, so logical y = -10 lies
    // about 24 pixels below the top, and 80 units span about 189 of the 200 pixels.
    ImageDC t(200, 60, 600);
    t.dc.SetMapMode(MM_LOMETRIC);
    CPen pen(c.style, c.width, kBlack);
    t.dc.SelectObject(&pen);
    t.dc.MoveTo(0, -10);
    t.dc.LineTo(80, -10);
    const CRect ink = InkBox(t.image);
    EXPECT_EQ(ink.Height(), c.rows) << c.why;
    int white = 0;
    // Samples the middle row of the ink and skips c.rows pixels at each end, so the pen's end caps
    // are not counted as gaps.
    const int y = (ink.top + ink.bottom) / 2;
    for (int x = ink.left + c.rows; x < ink.right - c.rows; ++x) white += t.image.GetPixel(x, y) == kWhite;
    EXPECT_EQ(white > 0, c.gaps) << c.why;
}

// The null pen expects zero rows and no gaps, because it leaves no ink to measure.
INSTANTIATE_TEST_SUITE_P(Cases, PenTest,
                         ::testing::Values(PenCase{"width 0 is one device pixel", PS_SOLID, 0, 1, false},
                                           PenCase{"width 5 units is 12 pixels at 600 dpi", PS_SOLID, 5, 12, false},
                                           PenCase{"a thin dotted pen has gaps", PS_DOT, 0, 1, true},
                                           PenCase{"a dotted pen wider than a pixel draws solid", PS_DOT, 5, 12, false},
                                           PenCase{"a null pen draws nothing", PS_NULL, 5, 0, false}));

// Rectangle includes left and top but excludes right and bottom: (2,3,9,12) inks columns 2..8 and
// rows 3..11. The filled square at 12..16 therefore stops before pixel 16.
TEST(Primitives, RectangleCoversLeftTopUpToRightBottom) {
    ImageDC t(20, 20);
    t.dc.SelectStockObject(NULL_BRUSH);
    t.dc.Rectangle(2, 3, 9, 12);
    EXPECT_EQ(InkBox(t.image), CRect(2, 3, 9, 12));
    EXPECT_EQ(t.image.GetPixel(5, 6), kWhite);  // not filled
    CBrush red(RGB(255, 0, 0));
    t.dc.SelectObject(&red);
    t.dc.SelectStockObject(NULL_PEN);
    t.dc.Rectangle(12, 12, 16, 16);
    EXPECT_EQ(t.image.GetPixel(12, 12), RGB(255, 0, 0));
    EXPECT_EQ(t.image.GetPixel(15, 15), RGB(255, 0, 0));
    EXPECT_EQ(t.image.GetPixel(16, 16), kWhite);
}

// The logical top (-5) lies above the bottom (-20) in y-up units. After mapping to device rows 5
// and 20 the box comes out ordered, as if the corners had been given top first.
TEST(Primitives, RectangleOnAYUpSheetIsNormalised) {
    ImageDC t(40, 40);
    t.dc.SetMapMode(MM_LOMETRIC);  // 254 dpi: one unit a pixel
    t.dc.SelectStockObject(BLACK_PEN);
    t.dc.SelectStockObject(NULL_BRUSH);
    t.dc.Rectangle(5, -5, 30, -20);
    EXPECT_EQ(InkBox(t.image), CRect(5, 5, 30, 20));
}

// The last two RoundRect arguments are ellipse diameters in logical units. At 2 pixels per unit,
// 30 units is 60 pixels across and a 30-pixel radius, and the 40-unit box is 80 pixels. Pixel
// (10,0) lies inside the corner curve, while (40,0) is past it on the straight edge.
TEST(Primitives, RoundRectCornersAreTheEllipseDiametersInLogicalUnits) {
    ImageDC t(100, 100, 508);  // two pixels per unit
    t.dc.SetMapMode(MM_LOMETRIC);
    t.dc.SelectStockObject(NULL_BRUSH);
    t.dc.RoundRect(0, 0, 40, -40, 30, 30);  // corners of radius 15 units = 30 pixels
    EXPECT_EQ(InkBox(t.image), CRect(0, 0, 80, 80));
    EXPECT_EQ(t.image.GetPixel(0, 0), kWhite);
    EXPECT_EQ(t.image.GetPixel(40, 0), kBlack);   // the straight part of the top edge
    EXPECT_EQ(t.image.GetPixel(10, 0), kWhite);   // inside the corner arc
    EXPECT_EQ(t.image.GetPixel(0, 40), kBlack);   // the straight part of the left edge
}

// FillSolidRect stores its colour as the background colour as a side effect, while FillRect with a
// brush does not. The rect {1,1,4,4} fills pixels 1..3 on each axis.
TEST(Primitives, FillSolidRectAlsoSetsTheBackgroundColour) {
    ImageDC t(10, 10);
    const RECT rc{1, 1, 4, 4};
    t.dc.FillSolidRect(&rc, RGB(0, 0, 255));
    EXPECT_EQ(t.dc.GetBkColor(), RGB(0, 0, 255));
    EXPECT_EQ(InkBox(t.image), CRect(1, 1, 4, 4));
    CBrush g(RGB(0, 255, 0));
    const RECT rc2{5, 5, 7, 7};
    t.dc.FillRect(&rc2, &g);
    EXPECT_EQ(t.dc.GetBkColor(), RGB(0, 0, 255));  // FillRect leaves it
    EXPECT_EQ(t.image.GetPixel(6, 6), RGB(0, 255, 0));
}

// PATCOPY copies the selected brush unchanged, and the gray stock brush reads back as 128 in each
// channel.
TEST(Primitives, PatBltPaintsTheSelectedBrush) {
    ImageDC t(10, 10);
    t.dc.SelectStockObject(GRAY_BRUSH);
    t.dc.PatBlt(0, 0, 10, 10, PATCOPY);
    EXPECT_EQ(t.image.GetPixel(9, 9), RGB(128, 128, 128));
}

// The clip applies both to the fill that covers the whole image and to the line at y = 25. The
// line lies outside the region and leaves nothing, so the ink box is exactly the region.
TEST(Primitives, ClipRegionLimitsEveryDrawing) {
    ImageDC t(30, 30);
    CRgn rgn;
    rgn.CreateRectRgn(10, 10, 20, 20);
    t.dc.SelectClipRgn(&rgn);
    const RECT all{0, 0, 30, 30};
    t.dc.FillSolidRect(&all, kBlack);
    t.dc.MoveTo(0, 25);
    t.dc.LineTo(30, 25);
    EXPECT_EQ(InkBox(t.image), CRect(10, 10, 20, 20));
}

// Exclusive-or with the same colour twice returns each pixel to its start (x ^ c ^ c = x). Filling
// only the left part gives both coloured and white pixels under the drawing. Both passes repeat
// every primitive identically, DrawFocusRect included, so each pixel is flipped an even number of
// times.
TEST(Primitives, ExclusiveOrTwiceRestoresTheBuffer) {
    ImageDC t(40, 40);
    const RECT part{0, 0, 25, 40};
    t.dc.FillSolidRect(&part, RGB(10, 200, 30));
    const auto before = Pixels(t.image);
    CPen pen(PS_DOT, 0, RGB(255, 255, 0));
    t.dc.SelectObject(&pen);
    t.dc.SelectStockObject(NULL_BRUSH);
    t.dc.SetROP2(R2_XORPEN);
    for (int pass = 0; pass < 2; ++pass) {
        t.dc.MoveTo(2, 3);
        t.dc.LineTo(37, 31);
        t.dc.Rectangle(5, 5, 35, 30);
        t.dc.SetPixel(20, 20, RGB(0, 0xFF, 0xFF));
        const RECT fr{3, 3, 33, 33};
        t.dc.DrawFocusRect(&fr);
        // Checking that the first pass changed something keeps the final equality from passing
        // when nothing was drawn at all.
        if (pass == 0) { EXPECT_NE(Pixels(t.image), before); }
    }
    EXPECT_EQ(Pixels(t.image), before);
}

// A COLORREF holds red in its low byte, so 0xFFFF00 is blue 255, green 255, red 0. XOR against
// white 255,255,255 leaves only red 255, and the neighbouring pixel stays white.
TEST(Primitives, ExclusiveOrPixelFlipsExactlyTheColourBits) {
    ImageDC t(4, 4);
    t.dc.SetROP2(R2_XORPEN);
    t.dc.SetPixel(1, 1, 0xFFFF00);  // blue and green full, red 0
    EXPECT_EQ(t.image.GetPixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(t.image.GetPixel(2, 1), RGB(255, 255, 255));
}

// The listener must receive one rect that contains the touched pixel. Its width may exceed one
// pixel but only up to 4, which allows a little padding around the change.
TEST(Primitives, ChangeListenerHearsTheTouchedArea) {
    ImageDC t(50, 50);
    std::vector<CRect> changed;
    t.dc.SetChangeListener([&](const CRect& rc) { changed.push_back(rc); });
    t.dc.SetROP2(R2_XORPEN);
    t.dc.SetPixel(30, 40, 0xFFFFFF);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(changed[0].PtInRect(CPoint(30, 40)));
    EXPECT_LE(changed[0].Width(), 4);
}

}  // namespace
