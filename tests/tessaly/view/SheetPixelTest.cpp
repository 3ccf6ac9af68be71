/*
 * Draws real pixels through CSheetPainter and checks where they land. Text ink must stay inside
 * its area at each orientation, and drawing must be clipped to the sheet. Label and area pictures
 * must be scaled, turned and colour-keyed, exclusive-or drawing on a client DC must undo itself,
 * and the screen must show grey beside the sheet. Image tests print at 254 dpi, so a pixel column
 * equals a sheet x and a pixel row equals the negated sheet y. The PDF tests print at 600 dpi,
 * rasterise at 254 dpi with the external pdftoppm, skip when it is absent and share the dark
 * threshold g_nDarkBelow.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

#include "platform/gdi/CSurface.h"
#include "tessaly/view/CSheetPainter.h"
#include "tests/platform/gdi/GdiTestUtil.h"
#include "tests/support/Scratch.h"
#include "tests/tessaly/view/DrawTestUtil.h"

namespace fs = std::filesystem;

namespace {

// A document with one title area to look at and nothing else on the sheet.
std::unique_ptr<CTessalyDoc> OneArea(CRect rc, LONG orientation, const char* textUtf8) {
    auto doc = NewDoc();
    // Frames and content texts are cleared so that they add nothing to the ink the tests measure.
    doc->bPrintFrameTitle = doc->bPrintFrameContents = 0;
    for (int i = 0; i < doc->arTextContents.GetSize(); ++i) doc->arTextContents[i] = CString();
    doc->arTextTitle[0] = CString::FromUtf8(textUtf8);
    doc->arTextRectTitle[0] = rc;
    doc->arFontTitle[0].lfOrientation = doc->arFontTitle[0].lfEscapement = orientation;
    return doc;
}

// Prints on an image at 254 dpi, so one pixel is one sheet unit.
void PrintOn(ImageDC& t, CTessalyDoc& doc, CTessalyViewState& st) {
    // Called in the order a view calls them: the DC is prepared for the document, then the sheet
    // is drawn.
    CSheetPainter::OnPrepareDC(t.dc, doc, st);
    CSheetPainter::OnDraw(t.dc, doc, st);
}

struct InkCase {
    LONG orientation;
    CRect rc;
};

class InkTest : public ::testing::TestWithParam<InkCase> {};

TEST_P(InkTest, TextInkLiesInsideItsArea) {
    const InkCase& c = GetParam();
    auto doc = OneArea(c.rc, c.orientation, "テープ Label");
    ImageDC t(1000, 1000, 254, TRUE);
    CTessalyViewState st;
    PrintOn(t, *doc, st);
    const CRect ink = InkBox(t.image);
    ASSERT_FALSE(ink.IsRectEmpty()) << c.orientation;
    CRect area = c.rc;
    // LPtoDP turns sheet units into pixels, and NormalizeRect orders the edges before they are
    // compared with the ink box within one pixel.
    t.dc.LPtoDP(&area);
    area.NormalizeRect();
    EXPECT_GE(ink.left, area.left - 1) << c.orientation;
    EXPECT_GE(ink.top, area.top - 1) << c.orientation;
    EXPECT_LE(ink.right, area.right + 1) << c.orientation;
    EXPECT_LE(ink.bottom, area.bottom + 1) << c.orientation;
    // The fitted text fills a good part of the area across its reading direction.
    const bool across = c.orientation == 900 || c.orientation == 2700;
    EXPECT_GT(across ? ink.Width() : ink.Height(), (across ? area.Width() : area.Height()) / 2) << c.orientation;
}

INSTANTIATE_TEST_SUITE_P(Cases, InkTest,
                         ::testing::Values(InkCase{0, CRect(100, -100, 900, -200)},
                                           InkCase{900, CRect(100, -100, 200, -900)},
                                           InkCase{1800, CRect(100, -100, 900, -200)},
                                           InkCase{2700, CRect(100, -100, 200, -900)}));

TEST(Pixels, EverythingIsClippedToTheSheet) {
    // The area runs from x 300 to 900, but the sheet ends at 500, so both the red background and
    // the text must stop there.
    auto doc = OneArea(CRect(300, -100, 900, -300), 0, "WWWWWWWWWWWWWWWWWWWWWWWW");
    doc->rcSheet = CRect(0, 0, 500, -500);
    doc->arNoBGColorTitle[0] = 0;
    doc->arBGColorTitle[0] = RGB(255, 0, 0);
    ImageDC t(1000, 1000, 254, TRUE);
    CTessalyViewState st;
    PrintOn(t, *doc, st);
    const CRect ink = InkBox(t.image);
    // Pixel 499 is the last one inside the sheet; 501 lies outside it and stays white.
    EXPECT_EQ(ink.right, 500);
    EXPECT_EQ(t.image.GetPixel(499, 150), RGB(255, 0, 0));
    EXPECT_EQ(t.image.GetPixel(501, 150), RGB(255, 255, 255));
}

// A picture file of w × h pixels, one colour.
CString PicturePng(int w, int h) {
    // The name carries the pid and the size, so parallel runs and different sizes never share a
    // file.
    const fs::path p = testsupport::ScratchDir() / ("ostrela_view_" + std::to_string(getpid()) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    CImageSurface img(w, h);
    CDC dc(img.GetContext(), CSize(w, h), 96, 96, FALSE);
    const RECT all{0, 0, w, h};
    dc.FillSolidRect(&all, RGB(0, 0, 0));
    // All black with a white top row, so a turn shows by where the white ends up.
    const RECT top{0, 0, w, 1};
    dc.FillSolidRect(&top, RGB(255, 255, 255));
    img.WritePng(p.string());
    return CString(p.string().c_str());
}

struct AspectCase {
    int pw, ph;
    BOOL keep;
    int angle;
    CRect expected;  // relative to a label at (0, 0)-(800, -300)
};

class AspectTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(AspectTest, LabelPictureKeepsItsAspectCentred) {
    const AspectCase& c = GetParam();
    auto doc = NewDoc();
    doc->arLabelRectTitle[0] = CRect(1000, -1000, 1800, -1300);
    doc->arLabelBGImageTitle[0] = PicturePng(c.pw, c.ph);
    doc->arLabelFitAspectTitle[0] = c.keep;
    doc->arLabelBGImageAngleTitle[0] = c.angle;
    doc->arLabelTransparencyTitle[0] = 30;
    CRecordingDC dc(TRUE);
    CTessalyViewState st;
    CSheetPainter::OnPrepareDC(dc, *doc, st);
    CSheetPainter::OnDraw(dc, *doc, st);
    const auto pics = dc.Calls("DrawPicture");
    ASSERT_EQ(pics.size(), 1u);
    CRect e = c.expected;
    e.OffsetRect(1000, -1000);
    // Worked example: a 400 × 300 picture kept to aspect in the 800 × 300 label scales to 400 ×
    // 300, centred at 200..600. A 400 × 100 picture scales to 800 × 200, centred 50 below the top.
    // A 300 × 400 picture turned 90° becomes 400 × 300 and lands like the first.
    EXPECT_EQ(pics[0].rc, e);
    // Transparency 30 becomes an alpha of 1 - 30/100 = 0.7.
    EXPECT_NEAR(pics[0].dAlpha, 0.7, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, AspectTest,
                         ::testing::Values(AspectCase{400, 300, TRUE, 0, CRect(200, 0, 600, -300)},
                                           AspectCase{400, 100, TRUE, 0, CRect(0, -50, 800, -250)},
                                           AspectCase{300, 400, TRUE, 90, CRect(200, 0, 600, -300)},  // turned first
                                           AspectCase{400, 100, FALSE, 0, CRect(0, 0, 800, -300)}));

TEST(Pixels, AreaPictureTurnedWithColourKeyIsStretchedToTheArea) {
    // Empty text, so only the background and the picture fill the area: pixels 100..500 across and
    // 100..400 down.
    auto doc = OneArea(CRect(100, -100, 500, -400), 0, "");
    doc->arBGImageTitle[0] = PicturePng(40, 20);
    doc->arBGImageAngleTitle[0] = 90;
    doc->arUseTransparentColorTitle[0] = 1;
    doc->arTransparentColorTitle[0] = RGB(255, 255, 255);
    doc->arNoBGColorTitle[0] = 0;
    doc->arBGColorTitle[0] = RGB(0, 255, 0);
    ImageDC t(600, 600, 254, TRUE);
    CTessalyViewState st;
    PrintOn(t, *doc, st);
    // Turned clockwise, the picture's white top row is its right column: keyed out, so the
    // green background shows there; the rest is black.
    EXPECT_EQ(t.image.GetPixel(300, 250), RGB(0, 0, 0));
    // The turned picture's 20 columns are stretched over 400 pixels, so x 498 falls in the white,
    // keyed-out right column and x 102 in a black one.
    EXPECT_EQ(t.image.GetPixel(498, 250), RGB(0, 255, 0));
    EXPECT_EQ(t.image.GetPixel(102, 250), RGB(0, 0, 0));
}

TEST(Pixels, ClientDcExclusiveOrTwiceRestoresTheBackBuffer) {
    auto doc = NewDoc();
    CTessalyViewState st;
    st.sizeClient = CSize(300, 400);
    CImageSurface buffer(300, 400);
    CSheetPainter::PaintScreen(buffer.GetContext(), *doc, st);
    // Pixels taken before any client-DC drawing, for the undo checks.
    const COLORREF before = buffer.GetPixel(120, 80), beforeFocus = buffer.GetPixel(40, 40);
    std::vector<CRect> presented;
    // The callback collects the rectangles the client DC reports as presented.
    auto dc = CSheetPainter::CreateClientDC(buffer.GetContext(), *doc, st,
                                            [&](const CRect& rc) { presented.push_back(rc); });
    CPoint p(120, 80);
    // The client DC's mapping turns pixel (120, 80) into sheet units, so SetPixel hits that buffer
    // pixel.
    dc->DPtoLP(&p);
    // An exclusive-or with the same colour applied twice restores the pixel, and a second focus
    // rectangle restores the first in the same way.
    dc->SetROP2(R2_XORPEN);
    dc->SetPixel(p.x, p.y, 0xFFFF00);
    EXPECT_NE(buffer.GetPixel(120, 80), before);
    EXPECT_FALSE(presented.empty());
    dc->SetPixel(p.x, p.y, 0xFFFF00);
    EXPECT_EQ(buffer.GetPixel(120, 80), before);
    CRect fr(40, 40, 100, 100);
    dc->DPtoLP(&fr);
    dc->DrawFocusRect(&fr);
    dc->DrawFocusRect(&fr);
    EXPECT_EQ(buffer.GetPixel(40, 40), beforeFocus);
}

TEST(Pixels, ScreenShowsTheGreyDeskBesideTheSheet) {
    auto doc = NewDoc();
    CTessalyViewState st;
    st.sizeClient = CSize(600, 400);  // wider than the sheet's aspect
    CImageSurface buffer(600, 400);
    EXPECT_EQ(CSheetPainter::PaintScreen(buffer.GetContext(), *doc, st), CSize(600, 400));  // zoom 1 scrolls nothing
    // A 2100 × 2970 sheet scaled to 400 pixels high is 282 pixels wide; 5 pixels past that is
    // desk, and 3 pixels before it is sheet.
    const int sheetRight = 2100 * 400 / 2970;  // the height limits the scale
    EXPECT_EQ(buffer.GetPixel(sheetRight + 5, 200), RGB(128, 128, 128));
    EXPECT_EQ(buffer.GetPixel(sheetRight - 3, 395), RGB(255, 255, 255));
}

// ---- Printing through a PDF ----

bool HavePdftoppm() { return std::system("command -v pdftoppm >/dev/null 2>&1") == 0; }

// Prints the document to a PDF at 600 dpi through the printing path and reads it back at
// 254 dpi, one pixel per sheet unit.
std::unique_ptr<CImageSurface> PrintThroughPdf(CTessalyDoc& doc, CTessalyViewState& st, const std::string& name) {
    // One directory per process, so concurrent runs never overwrite each other's PDFs.
    const fs::path dir = testsupport::ScratchDir() / ("ostrela_view_pdf_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path pdf = dir / (name + ".pdf");
    {
        // The braces end the surface's life right after Finish, so the PDF is complete before
        // pdftoppm reads it.
        const CSize page(4961, 7016);  // A4 at 600 dpi
        CPdfSurface surface(pdf.string(), page, 600);
        CSheetPainter::PrintPage(surface.GetContext(), page, 600, 600, doc, st);
        surface.Finish();
    }
    // -singlefile makes pdftoppm write name.png with no page suffix, which is the path read back
    // below.
    const std::string cmd = "pdftoppm -r 254 -png -singlefile '" + pdf.string() + "' '" + (dir / name).string() + "'";
    // A failed conversion returns nullptr, which the tests assert against.
    if (std::system(cmd.c_str()) != 0) return nullptr;
    return CImageSurface::ReadPng((dir / (name + ".png")).string());
}

// A one-device-pixel line at 600 dpi covers under half a pixel at 254 dpi, so it shows grey.
int g_nDarkBelow = 128;
// All three channels must fall below the threshold.
bool Dark(COLORREF c) { return GetRValue(c) < g_nDarkBelow && GetGValue(c) < g_nDarkBelow && GetBValue(c) < g_nDarkBelow; }

// The nearest dark pixel to x on row y within ±r, or -1000.
int DarkNear(const CImageSurface& img, int x, int y, int r) {
    // Searches outward with left before right, so the nearest dark pixel wins and ties go left.
    for (int d = 0; d <= r; ++d) {
        if (Dark(img.GetPixel(x - d, y))) return x - d;
        if (Dark(img.GetPixel(x + d, y))) return x + d;
    }
    // -1000 is far from every coordinate tested, so a miss fails EXPECT_NEAR.
    return -1000;
}
int DarkNearY(const CImageSurface& img, int x, int y, int r) {
    for (int d = 0; d <= r; ++d) {
        if (Dark(img.GetPixel(x, y - d))) return y - d;
        if (Dark(img.GetPixel(x, y + d))) return y + d;
    }
    return -1000;
}

TEST(Pdf, LabelFramesWithinTwoTenthsOfAMillimetre) {
    if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm is not installed";
    auto doc = NewDoc();
    doc->nEditMode = 1;  // every label's frame
    doc->bRoundCornerTitle = doc->bRoundCornerContents = 0;
    CTessalyViewState st;
    auto img = PrintThroughPdf(*doc, st, "frames");
    ASSERT_TRUE(img);
    for (const CRectArray* ar : {&doc->arLabelRectTitle, &doc->arLabelRectContents})
        for (int i = 0; i < ar->GetSize(); ++i) {
            const CRect& r = (*ar)[i];
            // Sheet y is negative, so the pixel row is its negation; the edge midpoints keep the
            // samples away from the corners.
            const int midY = -(r.top + r.bottom) / 2, midX = (r.left + r.right) / 2;
            // A frame line 0.1 mm wide covers the pixel on either side of its edge.
            EXPECT_NEAR(DarkNear(*img, r.left, midY, 4), r.left, 2) << i;
            EXPECT_NEAR(DarkNear(*img, r.right, midY, 4), r.right, 2) << i;
            EXPECT_NEAR(DarkNearY(*img, midX, -r.top, 4), -r.top, 2) << i;
            EXPECT_NEAR(DarkNearY(*img, midX, -r.bottom, 4), -r.bottom, 2) << i;
        }
}

TEST(Pdf, TestPageCrossesShiftExactlyByThePrintOffset) {
    if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm is not installed";
    auto doc = NewDoc();
    CTessalyViewState st;
    st.bTestPrint = 1;
    auto plain = PrintThroughPdf(*doc, st, "test0");
    // A print offset of 50 and 30 units, 5 mm right and 3 mm down, must move the cross by exactly
    // 50 and 30 pixels.
    doc->nPosX = 50;
    doc->nPosY = 30;
    st.bTestPrint = 1;
    auto shifted = PrintThroughPdf(*doc, st, "test1");
    ASSERT_TRUE(plain && shifted);
    // Raised so that the thin grey lines count as dark. It is set back to 128 at the end because
    // later tests share the threshold.
    g_nDarkBelow = 230;
    // The vertical line of the cross at (50 mm, 10 mm), 5 mm above its centre; the horizontal
    // line 5 mm left of it.
    const int x0 = DarkNear(*plain, 500, 50, 4), x1 = DarkNear(*shifted, 550, 80, 4);
    const int y0 = DarkNearY(*plain, 450, 100, 4), y1 = DarkNearY(*shifted, 500, 130, 4);
    EXPECT_NEAR(x0, 500, 1);
    EXPECT_NEAR(y0, 100, 1);
    EXPECT_EQ(x1 - x0, 50);
    EXPECT_EQ(y1 - y0, 30);
    g_nDarkBelow = 128;
}

}  // namespace
