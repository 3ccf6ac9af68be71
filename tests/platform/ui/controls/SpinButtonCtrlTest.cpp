// The up-down with its buddy edit: the parent hears of a step before it lands, may refuse it,
// and the buddy then shows the new number, plain at 1000 and above and signed below 0.

#include <ostream>

#include <wx/textctrl.h>

#include "ControlsFixture.h"

namespace controls {
namespace {

// lower and upper go to SetRange32 unsorted, so lower may exceed upper. seenPos is the number
// parsed from the text in before.
struct StepCase {
    const char* reason;
    int lower, upper;
    const char* before;  // the buddy's text when the arrow is clicked
    bool up;
    bool veto;
    int seenPos, seenDelta;  // what the handler is told
    const char* after;
    int changes;  // EN_CHANGE of the buddy caused by the step
};
std::ostream& operator<<(std::ostream& os, const StepCase& c) { return os << c.reason; }


class StepTest : public ControlsTest, public ::testing::WithParamInterface<StepCase> {};

// The range is set before the text, and both logs are cleared after SetValue, so the EN_CHANGE
// from SetValue itself is not counted. bVeto is set before the click so the handler can refuse
// this step.
TEST_P(StepTest, HandlerSeesTheOldValueThenTheStepLandsInTheBuddy) {
    const StepCase c = GetParam();
    ControlsDlg dlg;
    Run(dlg, [&](ControlsDlg& d) {
        CSpinButtonCtrl& spin = d.Spin(IDC_ROWS_SPIN);
        spin.SetRange32(c.lower, c.upper);
        // The start comes from typed text rather than SetPos32, so a number outside the range,
        // such as 5000 in 0 to 3000, can be set up.
        d.GetDlgItem<wxTextCtrl>(IDC_ROWS)->SetValue(wxString::FromUTF8(c.before));
        d.deltas.clear();
        d.textChanges.clear();
        d.bVeto = c.veto;
        uitest::ClickUpDown(spin, c.up);

        ASSERT_EQ(d.deltas.size(), 1u) << c.reason;
        EXPECT_EQ(d.deltas[0].id, IDC_ROWS_SPIN) << c.reason;
        EXPECT_EQ(d.deltas[0].iPos, c.seenPos) << c.reason;
        EXPECT_EQ(d.deltas[0].iDelta, c.seenDelta) << c.reason;
        // buddyText is taken inside the handler, so a match with before proves the handler ran
        // first.
        EXPECT_EQ(d.deltas[0].buddyText, c.before) << c.reason << ": the handler runs before the buddy changes";
        EXPECT_EQ(d.Text(IDC_ROWS), c.after) << c.reason;
        EXPECT_EQ(static_cast<int>(d.textChanges.size()), c.changes) << c.reason;
        // The control id is checked only when a change is expected. Refusals and steps at an end
        // expect none.
        if (c.changes) {
            EXPECT_EQ(d.textChanges[0], IDC_ROWS) << c.reason;
        }
    });
}

// Worked cases: in the range 10 to 1, up from 5 tells the handler delta -1 and shows 4. In 1 to 0,
// down from 0 gives delta +1 and shows 1. A typed 5000 in 0 to 3000 goes up to 3000. In 0 to 0 the
// handler is still asked, but the text stays and no EN_CHANGE follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepTest,
    ::testing::Values(
        StepCase{"up adds one", 1, 10, "3", true, false, 3, 1, "4", 1},
        StepCase{"down takes one", 1, 10, "3", false, false, 3, -1, "2", 1},
        StepCase{"the handler refuses: the buddy keeps its text", 1, 10, "3", true, true, 3, 1, "3", 0},
        StepCase{"at the upper end the handler is still asked and the number stays", 1, 3, "3", true, false, 3, 1, "3",
                 0},
        StepCase{"at the lower end likewise", 5, 10, "5", false, false, 5, -1, "5", 0},
        StepCase{"999 becomes 1000 without a separator", 300, 2970, "999", true, false, 999, 1, "1000", 1},
        StepCase{"2970 steps down to 2969", 300, 2970, "2970", false, false, 2970, -1, "2969", 1},
        StepCase{"below zero in a negative range", -100, 100, "0", false, false, 0, -1, "-1", 1},
        StepCase{"the lower end of a negative range holds", -1000, 1000, "-1000", false, false, -1000, -1, "-1000", 0},
        StepCase{"up from the lower end of a negative range", -1000, 1000, "-1000", true, false, -1000, 1, "-999", 1},
        StepCase{"a range that runs downwards: up moves towards its upper end", 10, 1, "5", true, false, 5, -1, "4",
                 1},
        StepCase{"a range that runs downwards: down moves towards its lower end", 1, 0, "0", false, false, 0, 1, "1",
                 1},
        StepCase{"a typed number beyond the range steps back into it", 0, 3000, "5000", true, false, 5000, 1, "3000",
                 1},
        StepCase{"the range 0 to 0 allows nothing else", 0, 0, "0", true, false, 0, 1, "0", 0}),
    [](const auto& info) { return std::to_string(info.index); });

// The count up-down must find its edit even though a static text is nearer before it in the
// dialog.
TEST_F(ControlsTest, TheBuddyIsTheEditBeforeTheUpDownAndItSitsAtItsRightEdge) {
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        CSpinButtonCtrl& spin = d.Spin(IDC_ROWS_SPIN);
        wxWindow* edit = d.GetDlgItem(IDC_ROWS);
        EXPECT_EQ(spin.GetBuddy(), edit);
        EXPECT_EQ(d.Spin(IDC_COUNT_SPIN).GetBuddy(), d.GetDlgItem(IDC_COUNT)) << "not the static text before it";
        // Both corners are converted on their own and the size is taken from their difference, so
        // the template rectangle has the same rounding as the real layout.
        const wxPoint from = DialogUnitsToPixels(wxPoint(10, 10)), to = DialogUnitsToPixels(wxPoint(60, 22));
        const wxRect templ(from, wxSize(to.x - from.x, to.y - from.y));
        EXPECT_EQ(spin.GetRect().GetRight(), templ.GetRight()) << "inside the buddy's right edge";
        // The edit shrinks to end one pixel left of the up-down, which sits inside the template's
        // right edge.
        EXPECT_EQ(edit->GetRect().GetRight() + 1, spin.GetRect().GetLeft());
        EXPECT_EQ(spin.GetRect().y, templ.y);
    });
}

// The range -50 to 5000 clamps 9999 to 5000 and -51 to -50. Each SetPos32 rewrites the buddy and
// sends one EN_CHANGE.
TEST_F(ControlsTest, SetPosWritesTheBuddyAndGetPosReadsWhatIsTyped) {
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        CSpinButtonCtrl& spin = d.Spin(IDC_ROWS_SPIN);
        auto* edit = d.GetDlgItem<wxTextCtrl>(IDC_ROWS);
        spin.SetRange32(-50, 5000);
        d.textChanges.clear();
        spin.SetPos32(1234);
        EXPECT_EQ(d.Text(IDC_ROWS), "1234");
        EXPECT_EQ(d.textChanges.size(), 1u) << "setting the position is a change of the buddy";
        spin.SetPos32(9999);
        EXPECT_EQ(d.Text(IDC_ROWS), "5000") << "held inside the range";
        spin.SetPos32(-51);
        EXPECT_EQ(d.Text(IDC_ROWS), "-50");

        edit->SetValue(" 77 ");
        // error starts TRUE, so a FALSE afterwards proves GetPos32 wrote it.
        BOOL error = TRUE;
        EXPECT_EQ(spin.GetPos32(&error), 77);
        EXPECT_FALSE(error);
        edit->SetValue("abc");
        // The fallback is -50 from the clamped SetPos32(-51). Reading 77 earlier did not replace
        // it, and a click from unreadable text also starts at -50, giving -49.
        EXPECT_EQ(spin.GetPos32(&error), -50) << "no number: the last position";
        EXPECT_TRUE(error);
        d.deltas.clear();
        uitest::ClickUpDown(spin, true);
        ASSERT_EQ(d.deltas.size(), 1u);
        EXPECT_EQ(d.deltas[0].iPos, -50);
        EXPECT_EQ(d.Text(IDC_ROWS), "-49");
    });
}

// From 5, two ups reach 7, so the handler for the down key sees position 7 and delta -1 and the
// text ends at 6.
TEST_F(ControlsTest, ArrowKeysInTheBuddyStepAsTheArrowsDo) {
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        CSpinButtonCtrl& spin = d.Spin(IDC_ROWS_SPIN);
        spin.SetRange32(1, 10);
        spin.SetPos32(5);
        d.deltas.clear();
        uitest::PressKeyInBuddy(spin, true);
        uitest::PressKeyInBuddy(spin, true);
        uitest::PressKeyInBuddy(spin, false);
        ASSERT_EQ(d.deltas.size(), 3u);
        EXPECT_EQ(d.deltas[0].iDelta, 1);
        EXPECT_EQ(d.deltas[2].iDelta, -1);
        EXPECT_EQ(d.deltas[2].iPos, 7);
        EXPECT_EQ(d.Text(IDC_ROWS), "6");
    });
}

// 999 steps up to 1000 within 300 to 2970. The text has no separator, so data exchange reads it as
// an integer without raising a message.
TEST_F(ControlsTest, ASteppedNumberOfAThousandReadsBackThroughDataExchange) {
    ControlsDlg dlg;
    dlg.nCount = 999;
    ASSERT_EQ(Run(dlg,
                  [](ControlsDlg& d) {
                      d.Spin(IDC_COUNT_SPIN).SetRange32(300, 2970);
                      uitest::ClickUpDown(d.Spin(IDC_COUNT_SPIN), true);
                      d.PressButton(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(dlg.nCount, 1000);
    EXPECT_TRUE(driver.messages.empty()) << "no integer message";
}

TEST_F(ControlsTest, AHandlerThatStepsTheNumberItselfIsNotSteppedTwice) {
    // The label-number handlers read the controls, count on by one and show the result; the
    // up-down's own step then lands on the same number.
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        CSpinButtonCtrl& spin = d.Spin(IDC_COUNT_SPIN);
        spin.SetRange32(1, 10);
        // Skip lets the up-down's own step follow the handler. Since the handler has already shown
        // 5, the text of 5 rather than 6 shows the step did not add a second time.
        d.Bind(EVT_UDN_DELTAPOS, [&d](CUpDownEvent& e) {
            d.UpdateData(TRUE);
            d.nCount += e.iDelta;
            d.UpdateData(FALSE);
            e.Skip();
        }, IDC_COUNT_SPIN);
        // UpdateData(FALSE) puts 4 into the buddy, giving the position the click starts from.
        d.nCount = 4;
        d.UpdateData(FALSE);
        uitest::ClickUpDown(spin, true);
        EXPECT_EQ(d.Text(IDC_COUNT), "5");
        EXPECT_EQ(d.nCount, 5);
    });
}

}  // namespace
}  // namespace controls
