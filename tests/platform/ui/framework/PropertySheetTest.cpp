// A property sheet embedded in a form view, as the template editor has it: tabs from the pages'
// captions, pages made on their first activation, the activation rule of the base page, a
// failing number that keeps its page, and the sheet made again at every initial update.

#include <functional>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "Fixture.h"
#include "platform/ui/dialogs/CPropertyPage.h"
#include "platform/ui/dialogs/CPropertySheet.h"
#include "platform/ui/dialogs/DDX.h"
#include "platform/ui/framework/CFormView.h"

namespace fixture {
namespace {

// IDD_FORM holds the frame control and the Apply button. The other three are the pages, whose
// captions become the tab texts.
constexpr UINT IDD_FORM = 410, IDD_SIZE = 400, IDD_AREA = 401, IDD_LINE = 402;
constexpr int IDC_SHEET_FRAME = 1101, IDC_APPLY = 1102, IDC_VALUE = 4001, IDC_OTHER = 4002;

// The set is a function-local static, so its address stays valid after SetUp installs it for every
// test of the fixture.
const ResourceSet& SheetResources() {
    static const ResourceSet set = {
        .strings = {},
        .menus = {},
        .accelerators = {},
        .toolbars = {},
        .dialogs = {{IDD_FORM, "", 229, 326,
                     {{DlgControlRes::ltext, IDC_SHEET_FRAME, "", 0, 0, 228, 300},
                      {DlgControlRes::pushbutton, IDC_APPLY, "更新", 174, 306, 50, 14}}},
                    {IDD_SIZE, "ラベルシート", 215, 318,
                     {{DlgControlRes::ltext, -1, "縦：", 10, 12, 20, 8},
                      {DlgControlRes::edit, IDC_VALUE, "", 30, 10, 60, 12},
                      {DlgControlRes::edit, IDC_OTHER, "", 100, 10, 60, 12}}},
                    {IDD_AREA, "文字列編集領域", 215, 318, {{DlgControlRes::edit, IDC_VALUE, "", 10, 10, 60, 12}}},
                    {IDD_LINE, "罫線", 215, 318, {{DlgControlRes::edit, IDC_VALUE, "", 10, 10, 60, 12}}}},
        .icons = {},
    };
    return set;
}

// Records what the framework calls on it: "<name> init", "show", "take", "active".
struct TestPage : CPropertyPage {
    // log refers to the sheet's single vector, so all three pages append to it in the order the
    // framework calls them.
    TestPage(UINT id, const char* pageName, std::vector<std::string>& sharedLog)
        : CPropertyPage(id), name(pageName), log(sharedLog) {}
    BOOL OnInitDialog() override {
        log.push_back(name + " init");
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        log.push_back(name + " active");
        return CPropertyPage::OnSetActive();
    }
    // On a show, DDX_Text writes value into IDC_VALUE; on a take, it reads the field back. Text
    // that is not an integer makes the take fail, as FailingNumberKeepsThePage shows.
    void DoDataExchange(CDataExchange* pDX) override {
        log.push_back(name + (pDX->m_bSaveAndValidate ? " take" : " show"));
        DDX_Text(pDX, IDC_VALUE, value);
    }
    std::string name;
    std::vector<std::string>& log;
    // value starts at 1, and OnInitDialog's show puts it into the field.
    int value = 1;
};

// The pages are added in the order size, area, line, so their indices are 0, 1 and 2, in the same
// order as the tabs.
struct TestSheet : CPropertySheet {
    TestSheet() : CPropertySheet("ラベルシートテンプレート") {
        AddPage(&size);
        AddPage(&area);
        AddPage(&line);
    }
    std::vector<std::string> log;
    // log is declared before the pages, so it is constructed before they bind their references to
    // it.
    TestPage size{IDD_SIZE, "size", log}, area{IDD_AREA, "area", log}, line{IDD_LINE, "line", log};
};

// The sheet is destroyed and made again at every initial update, laid over the frame control.
struct SheetForm : CFormView {
    explicit SheetForm(wxWindow* parent) : CFormView(IDD_FORM, parent) {}
    // The base runs first. A sheet window left from an earlier update is destroyed, so Create
    // always makes a fresh sheet, and each page window with it.
    void OnInitialUpdate() override {
        CFormView::OnInitialUpdate();
        if (sheet.GetSafeHwnd()) sheet.DestroyWindow();
        ASSERT_TRUE(sheet.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT));
        // The sheet takes the frame control's rectangle, and TabsCarryThePagesCaptions checks that
        // the tab control has exactly that rectangle.
        sheet.GetSafeHwnd()->SetSize(GetDlgItem(IDC_SHEET_FRAME)->GetRect());
    }
    TestSheet sheet;
};

class PropertySheetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The resources are installed before the form is made, because CFormView builds its
        // controls from the IDD_FORM template.
        resources::Install(&SheetResources());
        frame = new wxFrame(nullptr, wxID_ANY, "sheet", wxPoint(0, 0), wxSize(640, 760));
        form = new SheetForm(frame);
        frame->Show();
        // The fixture itself makes the first sheet here, so every test starts with page 0 active
        // and only the size page made.
        form->OnInitialUpdate();
        uitest::RunPendingEvents();
    }
    void TearDown() override {
        frame->Destroy();
        UiTest::TearDown();
    }
    TestSheet& Sheet() { return form->sheet; }
    // std::exchange returns what was logged and leaves the log empty, so each check sees only what
    // happened since the last call.
    std::vector<std::string> TakeLog() { return std::exchange(Sheet().log, {}); }
    // The notebook's own selection is read apart from GetActiveIndex, so the tests see whether the
    // widget and the sheet agree.
    int ShownTab() { return dynamic_cast<wxNotebook*>(Sheet().GetTabControl())->GetSelection(); }

    wxFrame* frame = nullptr;
    SheetForm* form = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(PropertySheetTest, TabsCarryThePagesCaptions) {
    auto* tabs = dynamic_cast<wxNotebook*>(Sheet().GetTabControl());
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->GetPageCount(), 3u);
    EXPECT_EQ(tabs->GetPageText(0).utf8_string(), "ラベルシート");
    EXPECT_EQ(tabs->GetPageText(1).utf8_string(), "文字列編集領域");
    EXPECT_EQ(tabs->GetPageText(2).utf8_string(), "罫線");
    EXPECT_EQ(tabs->GetRect(), form->GetDlgItem(IDC_SHEET_FRAME)->GetRect());
}

TEST_F(PropertySheetTest, PagesAreMadeOnTheirFirstActivation) {
    EXPECT_TRUE(Sheet().size.GetSafeHwnd());
    EXPECT_FALSE(Sheet().area.GetSafeHwnd());
    EXPECT_FALSE(Sheet().line.GetSafeHwnd());
    EXPECT_EQ(Sheet().GetActiveIndex(), 0);
    // The jump from page 0 to page 2 passes over index 1, so only the line page gets a window.
    ASSERT_TRUE(Sheet().SetActivePage(2));
    EXPECT_TRUE(Sheet().line.GetSafeHwnd());
    EXPECT_FALSE(Sheet().area.GetSafeHwnd()) << "a page passed over is not made";
    EXPECT_EQ(Sheet().GetActiveIndex(), 2);
    EXPECT_EQ(Sheet().GetActivePage(), &Sheet().line);
    EXPECT_EQ(ShownTab(), 2);
    // The page's size is compared with its tab's client size only after the pending events have
    // run.
    uitest::RunPendingEvents();
    EXPECT_EQ(Sheet().line.GetSafeHwnd()->GetSize(), Sheet().line.GetSafeHwnd()->GetParent()->GetClientSize())
        << "the page fills its tab";
}

TEST_F(PropertySheetTest, ActivationShowsTheMembersExceptTheFirstTime) {
    struct Step {
        const char* reason;
        std::function<void(TestSheet&)> act;
        Log expected;
    } steps[] = {
        {"made at the initial update: OnInitDialog shows, the first activation adds nothing", [](TestSheet&) {},
         {"size init", "size show", "size active"}},
        {"a tab click takes the page it leaves", [](TestSheet& s) { s.ClickTab(1); },
         {"size take", "area init", "area show", "area active"}},
        {"coming back shows the members again", [](TestSheet& s) { s.ClickTab(0); },
         {"area take", "size active", "size show"}},
        {"activating the active page runs its activation again", [](TestSheet& s) { s.SetActivePage(0); },
         {"size take", "size active", "size show"}},
    };
    // Everything logged so far is dropped. The second initial update then remakes the sheet, so
    // the first step sees a complete first activation.
    TakeLog();
    form->OnInitialUpdate();  // the log started before the fixture's own initial update
    // TakeLog empties the log, so each step's expectation covers that step alone. The steps share
    // one sheet, so their order matters.
    for (const Step& s : steps) {
        s.act(Sheet());
        EXPECT_EQ(TakeLog(), s.expected) << s.reason;
    }
}

TEST_F(PropertySheetTest, FailingNumberKeepsThePage) {
    struct ChangeCase {
        const char* reason;
        std::function<void(TestSheet&)> change;
    } cases[] = {
        {"a click on another tab", [](TestSheet& s) { s.ClickTab(1); }},
        {"the program activating another page", [](TestSheet& s) { EXPECT_FALSE(s.SetActivePage(1)); }},
    };
    for (const ChangeCase& c : cases) {
        // "x" is not an integer, so the take that runs on leaving the size page fails.
        Sheet().size.SetItemText(IDC_VALUE, CString("x"));
        // The messages are cleared on each pass, so exactly one message per refused switch can be
        // checked.
        driver.messages.clear();
        c.change(Sheet());
        EXPECT_EQ(Sheet().GetActiveIndex(), 0) << c.reason;
        EXPECT_EQ(ShownTab(), 0) << c.reason;
        // The refused switch stops before the area page is activated, so that page is never made.
        EXPECT_FALSE(Sheet().area.GetSafeHwnd()) << c.reason;
        ASSERT_EQ(driver.messages.size(), 1u) << c.reason;
        EXPECT_EQ(driver.messages[0].text, "整数を入力してください。") << c.reason;
    }
    // With a valid number the same click goes through, and the take stores 25 in size.value.
    Sheet().size.SetItemText(IDC_VALUE, CString("25"));
    Sheet().ClickTab(1);
    EXPECT_EQ(Sheet().GetActiveIndex(), 1);
    EXPECT_EQ(ShownTab(), 1);
    EXPECT_EQ(Sheet().size.value, 25);
}

TEST_F(PropertySheetTest, InitialUpdateMakesTheSheetAgain) {
    Sheet().SetActivePage(1);
    // Leaving the area page for page 2 runs its take, which stores 8 in area.value before the
    // remake.
    Sheet().area.SetItemText(IDC_VALUE, CString("8"));
    Sheet().SetActivePage(2);
    TakeLog();
    // Destroying and remaking the sheet keeps the active index, 2. Only that page is made again,
    // with a full init, show and active.
    form->OnInitialUpdate();
    EXPECT_EQ(Sheet().GetActiveIndex(), 2) << "the page that was active is active again";
    EXPECT_EQ(TakeLog(), (Log{"line init", "line show", "line active"})) << "a first activation again";
    EXPECT_FALSE(Sheet().area.GetSafeHwnd());
    EXPECT_FALSE(Sheet().size.GetSafeHwnd());
    Sheet().SetActivePage(1);
    // The kept member 8 is shown into the new window by the area page's OnInitDialog.
    EXPECT_EQ(Sheet().area.value, 8) << "the page keeps its members across its windows";
    EXPECT_EQ(Sheet().area.GetDlgItemText(IDC_VALUE).ToUtf8(), "8");
}

TEST_F(PropertySheetTest, TheSheetStandsFirstAndPassesTheFocusToItsPagesFirstField) {
    wxWindow* tabs = Sheet().GetTabControl();
    const wxWindowList& children = form->GetChildren();
    ASSERT_FALSE(children.IsEmpty());
    // The sheet is created after the form's controls, yet its tab control is the form's first
    // child.
    EXPECT_EQ(children.GetFirst()->GetData(), tabs) << "made after the form's controls, the sheet stands before them";
    struct {
        int nPage;
        CPropertyPage* page;
        const char* why;
    } cases[] = {
        {0, &Sheet().size, "past the page's static text, its first field"},
        {2, &Sheet().line, "the field of the page made active later"},
    };
    for (const auto& c : cases) {
        // The focus starts on the Apply button, so the move caused by focusing the tabs can be
        // seen.
        form->GetDlgItem(IDC_APPLY)->SetFocus();
        ASSERT_TRUE(Sheet().SetActivePage(c.nPage)) << c.why;
        EXPECT_EQ(Sheet().FirstTabStop(), c.page->GetDlgItem(IDC_VALUE)) << c.why;
        // Focusing the tab control hands the focus on to the active page's first tab stop. On the
        // size page that skips the static text and lands on IDC_VALUE.
        tabs->SetFocus();
        EXPECT_EQ(wxWindow::FindFocus(), c.page->GetDlgItem(IDC_VALUE)) << c.why;
    }
}

}  // namespace
}  // namespace fixture
