// The content dialog: its new and stored values, the longest length as the mode changes, the
// refusal of a content that does not fit, and the memo's menu.

#include <deque>

#include <wx/log.h>
#include <wx/menu.h>

#include "DialogsFixture.h"
#include "corvane/app/CContentsDlg.h"
#include "platform/ui/controls/CMemoCtrl.h"
#include "platform/ui/controls/Statics.h"
#include "resources/corvane/CorvaneIds.h"

namespace dialogs {
namespace {

using namespace corvane;

// A new content opens on the default choices and today's date, and with no length of its own the
// spin's upper bound equals the 120 remaining minutes.
TEST_F(DialogsTest, ANewContentShowsStandardUnspecifiedStatesAndToday) {
    CContentsDlg dlg;
    dlg.nTapeRemain = 120;
    uitest::DialogScript script([&](CDialog& d) {
        EXPECT_EQ(Shown(d, IDC_REC_MODE), "標準");
        EXPECT_EQ(Shown(d, IDC_WATCH), "指定なし");
        EXPECT_EQ(Shown(d, IDC_CAPTURE), "指定なし");
        EXPECT_EQ(Shown(d, IDC_RATING), "最高");
        EXPECT_EQ(Shown(d, IDC_REC_MODE2), "VHS");
        EXPECT_EQ(Shown(d, IDC_SOURCE), "TV");
        EXPECT_EQ(Shown(d, IDC_AUDIO), "ステレオ");
        EXPECT_EQ(Shown(d, IDC_MINUTES), "0");
        EXPECT_EQ(Picker(d, IDC_DATE).GetValue().utf8_string(), Today());
        EXPECT_EQ(Range(d, IDC_MINUTES_SPIN), std::make_pair(0, 120));
    });
    dlg.DoModal();
}

TEST_F(DialogsTest, TheLongestLengthFollowsTheModeAndLowersTheMinutes) {
    CContentsDlg dlg;
    // The spin range starts at (0, 60) because the 40 standard minutes left and the content's own
    // 20 are both free room; in 3倍 and 5倍 that room becomes 60×3 = 180 and 60×5 = 300 minutes.
    dlg.nTapeRemain = 120;  // a 3x tape with 120 minutes left: 40 standard minutes
    dlg.nTapeMode = 1;
    dlg.nTime = 20;
    dlg.strRecMode = J("標準");
    std::vector<int> maxima;
    std::string lowered;
    uitest::DialogScript script([&](CDialog& d) {
        EXPECT_EQ(Range(d, IDC_MINUTES_SPIN), std::make_pair(0, 60));
        for (const char* mode : {"3倍", "5倍"}) {
            d.SetItemText(IDC_REC_MODE, J(mode));
            maxima.push_back(Range(d, IDC_MINUTES_SPIN).second);
        }
        // 250 fits the 5倍 bound of 300, so switching back to 3倍 must pull the typed minutes down
        // to the new maximum of 180.
        d.SetItemText(IDC_MINUTES, J("250"));
        d.SetItemText(IDC_REC_MODE, J("3倍"));
        lowered = Shown(d, IDC_MINUTES);
        d.PressButton(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(maxima, (std::vector<int>{180, 300}));
    EXPECT_EQ(lowered, "180");
    EXPECT_EQ(dlg.nTime, 180);
    EXPECT_EQ(dlg.strRecMode, J("3倍")) << "the chosen mode is what the content keeps";
    EXPECT_EQ(dlg.nTapeRemain, 40) << "standard minutes after initialisation";
}

// One OK attempt: the room is remain plus own in standard minutes, scaled by the chosen mode.
// `why` labels each failure message.
struct FitCase {
    const char* why;
    int remain;         // the tape's remaining minutes, standard tape
    int own;            // the content's length when the dialog opened, standard
    const char* mode;   // chosen before OK
    const char* typed;  // minutes typed last
    bool accepted;
};

// Combines the dialog fixture with gtest's parameter interface so each FitCase runs in its own
// fixture.
class FitTest : public DialogsTest, public ::testing::WithParamInterface<FitCase> {};

// A refused OK leaves the dialog open with a message, while an accepted OK ends it and shows
// nothing.
TEST_P(FitTest, OkRefusesAContentLongerThanTheRoomLeft) {
    const FitCase c = GetParam();
    CContentsDlg dlg;
    dlg.nTapeRemain = c.remain;
    dlg.nTime = c.own;
    bool stayed = false;
    uitest::DialogScript script([&](CDialog& d) {
        d.SetItemText(IDC_REC_MODE, J(c.mode));
        d.SetItemText(IDC_MINUTES, J(c.typed));
        d.PressButton(IDOK);
        // A refused OK leaves the dialog running, so Cancel is pressed to let DoModal return.
        stayed = !d.IsEnded();
        if (stayed) d.PressButton(IDCANCEL);
    });
    const int result = dlg.DoModal();
    if (c.accepted) {
        EXPECT_EQ(result, IDOK) << c.why;
        EXPECT_TRUE(Messages().empty()) << c.why;
        return;
    }
    EXPECT_TRUE(stayed) << c.why;
    ASSERT_EQ(Messages(), std::vector<std::string>{"ビデオテープの残り時間より長い時間は指定できません。"}) << c.why;
    // Only the first recorded message is checked, and the ASSERT above guarantees there is exactly
    // one.
    EXPECT_EQ(driver.messages[0].flags, static_cast<UINT>(MB_OK)) << "a plain message box";
}

// Worked bounds: own 60 in 3倍 allows 180 but not 181; remain 40 in 5倍 allows 200. With −4 left,
// only 0 minutes passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitTest,
    ::testing::Values(FitCase{"a full tape takes nothing", 0, 0, "標準", "1", false},
                      FitCase{"a full tape takes 0 minutes", 0, 0, "標準", "0", true},
                      FitCase{"the own length is free room", 0, 60, "3倍", "180", true},
                      FitCase{"one minute more than the room", 0, 60, "3倍", "181", false},
                      FitCase{"the whole rest of the tape", 40, 0, "5倍", "200", true},
                      // Used to offer -4 minutes and accept them.
                      FitCase{"an overrun tape takes 0 minutes", -4, 0, "標準", "0", true},
                      FitCase{"an overrun tape takes nothing more", -4, 0, "標準", "1", false}),
    [](const auto& info) { return std::to_string(info.index); });

// The same edits run once per button: OK copies every control back into the members, while Cancel
// must leave the values set before DoModal untouched.
TEST_F(DialogsTest, OkWritesTheContentAndCancelLeavesIt) {
    for (const int button : {IDOK, IDCANCEL}) {
        CContentsDlg dlg;
        dlg.nTapeRemain = 100;
        dlg.strName = J("旧");
        uitest::DialogScript script([&](CDialog& d) {
            d.SetItemText(IDC_TITLE, J("ニュース"));
            d.SetItemText(IDC_MINUTES, J("45"));
            d.SetItemText(IDC_WATCH, J("済"));
            d.SetItemText(IDC_SOURCE, J("BS"));
            auto* memo = d.GetDlgItem<CMemoCtrl>(IDC_MEMO);
            memo->SetInsertionPointEnd();
            // The text is inserted at the end rather than replacing the memo, so the control gets
            // a multi-line value typed after opening.
            memo->WriteText(wxString::FromUTF8("一行目\n二行目"));
            uitest::PickDate(Picker(d, IDC_DATE), 2021, 12, 24);
            d.PressButton(button);
        });
        ASSERT_EQ(dlg.DoModal(), button);
        if (button == IDOK) {
            EXPECT_EQ(dlg.strName, J("ニュース"));
            EXPECT_EQ(dlg.nTime, 45);
            EXPECT_EQ(dlg.strWatch, J("済"));
            EXPECT_EQ(dlg.strSource, J("BS"));
            EXPECT_EQ(dlg.strMemo, J("一行目\r\n二行目")) << "memos keep CR LF";
            EXPECT_EQ(Day(dlg.timeDate), "2021/12/24");
        } else {
            EXPECT_EQ(dlg.strName, J("旧"));
            // The memo was never set before DoModal, so after Cancel it must still be an empty
            // CString.
            EXPECT_EQ(dlg.strMemo, CString());
        }
    }
}

// A right click at the centre of a control, as the dialog hears of it.
void RightClick(CDialog& d, int id) {
    // A driven dialog is never on the screen, and wx says so at every conversion.
    wxLogNull quiet;
    // The centre of the control's rect is taken in dialog client coordinates and turned into a
    // screen point, which is what a context-menu event carries.
    wxWindow* w = d.GetDlgItem(id);
    const CRect r = GetItemRect(d, *w);
    wxContextMenuEvent e(wxEVT_CONTEXT_MENU, w->GetId(), d.ClientToScreen(wxPoint(r.CenterPoint().x, r.CenterPoint().y)));
    // The event names the clicked control as its source, so a handler reached from the dialog can
    // tell which control was clicked.
    e.SetEventObject(w);
    w->ProcessWindowEvent(e);
}

// Three memo right clicks pick Select All, Delete and Undo in turn. The memo must stay whole after
// selecting, become empty after deleting, and come back after undoing.
TEST_F(DialogsTest, TheMemoMenuOpensOnlyInsideTheMemoAndEditsIt) {
    CContentsDlg dlg;
    dlg.strMemo = J("録画\r\n再放送");
    std::vector<std::vector<std::string>> menus;
    std::deque<int> picks = {ID_MEMO_SELECT_ALL, ID_MEMO_DELETE, ID_MEMO_UNDO};
    // Stands in for the popup: it records each menu's lines and returns the next queued command id
    // as the user's choice.
    uitest::PopupScript popup([&](wxMenu& menu, wxWindow& owner, const wxPoint&) {
        EXPECT_EQ(&owner, static_cast<wxWindow*>(&dlg)) << "owned by the dialog";
        menus.push_back(uitest::MenuLines(&menu));
        const int id = picks.front();
        picks.pop_front();
        return id;
    });
    std::vector<std::string> memoTexts;
    uitest::DialogScript script([&](CDialog& d) {
        auto* memo = d.GetDlgItem<CMemoCtrl>(IDC_MEMO);
        // Right clicks on the title and the rating come first, so any menu opening outside the
        // memo would already be in `menus`.
        RightClick(d, IDC_TITLE);
        RightClick(d, IDC_RATING);
        EXPECT_TRUE(menus.empty()) << "outside the memo nothing opens";
        for (int i = 0; i < 3; ++i) {
            RightClick(d, IDC_MEMO);
            memoTexts.push_back(memo->GetValue().utf8_string());
        }
        d.PressButton(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(menus.size(), 3u);
    // Only the first menu's layout is checked, each line being the command id followed by its
    // label.
    EXPECT_EQ(menus[0], (std::vector<std::string>{"216 元に戻す(&U)", "221 切り取り(&T)", "211 コピー(&C)",
                                                  "213 貼り付け(&P)", "214 削除(&D)", "215 すべて選択(&S)"}));
    EXPECT_EQ(memoTexts, (std::vector<std::string>{"録画\r\n再放送", "", "録画\r\n再放送"}));
    // Undo restored the text before OK, so the stored memo equals the initial value.
    EXPECT_EQ(dlg.strMemo, J("録画\r\n再放送"));
}

}  // namespace
}  // namespace dialogs
