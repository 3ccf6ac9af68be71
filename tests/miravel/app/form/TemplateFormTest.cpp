// The property sheet pane: the pages show copies of the template, edit only those copies, and
// Apply checks them and takes them into the template as one undoable edit.

#include <functional>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/notebook.h>

#include "FormFixture.h"
#include "miravel/app/CTextRectAutoAddDialog.h"
#include "miravel/app/PageLists.h"
#include "platform/base/Paths.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/DDX.h"

namespace formtest {
namespace {

using namespace miravel;
using Strings = std::vector<std::string>;

// Row texts of a page's list, "a b c d e" per row.
Strings Rows(CListCtrl* list) {
    // A null list gives an empty vector, because the loop tests the pointer first. Each row joins
    // its first five columns with spaces.
    Strings rows;
    for (int i = 0; list && i < list->GetItemCount(); ++i) {
        std::string row;
        for (int c = 0; c < 5; ++c) row += (c ? " " : "") + list->GetItemText(i, c).ToUtf8();
        rows.push_back(row);
    }
    return rows;
}

std::string Text(CControlHost& host, int nID) { return host.GetDlgItemText(nID).ToUtf8(); }
void Type(CControlHost& host, int nID, const char* text) { host.SetItemText(nID, CString::FromUtf8(text)); }

// Template coordinates grow downward as negative y. The first title frame, CRect(100, -100, 600,
// -300), shows in the list as "1 100 100 200 500": number, X, Y, height 300 − 100 = 200, and width
// 600 − 100 = 500.
void Filled(CLabelSheetTemplate& t) {
    t.rcSheet = CRect(0, 0, 1820, -2570);
    t.arLabelRectTitle.Add(CRect(100, -100, 600, -300));
    t.arLabelRectTitle.Add(CRect(100, -400, 600, -600));
    t.arLabelRectContents.Add(CRect(0, -700, 1000, -1400));
    t.arTextRectTitle.Add(CRect(110, -110, 300, -200));
    t.arTextRectContents.Add(CRect(10, -710, 500, -800));
    t.arStartPointTitle.Add(CPoint(1, -1));
    t.arEndPointTitle.Add(CPoint(2100, -1));
    t.nMarginTopTitle = 11;
    t.nMarginTopContents = 22;
    t.bPrintFrameContents = 1;
    t.bRoundCornerContents = 1;
    t.bPrintKeisennTitle = 1;
}

TEST_F(FormTest, ThePagesShowTheTemplate) {
    Filled(doc.labelTemplate);
    Start();
    EXPECT_TRUE(doc.bFormReady);
    CLabelSheetPropPage& s = Sheet().pageLabelSheet;
    ASSERT_TRUE(s.GetSafeHwnd());
    EXPECT_EQ(Text(s, IDC_SHEET_HEIGHT), "2570");
    EXPECT_EQ(Text(s, IDC_SHEET_WIDTH), "1820");
    EXPECT_EQ(Text(s, IDC_MARGIN_TOP), "11") << "the title margins while the title kind is chosen";
    EXPECT_EQ(Rows(s.listFrames), (Strings{"1 100 100 200 500", "2 100 400 200 500"}));
    ASSERT_TRUE(Sheet().pageTextRect.GetSafeHwnd()) << "every page is made, so Apply reads all four";
    // The text area (110, -110)–(300, -200) lists as X 110, Y 110, height 90 and width 190.
    EXPECT_EQ(Rows(Sheet().pageTextRect.listAreas), (Strings{"1 110 110 90 190"}));
    // A ruled line lists its number, its start point and its end point, with y made positive: (1,
    // -1) to (2100, -1) becomes "1 1 1 2100 1".
    EXPECT_EQ(Rows(Sheet().pageKeisenn.listLines), (Strings{"1 1 1 2100 1"}));
    CETCPropPage& e = Sheet().pageETC;
    EXPECT_TRUE(e.GetDlgItem<wxCheckBox>(IDC_PRINT_FRAME_CONTENTS)->GetValue());
    EXPECT_TRUE(e.GetDlgItem<wxCheckBox>(IDC_ROUND_CORNER_CONTENTS)->GetValue());
    // A round-corner box is enabled only where its print-frame box is set. Filled sets the frame
    // flag for contents only, so the title box stays disabled.
    EXPECT_TRUE(e.GetDlgItem(IDC_ROUND_CORNER_CONTENTS)->IsEnabled());
    EXPECT_FALSE(e.GetDlgItem(IDC_ROUND_CORNER_TITLE)->IsEnabled());
    EXPECT_EQ(Sheet().GetActiveIndex(), 0);
    EXPECT_TRUE(Messages().empty());
}

// After the second Start the sheet holds four pages and the two frames added by Filled. Its window
// lines up horizontally with the IDC_SHEET_FRAME control.
TEST_F(FormTest, TheSheetIsMadeAgainAtEveryInitialUpdate) {
    Start();
    wxWindow* first = Sheet().GetSafeHwnd();
    ASSERT_TRUE(first);
    Filled(doc.labelTemplate);
    Start();
    ASSERT_TRUE(Sheet().GetSafeHwnd());
    EXPECT_EQ(dynamic_cast<wxNotebook*>(Sheet().GetSafeHwnd())->GetPageCount(), 4u);
    EXPECT_EQ(Rows(Sheet().pageLabelSheet.listFrames).size(), 2u);
    const CRect frameRect = GetItemRect(*form, *form->GetDlgItem(IDC_SHEET_FRAME));
    const wxRect sheetRect = Sheet().GetSafeHwnd()->GetRect();
    EXPECT_EQ(sheetRect.x, frameRect.left);
    EXPECT_EQ(sheetRect.GetWidth(), frameRect.Width()) << "the sheet lies over frame 1101";
}

// After the resize the sheet frame ends 35 pixels above the client bottom, and the Apply button
// starts 5 pixels below the frame. GetBottom is inclusive, hence the + 1.
TEST_F(FormTest, ResizingKeepsTheButtonBelowTheSheet) {
    Start();
    frame->SetSize(620, 800);
    uitest::RunPendingEvents();
    const wxSize client = form->GetClientSize();
    const CRect frameRect = GetItemRect(*form, *form->GetDlgItem(IDC_SHEET_FRAME));
    const CRect buttonRect = GetItemRect(*form, *form->GetDlgItem(IDC_APPLY_PAGES));
    EXPECT_EQ(frameRect.bottom, client.y - 35);
    EXPECT_EQ(buttonRect.top, frameRect.bottom + 5);
    EXPECT_EQ(Sheet().GetSafeHwnd()->GetRect().GetBottom() + 1, frameRect.bottom);
}

// Apply's checks, in their order: the first failing one shows its message and changes nothing.
struct ApplyCase {
    const char* why;
    std::function<void(CLabelSheetPropPage&)> edit;
    // A null message marks a case that Apply must accept.
    const char* message;  // nullptr: accepted
};

TEST_F(FormTest, ApplyChecksTheSheetSizeAndTheMargins) {
    // The cases give the limits: a sheet of at least 300, a height of at most 2970, a width of at
    // most 2100, margins from 0 to 500, and the title margins checked before the content margins.
    const ApplyCase cases[] = {
        {"height and width 300 are the smallest sheet", [](auto& p) { Type(p, IDC_SHEET_HEIGHT, "300"); Type(p, IDC_SHEET_WIDTH, "300"); }, nullptr},
        {"height 299", [](auto& p) { Type(p, IDC_SHEET_HEIGHT, "299"); }, "ラベルシートサイズの設定をやりなおしてください。"},
        {"height 2971", [](auto& p) { Type(p, IDC_SHEET_HEIGHT, "2971"); }, "ラベルシートサイズの設定をやりなおしてください。"},
        {"width 2101", [](auto& p) { Type(p, IDC_SHEET_WIDTH, "2101"); }, "ラベルシートサイズの設定をやりなおしてください。"},
        {"a title margin of 501 comes before a wrong content margin",
         [](auto& p) {
             Type(p, IDC_MARGIN_LEFT, "501");
             // Switching the page to the content kind between edits leaves the 501 in the page's
             // title copy, and Apply still finds it first.
             p.SetItemText(IDC_KIND, CString::FromUtf8("コンテンツラベル（腹ラベル）"));
             Type(p, IDC_MARGIN_TOP, "600");
         },
         "タイトルラベルの余白の設定をやりなおしてください。"},
        {"a content margin of 501", [](auto& p) {
             p.SetItemText(IDC_KIND, CString::FromUtf8("コンテンツラベル（腹ラベル）"));
             Type(p, IDC_MARGIN_BOTTOM, "501");
         }, "コンテンツラベルの余白の設定をやりなおしてください。"},
        {"a margin of 0", [](auto& p) { Type(p, IDC_MARGIN_RIGHT, "0"); }, nullptr},
    };
    // One folder holds the undo snapshots for every case. Each case starts again with
    // OnNewDocument and points the undo store back at that folder.
    TempFolder dir;
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(doc.OnNewDocument());
        doc.undo.SetFolder(dir.path());
        Start();
        const CLabelSheetTemplate before = doc.labelTemplate;
        c.edit(Sheet().pageLabelSheet);
        form->PressButton(IDC_APPLY_PAGES);
        if (c.message) {
            EXPECT_EQ(Messages(), Strings{c.message});
            EXPECT_EQ(doc.labelTemplate.rcSheet, before.rcSheet);
            EXPECT_FALSE(doc.IsModified());
            EXPECT_FALSE(doc.bCanUndo) << "no snapshot for a refused Apply";
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_TRUE(doc.IsModified());
            EXPECT_TRUE(doc.bCanUndo);
        }
    }
    // The last case, which was accepted, set the right margin of the title kind (the kind chosen
    // at start) to 0.
    EXPECT_EQ(doc.labelTemplate.nMarginRightTitle, 0);
}

TEST_F(FormTest, PageEditsReachTheTemplateOnlyThroughApplyAndUndoTakesThemBack) {
    TempFolder dir;
    doc.undo.SetFolder(dir.path());
    Start();
    CLabelSheetPropPage& s = Sheet().pageLabelSheet;
    Type(s, IDC_SHEET_HEIGHT, "1000");
    Type(s, IDC_POS_X, "1");
    Type(s, IDC_POS_Y, "1");
    Type(s, IDC_HEIGHT, "50");
    Type(s, IDC_WIDTH, "50");
    s.PressButton(IDC_ADD);
    EXPECT_EQ(Rows(s.listFrames), Strings{"1 1 1 50 50"});
    EXPECT_TRUE(doc.labelTemplate.arLabelRectTitle.IsEmpty()) << "the page edits its copy";
    // Tab 3 is the page with the print options.
    Sheet().ClickTab(3);
    Sheet().pageETC.SetItemText(IDC_PRINT_KEISENN_TITLE, "1");
    // A line selection is put in the document so the check after Apply can show that Apply clears
    // it.
    doc.arSelKeisennTitle.Add(0);
    form->PressButton(IDC_APPLY_PAGES);
    ASSERT_EQ(doc.labelTemplate.arLabelRectTitle.GetSize(), 1);
    // The frame typed at X 1, Y 1, height 50 and width 50 becomes CRect(1, -1, 51, -51) in the
    // template.
    EXPECT_EQ(doc.labelTemplate.arLabelRectTitle[0], CRect(1, -1, 51, -51));
    EXPECT_EQ(doc.labelTemplate.rcSheet, CRect(0, 0, 2100, -1000));
    EXPECT_TRUE(doc.labelTemplate.bPrintKeisennTitle);
    EXPECT_TRUE(doc.arSelKeisennTitle.IsEmpty()) << "Apply clears the selection";
    EXPECT_EQ(Sheet().pageTextRect.arLabelRectTitle.GetSize(), 1) << "the automatic grid sees the applied frame";

    // Undo restores the template as it was before Apply and reloads every page from it, including
    // pages that are not active.
    doc.OnEditUndo();
    EXPECT_TRUE(doc.labelTemplate.arLabelRectTitle.IsEmpty());
    EXPECT_TRUE(s.arLabelRectTitle.IsEmpty()) << "the pages reload from the template";
    EXPECT_EQ(Text(s, IDC_SHEET_HEIGHT), "2970") << "also a page that is not the active one";
    // Applying again now must not bring back what was undone.
    form->PressButton(IDC_APPLY_PAGES);
    EXPECT_EQ(doc.labelTemplate.rcSheet, CRect(0, 0, 2100, -2970));
    EXPECT_FALSE(doc.labelTemplate.bPrintKeisennTitle);
}

TEST_F(FormTest, ASelectionOnlyKeepsThePagesCopies) {
    Filled(doc.labelTemplate);
    Start();
    CLabelSheetPropPage& s = Sheet().pageLabelSheet;
    s.PressButton(IDC_ADD);  // an unapplied frame on the page
    // With hint 1 the page keeps its unapplied third frame and selects row 1, the document's pick.
    // Any other hint reloads the page from the template.
    doc.nSelLabelRectTitle = 1;
    doc.UpdateAllViews(nullptr, 1);
    EXPECT_EQ(Rows(s.listFrames).size(), 3u) << "hint 1 keeps the page's frame";
    EXPECT_EQ(SelectedRows(*s.listFrames), std::vector<int>{1});
    doc.UpdateAllViews(nullptr, 0);
    EXPECT_EQ(Rows(s.listFrames).size(), 2u) << "any other hint discards it";
}

// The list rules the three list pages share, run on each page with its own fields.
struct ListPage {
    const char* name;
    int nPage;
    std::function<CControlHost&(CLabelTemplatePropSheet&)> page;
    std::function<CListCtrl*(CLabelTemplatePropSheet&)> list;
    const char* fields[4];  // the four values of a good item
};

class ListRulesTest : public FormTest, public ::testing::WithParamInterface<int> {
protected:
    // The table is indexed by the test parameter: 0 is the label sheet page, 1 the text area page
    // and 2 the ruled line page, each with a set of good values.
    const ListPage& P() {
        static const ListPage pages[] = {
            {"label sheet", 0, [](auto& s) -> CControlHost& { return s.pageLabelSheet; },
             [](auto& s) { return s.pageLabelSheet.listFrames; }, {"1", "1", "50", "50"}},
            {"text area", 1, [](auto& s) -> CControlHost& { return s.pageTextRect; },
             [](auto& s) { return s.pageTextRect.listAreas; }, {"1", "1", "25", "25"}},
            {"ruled line", 2, [](auto& s) -> CControlHost& { return s.pageKeisenn; },
             [](auto& s) { return s.pageKeisenn.listLines; }, {"1", "1", "2100", "1"}},
        };
        return pages[GetParam()];
    }
    // The page's four fields in template order: X, Y, then height and width (lines: end X, Y).
    void Fill(CControlHost& page, const char* const (&v)[4]) {
        // On the ruled line page the third and fourth values go to the end X and end Y fields in
        // place of height and width.
        const bool line = GetParam() == 2;
        Type(page, IDC_POS_X, v[0]);
        Type(page, IDC_POS_Y, v[1]);
        Type(page, line ? IDC_END_X : IDC_HEIGHT, v[2]);
        Type(page, line ? IDC_END_Y : IDC_WIDTH, v[3]);
    }
};

TEST_P(ListRulesTest, AddChangeAndDeleteFollowTheSelectionRules) {
    Start();
    Sheet().ClickTab(P().nPage);
    CControlHost& page = P().page(Sheet());
    CListCtrl* list = P().list(Sheet());
    ASSERT_TRUE(list);
    for (int i = 0; i < 5; ++i) {
        Fill(page, P().fields);
        // Only X differs from item to item. Column 0 holds the row number and column 1 holds X, so
        // the fifth row reads "5" twice.
        Type(page, IDC_POS_X, std::to_string(i + 1).c_str());
        page.PressButton(IDC_ADD);
    }
    ASSERT_EQ(list->GetItemCount(), 5);
    EXPECT_EQ(list->GetItemText(4, 0).ToUtf8(), "5");
    EXPECT_EQ(list->GetItemText(4, 1).ToUtf8(), "5");

    // Change: several rows is refused, none does nothing.
    list->ClickItem(1);
    // The second argument adds row 3 to the selection. Messages() also clears the driver, which is
    // why the size that follows is 0.
    list->ClickItem(3, true);
    page.PressButton(IDC_CHANGE);
    EXPECT_EQ(Messages(), Strings{"一つの項目のみを選択してください。"});
    EXPECT_EQ(driver->messages.size(), 0u);

    // Delete the second and the fourth of five.
    page.PressButton(IDC_DELETE);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 1).ToUtf8() + list->GetItemText(1, 1).ToUtf8() + list->GetItemText(2, 1).ToUtf8(),
              "135");
    EXPECT_EQ(list->GetItemText(2, 0).ToUtf8(), "3") << "rows are numbered again";

    // Index -1 clears the selected state on every row.
    list->SetItemState(-1, 0, LVIS_SELECTED);
    page.PressButton(IDC_DELETE);
    EXPECT_EQ(Messages(), Strings{"削除するデータを選択してください。"});
    page.PressButton(IDC_CHANGE);
    EXPECT_TRUE(Messages().empty()) << "Change without a selection does nothing";

    // Selecting a row shows it in the fields; Change rewrites it.
    list->ClickItem(2);
    EXPECT_EQ(Text(page, IDC_POS_X), "5");
    Type(page, IDC_POS_Y, "7");
    page.PressButton(IDC_CHANGE);
    EXPECT_EQ(list->GetItemText(2, 2).ToUtf8(), "7");
    EXPECT_EQ(list->GetItemText(2, 0).ToUtf8(), "3");
    EXPECT_EQ(doc.labelTemplate.arLabelRectTitle.GetSize() + doc.labelTemplate.arTextRectTitle.GetSize() +
                  doc.labelTemplate.arStartPointTitle.GetSize(),
              0)
        << "nothing reaches the template before Apply";
}

// The item picked in the view stays picked through a Delete on the text-area page only: that
// page fills its list before the picks go, so the row now at the picked place shows selected.
// The two pages of rectangles, which keep a single pick in the document.
class RectListRulesTest : public ListRulesTest {};

TEST_P(RectListRulesTest, DeleteLeavesTheRowAtTheViewsPickSelectedOnlyOnTheTextAreaPage) {
    Start();
    Sheet().ClickTab(P().nPage);
    CControlHost& page = P().page(Sheet());
    CListCtrl* list = P().list(Sheet());
    ASSERT_TRUE(list);
    for (int i = 0; i < 3; ++i) {
        Fill(page, P().fields);
        page.PressButton(IDC_ADD);
    }
    // A reference to the document's pick field for the page under test, so setting it and reading
    // it back use the same field.
    int& pick = GetParam() == 0 ? doc.nSelLabelRectTitle : doc.nSelTextRectTitle;
    pick = 1;
    list->ClickItem(0);
    page.PressButton(IDC_DELETE);
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(pick, -1) << "the view's pick goes";
    EXPECT_EQ(SelectedRows(*list), GetParam() == 1 ? std::vector<int>{1} : std::vector<int>{});
}

TEST_P(ListRulesTest, OutOfRangeNumbersAreRefused) {
    const bool line = GetParam() == 2;
    // The smallest size is 50 for a frame and 25 for a text area.
    const int minSize = GetParam() == 0 ? 50 : 25;
    struct Bad {
        int field;
        std::string value;
    };
    // X must be from 1 to 2100 and Y from 1 to 2970. On the other pages, height is capped at 2970
    // and width at 2100, and both must be at least the page's smallest size.
    std::vector<Bad> bad = {{0, "0"}, {0, "2101"}, {1, "0"}, {1, "2971"}};
    if (line) {
        bad.insert(bad.end(), {{2, "0"}, {2, "2101"}, {3, "2971"}});
    } else {
        bad.insert(bad.end(), {{2, std::to_string(minSize - 1)}, {2, "2971"}, {3, std::to_string(minSize - 1)}, {3, "2101"}});
    }
    Start();
    Sheet().ClickTab(P().nPage);
    CControlHost& page = P().page(Sheet());
    CListCtrl* list = P().list(Sheet());
    for (const Bad& b : bad) {
        SCOPED_TRACE("field " + std::to_string(b.field) + " = " + b.value);
        // Starts from the good values and replaces one field with its bad value.
        const char* v[4] = {P().fields[0], P().fields[1], P().fields[2], P().fields[3]};
        v[b.field] = b.value.c_str();
        Fill(page, {v[0], v[1], v[2], v[3]});
        page.PressButton(IDC_ADD);
        EXPECT_EQ(Messages(), Strings{"入力された数値は正しくありません。"});
        // After each refusal the list is still empty.
        EXPECT_EQ(list->GetItemCount(), 0);
    }
    Fill(page, P().fields);
    page.PressButton(IDC_ADD);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(driver->messages.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pages, ListRulesTest, ::testing::Values(0, 1, 2));
INSTANTIATE_TEST_SUITE_P(Pages, RectListRulesTest, ::testing::Values(0, 1));

TEST_F(FormTest, TheSizeFieldsSetTheClickAddSizesOnlyOnceTheFormIsReady) {
    Filled(doc.labelTemplate);
    Start();
    CLabelSheetPropPage& s = Sheet().pageLabelSheet;
    Type(s, IDC_HEIGHT, "333");
    EXPECT_EQ(doc.nDefLabelHeight, 333);
    // With bFormReady off, typing in a size field leaves the default click size at 100, the value
    // it had before.
    doc.bFormReady = FALSE;
    Type(s, IDC_WIDTH, "444");
    EXPECT_EQ(doc.nDefLabelWidth, 100) << "not while the form is showing the document";
    doc.bFormReady = TRUE;
    // Row 1 is Filled's second frame, 200 high and 500 wide, and selecting it sets both default
    // sizes from it.
    s.listFrames->ClickItem(1);
    EXPECT_EQ(doc.nDefLabelHeight, 200) << "a selected row gives its size";
    EXPECT_EQ(doc.nDefLabelWidth, 500);

    Sheet().ClickTab(1);
    CTextRectPropPage& a = Sheet().pageTextRect;
    Type(a, IDC_WIDTH, "77");
    EXPECT_EQ(doc.nDefTextRectWidth, 77);
    doc.bFormReady = FALSE;
    Type(a, IDC_HEIGHT, "88");
    EXPECT_EQ(doc.nDefTextRectHeight, 100);
}

TEST_F(FormTest, EachKindKeepsItsMarginsAndTheTypedSheetSizeStays) {
    Filled(doc.labelTemplate);
    Start();
    CLabelSheetPropPage& s = Sheet().pageLabelSheet;
    Type(s, IDC_SHEET_WIDTH, "1500");
    Type(s, IDC_MARGIN_BOTTOM, "33");
    s.SetItemText(IDC_KIND, CString::FromUtf8("コンテンツラベル（腹ラベル）"));
    EXPECT_EQ(doc.nLabelKind, 1);
    // Switching to the content kind shows that kind's margins: 22 at the top from Filled, and 10
    // at the bottom.
    EXPECT_EQ(Text(s, IDC_MARGIN_TOP), "22");
    EXPECT_EQ(Text(s, IDC_MARGIN_BOTTOM), "10");
    // The content frame (0, -700)–(1000, -1400) lists as X 0, Y 700, height 700 and width 1000.
    EXPECT_EQ(Rows(s.listFrames), Strings{"1 0 700 700 1000"});
    Type(s, IDC_MARGIN_BOTTOM, "44");
    s.SetItemText(IDC_KIND, CString::FromUtf8("タイトルラベル（背ラベル）"));
    EXPECT_EQ(Text(s, IDC_MARGIN_TOP), "11");
    EXPECT_EQ(Text(s, IDC_MARGIN_BOTTOM), "33");
    EXPECT_EQ(Text(s, IDC_SHEET_WIDTH), "1500");
    // The 44 typed for the content bottom stays in the page's content copy after switching back to
    // the title kind.
    EXPECT_EQ(s.nMarginBottomContents, 44);
    EXPECT_EQ(doc.nLabelKind, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FormTest, ANumberThatDoesNotParseKeepsItsPage) {
    Start();
    Type(Sheet().pageLabelSheet, IDC_POS_X, "");
    Sheet().ClickTab(2);
    // The empty X fails to parse, so the change to page 2 is refused with a message and page 0
    // stays active.
    EXPECT_EQ(Messages(), Strings{"整数を入力してください。"});
    EXPECT_EQ(Sheet().GetActiveIndex(), 0);
    Type(Sheet().pageLabelSheet, IDC_POS_X, "5");
    Sheet().ClickTab(2);
    EXPECT_EQ(Sheet().GetActiveIndex(), 2);
    EXPECT_EQ(doc.nKeisennKind, 0);
}

TEST_F(FormTest, TheRoundCornerChecksFollowThePrintFrameChecks) {
    Start();
    Sheet().ClickTab(3);
    CETCPropPage& e = Sheet().pageETC;
    auto checked = [&](int id) { return e.GetDlgItem<wxCheckBox>(id)->GetValue(); };
    EXPECT_FALSE(e.GetDlgItem(IDC_ROUND_CORNER_TITLE)->IsEnabled());
    e.SetItemText(IDC_PRINT_FRAME_TITLE, "1");
    EXPECT_TRUE(e.GetDlgItem(IDC_ROUND_CORNER_TITLE)->IsEnabled());
    EXPECT_FALSE(checked(IDC_ROUND_CORNER_TITLE)) << "enabled, still unchecked";
    e.SetItemText(IDC_ROUND_CORNER_TITLE, "1");
    e.SetItemText(IDC_PRINT_FRAME_TITLE, "0");
    EXPECT_FALSE(checked(IDC_ROUND_CORNER_TITLE));
    EXPECT_FALSE(e.GetDlgItem(IDC_ROUND_CORNER_TITLE)->IsEnabled());
    EXPECT_FALSE(e.bRoundCornerTitle);

    // A reload from the template sets the enabled state too.
    doc.labelTemplate.bPrintFrameContents = 1;
    // A reload with hint 0 sets the enabled state of the round-corner boxes from the template's
    // print-frame flags.
    doc.UpdateAllViews(nullptr, 0);
    EXPECT_TRUE(e.GetDlgItem(IDC_ROUND_CORNER_CONTENTS)->IsEnabled());
    doc.labelTemplate.bPrintFrameContents = 0;
    doc.UpdateAllViews(nullptr, 0);
    EXPECT_FALSE(e.GetDlgItem(IDC_ROUND_CORNER_CONTENTS)->IsEnabled());
}

TEST_F(FormTest, DeletingRuledLinesClearsTheLineSelectionOfBothKinds) {
    Filled(doc.labelTemplate);
    doc.labelTemplate.arStartPointTitle.Add(CPoint(5, -5));
    doc.labelTemplate.arEndPointTitle.Add(CPoint(50, -5));
    doc.arSelKeisennTitle.Add(1);
    doc.arSelKeisennContents.Add(0);
    Start();
    Sheet().ClickTab(2);
    CKeisennPropPage& k = Sheet().pageKeisenn;
    // Row 1 is the line added above, selected through the document's title-line selection.
    EXPECT_EQ(SelectedRows(*k.listLines), std::vector<int>{1}) << "the sheet view's selection shows";
    k.PressButton(IDC_DELETE);
    // Only Filled's line from (1, -1) to (2100, -1) is left, and both selection arrays are
    // emptied.
    EXPECT_EQ(Rows(k.listLines), Strings{"1 1 1 2100 1"});
    EXPECT_EQ(k.arEndPointTitle.GetSize(), 1) << "start and end go together";
    EXPECT_TRUE(doc.arSelKeisennTitle.IsEmpty());
    EXPECT_TRUE(doc.arSelKeisennContents.IsEmpty());
}

// The automatic grid: rows × columns of the first frame's inner rectangle, column by column.
struct GridCase {
    const char* why;
    CRect frame;
    int margin, nRows, nCols;
    int nAreas;
    CRect first, second, last;
};

TEST(AutomaticTextAreas, FillTheFirstFrameColumnByColumn) {
    // First case: the frame spans 500 × 200; minus margins of 10 it runs from 110 to 590 and from
    // -110 to -290, so five columns of 480 / 5 = 96 each. Second case: 1000 / 3 = 333 per column
    // and 700 / 7 = 100 per row, so the last area ends at 999 and one unit is left over.
    const GridCase cases[] = {
        {"title frame with margins 10, 1 × 5: five areas of 96 × 180", CRect(100, -100, 600, -300), 10, 1, 5, 5,
         CRect(110, -110, 206, -290), CRect(206, -110, 302, -290), CRect(494, -110, 590, -290)},
        {"content frame without margins, 7 × 3: the first column runs top to bottom, 1 unit stays at the right",
         CRect(0, 0, 1000, -700), 0, 7, 3, 21, CRect(0, 0, 333, -100), CRect(0, -100, 333, -200),
         CRect(666, -600, 999, -700)},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.why);
        for (int nKind : {0, 1}) {
            CTextRectPropPage page;
            CRectArray& frames = nKind ? page.arLabelRectContents : page.arLabelRectTitle;
            frames.Add(c.frame);
            frames.Add(CRect(0, 0, 10, -10));  // only the first frame counts
            // The same margin goes to every side of both kinds, so the expected rectangles do not
            // depend on the kind.
            for (int* m : {&page.nMarginTopTitle, &page.nMarginBottomTitle, &page.nMarginLeftTitle, &page.nMarginRightTitle,
                           &page.nMarginTopContents, &page.nMarginBottomContents, &page.nMarginLeftContents,
                           &page.nMarginRightContents})
                *m = c.margin;
            CRectArray& areas = nKind ? page.arTextRectContents : page.arTextRectTitle;
            CRectArray& other = nKind ? page.arTextRectTitle : page.arTextRectContents;
            areas.Add(CRect(1, -1, 2, -2));  // added by hand: replaced
            other.Add(CRect(3, -3, 4, -4));  // the other kind: kept
            if (nKind)
                page.AutoAddContents(c.nRows, c.nCols);
            else
                page.AutoAddTitle(c.nRows, c.nCols);
            ASSERT_EQ(areas.GetSize(), c.nAreas);
            EXPECT_EQ(areas[0], c.first);
            EXPECT_EQ(areas[1], c.second);
            EXPECT_EQ(areas[c.nAreas - 1], c.last);
            EXPECT_EQ(other.GetSize(), 1);
        }
    }
}

TEST_F(FormTest, TheAutomaticTextAreasDialogKeepsToTheKindsLimits) {
    Filled(doc.labelTemplate);
    Start();
    Sheet().ClickTab(1);
    CTextRectPropPage& a = Sheet().pageTextRect;
    struct Try {
        const char* rows;
        const char* cols;
    };
    std::vector<Try> tries;
    std::vector<std::string> shown;
    // Records the rows and columns the dialog shows as it opens, then tries each pair in turn
    // until an OK ends the dialog.
    uitest::DialogScript script([&](CDialog& d) {
        shown.push_back(d.GetDlgItemText(IDC_ROWS).ToUtf8() + "x" + d.GetDlgItemText(IDC_COLS).ToUtf8());
        for (const Try& t : tries) {
            d.SetItemText(IDC_ROWS, t.rows);
            d.SetItemText(IDC_COLS, t.cols);
            d.PressButton(IDOK);
            if (d.IsEnded()) return;
        }
    });
    // For a title area, 0 rows and 4 rows are refused, then 3 × 6 is refused on its columns, and 1
    // × 5 is accepted.
    tries = {{"0", "1"}, {"4", "1"}, {"3", "6"}, {"1", "5"}};
    a.PressButton(IDC_AUTO_ADD);
    EXPECT_EQ(Messages(), (Strings{"行数を変更してください。", "行数を変更してください。", "列数を変更してください。"}));
    EXPECT_EQ(Rows(a.listAreas).size(), 5u) << "a title frame of 500 × 200 in five columns";
    // The first area has X 110 and Y 111. Its height is 200 − 11 − 10 = 179 and its width is 480 /
    // 5 = 96.
    EXPECT_EQ(Rows(a.listAreas)[0], "1 110 111 179 96") << "inside the template's title margins (top 11)";

    // Vertical content: 1 to 4 rows, 5 to 10 columns.
    a.SetItemText(IDC_VERTICAL_CONTENTS, "1");
    a.SetItemText(IDC_KIND, CString::FromUtf8("コンテンツラベル（腹ラベル）"));
    // For the vertical content kind, 11 columns is refused and 2 × 5 makes 10 areas.
    tries = {{"1", "11"}, {"2", "5"}};
    a.PressButton(IDC_AUTO_ADD);
    EXPECT_EQ(Messages(), Strings{"列数を変更してください。"});
    EXPECT_EQ(shown, (Strings{"1x1", "1x5"}));
    EXPECT_EQ(Rows(a.listAreas).size(), 10u);

    // Without a frame of the kind the dialog does not open.
    a.arLabelRectContents.RemoveAll();
    a.PressButton(IDC_AUTO_ADD);
    EXPECT_EQ(Messages(), Strings{"コンテンツラベルを設定してください。"});
    EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace formtest
