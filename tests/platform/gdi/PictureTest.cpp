/*
 * Checks loading a picture and drawing it through a device context over an image. The tests use a
 * 20 × 20 PNG of four coloured quarters, written once per process to the scratch directory. That
 * picture is turned, colour-keyed, faded and stretched into 40 × 40 images, then read at the
 * centre of each quarter. Further tests cover missing and unreadable files and a file rewritten at
 * the same path. They also check that the turn and key set on one picture stay out of another
 * picture loaded from the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/gdi/CPicture.h"
#include "tests/platform/gdi/GdiTestUtil.h"
#include "tests/support/Scratch.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// A 20 × 20 picture of four 10 × 10 quarters: red, green on top; blue, white below.
CString QuadPng() {
    // Built once per process; the process id in the name keeps concurrent test runs from writing
    // over one another's file.
    static const std::string path = [] {
        const auto p = testsupport::ScratchDir() / ("ostrela_gdi_quad_" + std::to_string(getpid()) + ".png");
        CImageSurface img(20, 20);
        const COLORREF c[4] = {kRed, kGreen, kBlue, kWhite};
        for (int i = 0; i < 4; ++i) {
            // Quarter i sits at column i % 2 and row i / 2; for i = 2, blue, that is (0, 10)–(10,
            // 20), bottom left.
            const RECT rc{i % 2 * 10, i / 2 * 10, i % 2 * 10 + 10, i / 2 * 10 + 10};
            CDC dc(img.GetContext(), CSize(20, 20), 96, 96, FALSE);
            dc.FillSolidRect(&rc, c[i]);
        }
        img.WritePng(p.string());
        return p.string();
    }();
    return CString(path.c_str());
}

// The colour at the centre of each quarter of a 40 × 40 destination at (0, 0).
std::array<COLORREF, 4> Quarters(const CImageSurface& img) {
    // In a 40 × 40 destination each quarter is 20 pixels wide, so the centres are at 10 and 30.
    return {img.GetPixel(10, 10), img.GetPixel(30, 10), img.GetPixel(10, 30), img.GetPixel(30, 30)};
}

struct TurnCase {
    int angle;
    std::array<COLORREF, 4> quarters;
};

class PictureTurnTest : public ::testing::TestWithParam<TurnCase> {};

// ImageDC defaults to 254 dpi, so under MM_LOMETRIC one unit is one pixel and CRect(0, 0, 40, -40)
// covers the whole image with y up. A 90° clockwise turn moves red from top left to top right and
// blue from bottom left to top left. The 45° case expects the picture unchanged.
TEST_P(PictureTurnTest, TurnsClockwiseAndStaysUprightOnAYUpSheet) {
    CPicture pic;
    ASSERT_TRUE(pic.Load(QuadPng()));
    pic.RotateFlip(GetParam().angle);
    ImageDC t(40, 40);
    t.dc.SetMapMode(MM_LOMETRIC);  // y up: the destination's height is negative
    t.dc.DrawPicture(pic, CRect(0, 0, 40, -40), 1.0);
    EXPECT_EQ(Quarters(t.image), GetParam().quarters) << GetParam().angle;
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureTurnTest,
                         ::testing::Values(TurnCase{0, {kRed, kGreen, kBlue, kWhite}},
                                           TurnCase{90, {kBlue, kRed, kWhite, kGreen}},
                                           TurnCase{180, {kWhite, kBlue, kGreen, kRed}},
                                           TurnCase{270, {kGreen, kWhite, kRed, kBlue}},
                                           TurnCase{45, {kRed, kGreen, kBlue, kWhite}}));

// After the 90° turn, white lies bottom left, so only that quarter shows the black fill
// underneath.
TEST(Picture, ColourKeyMakesExactlyThatColourTransparent) {
    CPicture pic;
    ASSERT_TRUE(pic.Load(QuadPng()));
    pic.RotateFlip(90);
    pic.SetColorKey(kWhite);
    ImageDC t(40, 40);
    const RECT all{0, 0, 40, 40};
    t.dc.FillSolidRect(&all, kBlack);
    t.dc.DrawPicture(pic, CRect(0, 0, 40, 40), 1.0);
    EXPECT_EQ(Quarters(t.image), (std::array<COLORREF, 4>{kBlue, kRed, kBlack, kGreen}));
}

TEST(Picture, TransparencyMultipliesAlpha) {
    CPicture pic;
    ASSERT_TRUE(pic.Load(QuadPng()));
    ImageDC t(40, 40);
    // Red at alpha 0.7 over white leaves green and blue at 255 × 0.3 = 76.5, so about 77.
    t.dc.DrawPicture(pic, CRect(0, 0, 40, 40), (100 - 30) * 0.01);  // transparency 30
    const COLORREF c = t.image.GetPixel(10, 10);                    // red over white at alpha 0.7
    EXPECT_EQ(GetRValue(c), 255);
    EXPECT_NEAR(GetGValue(c), 77, 1);
    EXPECT_NEAR(GetBValue(c), 77, 1);
}

// An 80 × 20 destination stretches the picture four times across and keeps its height; (89, 21)
// falls in the top-right green quarter and (11, 39) in the bottom-left blue one.
TEST(Picture, StretchedIntoTheDestination) {
    CPicture pic;
    ASSERT_TRUE(pic.Load(QuadPng()));
    ImageDC t(100, 100);
    t.dc.DrawPicture(pic, CRect(10, 20, 90, 40), 1.0);
    EXPECT_EQ(InkBox(t.image).left, 10);
    EXPECT_EQ(InkBox(t.image).top, 20);
    EXPECT_EQ(t.image.GetPixel(89, 21), kGreen);
    EXPECT_EQ(t.image.GetPixel(11, 39), kBlue);
}

TEST(Picture, MissingOrUnreadableFileIsEmpty) {
    CPicture pic;
    EXPECT_FALSE(pic.Load(CString("/nonexistent/picture.png")));
    EXPECT_TRUE(pic.IsEmpty());
    // The second Load goes to the same object after a failed one; a file that exists but holds
    // text must fail too, and the empty picture then draws no ink.
    const auto junk = testsupport::ScratchDir() / ("ostrela_gdi_junk_" + std::to_string(getpid()) + ".png");
    { FILE* f = std::fopen(junk.c_str(), "wb"); std::fputs("not a picture", f); std::fclose(f); }
    EXPECT_FALSE(pic.Load(CString(junk.c_str())));
    ImageDC t(10, 10);
    t.dc.DrawPicture(pic, CRect(0, 0, 10, 10), 1.0);
    EXPECT_TRUE(InkBox(t.image).IsRectEmpty());
}

}  // namespace

namespace {

// Each pass writes a picture 3 and then 5 pixels wide to one path, and a new picture must report
// the width just written; once the file is removed, loading fails.
TEST(Picture, AChangedFileIsReadAfresh) {
    const auto p = testsupport::ScratchDir() / ("ostrela_gdi_changing_" + std::to_string(getpid()) + ".png");
    for (int cx : {3, 5}) {
        CImageSurface img(cx, 2);
        img.WritePng(p.string());
        // Same second, different size: the size alone must tell the files apart.
        CPicture pic;
        ASSERT_TRUE(pic.Load(CString(p.c_str())));
        EXPECT_EQ(pic.GetWidth(), cx);
    }
    std::filesystem::remove(p);
    CPicture gone;
    EXPECT_FALSE(gone.Load(CString(p.c_str())));
}

}  // namespace

namespace {

// Pictures from one file share what was built for drawing; a turn or key asked for by one
// picture must not show in another.
TEST(Picture, TurnAndKeyBelongToEachPicture) {
    // The keyed picture turned 180° has red bottom right, which the key turns into the black fill;
    // the plain picture then loaded must show neither, and two quarter turns give the same layout
    // as one half turn.
    ImageDC t(40, 40);
    const RECT all{0, 0, 40, 40};
    {
        CPicture keyed;
        ASSERT_TRUE(keyed.Load(QuadPng()));
        keyed.RotateFlip(180);
        keyed.SetColorKey(kRed);
        t.dc.FillSolidRect(&all, kBlack);
        t.dc.DrawPicture(keyed, CRect(0, 0, 40, 40), 1.0);
        EXPECT_EQ(Quarters(t.image), (std::array<COLORREF, 4>{kWhite, kBlue, kGreen, kBlack}));
    }
    CPicture plain;
    ASSERT_TRUE(plain.Load(QuadPng()));
    t.dc.FillSolidRect(&all, kBlack);
    t.dc.DrawPicture(plain, CRect(0, 0, 40, 40), 1.0);
    EXPECT_EQ(Quarters(t.image), (std::array<COLORREF, 4>{kRed, kGreen, kBlue, kWhite}));
    plain.RotateFlip(90);
    plain.RotateFlip(90);  // turns add up
    t.dc.DrawPicture(plain, CRect(0, 0, 40, 40), 1.0);
    EXPECT_EQ(Quarters(t.image), (std::array<COLORREF, 4>{kWhite, kBlue, kGreen, kRed}));
}

}  // namespace
