// The sheet-setting pane: its up-downs step the label numbers and layouts and lay the labels out
// again; the edit-mode question of a new document.

#include <algorithm>
#include <filesystem>
#include <vector>

#include <wx/textctrl.h>

#include "PanesFixture.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/testing/ControlDriver.h"
#include "resources/tessaly/TessalyIds.h"

namespace panestest {
namespace {

using namespace tessaly;

// Finds the pane's spin control by id; the id is streamed into the failure message so that a
// missing control says which one it was.
CSpinButtonCtrl& Spin(CControlHost& host, int id) {
    auto* spin = host.GetDlgItem<CSpinButtonCtrl>(id);
    EXPECT_NE(spin, nullptr) << id;
    return *spin;
}

std::string Shown(CControlHost& host, int id) {
    auto* edit = host.GetDlgItem<wxTextCtrl>(id);
    return edit ? edit->GetValue().utf8_string() : std::string("<none>");
}

// Counts how often v occurs in a CIntArray and returns it as an int, so it compares directly with
// document counts and GetSize.
int Count(const CIntArray& a, int v) { return static_cast<int>(std::count(a.begin(), a.end(), v)); }

// Table-driven test. Each case sets one count of the title or contents kind and lays the labels
// out, then clicks one spin once. It then checks the edit, the kind's count, label 1's own entry,
// the number of rects and the undo state.
TEST_F(PanesTest, LayoutStepsKeepTheirBoundsAndLayTheLabelOut) {
    struct Case {
        const char* reason;
        int spin, edit;
        BOOL bVertical;
        int start;  // set in the document before the step
        bool up;
        // The value the edit shows after one click; in the bound cases it equals start.
        int shown;
        int rects;  // the kind's rects afterwards; -1: not laid out again
    };
    // The bounds depend on direction. Horizontal title rows stop at 3 but vertical ones at 5, and
    // horizontal title columns stop at 5 but vertical ones at 3. Horizontal content rows stay
    // within 5 to 10, while vertical content rows may step below 5.
    const std::vector<Case> cases = {
        {"title rows step up and the title label gets two cells", IDC_ROWS_TITLE_SPIN, IDC_ROWS_TITLE, 0, 1, true, 2, 2},
        {"title rows stop at 3", IDC_ROWS_TITLE_SPIN, IDC_ROWS_TITLE, 0, 3, true, 3, -1},
        {"vertical title rows go on to 5", IDC_ROWS_TITLE_SPIN, IDC_ROWS_TITLE, 1, 3, true, 4, 4},
        {"vertical title rows stop at 5", IDC_ROWS_TITLE_SPIN, IDC_ROWS_TITLE, 1, 5, true, 5, -1},
        {"title columns stop at 1 going down", IDC_COLS_TITLE_SPIN, IDC_COLS_TITLE, 0, 1, false, 1, -1},
        {"title columns stop at 5", IDC_COLS_TITLE_SPIN, IDC_COLS_TITLE, 0, 5, true, 5, -1},
        {"vertical title columns stop at 3", IDC_COLS_TITLE_SPIN, IDC_COLS_TITLE, 1, 3, true, 3, -1},
        {"content rows stop at 5 going down", IDC_ROWS_CONTENTS_SPIN, IDC_ROWS_CONTENTS, 0, 5, false, 5, -1},
        {"content rows step up to 6", IDC_ROWS_CONTENTS_SPIN, IDC_ROWS_CONTENTS, 0, 5, true, 6, 6},
        {"content rows stop at 10", IDC_ROWS_CONTENTS_SPIN, IDC_ROWS_CONTENTS, 0, 10, true, 10, -1},
        {"vertical content rows step down below 5", IDC_ROWS_CONTENTS_SPIN, IDC_ROWS_CONTENTS, 1, 4, false, 3, 3},
        {"content columns stop at 4", IDC_COLS_CONTENTS_SPIN, IDC_COLS_CONTENTS, 0, 4, true, 4, -1},
        {"vertical content columns stop at 5 going down", IDC_COLS_CONTENTS_SPIN, IDC_COLS_CONTENTS, 1, 5, false, 5,
         -1},
    };
    // Each case begins from a new document, so no layout or undo state carries over from the last
    // case; the bCanUndo precondition below depends on this.
    for (const Case& c : cases) {
        NewDocument();
        const bool bTitle = c.spin == IDC_ROWS_TITLE_SPIN || c.spin == IDC_COLS_TITLE_SPIN;
        const bool bRows = c.spin == IDC_ROWS_TITLE_SPIN || c.spin == IDC_ROWS_CONTENTS_SPIN;
        // The test relies on writes through k reaching the document: the layout below goes through
        // TitleKind and ContentsKind, and k is read back after the click.
        CTessalyDoc::Kind k = doc->KindOf(bTitle);
        k.bVertical = c.bVertical;
        (bRows ? k.nRows : k.nCols) = c.start;
        // The other value at 1 keeps the cell count the stepped value.
        (bRows ? k.nCols : k.nRows) = 1;
        // Both kinds are laid out from the values just set and the per-label arrays are reset
        // before UpdateAllViews, so the pane's edits already show start when the click comes.
        doc->LayoutTextRects(doc->TitleKind());
        doc->LayoutTextRects(doc->ContentsKind());
        doc->ResetLabelArrays();
        doc->UpdateAllViews(nullptr, 0);
        // Kept for the bound cases, where the click must leave the number of rects unchanged.
        const int before = k.arTextRect.GetSize();
        // Undo starts clear so that the check at the end shows the click itself took a snapshot.
        ASSERT_FALSE(doc->bCanUndo);
        uitest::ClickUpDown(Spin(*setting, c.spin), c.up);
        EXPECT_EQ(Shown(*setting, c.edit), std::to_string(c.shown)) << c.reason << ": one step, not two";
        // The kind's own count moves only when the step is inside the bounds; a refused step keeps
        // start.
        EXPECT_EQ((bRows ? k.nRows : k.nCols), c.rects < 0 ? c.start : c.shown) << c.reason;
        // Label 1's per-label entry holds shown in every case, refused steps included.
        EXPECT_EQ((bRows ? k.arLabelRows : k.arLabelCols)[0], c.shown) << c.reason << ": label 1's own value";
        // With the other count at 1, a stepped kind gets as many rects as the new value. Content
        // rows going from 5 up to 6 give 6 rects; vertical content rows going from 4 down to 3
        // give 3.
        EXPECT_EQ(k.arTextRect.GetSize(), c.rects < 0 ? before : c.rects) << c.reason;
        // This holds for refused steps too, since the snapshot is taken before the bound is
        // checked.
        EXPECT_TRUE(doc->bCanUndo) << c.reason << ": the snapshot comes before the bound";
    }
}

// In all-label mode one click on title columns changes only the current label. Label 2 goes to two
// columns and gets two rects, while label 1 keeps its single column and rect.
TEST_F(PanesTest, AllLabelModeLaysOutTheCurrentLabelOnly) {
    doc->nEditMode = 1;
    doc->nCurLabelTitle = 2;
    doc->UpdateAllViews(nullptr, 0);
    uitest::ClickUpDown(Spin(*setting, IDC_COLS_TITLE_SPIN), true);
    EXPECT_EQ(doc->arLabelColsTitle[1], 2);
    EXPECT_EQ(doc->arLabelColsTitle[0], 1);
    EXPECT_EQ(Count(doc->arTextRectLabelNoTitle, 2), 2);
    EXPECT_EQ(Count(doc->arTextRectLabelNoTitle, 1), 1);
}

// Table-driven steps of the title label number. In standard mode the title areas follow the
// current label into its frame; in all-label mode only the current label, and the layout the pane
// shows, change.
TEST_F(PanesTest, LabelNumberSteps) {
    struct Case {
        const char* reason;
        int nEditMode;
        int start;
        bool up;
        int shown;
    };
    // The label number stays between 1 and the last label, 6 here; stepping past either end leaves
    // the number as it was.
    const std::vector<Case> cases = {
        {"standard mode: up from 1 moves the title areas into label 2", 0, 1, true, 2},
        {"down from 1 stays at 1", 0, 1, false, 1},
        {"up from the last label stays there", 0, 6, true, 6},
        {"down from 3", 0, 3, false, 2},
        {"all-label mode: up only shows label 2", 1, 1, true, 2},
    };
    for (const Case& c : cases) {
        NewDocument();
        doc->nEditMode = c.nEditMode;
        doc->nCurLabelTitle = c.start;
        // Label 2's own title rows become 3, so the rows edit can show that the pane reads the new
        // current label's layout.
        if (c.nEditMode == 1) doc->arLabelRowsTitle[1] = 3;
        // Standard mode: the title areas stand in the current label's frame.
        doc->MoveTextRects(doc->TitleKind(), doc->arLabelRectTitle[0], doc->arLabelRectTitle[c.start - 1], c.start);
        doc->UpdateAllViews(nullptr, 0);
        // Copied before the click to show that all-label mode leaves the title areas where they
        // were.
        const std::vector<CRect> before(doc->arTextRectTitle.begin(), doc->arTextRectTitle.end());
        uitest::ClickUpDown(Spin(*setting, IDC_LABEL_NO_TITLE_SPIN), c.up);
        EXPECT_EQ(Shown(*setting, IDC_LABEL_NO_TITLE), std::to_string(c.shown)) << c.reason;
        EXPECT_EQ(doc->nCurLabelTitle, c.shown) << c.reason;
        // Frame of the label that is now current; its index is the one-based label number minus
        // one.
        const CRect frame = doc->arLabelRectTitle[c.shown - 1];
        if (c.nEditMode == 0) {
            ASSERT_EQ(doc->arTextRectTitle.GetSize(), 1) << c.reason;
            const CRect rc = doc->arTextRectTitle[0];
            // Tops are greater than bottoms in these coordinates, so top <= frame.top and bottom
            // >= frame.bottom keep the area inside the frame vertically, as the left and right
            // tests do horizontally.
            EXPECT_TRUE(rc.left >= frame.left && rc.right <= frame.right && rc.top <= frame.top && rc.bottom >= frame.bottom)
                << c.reason << ": the area stands in the new label's frame";
            // Every title area is numbered with the new label.
            EXPECT_EQ(Count(doc->arLabelNoTitle, c.shown), doc->arLabelNoTitle.GetSize()) << c.reason;
        } else {
            EXPECT_EQ(std::vector<CRect>(doc->arTextRectTitle.begin(), doc->arTextRectTitle.end()), before) << c.reason;
            EXPECT_EQ(Shown(*setting, IDC_ROWS_TITLE), "3") << c.reason << ": label 2's own layout";
        }
        // Even refused steps, down from 1 and up from 6, leave an undo snapshot.
        EXPECT_TRUE(doc->bCanUndo) << c.reason;
    }
}

// Each of the six number edits is checked for a white background and for not being editable.
TEST_F(PanesTest, TheReadOnlyEditsAreWhite) {
    for (int id : {IDC_LABEL_NO_TITLE, IDC_LABEL_NO_CONTENTS, IDC_ROWS_TITLE, IDC_COLS_TITLE, IDC_ROWS_CONTENTS,
                   IDC_COLS_CONTENTS}) {
        wxWindow* edit = setting->GetDlgItem(id);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetBackgroundColour(), *wxWHITE) << id;
        EXPECT_FALSE(dynamic_cast<wxTextCtrl*>(edit)->IsEditable()) << id;
    }
}

// ---- The edit-mode question ----

struct Answer {
    const char* reason;
    // bAllLabel picks all-label mode and types the layouts. bOK presses OK; false leaves the
    // dialog without OK, as Escape or the close box would.
    bool bAllLabel;
    bool bOK;
    int titleRows, titleCols, contentsRows, contentsCols;  // areas per label afterwards
    // Edit mode expected afterwards: 1 for all-label, 0 for standard.
    int nEditMode;
};

// For each answer the scripted dialog records its caption and whether the layout edits start
// disabled. It may then choose all-label mode with its layouts and press OK. The document and the
// pane are then checked against the answer.
TEST_F(PanesTest, TheEditModeQuestionOfANewDocument) {
    const std::vector<Answer> answers = {
        {"all-label mode with 2 x 3 title and 6 x 2 content layouts", true, true, 2, 3, 6, 2, 1},
        {"standard mode keeps label 1's default areas", false, true, 1, 1, 5, 1, 0},
        {"Escape or the close box changes nothing", true, false, 1, 1, 5, 1, 0},
    };
    for (const Answer& a : answers) {
        std::vector<std::string> captions;
        bool bDisabledFirst = false, bEnabledAfter = false;
        {
            uitest::DialogScript script([&](CDialog& d) {
                captions.push_back(d.GetTitle().utf8_string());
                bDisabledFirst = !d.GetDlgItem(IDC_ROWS_TITLE)->IsEnabled();
                if (a.bAllLabel) {
                    // Choosing all-label mode is expected to enable the layout edits and spins,
                    // which are read back just after.
                    d.SetItemText(IDC_EDIT_MODE_ALL_LABEL, CString("1"));
                    bEnabledAfter = d.GetDlgItem(IDC_ROWS_TITLE)->IsEnabled() &&
                                    d.GetDlgItem(IDC_COLS_CONTENTS_SPIN)->IsEnabled();
                    d.SetItemText(IDC_ROWS_TITLE, CString("2"));
                    d.SetItemText(IDC_COLS_TITLE, CString("3"));
                    d.SetItemText(IDC_ROWS_CONTENTS, CString("6"));
                    d.SetItemText(IDC_COLS_CONTENTS, CString("2"));
                }
                if (a.bOK) d.PressButton(IDOK);
            });
            // IDNO declines saving the previous document.
            driver->answers.push_back(IDNO);
            Send(ID_FILE_NEW);
            // The question is asked from pending events once the views are set up, not from within
            // the command itself.
            EXPECT_TRUE(captions.empty()) << a.reason << ": asked only once the views are set up";
            uitest::RunPendingEvents();
        }
        // Exactly one dialog was shown, and it has the expected caption.
        ASSERT_EQ(captions, (std::vector<std::string>{"編集モードの設定"})) << a.reason;
        EXPECT_TRUE(bDisabledFirst) << a.reason;
        if (a.bAllLabel) {
            EXPECT_TRUE(bEnabledAfter) << a.reason;
        }
        EXPECT_EQ(doc->nEditMode, a.nEditMode) << a.reason;
        EXPECT_EQ(doc->nCurLabelTitle, 1) << a.reason;
        EXPECT_EQ(doc->nCurLabelContents, 1) << a.reason;
        // All-label mode has six labels of each kind to check; standard mode checks label 1 only.
        const int nTitleLabels = a.nEditMode == 1 ? 6 : 1, nContentsLabels = a.nEditMode == 1 ? 6 : 1;
        for (int l = 1; l <= nTitleLabels; ++l) {
            // Each title label holds rows times columns areas and rects, e.g. 2 x 3 = 6 per label;
            // over six labels that makes the 36 texts checked below.
            EXPECT_EQ(Count(doc->arLabelNoTitle, l), a.titleRows * a.titleCols) << a.reason << ", title label " << l;
            EXPECT_EQ(Count(doc->arTextRectLabelNoTitle, l), a.titleRows * a.titleCols) << a.reason;
        }
        for (int l = 1; l <= nContentsLabels; ++l)
            EXPECT_EQ(Count(doc->arLabelNoContents, l), a.contentsRows * a.contentsCols) << a.reason << ", content label " << l;
        EXPECT_EQ(doc->arTextTitle.GetSize(), nTitleLabels * a.titleRows * a.titleCols) << a.reason;
        // Element 5, the sixth label, also holds the layout: 2 title rows and 2 content columns
        // after all-label, the defaults 1 and 1 otherwise.
        EXPECT_EQ(doc->arLabelRowsTitle[5], a.titleRows) << a.reason;
        EXPECT_EQ(doc->arLabelColsContents[5], a.contentsCols) << a.reason;
        EXPECT_EQ(Shown(*setting, IDC_ROWS_TITLE), std::to_string(a.titleRows)) << a.reason;
        EXPECT_EQ(Shown(*setting, IDC_COLS_CONTENTS), std::to_string(a.contentsCols)) << a.reason;
        // Whatever the answer, the pane's controls end up enabled.
        for (int id : {IDC_ROWS_TITLE_SPIN, IDC_LABEL_NO_CONTENTS_SPIN, IDC_COLS_CONTENTS})
            EXPECT_TRUE(setting->GetDlgItem(id)->IsEnabled()) << a.reason << ", control " << id;
    }
}

// Four content rows with all-label mode are refused: the dialog stays open, a message is shown and
// the document stays in standard mode.
TEST_F(PanesTest, AnOutOfRangeLayoutKeepsTheQuestionOpen) {
    // Starts true so that the check fails if the script never runs.
    bool bEnded = true;
    {
        uitest::DialogScript script([&](CDialog& d) {
            d.SetItemText(IDC_EDIT_MODE_ALL_LABEL, CString("1"));
            d.SetItemText(IDC_ROWS_CONTENTS, CString("4"));
            d.PressButton(IDOK);
            bEnded = d.IsEnded();
        });
        driver->answers.push_back(IDNO);
        Send(ID_FILE_NEW);
        uitest::RunPendingEvents();
    }
    EXPECT_FALSE(bEnded);
    ASSERT_FALSE(driver->messages.empty());
    // 4 lies below the 5 to 10 range that the content-row spin cases show.
    EXPECT_EQ(driver->messages.back().text, "5 から 10 までの整数を入力してください。");
    EXPECT_EQ(doc->nEditMode, 0);
}

// A document that was saved and then opened again is not asked about its edit mode.
TEST_F(PanesTest, AnOpenedLabelFileIsNotAsked) {
    const std::filesystem::path file = program.Home() / "opened.kzl";
    driver->files.push_back(file.string());
    Send(ID_FILE_SAVE_AS);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Cleared after saving so that only dialogs from opening count.
    program.dismissedDialogs.clear();
    driver->files.push_back(file.string());
    driver->answers.push_back(IDNO);
    Send(ID_FILE_OPEN);
    uitest::RunPendingEvents();
    EXPECT_EQ(doc->GetPathName(), file);
    EXPECT_TRUE(program.dismissedDialogs.empty()) << "no question for a loaded document";
}

}  // namespace
}  // namespace panestest
