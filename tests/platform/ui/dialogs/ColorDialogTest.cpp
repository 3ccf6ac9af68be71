// The colour dialog: the colour it opens on, what GetColor gives after OK and Cancel, and the
// custom colours that stay for the rest of the run.

#include "DialogFixture.h"
#include "platform/ui/dialogs/CColorDialog.h"

namespace dialogs_test {
namespace {

TEST_F(DialogTest, ColorDialogOpensOnTheInitialColour) {
    struct {
        DWORD flags;
        std::optional<COLORREF> answer;
        COLORREF shown;
        int result;
        COLORREF color;
        const char* why;
    } cases[] = {
        {CC_RGBINIT | CC_FULLOPEN, RGB(1, 2, 3), RGB(10, 20, 30), IDOK, RGB(1, 2, 3), "OK gives the chosen colour"},
        {CC_RGBINIT | CC_FULLOPEN, std::nullopt, RGB(10, 20, 30), IDCANCEL, RGB(10, 20, 30),
         "Cancel keeps the initial colour"},
        {0, RGB(4, 5, 6), RGB(10, 20, 30), IDOK, RGB(4, 5, 6),
         "a colour other than black is preselected without CC_RGBINIT too"},
    };
    for (const auto& c : cases) {
        driver.colorRequests.clear();
        driver.colors = {{c.answer, {}}};
        CColorDialog dlg(RGB(10, 20, 30), c.flags);
        EXPECT_EQ(dlg.DoModal(), c.result) << c.why;
        EXPECT_EQ(dlg.GetColor(), c.color) << c.why;
        ASSERT_EQ(driver.colorRequests.size(), 1u) << c.why;
        EXPECT_EQ(driver.colorRequests[0].initial, c.shown) << c.why;
        EXPECT_EQ(driver.colorRequests[0].bFullOpen, (c.flags & CC_FULLOPEN) != 0) << c.why;
    }
}

TEST_F(DialogTest, CustomColoursStayForTheNextDialog) {
    // The first dialog's person sets two custom colours and cancels; the second dialog, another
    // object, offers them.
    driver.colors = {{std::nullopt, {{5, RGB(200, 100, 50)}, {15, RGB(7, 8, 9)}}}, {RGB(1, 1, 1), {}}};
    CColorDialog first(RGB(255, 0, 0), CC_RGBINIT | CC_FULLOPEN);
    EXPECT_EQ(first.DoModal(), IDCANCEL);
    CColorDialog second(RGB(0, 255, 0), CC_RGBINIT | CC_FULLOPEN);
    EXPECT_EQ(second.DoModal(), IDOK);
    ASSERT_EQ(driver.colorRequests.size(), 2u);
    const std::vector<COLORREF>& shown = driver.colorRequests[1].custom;
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown[5], RGB(200, 100, 50));
    EXPECT_EQ(shown[15], RGB(7, 8, 9));
    EXPECT_EQ(CColorDialog::GetSavedCustomColors()[5], RGB(200, 100, 50));
}

}  // namespace
}  // namespace dialogs_test
