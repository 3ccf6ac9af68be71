/*
 * Checks how CSheetPainter::DrawAreaText fits, aligns, splits and outlines one area's text by
 * drawing onto a CRecordingDC whose ByteMeasure makes each byte as wide as the font height, so
 * every expected position is hand arithmetic. Each parameterised case writes one text, rectangle,
 * alignment and orientation into element 0 of either the title or the contents arrays and then
 * draws. It then compares the height written back into that area's LOGFONT and every recorded
 * TextOut. HuchidoriOffsets is checked on its own. The remaining tests cover outline stamping
 * order, sparse outline sampling on screen, keeping a fitted height across draws and restoring the
 * DC's font.
 */
#include <gtest/gtest.h>

#include "tessaly/view/CSheetPainter.h"
#include "tests/tessaly/view/DrawTestUtil.h"

namespace {

using Kind = CSheetPainter::Kind;

// Expected origin and text of one recorded TextOut, in the order the calls were made.
struct Out {
    int x, y;
    const char* text;  // UTF-8
};

struct AreaCase {
    const char* why;
    CRect rc;
    LONG orientation;
    int align;
    const char* text;  // UTF-8
    // Every recorded line must also carry this height in its font, not only the document.
    LONG lfHeight;     // stored afterwards
    std::vector<Out> outs;
};

class AreaTextTest : public ::testing::TestWithParam<std::tuple<AreaCase, Kind>> {};

TEST_P(AreaTextTest, FitsAlignsAndSplitsAsStated) {
    const auto& [c, kind] = GetParam();
    auto doc = NewDoc();
    // Every case runs for both kinds, so the title and contents array families must give the same
    // drawing.
    const bool title = kind == Kind::title;
    CTessalyDoc& d = *doc;
    (title ? d.arTextTitle : d.arTextContents)[0] = CString::FromUtf8(c.text);
    (title ? d.arTextRectTitle : d.arTextRectContents)[0] = c.rc;
    (title ? d.arAlignTitle : d.arAlignContents)[0] = c.align;
    LOGFONT& lf = (title ? d.arFontTitle : d.arFontContents)[0];
    // Both fields take the same value in tenths of a degree, which the 900, 1800 and 2700 cases
    // below rely on.
    lf.lfOrientation = lf.lfEscapement = c.orientation;
    CRecordingDC dc(TRUE);
    dc.SetMeasure(ByteMeasure);
    CSheetPainter::DrawAreaText(&dc, d, kind, 0);
    EXPECT_EQ(lf.lfHeight, c.lfHeight) << c.why;
    const auto texts = Texts(dc);
    // ASSERT ends the test on a count mismatch, so the loop never indexes past c.outs.
    ASSERT_EQ(texts.size(), c.outs.size()) << c.why;
    for (std::size_t n = 0; n < texts.size(); ++n) {
        EXPECT_EQ(texts[n].rc.TopLeft(), CPoint(c.outs[n].x, c.outs[n].y)) << c.why << " line " << n + 1;
        EXPECT_EQ(texts[n].text, CString::FromUtf8(c.outs[n].text)) << c.why << " line " << n + 1;
        EXPECT_EQ(texts[n].font.lfHeight, c.lfHeight) << c.why;
        EXPECT_EQ(texts[n].font.lfEscapement, c.orientation) << c.why;  // the stored escapement turns the text
    }
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
}

// Sheet y grows downward as negative numbers: kWide is 500 across and 100 high, and kTall is 200
// across and 800 high.
const CRect kWide(0, 0, 500, -100);
const CRect kTall(100, -100, 300, -900);

// Worked example for the 900 two-line case: kTall is 800 long, and "abcde" at the full width of
// 200 would need 1000. The height therefore halves to 100 and the text splits after two bytes. The
// second line starts 100 left of the first line at x 300. For 2700 end-aligned, off = 800 - 2 ×
// 200 = 400, and adding it to the bottom at -900 gives -500.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaTextTest,
    ::testing::Combine(
        ::testing::Values(
            AreaCase{"narrow text, start-aligned", kWide, 0, 0, "ab", 100, {{0, 0, "ab"}}},
            AreaCase{"centred: off = (500 - 300) / 2", kWide, 0, 1, "abc", 100, {{100, 0, "abc"}}},
            AreaCase{"end-aligned: off = 500 - 300", kWide, 0, 2, "abc", 100, {{200, 0, "abc"}}},
            AreaCase{"unknown alignment is start", kWide, 0, 7, "abc", 100, {{0, 0, "abc"}}},
            AreaCase{"too wide: half height (101 gives 50), second line half the height lower",
                     CRect(0, 0, 500, -101), 0, 0, "abcdef", 50, {{0, 0, "abc"}, {0, -50, "def"}}},
            AreaCase{"two double-byte characters split after the first", CRect(0, 0, 300, -100), 0, 0, "アイ", 50,
                     {{0, 0, "ア"}, {0, -50, "イ"}}},
            AreaCase{"one, two, one bytes: positions 1 and 3 visited", CRect(0, 0, 300, -100), 0, 0, "aアb", 50,
                     {{0, 0, "aア"}, {0, -50, "b"}}},
            AreaCase{"one byte too wide: empty first line", CRect(0, 0, 50, -100), 0, 0, "a", 50,
                     {{0, 0, ""}, {0, -50, "a"}}},
            AreaCase{"centred overflow spreads before the start", CRect(0, 0, 100, -100), 0, 1, "abcdef", 50,
                     {{-25, 0, "abc"}, {-25, -50, "def"}}},
            AreaCase{"900: height is the width, drawn from the top right", kTall, 900, 0, "ab", 200, {{300, -100, "ab"}}},
            AreaCase{"900 on two lines: second line half the width left", kTall, 900, 0, "abcde", 100,
                     {{300, -100, "ab"}, {200, -100, "cde"}}},
            AreaCase{"2700 end-aligned: from the bottom left plus off", kTall, 2700, 2, "ab", 200, {{100, -500, "ab"}}},
            AreaCase{"2700 on two lines", kTall, 2700, 0, "abcde", 100, {{100, -900, "ab"}, {200, -900, "cde"}}},
            AreaCase{"1800 centred: from the bottom right minus off", kWide, 1800, 1, "ab", 100, {{350, -100, "ab"}}},
            AreaCase{"450 is placed as horizontal text", kWide, 450, 0, "ab", 100, {{0, 0, "ab"}}},
            AreaCase{"empty text draws an empty line", kWide, 0, 1, "", 100, {{250, 0, ""}}}),
        ::testing::Values(Kind::title, Kind::contents)));

// One HuchidoriOffsets case: outline thickness w, printing flag, font height and the expected list
// of offsets.
struct OffsetCase {
    int w;
    BOOL printing;
    LONG lfHeight;
    std::vector<int> s;
};

class HuchidoriTest : public ::testing::TestWithParam<OffsetCase> {};

// Inclusive list from a to b, used for the cases where every offset is visited.
std::vector<int> Range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

TEST_P(HuchidoriTest, OffsetSequence) {
    const OffsetCase& c = GetParam();
    // In these cases the list is thinned only on screen at a height of 300 or more. It keeps the
    // ends and steps across the middle: w 20 gives -20, -10, 0, 10, 20. At 299, or when printing,
    // every integer from -w to w comes back.
    EXPECT_EQ(CSheetPainter::HuchidoriOffsets(c.w, c.printing, c.lfHeight), c.s) << c.w;
}

INSTANTIATE_TEST_SUITE_P(Cases, HuchidoriTest,
                         ::testing::Values(OffsetCase{25, FALSE, 300, {-25, -23, -21, -19, -9, 1, 11, 21, 23, 25}},
                                           OffsetCase{20, FALSE, 300, {-20, -10, 0, 10, 20}},
                                           OffsetCase{7, FALSE, 300, {-7, -5, -3, -1, 1, 3, 5, 7}},
                                           OffsetCase{5, FALSE, 300, Range(-5, 5)},
                                           OffsetCase{25, FALSE, 299, Range(-25, 25)},
                                           OffsetCase{25, TRUE, 300, Range(-25, 25)},
                                           OffsetCase{3, TRUE, 100, Range(-3, 3)}));

TEST(AreaText, OutlineStampsEveryOffsetPairBeforeTheText) {
    auto doc = NewDoc();
    doc->arTextTitle[0] = CString("abcdef");
    doc->arTextRectTitle[0] = CRect(0, 0, 500, -100);  // two lines
    doc->arAlignTitle[0] = 0;
    // Thickness 3 gives seven offsets per axis, so 49 pairs. Each pair stamps both lines in red
    // before the two blue lines are drawn: 98 + 2 calls.
    doc->arHuchidoriThicknessTitle[0] = 3;
    doc->arHuchidoriColorTitle[0] = RGB(255, 0, 0);
    doc->arTextColorTitle[0] = RGB(0, 0, 255);
    CRecordingDC dc(TRUE);
    dc.SetMeasure(ByteMeasure);
    CSheetPainter::DrawAreaText(&dc, *doc, Kind::title, 0);
    const auto texts = Texts(dc);
    ASSERT_EQ(texts.size(), 2u * 49 + 2);
    // Line 1 then line 2 at each offset, dy running fastest.
    EXPECT_EQ(texts[0].rc.TopLeft(), CPoint(-3, -3));
    EXPECT_EQ(texts[1].rc.TopLeft(), CPoint(-3, -53));
    EXPECT_EQ(texts[2].rc.TopLeft(), CPoint(-3, -2));
    EXPECT_EQ(texts[97].rc.TopLeft(), CPoint(3, -47));
    for (std::size_t n = 0; n < 98; ++n) EXPECT_EQ(texts[n].color, RGB(255, 0, 0));
    EXPECT_EQ(texts[98].color, RGB(0, 0, 255));
    EXPECT_EQ(texts[98].rc.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(texts[99].rc.TopLeft(), CPoint(0, -50));
}

TEST(AreaText, ScreenSamplesLargeOutlinesSparsely) {
    auto doc = NewDoc();
    doc->arTextTitle[0] = CString("ab");
    doc->arTextRectTitle[0] = CRect(0, 0, 2000, -300);
    // "ab" at height 300 is 600 of the 2000 width, so there is no split. With thickness 25 on
    // screen, the sparse list has ten offsets per axis: 100 stamps plus the text.
    doc->arHuchidoriThicknessTitle[0] = 25;
    CRecordingDC dc(FALSE);
    dc.SetMeasure(ByteMeasure);
    CSheetPainter::DrawAreaText(&dc, *doc, Kind::title, 0);
    EXPECT_EQ(Texts(dc).size(), 10u * 10 + 1);
}

TEST(AreaText, SecondDrawKeepsTheFittedHeightAndTheDefaultIsReplaced) {
    auto doc = NewDoc();
    EXPECT_LT(doc->arFontContents[2].lfHeight, 0);  // a new area's negative default
    doc->SetModifiedFlag(FALSE);
    CRecordingDC dc(TRUE);
    dc.SetMeasure(ByteMeasure);
    CSheetPainter::DrawAreaText(&dc, *doc, Kind::contents, 2);
    const LONG first = doc->arFontContents[2].lfHeight;
    const CRect& rc = doc->arTextRectContents[2];
    // The first draw replaces the negative default with the rectangle's height, top minus bottom,
    // because bottom is the more negative value.
    EXPECT_EQ(first, rc.top - rc.bottom);
    CSheetPainter::DrawAreaText(&dc, *doc, Kind::contents, 2);
    EXPECT_EQ(doc->arFontContents[2].lfHeight, first);
    EXPECT_FALSE(doc->IsModified());  // drawing writes the height without marking the document
}

TEST(AreaText, RestoresThePreviousFont) {
    auto doc = NewDoc();
    doc->arTextTitle[0] = CString("ab");
    CRecordingDC dc(TRUE);
    dc.SetMeasure(ByteMeasure);
    CSheetPainter::DrawAreaText(&dc, *doc, Kind::title, 0);
    dc.TextOut(0, 0, CString("x"));
    // A TextOut after the draw must see the DC's default font again, so DrawAreaText has to select
    // its fitted font back out.
    EXPECT_TRUE(dc.calls.back().bDefaultFont);
}

}  // namespace
