// The sheet view's editing commands in Tessaly's main window: their menu states, each one's
// change with its undo step, the font and colour pickers, the fit to a picture and opening a
// template.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <wx/frame.h>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CProfile.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/tessaly/TessalyIds.h"
#include "shared/CLabelSheetTemplate.h"
#include "tessaly/app/CTessalyApp.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/panes/CMainFrame.h"
#include "tessaly/viewwindow/CTessalyView.h"

using namespace tessaly;
namespace fs = std::filesystem;

namespace {

// Another view of the document, as the label text pane is: it counts what the sheet view tells
// it about a change of data (hint 0).
struct OtherView : CView {
    CView* pSheet = nullptr;
    int nTold = 0;
    // Counts only hint-0 updates whose sender is the sheet view; updates from any other sender or
    // with another hint are ignored.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject*) override { nTold += pSender == pSheet && lHint == 0; }
};

class SheetCommandsTest : public ::testing::Test {
protected:
    // Starts the program's main windows once for the whole suite and attaches the counting view to
    // its document; every test shares these windows and this document.
    static void SetUpTestSuite() {
        ASSERT_TRUE(uitest::StartMainWindows(program, theApp, "tessaly-sheet-commands", 800, 600, frame, doc, view));
        driver = program.driver;
        other.pSheet = view;
        doc->AddView(&other);
    }
    static void TearDownTestSuite() {
        doc->RemoveView(&other);
        program.Stop();
    }

    // Each test starts from a new document with no undo step, nothing modified, nothing asked.
    void SetUp() override {
        // The modified flag is cleared before the new-file command so that nothing is asked.
        doc->SetModifiedFlag(FALSE);
        Send(ID_FILE_NEW);
        view->UpdateBackBuffer();  // the drawing writes the fonts' heights: let it happen first
        // Cleared again, since the first drawing writes font heights into the document.
        doc->SetModifiedFlag(FALSE);
        doc->undo.Reset();
        // Empties the driver's queued answers and its records, so each test sees only its own
        // dialogs, messages, pickers and files.
        driver->messages.clear();
        driver->answers.clear();
        driver->fonts.clear();
        driver->colors.clear();
        driver->files.clear();
        other.nTold = 0;
    }

    static void Send(UINT id) {
        // Sends the command to the frame as a menu event, so it goes through the frame's command
        // routing to the view.
        wxCommandEvent e(wxEVT_MENU, WxId(id));
        frame->ProcessWindowEvent(e);
    }
    // What the menu item would show: enabled, and its check mark when it set one (-1 none).
    static std::pair<bool, int> MenuState(UINT id) {
        wxUpdateUIEvent e(WxId(id));
        frame->ProcessWindowEvent(e);
        // Any check mark comes back as 0 or 1, or as -1 when the handler set none.
        return {e.GetEnabled(), e.GetSetChecked() ? int(e.GetChecked()) : -1};
    }
    // The document as its file holds it; saving drops the selection, which is put back.
    static std::string Bytes() {
        const int sel[] = {doc->nPickTitle, doc->nPickContents, doc->nSelTitle, doc->nSelContents};
        const CSelRectArray multi = doc->arSelRect;
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        doc->Serialize(ar);
        ar.Close();
        doc->nPickTitle = sel[0];
        doc->nPickContents = sel[1];
        doc->nSelTitle = sel[2];
        doc->nSelContents = sel[3];
        doc->arSelRect = multi;
        // Comparing these strings before and after a command shows whether the file contents
        // changed.
        return file.Data();
    }

    // Static members shared by all tests of the suite, set once in SetUpTestSuite.
    static inline OtherView other;

    static inline uitest::StartedProgram program;
    static inline uitest::RecordingDriver* driver = nullptr;
    static inline tessaly::CMainFrame* frame = nullptr;
    static inline CTessalyDoc* doc = nullptr;
    static inline CTessalyView* view = nullptr;
};

TEST_F(SheetCommandsTest, MenuStatesFollowTheSelectionThroughTheFrame) {
    // With nothing selected, Bold is disabled and reports unchecked.
    EXPECT_EQ(MenuState(ID_TEXT_BOLD), std::make_pair(false, 0));
    EXPECT_EQ(MenuState(ID_AREA_ALIGN_LEFT).first, false);
    EXPECT_EQ(MenuState(ID_LABELSHEET_ADJUST).first, true);
    // Selecting content area 1 enables the text commands: weight 700 checks Bold, and the area's
    // left alignment checks Left but not Center.
    doc->nSelContents = doc->nPickContents = 1;
    doc->arFontContents[1].lfWeight = 700;
    EXPECT_EQ(MenuState(ID_TEXT_BOLD), std::make_pair(true, 1));
    EXPECT_EQ(MenuState(ID_TEXT_ALIGN_LEFT), std::make_pair(true, 1));
    EXPECT_EQ(MenuState(ID_TEXT_ALIGN_CENTER), std::make_pair(true, 0));
    EXPECT_EQ(MenuState(ID_AREA_COPY).first, true);
    // Fitting to a picture stays disabled because the area has no background picture.
    EXPECT_EQ(MenuState(ID_AREA_FIT_IMAGE_KEEP_HEIGHT).first, false);
    doc->arSelRect.Add({SelRectRef::contents, 0});
    doc->arSelRect.Add({SelRectRef::contents, 2});
    // With two areas in the multi-selection, alignment is enabled.
    EXPECT_EQ(MenuState(ID_AREA_ALIGN_LEFT).first, true);
}

TEST_F(SheetCommandsTest, EachEditChangesTheDocumentAndUndoRightAfterGivesItBack) {
    struct Case {
        const char* why;
        UINT nID;
        std::function<void()> set;  // the selection or buffer the command acts on
        std::function<bool()> changed;
        bool bNotify = false;  // the other views hear of it
    } cases[] = {
        {"italic", ID_TEXT_ITALIC, [] { doc->nSelContents = 2; }, [] { return doc->arFontContents[2].lfItalic == 1; }},
        {"bold", ID_TEXT_BOLD, [] { doc->nSelTitle = 0; }, [] { return doc->arFontTitle[0].lfWeight == 700; }},
        {"strike-out", ID_TEXT_STRIKEOUT, [] { doc->nSelTitle = 0; }, [] { return doc->arFontTitle[0].lfStrikeOut == 1; }},
        {"underline", ID_TEXT_UNDERLINE, [] { doc->nSelTitle = 0; }, [] { return doc->arFontTitle[0].lfUnderline == 1; }},
        {"right-aligned", ID_TEXT_ALIGN_RIGHT, [] { doc->nSelTitle = 0; }, [] { return doc->arAlignTitle[0] == 2; }},
        {"left-aligned", ID_TEXT_ALIGN_LEFT, [] { doc->nSelTitle = 0; }, [] { return doc->arAlignTitle[0] == 0; }},
        {"text turned clockwise", ID_TEXT_ROTATE_RIGHT, [] { doc->nSelTitle = 0; },
         [] { return doc->arFontTitle[0].lfOrientation == 900; }},
        {"text turned back", ID_TEXT_ROTATE_LEFT, [] { doc->nSelTitle = 0; },
         [] { return doc->arFontTitle[0].lfOrientation == 2700; }},
        {"area turned", ID_AREA_ROTATE_RIGHT, [] { doc->nSelContents = 0; },
         [] { return doc->arTextRectContents[0].EqualRect(CRect(120, -1410, 210, -2180)); }},
        {"area turned back", ID_AREA_ROTATE_LEFT, [] { doc->nSelContents = 0; },
         [] { return doc->arFontContents[0].lfOrientation == 2700; }},
        {"area picture turned", ID_AREA_IMAGE_ROTATE_RIGHT, [] { doc->nSelContents = 4; },
         [] { return doc->arBGImageAngleContents[4] == 90; }},
        {"area picture turned back", ID_AREA_IMAGE_ROTATE_LEFT, [] { doc->nSelContents = 4; },
         [] { return doc->arBGImageAngleContents[4] == 270; }},
        {"aligned left", ID_AREA_ALIGN_LEFT,
         [] {
             // Moves area 0 300 units right; aligning it to area 3, the reference added last,
             // brings its left edge back to 210 and empties the multi-selection.
             doc->arTextRectContents[0].OffsetRect(300, 0);
             doc->arSelRect.Add({SelRectRef::contents, 0});
             doc->arSelRect.Add({SelRectRef::contents, 3});
         },
         [] { return doc->arTextRectContents[0].left == 210 && doc->arSelRect.IsEmpty(); }},
        {"same width", ID_AREA_SAME_WIDTH,
         [] {
             // Content area 1 takes the width of the reference, title area 0, 1470 units.
             doc->arSelRect.Add({SelRectRef::contents, 1});
             doc->arSelRect.Add({SelRectRef::title, 0});
         },
         [] { return doc->arTextRectContents[1].Width() == 1470; }},
        {"deleted", ID_AREA_DELETE, [] { doc->nSelContents = doc->nPickContents = 1; },
         [] { return doc->arTextContents.GetSize() == 4 && doc->arTextRectContents.GetSize() == 4; }, true},
        {"pasted", ID_AREA_PASTE,
         [] {
             // A copied 100 by 50 title area pasted at (700, -700) lands with its top-left there:
             // (700, -700, 800, -750).
             view->st.bCopyTitleArea = 1;
             view->st.copyTitle.rc = CRect(0, 0, 100, -50);
             view->st.ptPaste = CPoint(700, -700);
         },
         [] { return doc->arTextTitle.GetSize() == 2 && doc->arTextRectTitle[1].EqualRect(CRect(700, -700, 800, -750)); },
         true},
        {"content label picture turned", ID_LABEL_IMAGE_ROTATE_RIGHT_CONTENTS,
         [] { doc->arLabelBGImageContents[0] = "label.png"; },
         [] { return doc->arLabelBGImageAngleContents[0] == 90; }},
        {"title label picture turned back", ID_LABEL_IMAGE_ROTATE_LEFT_TITLE,
         [] { doc->arLabelBGImageTitle[0] = "label.png"; },
         [] { return doc->arLabelBGImageAngleTitle[0] == 270; }},
    };
    for (const Case& c : cases) {
        // SetUp is run again for each case, so each case starts from a new document with an empty
        // undo history.
        SetUp();
        // The paste case leaves this copy flag set and SetUp does not touch the view state, so it
        // is cleared here.
        view->st.bCopyTitleArea = 0;
        c.set();
        // Each command must change the saved bytes, mark the document, notify the other view only
        // where the case says, and leave an undo step that restores the bytes exactly.
        const std::string before = Bytes();
        Send(c.nID);
        EXPECT_TRUE(c.changed()) << c.why;
        EXPECT_TRUE(Bytes() != before) << c.why;
        EXPECT_TRUE(doc->IsModified()) << c.why;
        EXPECT_EQ(other.nTold, c.bNotify ? 1 : 0) << c.why;
        ASSERT_TRUE(doc->bCanUndo) << c.why;
        doc->OnEditUndo();
        EXPECT_TRUE(Bytes() == before) << c.why << ": undo";
    }
    view->st.bCopyTitleArea = 0;
}

// A new document has no selection, no copied area and no pictures, so none of these commands finds
// anything to act on.
TEST_F(SheetCommandsTest, ACommandWithNothingToActOnChangesNothing) {
    const std::string before = Bytes();
    for (UINT id : {ID_TEXT_BOLD, ID_AREA_ROTATE_RIGHT, ID_AREA_ALIGN_LEFT, ID_AREA_DELETE, ID_AREA_PASTE,
                    ID_LABEL_IMAGE_ROTATE_RIGHT_TITLE, ID_AREA_FIT_IMAGE_KEEP_HEIGHT})
        Send(id);
    EXPECT_TRUE(Bytes() == before);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->bCanUndo);
}

// The copy itself marks nothing; the label text pane's refill on the hint marks the document,
// as every refill of that pane does.
TEST_F(SheetCommandsTest, CopyTakesNoUndoStepAndTellsTheOtherViews) {
    doc->nSelContents = doc->nPickContents = 3;
    const std::string before = Bytes();
    Send(ID_AREA_COPY);
    EXPECT_TRUE(view->st.bCopyContentsArea);
    // Copying drops the selection.
    EXPECT_EQ(doc->nSelContents, -1);
    EXPECT_EQ(other.nTold, 1);
    EXPECT_TRUE(Bytes() == before);
    EXPECT_FALSE(doc->bCanUndo);
    const CPoint pt = view->st.ptPaste;
    // (-1, 1) lies left of and above the sheet, whose logical y runs from 0 down to -2970.
    view->st.ptPaste = CPoint(-1, 1);
    EXPECT_FALSE(MenuState(ID_AREA_PASTE).first) << "right-clicked off the sheet";
    view->st.ptPaste = CPoint(100, -100);
    EXPECT_TRUE(MenuState(ID_AREA_PASTE).first);
    view->st.ptPaste = pt;
    view->st.bCopyContentsArea = 0;
}

TEST_F(SheetCommandsTest, FontTakesTheFaceAndAsksToFitTheAreaToTheChosenSize) {
    struct Case {
        const char* why;
        int nAnswer;
        LONG nBottom;
    } cases[] = {
        {"yes: 10.5 pt makes the title area 35 units high", IDYES, -90 - 35},
        {"no: the rectangle stays", IDNO, -270},
    };
    for (const Case& c : cases) {
        SetUp();
        doc->nSelTitle = 0;
        // The font picker answers with the face, the size in tenths of a point (105 is 10.5 pt),
        // weight 700 and italic; the queued answer goes to the fit question that follows.
        driver->fonts.push_back(FontChoice{"DejaVu Sans", 105, 700, true});
        driver->answers.push_back(c.nAnswer);
        const LONG nHeight = doc->arFontTitle[0].lfHeight;
        Send(ID_TEXT_FONT);
        ASSERT_EQ(driver->fontRequests.size(), 1u) << c.why;
        EXPECT_EQ(driver->fontRequests[0].nPointSize, 0) << "opens with no size selected";
        driver->fontRequests.clear();
        const LOGFONT& lf = doc->arFontTitle[0];
        EXPECT_STREQ(lf.lfFaceName, "DejaVu Sans") << c.why;
        EXPECT_EQ(lf.lfWeight, 700) << c.why;
        EXPECT_EQ(lf.lfItalic, 1) << c.why;
        EXPECT_EQ(lf.lfHeight, nHeight) << c.why << ": the height follows the rectangle";
        ASSERT_EQ(driver->messages.size(), 1u) << c.why;
        EXPECT_EQ(driver->messages[0].text, "文字列編集領域を選択されたフォントサイズに合わせますか？");
        EXPECT_EQ(driver->messages[0].flags, UINT(MB_YESNO | MB_ICONQUESTION));
        // Yes moves the title area's bottom from -270 to -90 - 35 = -125; No leaves it at -270.
        EXPECT_EQ(doc->arTextRectTitle[0].bottom, c.nBottom) << c.why;
        EXPECT_TRUE(doc->IsModified()) << c.why;
        EXPECT_TRUE(doc->bCanUndo) << c.why;
    }
}

TEST_F(SheetCommandsTest, CancelledPickersChangeNothing) {
    doc->nSelTitle = 0;
    const std::string before = Bytes();
    // These empty answers make the font picker and then the colour picker return cancelled.
    driver->fonts.push_back(std::nullopt);
    Send(ID_TEXT_FONT);
    driver->colors.push_back({std::nullopt, {}});
    Send(ID_TEXT_COLOR);
    EXPECT_TRUE(Bytes() == before);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->bCanUndo);
    EXPECT_TRUE(driver->messages.empty()) << "no fit question after Cancel";

    // A chosen colour becomes the selected title area's text colour, and the colour dialog is
    // opened fully expanded.
    driver->colors.push_back({RGB(10, 20, 30), {}});
    Send(ID_TEXT_COLOR);
    EXPECT_EQ(doc->arTextColorTitle[0], RGB(10, 20, 30));
    ASSERT_FALSE(driver->colorRequests.empty());
    EXPECT_TRUE(driver->colorRequests.back().bFullOpen);
    EXPECT_TRUE(doc->IsModified());
    doc->OnEditUndo();
    EXPECT_TRUE(Bytes() == before);
    driver->colorRequests.clear();
}

TEST_F(SheetCommandsTest, FitToAPictureThatCannotBeReadLeavesTheAreaUntouched) {
    const fs::path picture = program.Home() / "aspect.png";
    // A 400 by 300 picture: keeping the 90 height gives 90 * 400 / 300 = 120 wide, keeping the 770
    // width gives 770 * 300 / 400 = 577.5, stored as 577.
    CImageSurface(400, 300).WritePng(picture.string());
    struct Case {
        const char* why;
        fs::path file;
        UINT nID;
        CRect after;
    } cases[] = {
        // Content area 1 is (210, -1500, 980, -1590): 770 wide, 90 high.
        {"keep the height: 90 high makes 120 wide", picture, ID_AREA_FIT_IMAGE_KEEP_HEIGHT, CRect(210, -1500, 330, -1590)},
        {"keep the width: 770 wide makes 577 high", picture, ID_AREA_FIT_IMAGE_KEEP_WIDTH, CRect(210, -1500, 980, -2077)},
        {"a missing picture", program.Home() / "missing.png", ID_AREA_FIT_IMAGE_KEEP_HEIGHT, CRect(210, -1500, 980, -1590)},
    };
    for (const Case& c : cases) {
        SetUp();
        doc->nSelContents = 1;
        doc->arBGImageContents[1] = CString(c.file.c_str());
        const std::string before = Bytes();
        Send(c.nID);
        EXPECT_TRUE(doc->arTextRectContents[1].EqualRect(c.after)) << c.why;
        // A case changed the area when its expected rectangle differs from the original one.
        const bool bChanged = !c.after.EqualRect(CRect(210, -1500, 980, -1590));
        EXPECT_EQ(doc->IsModified() != 0, bChanged) << c.why;
        EXPECT_EQ(doc->bCanUndo != 0, bChanged) << c.why << ": an undo step only for a change";
        if (bChanged) {
            doc->OnEditUndo();
            EXPECT_TRUE(Bytes() == before) << c.why;
        }
    }
}

TEST_F(SheetCommandsTest, TestPrintPrintsTheTestPage) {
    driver->prints.clear();
    Send(ID_SETTING_TEST_PRINT);
    ASSERT_EQ(driver->prints.size(), 1u);
    EXPECT_TRUE(driver->prints[0].bPrompt) << "as the print command does";
    EXPECT_TRUE(view->st.bTestPrint) << "the test page leaves its flag for the next drawing";
    // A screen redraw clears the test-print flag, so later tests start without it.
    view->UpdateBackBuffer();
    driver->prints.clear();
}

TEST_F(SheetCommandsTest, OutlineDialogShowsTheAreaAndOkTakesItsValuesInOneStep) {
    doc->nSelContents = 2;
    doc->arHuchidoriThicknessContents[2] = 4;
    const std::string before = Bytes();
    std::string shown;
    // Cancel first, then OK; the dialog shows the stored 4 both times because Cancel writes
    // nothing back.
    for (bool bOk : {false, true}) {
        uitest::DialogScript script([&](CDialog& d) {
            shown = d.GetDlgItemText(IDC_HUCHIDORI_THICKNESS).ToUtf8();
            d.SetItemText(IDC_HUCHIDORI_THICKNESS, CString("12"));
            d.PressButton(bOk ? IDOK : IDCANCEL);
        });
        Send(ID_TEXT_HUCHIDORI);
        EXPECT_EQ(shown, "4");
        EXPECT_EQ(doc->arHuchidoriThicknessContents[2], bOk ? 12 : 4);
        EXPECT_EQ(doc->IsModified() != 0, bOk);
        EXPECT_EQ(doc->bCanUndo != 0, bOk) << "Cancel writes no snapshot";
    }
    // One undo after OK returns to the bytes from before both runs, since Cancel left no step.
    doc->OnEditUndo();
    EXPECT_TRUE(Bytes() == before);
}

TEST_F(SheetCommandsTest, AreaBackgroundTellsTheOtherViews) {
    doc->nSelTitle = 0;
    uitest::DialogScript script([&](CDialog& d) {
        d.SetItemText(IDC_BGIMAGE, CString("bg.png"));
        d.PressButton(IDOK);
    });
    Send(ID_AREA_BACKGROUND);
    EXPECT_EQ(std::string(doc->arBGImageTitle[0].GetString()), "bg.png");
    EXPECT_EQ(other.nTold, 1) << "the label text pane shows the background as an icon";
    EXPECT_TRUE(doc->bCanUndo);
}

TEST_F(SheetCommandsTest, PrintSettingsKeepTheOffsetInTheProfileAndTheSwitchesInTheDocument) {
    doc->bPrintFrameTitle = 1;
    uitest::DialogScript script([&](CDialog& d) {
        // The typed offsets go both to the document's nPosX and nPosY and to the program's
        // profile.
        d.SetItemText(IDC_POS_X, CString("-35"));
        d.SetItemText(IDC_POS_Y, CString("20"));
        d.PressButton(IDOK);
    });
    Send(ID_SETTING_PRINT);
    EXPECT_EQ(doc->nPosX, -35);
    EXPECT_EQ(doc->nPosY, 20);
    EXPECT_EQ(doc->bPrintFrameTitle, 1) << "filled from the document and taken back";
    EXPECT_EQ(CProfile::App().GetProfileInt("QMOX", "PosX", 0), -35);
    EXPECT_EQ(CProfile::App().GetProfileInt("QMOX", "PosY", 0), 20);
    EXPECT_TRUE(doc->IsModified());
    // Puts the profile's offsets back to 0 for later tests.
    CProfile::App().WriteProfileInt("QMOX", "PosX", 0);
    CProfile::App().WriteProfileInt("QMOX", "PosY", 0);
}

TEST_F(SheetCommandsTest, SheetAndLabelsDialogLaysTheLabelsOutAgainInOneStep) {
    // Two rows before OK; in standard mode OK restores the default five rows and five areas.
    doc->nRowsContents = 2;
    const std::string before = Bytes();
    uitest::DialogScript script([&](CDialog& d) { d.PressButton(IDOK); });
    Send(ID_LABELSHEET_ADJUST);
    EXPECT_EQ(doc->nRowsContents, 5) << "standard mode: the default layouts again";
    EXPECT_EQ(doc->arTextRectContents.GetSize(), 5);
    EXPECT_TRUE(doc->rcSheet.EqualRect(CRect(0, 0, 2100, -2970))) << "the sheet's size went through the dialog";
    EXPECT_TRUE(doc->IsModified());
    doc->OnEditUndo();
    EXPECT_TRUE(Bytes() == before);
}

// A template file in the program's home, with two title labels, one content label and, when
// asked, a default title area.
fs::path WriteTemplate(const fs::path& dir, const std::string& name, bool bTextRects, int nCut = 0) {
    CLabelSheetTemplate t;
    t.rcSheet = CRect(0, 0, 2100, -2970);
    t.arLabelRectTitle.Add(CRect(100, -100, 1100, -300));
    t.arLabelRectTitle.Add(CRect(100, -400, 1100, -600));
    t.arLabelRectContents.Add(CRect(100, -1000, 900, -1500));
    // A 10 margin turns title label (100, -100, 1100, -300) into the cell (110, -110, 1090, -290).
    t.nMarginTopTitle = t.nMarginBottomTitle = t.nMarginLeftTitle = t.nMarginRightTitle = 10;
    if (bTextRects) t.arTextRectTitle.Add(CRect(150, -150, 600, -250));
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    t.Serialize(ar);
    ar.Close();
    const std::string bytes = mem.Data();
    const fs::path p = dir / name;
    // nCut bytes are dropped from the end to make a file that cannot be read whole.
    std::ofstream(p, std::ios::binary) << bytes.substr(0, bytes.size() - static_cast<std::size_t>(nCut));
    return p;
}

TEST_F(SheetCommandsTest, OpeningATemplateAsksAboutItsAreasAndNamesTheSheet) {
    struct Case {
        const char* why;
        bool bTextRects;
        int nAnswer;
        int nQuestions;
        int nTitleRects;
    } cases[] = {
        {"default areas, yes", true, IDYES, 1, 1},
        {"default areas, no: the current label's cell", true, IDNO, 1, 1},
        {"no default areas: no question", false, IDYES, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        const fs::path p = WriteTemplate(program.Home(), "A4-sample.kzt", c.bTextRects);
        // The file dialog returns this path, and the queued answer goes to the question if one is
        // asked.
        driver->files.push_back(p.string());
        driver->answers.push_back(c.nAnswer);
        const std::string before = Bytes();
        Send(ID_FILE_OPEN_TEMPLATE);
        ASSERT_FALSE(driver->filters.empty());
        EXPECT_NE(driver->filters.back().find("*.kzt"), std::string::npos);
        ASSERT_EQ(driver->messages.size(), std::size_t(c.nQuestions)) << c.why;
        if (c.nQuestions) {
            EXPECT_EQ(driver->messages[0].text, "ラベルシートテンプレートのデフォルトの\r\n文字列編集領域を適用しますか？");
            EXPECT_EQ(driver->messages[0].flags, UINT(MB_YESNO | MB_ICONQUESTION));
        }
        EXPECT_EQ(std::string(doc->strTemplateName.GetString()), "A4-sample") << c.why;
        EXPECT_EQ(doc->arLabelRectTitle.GetSize(), 2) << c.why;
        EXPECT_EQ(doc->bUseTemplateTextRect, c.bTextRects && c.nAnswer == IDYES ? 1 : 0) << c.why;
        // Either way there is one title area: the template's single default rectangle, or the
        // current label's one cell.
        EXPECT_EQ(doc->arTextRectTitle.GetSize(), c.nTitleRects) << c.why;
        EXPECT_EQ(other.nTold, 1) << c.why;
        // Yes takes the default rectangle; otherwise the label less its 10 margin, (110, -110,
        // 1090, -290).
        const CRect want = c.bTextRects && c.nAnswer == IDYES ? CRect(150, -150, 600, -250) : CRect(110, -110, 1090, -290);
        EXPECT_TRUE(doc->arTextRectTitle[0].EqualRect(want)) << c.why;
        EXPECT_TRUE(doc->IsModified()) << c.why;
        doc->OnEditUndo();
        EXPECT_TRUE(Bytes() == before) << c.why << ": undo";
    }
}

TEST_F(SheetCommandsTest, ATemplateThatCannotBeReadWholeLeavesTheDocumentUntouched) {
    struct Case {
        const char* why;
        fs::path file;
    } cases[] = {
        {"cut short", WriteTemplate(program.Home(), "short.kzt", true, 30)},
        {"missing", program.Home() / "missing.kzt"},
    };
    for (const Case& c : cases) {
        SetUp();
        doc->arTextTitle[0] = "mine";
        const std::string before = Bytes();
        driver->files.push_back(c.file.string());
        Send(ID_FILE_OPEN_TEMPLATE);
        // Both cases show the open-failure message with an OK button only.
        ASSERT_EQ(driver->messages.size(), 1u) << c.why;
        EXPECT_EQ(driver->messages[0].text, "ファイルオープン失敗");
        EXPECT_EQ(driver->messages[0].flags, UINT(MB_OK));
        EXPECT_TRUE(Bytes() == before) << c.why;
        EXPECT_FALSE(doc->IsModified()) << c.why;
        EXPECT_EQ(other.nTold, 0) << c.why;
        // The snapshot was taken before the file was opened: Undo gives this same document.
        doc->OnEditUndo();
        EXPECT_TRUE(Bytes() == before) << c.why;
    }
    // Cancel asks nothing more and takes no step.
    SetUp();
    // An empty file answer cancels the file dialog.
    driver->files.push_back(std::nullopt);
    Send(ID_FILE_OPEN_TEMPLATE);
    EXPECT_TRUE(driver->messages.empty());
    EXPECT_FALSE(doc->bCanUndo);
}

}  // namespace
