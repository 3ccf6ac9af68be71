/*
 * Checks text drawing: stored Japanese face names resolve to installed font families, LOGFONT
 * height signs select cell or em, and extents stay the same from screen to paper. It also checks
 * where rotated text lands around its reference point, opaque versus transparent backgrounds, that
 * a recording device context logs each call, that one stamped call matches many TextOut calls, and
 * that style flags change the ink. Most tests draw into an ImageDC and measure the non-white
 * pixels, while extent tests query a CRecordingDC.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/CRecordingDC.h"
#include "platform/gdi/FontSetup.h"
#include "tests/platform/gdi/GdiTestUtil.h"

namespace {

// Escapement and orientation are set equal so the glyphs turn with the baseline. Only GetLength
// units are copied, so the terminator comes from the zero-initialised lf{}.
LOGFONT Font(LONG height, const char* faceUtf8 = "ＭＳ Ｐゴシック", LONG escapement = 0) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfEscapement = escapement;
    lf.lfOrientation = escapement;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    const CString face = CString::FromUtf8(faceUtf8);
    std::memcpy(lf.lfFaceName, face.GetString(), static_cast<std::size_t>(face.GetLength()));
    return lf;
}

struct FaceCase {
    const char* stored;
    const char* drawnWith;
};

class FaceTest : public ::testing::TestWithParam<FaceCase> {};

// Each case pairs a stored face name, including an @-prefixed one, with the family
// ResolveFontFamily must return.
TEST_P(FaceTest, StoredFacesMapOntoInstalledJapaneseFonts) {
    EXPECT_EQ(gdi::ResolveFontFamily(CString::FromUtf8(GetParam().stored)), GetParam().drawnWith) << GetParam().stored;
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceTest,
                         ::testing::Values(FaceCase{"ＭＳ Ｐゴシック", "IPAPGothic"}, FaceCase{"ＭＳ ゴシック", "IPAGothic"},
                                           FaceCase{"@ＭＳ ゴシック", "IPAGothic"}, FaceCase{"MS UI Gothic", "IPAPGothic"},
                                           FaceCase{"ＭＳ 明朝", "IPAMincho"}, FaceCase{"ＭＳ Ｐ明朝", "IPAPMincho"}));

// The test accepts any of three families, so it passes whichever of them is installed.
TEST(Text, AnUnknownFaceStillDrawsWithAJapaneseFont) {
    const std::string f = gdi::ResolveFontFamily(CString::FromUtf8("ＨＧ創英角ﾎﾟｯﾌﾟ体"));
    EXPECT_TRUE(f == "Noto Sans CJK JP" || f == "IPAGothic" || f == "IPAPGothic") << f;
}

// A positive lfHeight of 100 sets the cell height, giving an extent of about 100. A negative one
// sets the em, so three full-width kana measure about 300 across and the cell is at least 100
// high.
TEST(Text, PositiveHeightIsTheCellNegativeTheEm) {
    CRecordingDC dc(FALSE, CSize(3000, 3000), 600);
    dc.SetMapMode(MM_LOMETRIC);
    const CString s = CString::FromUtf8("あいう");
    CFont cell, em;
    LOGFONT lf = Font(100, "ＭＳ ゴシック");  // fixed pitch: every kana one em wide
    cell.CreateFontIndirect(&lf);
    lf.lfHeight = -100;
    em.CreateFontIndirect(&lf);
    dc.SelectObject(&cell);
    const CSize a = dc.GetTextExtent(s);
    EXPECT_NEAR(a.cy, 100, 1);
    dc.SelectObject(&em);
    const CSize b = dc.GetTextExtent(s);
    EXPECT_NEAR(b.cx, 300, 2);  // three full-width characters of one em each
    EXPECT_GE(b.cy, 100);        // the cell of a 100-unit em is at least that high
}

TEST(Text, ExtentIsTheSameAtEveryResolution) {
    // Hinting is off, so the fit of an area's text cannot change between screen and paper.
    const CString s = CString::FromUtf8("Label テープ 2026");
    // 57 units is about 21.5 pixels at 96 dpi and about 134.6 at 600. Extents are compared in
    // logical units, within 1.
    LOGFONT lf = Font(57);
    CFont f;
    f.CreateFontIndirect(&lf);
    CSize at[3];
    const double dpis[] = {96, 300, 600};
    for (int i = 0; i < 3; ++i) {
        CRecordingDC dc(FALSE, CSize(100, 100), dpis[i]);
        dc.SetMapMode(MM_LOMETRIC);
        dc.SelectObject(&f);
        at[i] = dc.GetTextExtent(s);
    }
    EXPECT_NEAR(at[0].cx, at[2].cx, 1);
    EXPECT_NEAR(at[1].cx, at[2].cx, 1);
}

// An empty string measures 0 by 0, not one line's height.
TEST(Text, EmptyTextHasNoExtent) {
    CRecordingDC dc(FALSE);
    EXPECT_EQ(dc.GetTextExtent(CString()), CSize(0, 0));
}

struct TurnCase {
    LONG escapement;
    // Where the ink lies relative to the reference point (device pixels, y down): the sign of
    // (ink centre - reference) on each axis, and whether the text runs along x.
    int sx, sy;
    bool alongX;
};

class TurnTest : public ::testing::TestWithParam<TurnCase> {};

// At 254 dpi one unit is one pixel, so logical (200,-200) maps to device (200,200). Each
// expression (a > b) - (a < b) yields -1, 0 or 1. The 40-unit font height bounds how far the ink
// may sit across the reading direction.
TEST_P(TurnTest, ReferencePointIsTheFirstCellsTopLeftInTheTurnedFrame) {
    const TurnCase& c = GetParam();
    ImageDC t(400, 400, 254);
    t.dc.SetMapMode(MM_LOMETRIC);  // y up, one unit a pixel
    LOGFONT lf = Font(40, "ＭＳ Ｐゴシック", c.escapement);
    CFont f;
    f.CreateFontIndirect(&lf);
    t.dc.SelectObject(&f);
    t.dc.SetBkMode(TRANSPARENT);
    t.dc.TextOut(200, -200, CString::FromUtf8("テープラベル"));
    const CRect ink = InkBox(t.image);
    ASSERT_FALSE(ink.IsRectEmpty());
    const CPoint mid = ink.CenterPoint();
    EXPECT_EQ((mid.x > 200) - (mid.x < 200), c.sx) << c.escapement;
    EXPECT_EQ((mid.y > 200) - (mid.y < 200), c.sy) << c.escapement;
    EXPECT_EQ(ink.Width() > ink.Height(), c.alongX) << c.escapement;
    // The ink stays within one cell of the reference point across the reading direction.
    if (c.alongX) EXPECT_LE(std::abs(mid.y - 200), 40);
    else EXPECT_LE(std::abs(mid.x - 200), 40);
}

// Escapement is in tenths of a degree, so 900 is a quarter turn.
INSTANTIATE_TEST_SUITE_P(Cases, TurnTest,
                         ::testing::Values(TurnCase{0, 1, 1, true},       // right, below the reference
                                           TurnCase{900, -1, 1, false},   // reads down, tops toward +x
                                           TurnCase{1800, -1, -1, true},  // upside down, reads leftwards
                                           TurnCase{2700, 1, -1, false}));  // reads up, tops toward -x

// With no font selected, OPAQUE fills the whole text cell with the background colour. The
// reference pixel (10,10) is its top-left corner and turns green even where no glyph ink falls;
// TRANSPARENT leaves it white.
TEST(Text, OpaqueModeFillsTheCellWithTheBackgroundColour) {
    ImageDC t(200, 60);
    t.dc.SetBkColor(RGB(0, 255, 0));
    t.dc.SetBkMode(OPAQUE);
    t.dc.TextOut(10, 10, CString("T1"));
    EXPECT_EQ(t.image.GetPixel(10, 10), RGB(0, 255, 0));
    ImageDC u(200, 60);
    u.dc.SetBkMode(TRANSPARENT);
    u.dc.TextOut(10, 10, CString("T1"));
    EXPECT_EQ(u.image.GetPixel(10, 10), RGB(255, 255, 255));
}

// b maps 100 logical units to 300 device pixels with y flipped, yet the default font must report
// the same extent as on the unmapped a.
TEST(Text, DeviceFontDoesNotScaleWithTheMapping) {
    CRecordingDC a(FALSE, CSize(100, 100), 96), b(FALSE, CSize(100, 100), 96);
    b.SetMapMode(MM_ISOTROPIC);
    b.SetWindowExt(100, 100);
    b.SetViewportExt(300, -300);
    EXPECT_EQ(a.GetTextExtent(CString("LT1")), b.GetTextExtent(CString("LT1")));
}

// With recording on, one TextOut logs exactly one entry carrying the logical reference point as
// the rect's top-left, the selected LOGFONT and the text colour.
TEST(Text, RecordingLogsTextPositionAndFont) {
    CRecordingDC dc(TRUE);
    LOGFONT lf = Font(-40);
    CFont f;
    f.CreateFontIndirect(&lf);
    dc.SelectObject(&f);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.TextOut(100, -200, CString("X"));
    ASSERT_EQ(dc.calls.size(), 1u);
    EXPECT_EQ(dc.calls[0].op, "TextOut");
    EXPECT_EQ(dc.calls[0].rc.TopLeft(), CPoint(100, -200));
    EXPECT_EQ(dc.calls[0].font.lfHeight, -40);
    EXPECT_EQ(dc.calls[0].color, RGB(1, 2, 3));
}

}  // namespace

namespace {

class StampTest : public ::testing::TestWithParam<std::tuple<LONG, std::vector<int>>> {};

// a draws both strings at every (dx, dy) pair, 81 or 36 TextOut calls each, while b makes one
// TextOutStamped call. The largest per-channel difference between the images must stay within 8.
// The inked count above 1000 guards against both images being blank.
TEST_P(StampTest, StampedTextMatchesTextOutAtEveryOffset) {
    const auto& [escapement, offsets] = GetParam();
    LOGFONT lf = Font(60, "ＭＳ Ｐゴシック", escapement);
    CFont f;
    f.CreateFontIndirect(&lf);
    const CString s1 = CString::FromUtf8("縁取りAg"), s2 = CString::FromUtf8("二行目");
    // Both images use 254 dpi so offsets are whole pixels, and the same CFont is selected into
    // both.
    ImageDC a(400, 400, 254), b(400, 400, 254);
    for (ImageDC* t : {&a, &b}) {
        t->dc.SetMapMode(MM_LOMETRIC);
        t->dc.SelectObject(&f);
        t->dc.SetTextColor(RGB(200, 0, 50));
        t->dc.SetBkMode(TRANSPARENT);
    }
    for (int dx : offsets)
        for (int dy : offsets) {
            a.dc.TextOut(200 + dx, -200 + dy, s1);
            a.dc.TextOut(200 + dx, -260 + dy, s2);
        }
    b.dc.TextOutStamped({{CPoint(200, -200), s1}, {CPoint(200, -260), s2}}, offsets);
    int worst = 0, inked = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const COLORREF p = a.image.GetPixel(x, y), q = b.image.GetPixel(x, y);
            inked += p != RGB(255, 255, 255);
            worst = std::max({worst, std::abs(GetRValue(p) - GetRValue(q)), std::abs(GetGValue(p) - GetGValue(q)),
                              std::abs(GetBValue(p) - GetBValue(q))});
        }
    EXPECT_GT(inked, 1000);
    EXPECT_LE(worst, 8) << "escapement " << escapement;  // 8-bit rounding of the masks
}

// Every offset of a span (as on paper), and offsets far apart (as the screen samples them).
INSTANTIATE_TEST_SUITE_P(Cases, StampTest,
                         ::testing::Combine(::testing::Values(0, 900, 1800, 2700),
                                            ::testing::Values(std::vector<int>{-4, -3, -2, -1, 0, 1, 2, 3, 4},
                                                              std::vector<int>{-25, -23, -9, 1, 11, 25})));

}  // namespace

namespace {

// Counts every pixel that is not white.
int Ink(const CImageSurface& img) {
    int n = 0;
    for (int y = 0; y < img.GetSize().cy; ++y)
        for (int x = 0; x < img.GetSize().cx; ++x) n += img.GetPixel(x, y) != RGB(255, 255, 255);
    return n;
}

struct StyleCase {
    const char* why;
    LONG weight;
    BYTE italic, underline, strikeOut;
};

class StyleTest : public ::testing::TestWithParam<StyleCase> {};

// The text has no descenders, so plain ink ends at the baseline and an underline must lower the
// box's bottom. Non-italic styles must add more than 5% ink: with 2000 plain pixels the styled
// text needs more than 2100. Italic is judged only by the moved right edge.
TEST_P(StyleTest, StyleChangesTheInk) {
    const StyleCase& c = GetParam();
    auto draw = [](const LOGFONT& lf) {
        auto t = std::make_unique<ImageDC>(400, 100);
        CFont f;
        f.CreateFontIndirect(&lf);
        t->dc.SelectObject(&f);
        t->dc.SetBkMode(TRANSPARENT);
        t->dc.TextOut(10, 10, CString("TAKE LABEL"));  // no descenders
        return t;
    };
    LOGFONT plain = Font(-40);
    LOGFONT styled = plain;
    styled.lfWeight = c.weight;
    styled.lfItalic = c.italic;
    styled.lfUnderline = c.underline;
    styled.lfStrikeOut = c.strikeOut;
    const auto a = draw(plain), b = draw(styled);
    if (!c.italic) {
        EXPECT_GT(Ink(b->image), Ink(a->image) * 21 / 20) << c.why;
    }
    if (c.underline) {
        EXPECT_GT(InkBox(b->image).bottom, InkBox(a->image).bottom) << c.why;
    }
    if (c.italic) {
        EXPECT_NE(InkBox(b->image).right, InkBox(a->image).right) << c.why;
    }
}

// Each case changes exactly one style attribute from the plain font.
INSTANTIATE_TEST_SUITE_P(Cases, StyleTest,
                         ::testing::Values(StyleCase{"bold", FW_BOLD, 0, 0, 0}, StyleCase{"underline", FW_NORMAL, 0, 1, 0},
                                           StyleCase{"strike-out", FW_NORMAL, 0, 0, 1},
                                           StyleCase{"italic slants", FW_NORMAL, 1, 0, 0}));

}  // namespace
