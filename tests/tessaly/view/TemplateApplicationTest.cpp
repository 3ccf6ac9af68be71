// Reading a label sheet template file and applying it to the label document.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "DrawTestUtil.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/ui/core/CDocument.h"
#include "tessaly/view/TemplateApplication.h"
#include "tests/support/Scratch.h"

namespace fs = std::filesystem;

namespace {

// A4 with three title labels and two content labels, ruled lines of both kinds, no default
// text areas.
CLabelSheetTemplate SmallTemplate() {
    CLabelSheetTemplate t;
    t.rcSheet = CRect(0, 0, 2100, -2970);
    // Three title labels of 1000 by 200 units, 300 apart from y -100: -100 to -300, -400 to -600
    // and -700 to -900.
    for (int i = 0; i < 3; ++i) t.arLabelRectTitle.Add(CRect(100, -100 - 300 * i, 1100, -300 - 300 * i));
    t.arLabelRectContents.Add(CRect(100, -1200, 900, -1700));
    t.arLabelRectContents.Add(CRect(1000, -1200, 1800, -1700));
    t.arStartPointTitle.Add(CPoint(100, -200));
    t.arEndPointTitle.Add(CPoint(1100, -200));
    t.arStartPointContents.Add(CPoint(100, -1300));
    t.arEndPointContents.Add(CPoint(900, -1300));
    // Title margins of 20 and content margins of 50; the application test follows them into the
    // laid-out area rectangles.
    t.nMarginTopTitle = t.nMarginBottomTitle = t.nMarginLeftTitle = t.nMarginRightTitle = 20;
    t.nMarginTopContents = t.nMarginBottomContents = t.nMarginLeftContents = t.nMarginRightContents = 50;
    t.bPrintFrameTitle = 1;
    t.bRoundCornerContents = 1;
    t.bPrintKeisennContents = 1;
    return t;
}

// Serializes the template into memory just as a template file holds it, so a test can write it out
// whole or cut short.
std::string Bytes(CLabelSheetTemplate& t) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    t.Serialize(ar);
    ar.Close();
    return file.Data();
}

// Serializes the document as its file would hold it, for reading back with ReadDocumentFile.
std::string Save(CTessalyDoc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.Data();
}

class TemplateFile : public ::testing::Test {
protected:
    // Removes the file this test wrote.
    void TearDown() override { fs::remove(path_); }
    CString Write(const std::string& bytes) {
        FILE* f = std::fopen(path_.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return CString(path_.c_str());
    }
    // The process id in the name gives each test process its own file in the scratch directory.
    fs::path path_ = testsupport::ScratchDir() / ("ostrela_tpl_" + std::to_string(getpid()) + ".kzt");
};

TEST_F(TemplateFile, AWholeFileIsRead) {
    CLabelSheetTemplate t = SmallTemplate();
    CLabelSheetTemplate read;
    // A complete serialized template reads back with its three title labels and its content
    // margins.
    ASSERT_TRUE(ReadTemplateFile(Write(Bytes(t)), read));
    EXPECT_EQ(read.arLabelRectTitle.GetSize(), 3);
    EXPECT_EQ(read.nMarginTopContents, 50);
}

TEST_F(TemplateFile, AFileThatCannotBeReadWholeOrWouldMakeAnUnopenableDocumentIsRefused) {
    CLabelSheetTemplate uneven = SmallTemplate();
    uneven.arEndPointContents.Add(CPoint(5, -5));  // a line end without its start
    CLabelSheetTemplate good = SmallTemplate();
    const std::string whole = Bytes(good);
    struct Case {
        const char* why;
        std::string bytes;
    } cases[] = {
        {"cut short in its arrays", whole.substr(0, whole.size() - 40)},
        {"only the sheet", whole.substr(0, 16)},
        {"empty", ""},
        {"ruled-line start and end arrays of different lengths", Bytes(uneven)},
    };
    for (const Case& c : cases) {
        // Each refused read must leave the template passed in untouched: the file holds 20 for
        // this margin, so the marker 77 would change if the read stored values before failing.
        CLabelSheetTemplate t = SmallTemplate();
        t.nMarginLeftTitle = 77;
        EXPECT_FALSE(ReadTemplateFile(Write(c.bytes), t)) << c.why;
        EXPECT_EQ(t.nMarginLeftTitle, 77) << c.why << ": the template is left as it was";
    }
    CLabelSheetTemplate t;
    // A path that cannot be opened is refused too.
    EXPECT_FALSE(ReadTemplateFile(CString("/nonexistent/folder/x.kzt"), t));
}

TEST(TemplateApplication, TheSheetLabelsMarginsLinesAndSwitchesAreTaken) {
    auto doc = NewDoc();
    doc->nSelTitle = doc->nPickTitle = 0;
    doc->arSelRect.Add({SelRectRef::title, 0});
    doc->arLabelBGImageContents[1] = "old.png";
    doc->arTextTitle[0] = "kept";
    const CLabelSheetTemplate t = SmallTemplate();
    // The yes answer has no effect here, because this template has no default areas.
    ApplyTemplate(*doc, t, true, CString("A4-sample.kzt"));
    // The name is the file name without its last four bytes, the extension.
    EXPECT_EQ(std::string(doc->strTemplateName.GetString()), "A4-sample");
    EXPECT_EQ(doc->bUseTemplateTextRect, 0) << "no default areas: nothing to agree to";
    EXPECT_EQ(doc->arLabelRectTitle, t.arLabelRectTitle);
    EXPECT_EQ(doc->arEndPointContents, t.arEndPointContents);
    EXPECT_EQ(doc->nMarginLeftContents, 50);
    EXPECT_EQ(doc->bPrintFrameTitle, 1);
    EXPECT_EQ(doc->bPrintFrameContents, 0);
    EXPECT_EQ(doc->bRoundCornerTitle, 0);
    EXPECT_EQ(doc->bPrintKeisennContents, 1);
    // Application clears the pick, the selection and the multi-selection.
    EXPECT_EQ(doc->nSelTitle, -1);
    EXPECT_EQ(doc->nPickTitle, -1);
    EXPECT_EQ(doc->arSelRect.GetSize(), 0);
    // The label background arrays are resized to the template's two content labels.
    EXPECT_EQ(doc->arLabelBGImageContents.GetSize(), 2);
    EXPECT_TRUE(doc->arLabelBGImageContents[1].IsEmpty()) << "label backgrounds back to their defaults";
    // Standard mode, answer No: the current label laid out from its rows and columns.
    EXPECT_EQ(std::string(doc->arTextTitle[0].GetString()), "kept");
    // Title label 0 (100, -100, 1100, -300) shrunk by the 20 margin gives (120, -120, 1080, -280),
    // while the area's text is kept.
    EXPECT_TRUE(doc->arTextRectTitle[0].EqualRect(CRect(120, -120, 1080, -280)));
    EXPECT_EQ(doc->arTextRectContents.GetSize(), 5);
    // Content label 0 (100, -1200, 900, -1700) less the 50 margin is 700 by 400 units; five rows
    // make each 80 high, so the first area is (150, -1250, 850, -1330).
    EXPECT_TRUE(doc->arTextRectContents[0].EqualRect(CRect(150, -1250, 850, -1330)));
    // The reason for refusing uneven ruled lines: the result must open again.
    CTessalyDoc reopened;
    CMemFile file(Save(*doc));
    EXPECT_TRUE(ReadDocumentFile(reopened, file));
}

TEST(TemplateApplication, ATemplateNameIsTheFileNameWithoutItsLastFourBytes) {
    struct Case {
        const char* file;
        const char* name;
    } cases[] = {
        {"A4-sample.kzt", "A4-sample"},
        {"\x83\x65\x83\x93.kzt", "\x83\x65\x83\x93"},  // "テン" in code page 932
        {"x.kzt", "x"},
        {".kzt", ""},
        {"ab", ""},
    };
    // ".kzt" leaves an empty name, and "ab", shorter than four bytes, does as well.
    for (const Case& c : cases) {
        auto doc = NewDoc();
        ApplyTemplate(*doc, SmallTemplate(), false, CString(c.file));
        EXPECT_EQ(std::string(doc->strTemplateName.GetString()), c.name) << c.file;
    }
}

TEST(TemplateApplication, AKindWithoutLabelsLosesItsAreasAndGetsNoPlaceholders) {
    auto doc = NewDoc();
    CLabelSheetTemplate t = SmallTemplate();
    t.arLabelRectContents.RemoveAll();
    ApplyTemplate(*doc, t, false, CString("t.kzt"));
    // With no content labels the current content label becomes 0 and the kind has no areas, while
    // the title kind's current label becomes 1.
    EXPECT_EQ(doc->nCurLabelContents, 0);
    EXPECT_EQ(doc->arTextContents.GetSize(), 0);
    EXPECT_EQ(doc->arTextRectContents.GetSize(), 0);
    EXPECT_EQ(doc->nCurLabelTitle, 1);
    EXPECT_TRUE(doc->ContentsKind().Consistent());
}

TEST(TemplateApplication, TurningAKindVerticalSwapsItsLayoutAndTurnsItsText) {
    auto doc = NewDoc();
    doc->nRowsTitle = 1;
    doc->nColsTitle = 3;
    CLabelSheetTemplate t = SmallTemplate();
    t.bVerticalTitle = 1;
    ApplyTemplate(*doc, t, false, CString("t.kzt"));
    // Rows and columns swap: 1 by 3 becomes 3 by 1.
    EXPECT_EQ(doc->nRowsTitle, 3);
    EXPECT_EQ(doc->nColsTitle, 1);
    for (const LOGFONT& lf : doc->arFontTitle) {
        // Each title font turns by 900 tenths of a degree in both orientation and escapement;
        // content fonts keep orientation 0.
        EXPECT_EQ(lf.lfOrientation, 900);
        EXPECT_EQ(lf.lfEscapement, 900);
    }
    for (const LOGFONT& lf : doc->arFontContents) EXPECT_EQ(lf.lfOrientation, 0);
    // Three title areas, one for each of the three rows.
    EXPECT_EQ(doc->arTextRectTitle.GetSize(), 3);
}

TEST(TemplateApplication, DefaultAreasAreTakenOnlyWhenTheUserAgrees) {
    CLabelSheetTemplate t = SmallTemplate();
    t.arTextRectTitle.Add(CRect(150, -150, 600, -250));
    t.arTextRectTitle.Add(CRect(650, -150, 1050, -250));
    ASSERT_TRUE(HasTemplateTextRects(t));
    for (bool bYes : {true, false}) {
        auto doc = NewDoc();
        ApplyTemplate(*doc, t, bYes, CString("t.kzt"));
        EXPECT_EQ(doc->bUseTemplateTextRect, bYes ? 1 : 0);
        if (bYes) {
            ASSERT_EQ(doc->arTextRectTitle.GetSize(), 2);
            EXPECT_TRUE(doc->arTextRectTitle[1].EqualRect(CRect(650, -150, 1050, -250)));
            // arTextRectLabelNoTitle holds the label each area belongs to: the second default
            // rectangle belongs to title label 1.
            EXPECT_EQ(doc->arTextRectLabelNoTitle[1], 1);
            EXPECT_EQ(doc->arTextTitle.GetSize(), 2) << "the current label's areas fit the rectangles";
        } else {
            // Answering No leaves the single title area laid out from rows and columns.
            EXPECT_EQ(doc->arTextRectTitle.GetSize(), 1);
        }
        // The content kind has no default areas: laid out from rows and columns either way.
        EXPECT_EQ(doc->arTextRectContents.GetSize(), 5);
    }
}

TEST(TemplateApplication, AllLabelModeKeepsTheLayoutsOfTheLabelsThatRemain) {
    auto doc = NewDoc();
    doc->nEditMode = 1;
    // Six content labels, label k with k rows and one area per row.
    CTessalyDoc::Kind k = doc->ContentsKind();
    for (int n = 1; n <= 6; ++n) k.arLabelRows[n - 1] = n;
    k.arLabelBGColor[0] = RGB(0, 0, 255);
    // Laying out label n with n rows, one area per row, gives 1 + 2 + … + 6 = 21 areas.
    for (int n = 1; n <= 6; ++n) doc->LayoutLabel(doc->ContentsKind(), n);
    ASSERT_EQ(doc->arTextContents.GetSize(), 21);
    CLabelSheetTemplate t = SmallTemplate();
    t.arLabelRectContents.Add(CRect(100, -1800, 900, -2300));  // three content labels
    ApplyTemplate(*doc, t, false, CString("t.kzt"));
    ASSERT_EQ(doc->arLabelRowsContents.GetSize(), 3);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(doc->arLabelRowsContents[n - 1], n);
    // Label 1's blue background is back to white: of the remaining labels only the row layouts are
    // kept.
    EXPECT_EQ(doc->arLabelBGColorContents[0], RGB(255, 255, 255));
    EXPECT_EQ(doc->arTextContents.GetSize(), 6) << "labels 1 to 3: 1 + 2 + 3 areas";
    // No area still refers to a removed label.
    for (int no : doc->arLabelNoContents) EXPECT_LE(no, 3);
    EXPECT_EQ(doc->arTextRectContents.GetSize(), 6);
    EXPECT_TRUE(doc->ContentsKind().Consistent());
}

TEST(TemplateApplication, TextsWithoutACellKeepAPlaceholderRectangle) {
    auto doc = NewDoc();
    doc->nEditMode = 1;
    // Two title areas of no label (as pasted areas are): no label's layout gives them a cell.
    doc->AddArea(doc->TitleKind(), 0);
    doc->AddArea(doc->TitleKind(), 0);
    ApplyTemplate(*doc, SmallTemplate(), false, CString("t.kzt"));
    const int nAreas = doc->arTextTitle.GetSize();
    ASSERT_EQ(doc->arTextRectTitle.GetSize(), nAreas);
    // The last area keeps the placeholder rectangle (0, 0, 500, -100) and label number 0.
    EXPECT_TRUE(doc->arTextRectTitle[nAreas - 1].EqualRect(CRect(0, 0, 500, -100)));
    EXPECT_EQ(doc->arTextRectLabelNoTitle[nAreas - 1], 0);
    EXPECT_TRUE(doc->TitleKind().Consistent());
}

}  // namespace
