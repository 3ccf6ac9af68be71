// The memo: CR LF text both ways (directly and through data exchange), and its edit menu: which
// items it enables, and what the chosen item does.

#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "StaticsFixture.h"
#include "platform/ui/controls/CMemoCtrl.h"
#include "platform/ui/dialogs/CDialog.h"
#include "platform/ui/dialogs/DDX.h"

namespace statics {
namespace {

// Each test gets a new top-level frame holding a memo with id 1002, the same id the dialog
// template gives its memo, and a clipboard that holds no text.
class MemoTest : public StaticsTest {
protected:
    void SetUp() override {
        StaticsTest::SetUp();
        // The memo is a child of the frame, so destroying the frame in TearDown also takes the
        // memo with it.
        top = new wxFrame(nullptr, wxID_ANY, "memo");
        memo = new CMemoCtrl(top, 1002, wxPoint(0, 0), wxSize(200, 100));
        // Owned by this process, the clipboard answers at once; it holds no text until a test
        // puts some there.
        SetClipboardText(nullptr);
    }
    void TearDown() override {
        // The frame is destroyed before the base TearDown, which runs pending events first, so
        // whatever the destroy leaves queued runs while this test's resources are still installed.
        top->Destroy();
        StaticsTest::TearDown();
    }
    // Opens the memo's menu; returns each item as "label" or "label (off)", and chooses choice.
    std::vector<std::string> OpenMenu(int choice = wxID_NONE) {
        std::vector<std::string> items;
        // Labels are read inside the script callback, while the popup's menu exists. Separators
        // are skipped, so the six edit items sit at indices 0 to 5 (undo, cut, copy, paste,
        // delete, select all), which the tests index directly.
        uitest::PopupScript script([&](wxMenu& menu, wxWindow&, const wxPoint&) {
            for (wxMenuItem* item : menu.GetMenuItems())
                if (!item->IsSeparator())
                    items.push_back(item->GetItemLabel().utf8_string() + (item->IsEnabled() ? "" : " (off)"));
            // The callback's return value is the item the popup picks. The default wxID_NONE picks
            // nothing, so the memo is left unchanged.
            return choice;
        });
        // The menu is opened by sending a context-menu event straight to the memo's handler at
        // wxDefaultPosition, with no real right-click.
        wxContextMenuEvent e(wxEVT_CONTEXT_MENU, memo->GetId(), wxDefaultPosition);
        e.SetEventObject(memo);
        memo->GetEventHandler()->ProcessEvent(e);
        return items;
    }
    static void SetClipboardText(const char* text) {
        // ASSERT_TRUE inside a void helper returns only from this helper when it fails, so the
        // calling test keeps running after the failure is recorded.
        ASSERT_TRUE(wxTheClipboard->Open());
        // A null text still puts data on the clipboard, but in a custom format rather than text.
        // This lets the paste item be tested against a clipboard that is not empty but has no
        // text.
        if (text)
            wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
        else
            wxTheClipboard->SetData(new wxCustomDataObject(wxDataFormat("application/x-ostrela-test")));
        // The clipboard owns the data object from SetData onward, so it is never deleted here.
        wxTheClipboard->Close();
    }
    // The qualified call skips CMemoCtrl's own GetValue and returns the text as the control holds
    // it: setting "a\r\nb" shows "a\nb" here, while memo->GetValue() gives "a\r\nb".
    std::string Shown() const { return memo->wxTextCtrl::GetValue().utf8_string(); }

    wxFrame* top = nullptr;
    CMemoCtrl* memo = nullptr;
};

// set is the text passed to SetValue, shown is the control's raw text, and read is what the memo's
// own GetValue returns.
struct LineCase {
    const char* set;
    const char* shown;  // the lines as the control holds them
    const char* read;
    const char* why;
};

class MemoLineTest : public MemoTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(MemoLineTest, TextIsSetAndReadWithCrLf) {
    const LineCase c = GetParam();
    memo->SetValue(wxString::FromUTF8(c.set));
    EXPECT_EQ(Shown(), c.shown) << c.why;
    EXPECT_EQ(memo->GetValue().utf8_string(), c.read) << c.why;
    // The expected line count is the number of LFs in shown plus one. For example, "a\n\nb\n" has
    // three LFs and so four lines, the last one empty, and "" has one line.
    EXPECT_EQ(memo->GetNumberOfLines(), std::count(c.shown, c.shown + std::strlen(c.shown), '\n') + 1) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemoLineTest,
    ::testing::Values(LineCase{"一行目\r\n二行目", "一行目\n二行目", "一行目\r\n二行目", "a stored memo"},
                      LineCase{"a\r\n\r\nb\r\n", "a\n\nb\n", "a\r\n\r\nb\r\n", "empty lines and a final break"},
                      LineCase{"a\nb", "a\nb", "a\r\nb", "a bare LF reads back as CR LF"},
                      LineCase{"a\rb", "a\nb", "a\r\nb", "a CR on its own breaks the line"},
                      LineCase{"", "", "", "empty"}),
    [](const auto& info) { return std::to_string(info.index); });

// DDX_Text ties strMemo to control 1002, which the template makes a memo, so the text is exchanged
// in both directions through DoModal.
struct MemoDlg : CDialog {
    MemoDlg() : CDialog(IDD_SWATCHES) {}
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1002, strMemo); }
    CString strMemo;
};

TEST_F(MemoTest, DataExchangeMovesCrLfText) {
    MemoDlg dlg;
    dlg.strMemo = CString::FromUtf8("録画\r\n再放送");
    std::string shown;
    // The script runs while the dialog is modal. It records the text loaded from strMemo, appends
    // a line written with a bare LF, then presses OK so the exchange reads the text back.
    uitest::DialogScript script([&](CDialog& d) {
        auto* m = d.GetDlgItem<CMemoCtrl>(1002);
        ASSERT_NE(m, nullptr) << "the template kind makes a memo";
        shown = m->wxTextCtrl::GetValue().utf8_string();
        m->SetInsertionPointEnd();
        m->WriteText(wxString::FromUTF8("\n済"));
        d.PressButton(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, "録画\n再放送");
    // The bare LF written into the control comes back as CR LF, like the loaded break before it.
    EXPECT_EQ(dlg.strMemo.ToUtf8(), "録画\r\n再放送\r\n済");
}

TEST_F(MemoTest, MenuHasTheStandardEditItems) {
    memo->SetValue("abc");
    memo->SetSelection(0, 1);
    SetClipboardText("x");
    // Only undo is off, because SetValue leaves no edit to undo. The selection of "a" enables cut,
    // copy and delete, and the text on the clipboard enables paste.
    EXPECT_EQ(OpenMenu(), (std::vector<std::string>{"元に戻す(&U) (off)", "切り取り(&T)", "コピー(&C)",
                                                   "貼り付け(&P)", "削除(&D)", "すべて選択(&A)"}));
}

TEST_F(MemoTest, UndoIsOfferedOnlyAfterAnEdit) {
    memo->SetValue("abc");
    EXPECT_EQ(OpenMenu()[0], "元に戻す(&U) (off)") << "setting the text leaves nothing to undo";
    memo->SetInsertionPointEnd();
    memo->WriteText("d");
    memo->WriteText("e");
    // Choosing undo reverts both WriteText calls at once, which shows they were merged into one
    // undo step.
    EXPECT_EQ(OpenMenu(wxID_UNDO)[0], "元に戻す(&U)");
    EXPECT_EQ(Shown(), "abc") << "two typed characters are one step";
    // After an undo the same item stays enabled, and choosing it again brings back "abcde".
    EXPECT_EQ(OpenMenu(wxID_UNDO)[0], "元に戻す(&U)") << "the undone edit can come back";
    EXPECT_EQ(Shown(), "abcde");
    // Setting the text clears the undo history again.
    memo->SetValue("new");
    EXPECT_EQ(OpenMenu()[0], "元に戻す(&U) (off)");
}

TEST_F(MemoTest, PasteIsOfferedOnlyWithTextOnTheClipboard) {
    memo->SetValue("abc");
    SetClipboardText(nullptr);
    EXPECT_EQ(OpenMenu()[3], "貼り付け(&P) (off)");
    SetClipboardText("貼る");
    EXPECT_EQ(OpenMenu()[3], "貼り付け(&P)");
    memo->SetEditable(false);
    // A read-only memo switches paste off even though the clipboard holds text.
    EXPECT_EQ(OpenMenu()[3], "貼り付け(&P) (off)") << "a read-only memo takes nothing";
}

TEST_F(MemoTest, ChosenItemsEditTheText) {
    memo->SetValue("a\r\nb");
    EXPECT_EQ(OpenMenu()[5], "すべて選択(&A)");
    OpenMenu(wxID_SELECTALL);
    // The labels are gathered before the chosen item acts, so delete shows as enabled while it
    // removes the whole selected text.
    EXPECT_EQ(OpenMenu(wxID_CLEAR)[4], "削除(&D)");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(OpenMenu()[5], "すべて選択(&A) (off)") << "nothing to select in an empty memo";
    OpenMenu(wxID_UNDO);
    // The undo restores the text with its CR LF break intact.
    EXPECT_EQ(memo->GetValue().utf8_string(), "a\r\nb") << "the delete is undone";
    EXPECT_EQ(OpenMenu()[4], "削除(&D) (off)") << "no selection, nothing to delete";
}

}  // namespace
}  // namespace statics
