/*
 * Unit tests for the document's in-memory behaviour: the sheet, labels and text areas that
 * OnNewDocument lays out, how InsertArea, AddArea and RemoveArea keep the per-area arrays of a
 * kind in step, what DeleteContents clears and what it keeps, and which members come from the
 * profile. Each test builds its own CTessalyDoc and calls OnNewDocument where it needs the default
 * layout. ExpectAreaArraysOfLength is the shared check that all twenty-four per-area arrays of a
 * kind have one length. Profile reads and writes go to a folder private to this test binary, set
 * up by the environment registered below.
 */
#include "tessaly/document/CTessalyDoc.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/base/CProfile.h"
#include "tests/tessaly/document/DocTestSupport.h"

namespace {

using doctest::ProfileEnvironment;

// Registering the environment makes gtest call its SetUp before any test. SetUp points
// XDG_CONFIG_HOME at a temporary folder, so the profile writes in the last test stay out of the
// user's real settings.
[[maybe_unused]] ::testing::Environment* const kProfile =
    ::testing::AddGlobalTestEnvironment(new ProfileEnvironment);

const char kFace[] = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ Ｐゴシック

// Checks the twenty-four per-area arrays of each kind against the area count.
void ExpectAreaArraysOfLength(const CTessalyDoc& d, int nTitle, int nContents) {
    // A single length check per array would not show which array is off. Listing every member here
    // makes a member that InsertArea, AddArea, RemoveArea or DeleteContents forgets fail with that
    // member's own size.
    for (int n : {d.arTextTitle.GetSize(), d.arFontTitle.GetSize(), d.arTextColorTitle.GetSize(),
                  d.arAlignTitle.GetSize(), d.arHuchidoriThicknessTitle.GetSize(),
                  d.arHuchidoriColorTitle.GetSize(), d.arBGColorTitle.GetSize(),
                  d.arNoBGColorTitle.GetSize(), d.arBGImageTitle.GetSize(), d.arFrameSideTitle.GetSize(),
                  d.arFrameThicknessTitle.GetSize(), d.arFrameColorTitle.GetSize(),
                  d.arLayerTitle.GetSize(), d.arLabelNoTitle.GetSize(), d.arReserved1Title.GetSize(),
                  d.arBGImageAngleTitle.GetSize(), d.arReserved2Title.GetSize(),
                  d.arReserved3Title.GetSize(), d.arTransparentColorTitle.GetSize(),
                  d.arUseTransparentColorTitle.GetSize(), d.arReserved4Title.GetSize(),
                  d.arTransparencyTitle.GetSize(), d.arReservedStrTitle.GetSize(),
                  d.arReserved5Title.GetSize()})
        EXPECT_EQ(n, nTitle);
    for (int n : {d.arTextContents.GetSize(), d.arFontContents.GetSize(), d.arTextColorContents.GetSize(),
                  d.arAlignContents.GetSize(), d.arHuchidoriThicknessContents.GetSize(),
                  d.arHuchidoriColorContents.GetSize(), d.arBGColorContents.GetSize(),
                  d.arNoBGColorContents.GetSize(), d.arBGImageContents.GetSize(),
                  d.arFrameSideContents.GetSize(), d.arFrameThicknessContents.GetSize(),
                  d.arFrameColorContents.GetSize(), d.arLayerContents.GetSize(),
                  d.arLabelNoContents.GetSize(), d.arReserved1Contents.GetSize(),
                  d.arBGImageAngleContents.GetSize(), d.arReserved2Contents.GetSize(),
                  d.arReserved3Contents.GetSize(), d.arTransparentColorContents.GetSize(),
                  d.arUseTransparentColorContents.GetSize(), d.arReserved4Contents.GetSize(),
                  d.arTransparencyContents.GetSize(), d.arReservedStrContents.GetSize(),
                  d.arReserved5Contents.GetSize()})
        EXPECT_EQ(n, nContents);
}

// Only the interface thread touches the document: the edit mode and the four default layout
// counts are plain members, read and written like the others (the kinds bind them as int&).
static_assert(std::is_same_v<decltype(CTessalyDoc::nEditMode), int>);
static_assert(std::is_same_v<decltype(CTessalyDoc::nRowsTitle), int>);
static_assert(std::is_same_v<decltype(CTessalyDoc::nColsTitle), int>);
static_assert(std::is_same_v<decltype(CTessalyDoc::nRowsContents), int>);
static_assert(std::is_same_v<decltype(CTessalyDoc::nColsContents), int>);

// Title labels stack 220 apart: the top of label 5 is -80 - 5*220 = -1180. Content labels are laid
// out two per row, at x 200 and 1110 and 490 apart, so label 4 starts at -1400 - 2*490 = -2380. Y
// runs negative downwards.
TEST(CTessalyDoc, NewDocumentHasSixLabelsOfEachKindAndTheFirstLabelsLaidOut) {
    CTessalyDoc d;
    ASSERT_TRUE(d.OnNewDocument());
    EXPECT_EQ(d.rcSheet, CRect(0, 0, 2100, -2970));
    EXPECT_EQ(d.strTemplateName, CString("A4\x96\xb3\x92\x6e"));
    ASSERT_EQ(d.arLabelRectTitle.GetSize(), 6);
    EXPECT_EQ(d.arLabelRectTitle[0], CRect(200, -80, 1690, -280));
    EXPECT_EQ(d.arLabelRectTitle[5], CRect(200, -1180, 1690, -1380));
    ASSERT_EQ(d.arLabelRectContents.GetSize(), 6);
    EXPECT_EQ(d.arLabelRectContents[0], CRect(200, -1400, 990, -1870));
    EXPECT_EQ(d.arLabelRectContents[1], CRect(1110, -1400, 1900, -1870));
    EXPECT_EQ(d.arLabelRectContents[4], CRect(200, -2380, 990, -2850));
    EXPECT_EQ(d.arLabelRectContents[5], CRect(1110, -2380, 1900, -2850));

    // The new document has one title area and five content areas, all on label 1. Only these six
    // areas get text rects.
    ExpectAreaArraysOfLength(d, 1, 5);
    ASSERT_EQ(d.arTextRectTitle.GetSize(), 1);
    // A text rect is its label rect inset by 10 on every side: 200+10, -80-10, 1690-10, -280+10.
    EXPECT_EQ(d.arTextRectTitle[0], CRect(210, -90, 1680, -270));
    EXPECT_EQ(d.arTextRectLabelNoTitle.vec(), std::vector<int>{1});
    ASSERT_EQ(d.arTextRectContents.GetSize(), 5);
    EXPECT_EQ(d.arTextRectContents[0], CRect(210, -1410, 980, -1500));
    // The five content rects are each 90 high and stack inside label 1. The top of rect 4 is -1410
    // - 4*90 = -1770. The five together fill the label's inner height of 1870 - 1400 - 20 = 450.
    EXPECT_EQ(d.arTextRectContents[4], CRect(210, -1770, 980, -1860));
    EXPECT_EQ(d.arTextRectLabelNoContents.vec(), std::vector<int>(5, 1));
    EXPECT_EQ(d.arLabelNoContents.vec(), std::vector<int>(5, 1));

    // Defaults differ by kind: a title area is aligned 1 with height -150, and a content area is
    // aligned 0 with height -50.
    EXPECT_EQ(d.arAlignTitle[0], 1);
    EXPECT_EQ(d.arFontTitle[0].lfHeight, -150);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.arAlignContents[i], 0);
        EXPECT_EQ(d.arFontContents[i].lfHeight, -50);
    }

    // Per-label arrays hold six entries, one per label. Content labels record five rows, which
    // matches the five stacked areas.
    for (const CIntArray* a : {&d.arLabelRowsTitle, &d.arLabelColsTitle, &d.arLabelColsContents})
        EXPECT_EQ(a->vec(), std::vector<int>(6, 1));
    EXPECT_EQ(d.arLabelRowsContents.vec(), std::vector<int>(6, 5));
    EXPECT_EQ(d.arLabelBGColorContents.vec(), std::vector<COLORREF>(6, 0xFFFFFF));
    EXPECT_EQ(d.arLabelReservedStrTitle.GetSize(), 6);
    EXPECT_EQ(d.arLabelReserved2Contents.GetSize(), 6);

    EXPECT_EQ(d.nColsTitle, 1);
    EXPECT_EQ(d.nRowsContents, 5);
    EXPECT_EQ(d.bPrintFrameTitle, 1);
    EXPECT_EQ(d.bRoundCornerContents, 1);
    EXPECT_EQ(d.nEditMode, 0);
    EXPECT_EQ(d.bSerialized, 0);
    EXPECT_EQ(d.nReserved, 1);
    // Laying out the default document does not count as an edit.
    EXPECT_FALSE(d.IsModified());
}

// InsertArea gives the new area height -150 although content areas made by OnNewDocument use -50.
// The checks below pin every default so that a changed default shows.
TEST(CTessalyDoc, NewAreaHasTheDefaultsOfEveryAttribute) {
    CTessalyDoc d;
    d.OnNewDocument();
    d.InsertArea(d.ContentsKind(), 2, CString("abc"), 4);
    ASSERT_EQ(d.arTextContents.GetSize(), 6);
    EXPECT_EQ(d.arTextContents[2], CString("abc"));
    const LOGFONT& lf = d.arFontContents[2];
    EXPECT_EQ(lf.lfHeight, -150);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfEscapement, 0);
    EXPECT_EQ(lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfItalic + lf.lfUnderline + lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfCharSet, 128);
    EXPECT_EQ(lf.lfPitchAndFamily, 0x20);
    EXPECT_STREQ(lf.lfFaceName, kFace);
    EXPECT_EQ(d.arAlignContents[2], 0);
    EXPECT_EQ(d.arLabelNoContents[2], 4);
    EXPECT_EQ(d.arLayerContents[2], 1);
    EXPECT_EQ(d.arBGColorContents[2], 0xFFFFFFu);
    EXPECT_EQ(d.arNoBGColorContents[2], 1);
    EXPECT_EQ(d.arFrameColorContents[2], 0xFFFFFFu);
    EXPECT_EQ(d.arFrameSideContents[2], (FRAMESIDE{0, 0, 0, 0}));
    EXPECT_EQ(d.arTransparentColorContents[2], 0xFFFFFFu);
    EXPECT_EQ(d.arUseTransparentColorContents[2], 0);
    EXPECT_EQ(d.arTextColorContents[2], 0u);
    EXPECT_TRUE(d.arReservedStrContents[2].IsEmpty());
    ExpectAreaArraysOfLength(d, 1, 6);
    EXPECT_EQ(d.arTextRectContents.GetSize(), 5);  // inserting leaves the rects alone
    EXPECT_FALSE(d.IsModified());
}

// Each case runs one kind with or without vertical text. AddArea takes the kind's own height and
// alignment. A vertical font gets escapement and orientation 900, which is 90 degrees in LOGFONT's
// tenths.
TEST(CTessalyDoc, AddRemoveAndVerticalFontsPerKind) {
    struct Case {
        bool bTitle;
        BOOL bVertical;
        LONG lfHeightAdded;
        int nAlign;
        LONG lfEscapement;
    } cases[] = {
        {true, 0, -150, 1, 0},
        {true, 1, -150, 1, 900},
        {false, 0, -50, 0, 0},
        {false, 1, -50, 0, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "title " << c.bTitle << " vertical " << c.bVertical);
        CTessalyDoc d;
        d.OnNewDocument();
        (c.bTitle ? d.bVerticalTitle : d.bVerticalContents) = c.bVertical;
        const CLogFontArray& fonts = c.bTitle ? d.arFontTitle : d.arFontContents;
        const CIntArray& aligns = c.bTitle ? d.arAlignTitle : d.arAlignContents;
        const CIntArray& labelNos = c.bTitle ? d.arLabelNoTitle : d.arLabelNoContents;
        const CStringArray& texts = c.bTitle ? d.arTextTitle : d.arTextContents;
        const int before = fonts.GetSize();
        // AddArea appends at the end, so the new area's index is the old size, with the label
        // number passed in.
        d.AddArea(d.KindOf(c.bTitle), 3);
        ASSERT_EQ(fonts.GetSize(), before + 1);
        EXPECT_EQ(fonts[before].lfHeight, c.lfHeightAdded);
        EXPECT_EQ(fonts[before].lfEscapement, c.lfEscapement);
        EXPECT_EQ(fonts[before].lfOrientation, c.lfEscapement);
        EXPECT_EQ(aligns[before], c.nAlign);
        EXPECT_EQ(labelNos[before], 3);

        // InsertArea at 0 shifts every area up by one and uses height -150 for both kinds, unlike
        // AddArea.
        d.InsertArea(d.KindOf(c.bTitle), 0, CString("x"), 2);
        EXPECT_EQ(fonts[0].lfHeight, -150);
        EXPECT_EQ(texts[0], CString("x"));
        // Removing index 0 takes out the area just inserted. The original first area, whose text
        // is empty, moves back to 0 and the count returns to before + 1.
        d.RemoveArea(d.KindOf(c.bTitle), 0);
        EXPECT_TRUE(texts[0].IsEmpty());
        EXPECT_EQ(fonts.GetSize(), before + 1);
        // The other kind must keep its default count: 1 title area or 5 content areas.
        if (c.bTitle)
            ExpectAreaArraysOfLength(d, before + 1, 5);
        else
            ExpectAreaArraysOfLength(d, 1, before + 1);
    }
}

// Ruled lines, reserved ints, work rects and the per-kind style values are set away from their
// defaults first. This shows which of them DeleteContents resets and which of them it leaves.
TEST(CTessalyDoc, DeleteContentsEmptiesTheSheetsContentsButKeepsItsSettings) {
    CTessalyDoc d;
    d.OnNewDocument();
    d.arStartPointTitle.Add(CPoint(1, 2));
    d.arEndPointTitle.Add(CPoint(3, 4));
    d.arReservedInt2.Add(7);
    d.arWorkTextRectTitle.Add(CRect(1, 2, 3, 4));
    d.nKeisennThicknessTitle = 5;
    d.clrKeisennContents = 0x123456;
    d.bVerticalTitle = 1;
    d.nSelTitle = 0;
    d.nPickContents = 2;
    d.nMarginLeftTitle = 33;
    d.nEditLayer = 4;
    d.nEditMode = 1;
    d.bUseTemplateTextRect = 1;
    // The folder given to the undo store is what strTmpFolder reports at the end. It has to
    // survive DeleteContents.
    d.undo.SetFolder("/tmp");
    d.DeleteContents();

    ExpectAreaArraysOfLength(d, 0, 0);
    EXPECT_TRUE(d.arLabelRectTitle.IsEmpty());
    EXPECT_TRUE(d.arLabelRowsContents.IsEmpty());
    EXPECT_TRUE(d.arTextRectTitle.IsEmpty());
    EXPECT_TRUE(d.arTextRectLabelNoContents.IsEmpty());
    EXPECT_TRUE(d.arStartPointTitle.IsEmpty());
    EXPECT_TRUE(d.arReservedInt2.IsEmpty());
    EXPECT_EQ(d.arWorkTextRectTitle.GetSize(), 1);
    // DeleteContents puts ruled-line thickness back to 1 and colour to 0. It clears the vertical
    // and rounded-corner flags and sets selection and pick to -1.
    EXPECT_EQ(d.nKeisennThicknessTitle, 1);
    EXPECT_EQ(d.clrKeisennContents, 0u);
    EXPECT_EQ(d.bVerticalTitle, 0);
    EXPECT_EQ(d.bRoundCornerTitle, 0);
    EXPECT_EQ(d.nSelTitle, -1);
    EXPECT_EQ(d.nPickContents, -1);
    // Settings of the sheet stay.
    EXPECT_EQ(d.rcSheet, CRect(0, 0, 2100, -2970));
    EXPECT_EQ(d.nRowsContents, 5);
    EXPECT_EQ(d.nCurLabelTitle, 1);
    EXPECT_EQ(d.nMarginLeftTitle, 33);
    EXPECT_EQ(d.nEditLayer, 4);
    EXPECT_EQ(d.nEditMode, 1);
    EXPECT_EQ(d.bUseTemplateTextRect, 1);
    EXPECT_EQ(d.bPrintFrameTitle, 1);
    EXPECT_EQ(d.strTmpFolder, std::filesystem::path("/tmp"));
}

// The constructor reads the print offset from the QMOX section of the profile. OnNewDocument reads
// it again, so a value changed in memory is replaced by the stored one.
TEST(CTessalyDoc, PrintOffsetComesFromTheProfileAndNewResetsTheUnsavedMembers) {
    ASSERT_TRUE(CProfile::App().WriteProfileInt("QMOX", "PosX", 12));
    ASSERT_TRUE(CProfile::App().WriteProfileInt("QMOX", "PosY", -7));
    CTessalyDoc d;
    EXPECT_EQ(d.nPosX, 12);
    EXPECT_EQ(d.nPosY, -7);
    EXPECT_EQ(d.nMarginBottomContents, 10);
    EXPECT_EQ(d.nEditLayer, 0);
    EXPECT_EQ(d.bCanUndo, 0);
    EXPECT_EQ(d.bCanRedo, 0);

    d.nPosX = 99;
    d.nMarginTopTitle = 1;
    d.nEditLayer = 3;
    d.arSelRect.Add({SelRectRef::title, 0});
    d.OnNewDocument();
    EXPECT_EQ(d.nPosX, 12);
    // Margins return to 10, the edit layer to 0 and the selection to empty on a new document, even
    // though DeleteContents kept the margins.
    EXPECT_EQ(d.nMarginTopTitle, 10);
    EXPECT_EQ(d.nEditLayer, 0);
    EXPECT_TRUE(d.arSelRect.IsEmpty());
    // Other tests in this binary construct documents and would read 12 and -7, so the offsets are
    // written back to 0.
    CProfile::App().WriteProfileInt("QMOX", "PosX", 0);
    CProfile::App().WriteProfileInt("QMOX", "PosY", 0);
}

}  // namespace
