// The ruled-line table dialog: its start values whatever was chosen before, the ranges that keep
// it open, and the preview of the chosen sides by pixels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/checkbox.h>

#include "miravel/app/CKeisennHyouDialog.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/miravel/MiravelResources.h"

namespace {

using namespace miravel;

// Each test installs Miravel's resources and puts back the previous set in TearDown. The driver
// member records every message box the dialogs raise.
class KeisennHyouDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::EnsureWx();
        previous = resources::Install(&Resources());
    }
    void TearDown() override { resources::Install(previous); }
    // Returns the texts recorded since the last call and clears them, so each call sees only new
    // messages.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& m : driver.messages) texts.push_back(m.text);
        driver.messages.clear();
        return texts;
    }

    uitest::RecordingDriver driver;
    const ResourceSet* previous = nullptr;
};

TEST_F(KeisennHyouDialogTest, OpensWithEverySideOneCellAndNoGaps) {
    // Two runs, each with a fresh dialog. Both must start from the same values, so the changes
    // made in the first run (top off, row label on, 7 rows) do not carry into the second.
    for (int run = 0; run < 2; ++run) {
        CKeisennHyouDialog dlg;
        std::vector<std::string> shown;
        uitest::DialogScript script([&](CDialog& d) {
            std::string checks;
            // One digit per check box, in this order: top, bottom, left, right, row label, cell
            // text rectangle.
            for (int id : {IDC_SIDE_TOP, IDC_SIDE_BOTTOM, IDC_SIDE_LEFT, IDC_SIDE_RIGHT, IDC_ROW_LABEL, IDC_CELL_TEXTRECT})
                checks += d.GetDlgItem<wxCheckBox>(id)->GetValue() ? "1" : "0";
            shown.push_back(checks);
            shown.push_back(d.GetDlgItemText(IDC_ROWS).ToUtf8() + " " + d.GetDlgItemText(IDC_COLS).ToUtf8() + " " +
                            d.GetDlgItemText(IDC_GAP_V).ToUtf8() + " " + d.GetDlgItemText(IDC_GAP_H).ToUtf8());
            // On a check box, SetItemText with "0" or "1" clears or sets the check.
            d.SetItemText(IDC_SIDE_TOP, "0");
            d.SetItemText(IDC_ROW_LABEL, "1");
            d.SetItemText(IDC_ROWS, "7");
            d.PressButton(IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(shown, (std::vector<std::string>{"111100", "1 1 0 0"})) << "whatever was chosen the time before";
        EXPECT_FALSE(dlg.bTop);
        EXPECT_TRUE(dlg.bBottom && dlg.bLeft && dlg.bRight);
        EXPECT_TRUE(dlg.bRowLabel);
        EXPECT_FALSE(dlg.bCellTextRect);
        EXPECT_EQ(dlg.nRows, 7);
    }
}

TEST_F(KeisennHyouDialogTest, ANumberOutsideItsRangeKeepsTheDialogOpen) {
    struct Case {
        int id;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {IDC_ROWS, "101", "1 から 100 までの整数を入力してください。"},
        {IDC_COLS, "0", "1 から 100 までの整数を入力してください。"},
        {IDC_GAP_V, "301", "0 から 300 までの整数を入力してください。"},
        {IDC_GAP_H, "301", "0 から 300 までの整数を入力してください。"},
        {IDC_ROWS, "", "整数を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CKeisennHyouDialog dlg;
        bool endedOnBad = true;
        // The first OK, with the bad value, must leave the dialog open and show one message. The
        // value 100 is valid for every field (rows and columns go up to 100, gaps up to 300), so
        // the second OK ends the dialog with IDOK.
        uitest::DialogScript script([&](CDialog& d) {
            d.SetItemText(c.id, c.value);
            d.PressButton(IDOK);
            endedOnBad = d.IsEnded();
            d.SetItemText(c.id, "100");
            d.PressButton(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_FALSE(endedOnBad);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    }
}

// The dialog's paint on an image of its client size.
std::unique_ptr<CImageSurface> PaintImage(CDialog& d) {
    // Paints the dialog at 96 dpi into an image the size of its client area. The caller owns the
    // returned surface.
    const wxSize client = d.GetClientSize();
    auto img = std::make_unique<CImageSurface>(client.x, client.y);
    CDC dc(img->GetContext(), CSize(client.x, client.y), 96, 96, FALSE);
    PaintWindow(d, dc);
    return img;
}

TEST_F(KeisennHyouDialogTest, ThePreviewShowsTheChosenSides) {
    CKeisennHyouDialog dlg;
    std::unique_ptr<CImageSurface> all, noTop;
    CRect r;
    uitest::DialogScript script([&](CDialog& d) {
        r = GetItemRect(d, *d.GetDlgItem(IDC_PREVIEW));
        all = PaintImage(d);
        d.SetItemText(IDC_SIDE_TOP, "0");
        noTop = PaintImage(d);
    });
    dlg.DoModal();
    ASSERT_TRUE(all && noTop);
    // Pixels are taken relative to the preview control's rectangle. Both 10 and 11 pixels below
    // its top must be black for a side 3 pixels wide.
    const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    EXPECT_EQ(all->GetPixel(midX, r.top + 10), black) << "top side, 3 pixels wide";
    EXPECT_EQ(all->GetPixel(midX, r.top + 11), black);
    EXPECT_EQ(all->GetPixel(midX, r.bottom - 10), black) << "bottom";
    EXPECT_EQ(all->GetPixel(r.left + 10, midY), black) << "left";
    EXPECT_EQ(all->GetPixel(r.right - 10, midY), black) << "right";
    EXPECT_EQ(all->GetPixel(midX, midY), white) << "the inside is white";
    EXPECT_EQ(all->GetPixel(r.left + 3, r.top + 3), white) << "the preview's place is filled white";
    EXPECT_EQ(noTop->GetPixel(midX, r.top + 11), white) << "unchecking 上 removes the top side at once";
    EXPECT_EQ(noTop->GetPixel(r.left + 10, midY), black);
    bool dotted = false;
    // Scans the row 10 pixels below the top, keeping 12 pixels in from each side, for the gray 204
    // of the dotted inner rectangle. Finding it proves the rectangle stays once the top side is
    // removed.
    for (int x = r.left + 12; x < r.right - 12; ++x)
        dotted = dotted || noTop->GetPixel(x, r.top + 10) == RGB(204, 204, 204);
    EXPECT_TRUE(dotted) << "the dotted inner rectangle stays";
}

}  // namespace
