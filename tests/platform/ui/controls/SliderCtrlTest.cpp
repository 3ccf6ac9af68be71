// The trackbar: a user's move tells the dialog with the trackbar as source, a move from code
// does not, and DDX_Slider carries the position both ways, held inside the range.

#include <ostream>

#include "ControlsFixture.h"

namespace controls {
namespace {

// Range 0 to 100 is checked first because the later SetPos(130) relies on it to land on 100. The
// log is cleared before the drag, so the one entry counted is the drag's own.
TEST_F(ControlsTest, ADragTellsTheDialogWhichTrackbarMovedAndWhere) {
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        EXPECT_EQ(d.Slider(IDC_BETA).GetMin(), 0);
        EXPECT_EQ(d.Slider(IDC_BETA).GetMax(), 100);
        d.scrolls.clear();
        uitest::DragSlider(d.Slider(IDC_BETA), 63);
        ASSERT_EQ(d.scrolls.size(), 1u);
        EXPECT_EQ(d.scrolls[0].source, &d.Slider(IDC_BETA));
        EXPECT_EQ(d.scrolls[0].pos, 63);
        EXPECT_EQ(d.Slider(IDC_BETA).GetPos(), 63);

        d.Slider(IDC_BETA).SetPos(20);
        EXPECT_EQ(d.scrolls.size(), 1u) << "a position set from code tells nobody";
        // 130 lies past the maximum of 100, so the control keeps 100.
        d.Slider(IDC_BETA).SetPos(130);
        EXPECT_EQ(d.Slider(IDC_BETA).GetPos(), 100);
        // The position of 100 is above the new maximum of 50, so narrowing the range moves it down
        // to 50.
        d.Slider(IDC_BETA).SetRange(10, 50);
        EXPECT_EQ(d.Slider(IDC_BETA).GetPos(), 50) << "a narrower range holds the position inside it";
    });
}

// member is the start value of nAlpha, dragTo is the drag target or -1, shown is the position read
// while the dialog is up, and taken is nAlpha after OK.
struct SliderCase {
    const char* reason;
    int member;
    int dragTo;  // -1: no drag
    int shown;
    int taken;
};
// Lets gtest print a failing case by its reason instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const SliderCase& c) { return os << c.reason; }


class SliderExchangeTest : public ControlsTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderExchangeTest, DataExchangeCarriesThePosition) {
    const SliderCase c = GetParam();
    ControlsDlg dlg;
    dlg.nAlpha = c.member;
    // Starts at -1, so if the callback never ran the check against shown fails.
    int shown = -1;
    ASSERT_EQ(Run(dlg,
                  [&](ControlsDlg& d) {
                      shown = d.Slider(IDC_ALPHA).GetPos();
                      if (c.dragTo >= 0) uitest::DragSlider(d.Slider(IDC_ALPHA), c.dragTo);
                      d.PressButton(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(shown, c.shown) << c.reason;
    EXPECT_EQ(dlg.nAlpha, c.taken) << c.reason;
    // A drag gives exactly one scroll notice, and showing the member through data exchange gives
    // none.
    EXPECT_TRUE(dlg.scrolls.size() == (c.dragTo >= 0 ? 1u : 0u)) << c.reason << ": showing the member tells nobody";
}

// Last case: member 150 in the range 0 to 100 shows as 100, and OK reads the control back, so
// nAlpha becomes 100. Names are indexes because gtest names allow no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SliderExchangeTest,
                         ::testing::Values(SliderCase{"shown and taken back unchanged", 40, -1, 40, 40},
                                           SliderCase{"a drag is taken on OK", 40, 75, 40, 75},
                                           SliderCase{"the ends of the range", 0, 100, 0, 100},
                                           SliderCase{"a member beyond the range shows the end", 150, -1, 100, 100}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace controls
