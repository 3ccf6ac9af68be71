// Statics of a dialog template: where the placeholders and frames lie in the dialog's client
// pixels, and what the dialog's paint shows: the program's swatches and previews drawn through
// CDC, the frames over them, the bitmap from the resources.

#include <cstdlib>
#include <memory>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/statbmp.h>

#include "StaticsFixture.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/CDialog.h"

namespace statics {
namespace {

// The rectangle is given in template dialog units and matches the template entries for controls
// 1093, 1036 and 1401.
struct ItemCase {
    int id;
    int x, y, cx, cy;  // dialog units
    bool shown;        // drawn at all
    const char* why;
};

class ItemRectTest : public StaticsTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemRectTest, ItemRectangleIsTheTemplateRectangleInClientPixels) {
    const ItemCase c = GetParam();
    CDialog dlg(IDD_SWATCHES);
    CRect rc, expected;
    bool shown = true;
    // The script runs inside DoModal, so its results are copied into outer variables and checked
    // only after the dialog closes. A failing ASSERT_NE ends only the callback.
    uitest::DialogScript script([&](CDialog& d) {
        wxWindow* item = d.GetDlgItem(c.id);
        ASSERT_NE(item, nullptr);
        rc = GetItemRect(d, *item);
        // Both corners in pixels of the dialog units.
        const wxPoint from = DialogUnitsToPixels(wxPoint(c.x, c.y));
        // Each corner is converted separately, so any rounding in DialogUnitsToPixels applies to
        // each edge the same way it would for the item's corners.
        const wxPoint to = DialogUnitsToPixels(wxPoint(c.x + c.cx, c.y + c.cy));
        expected = CRect(from.x, from.y, to.x, to.y);
        const auto* frame = dynamic_cast<CStaticFrame*>(item);
        // shown is false both for an item that is not a CStaticFrame and for a frame that reports
        // itself invisible.
        shown = frame && frame->IsVisibleFrame();
    });
    dlg.DoModal();
    EXPECT_EQ(rc, expected) << c.why;
    EXPECT_EQ(shown, c.shown) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemRectTest,
    ::testing::Values(ItemCase{1093, 40, 10, 30, 12, false, "an invisible placeholder still has its rectangle"},
                      ItemCase{1036, 80, 10, 30, 12, true, "a black frame"},
                      ItemCase{1401, 40, 30, 80, 60, true, "an etched preview frame"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(StaticsTest, ItemRectangleOfANestedControlCountsItsParents) {
    wxFrame top(nullptr, wxID_ANY, "t");
    auto* panel = new wxPanel(&top, wxID_ANY, wxPoint(30, 20), wxSize(200, 100));
    auto* item = new CStaticFrame(panel, 7, wxPoint(5, 6), wxSize(40, 10), CStaticFrame::invisible);
    // The result is relative to the window passed in and adds each parent's offset: the panel at
    // (30, 20) plus the item at (5, 6) gives (35, 26), and its size of 40 by 10 gives (75, 36).
    EXPECT_EQ(GetItemRect(top, *item), CRect(35, 26, 75, 36));
}

// Each of red, green and blue may differ by up to 24, so for example RGB(170, 150, 160) counts as
// near RGB(160, 160, 160).
bool Near(COLORREF c, COLORREF want) {
    return std::abs(GetRValue(c) - GetRValue(want)) <= 24 && std::abs(GetGValue(c) - GetGValue(want)) <= 24 &&
           std::abs(GetBValue(c) - GetBValue(want)) <= 24;
}

// A swatch over placeholder 1093 and a preview filling frame 1401, as the background dialog
// paints them.
struct SwatchDlg : CDialog {
    SwatchDlg() : CDialog(IDD_SWATCHES) {}
    BOOL OnInitDialog() override {
        // The handler looks up the items' rectangles on each paint, not when it is installed, so
        // it always uses their current places.
        SetPaintHandler(*this, [this](CDC& dc) {
            CBrush swatch(RGB(0, 128, 255));
            // The brush that was selected before is put back before the lambda ends and the local
            // swatch brush is destroyed.
            CBrush* old = dc.SelectObject(&swatch);
            const CRect rcSwatch = GetItemRect(*this, *GetDlgItem(1093));
            // Rectangle fills with the selected brush and outlines with the current pen, while
            // FillSolidRect below draws no outline.
            dc.Rectangle(&rcSwatch);
            dc.SelectObject(old);
            const CRect rcPreview = GetItemRect(*this, *GetDlgItem(1401));
            dc.FillSolidRect(&rcPreview, RGB(255, 0, 0));
            // paints counts how many times the handler runs, which lets the test check that
            // painting into the image reached it exactly once.
            ++paints;
        });
        return CDialog::OnInitDialog();
    }
    int paints = 0;
};

// The dialog's paint on an image of its client size: the window on the screen may lie under
// another test's window, which leaves nothing to read back.
std::unique_ptr<CImageSurface> PaintImage(CDialog& d) {
    const wxSize client = d.GetClientSize();
    auto img = std::make_unique<CImageSurface>(client.x, client.y);
    // The CDC draws into the image's context at the client size, with 96 given for both resolution
    // arguments.
    CDC dc(img->GetContext(), CSize(client.x, client.y), 96, 96, FALSE);
    PaintWindow(d, dc);
    return img;
}

TEST_F(StaticsTest, PaintDrawsTheSwatchesThenTheFramesOverThem) {
    SwatchDlg dlg;
    std::unique_ptr<CImageSurface> img;
    CRect swatch, preview, black;
    uitest::DialogScript script([&](CDialog& d) {
        swatch = GetItemRect(d, *d.GetDlgItem(1093));
        preview = GetItemRect(d, *d.GetDlgItem(1401));
        black = GetItemRect(d, *d.GetDlgItem(1036));
        img = PaintImage(d);
    });
    dlg.DoModal();
    ASSERT_TRUE(img);
    EXPECT_EQ(dlg.paints, 1);
    const CPoint mid = swatch.CenterPoint();
    EXPECT_EQ(img->GetPixel(mid.x, mid.y), RGB(0, 128, 255)) << "swatch fill";
    // The outline sits on the left edge of the rectangle. The right coordinate lies just outside
    // it, so the pixel there shows the white background.
    EXPECT_EQ(img->GetPixel(swatch.left, mid.y), RGB(0, 0, 0)) << "the default pen outlines the swatch";
    EXPECT_EQ(img->GetPixel(swatch.right, mid.y), RGB(255, 255, 255)) << "the placeholder itself draws nothing";

    const CPoint inside = preview.CenterPoint();
    EXPECT_EQ(img->GetPixel(inside.x, inside.y), RGB(255, 0, 0)) << "the preview shows inside its frame";
    // Scanning inward from the preview's left edge: the grey shadow at left, the white highlight
    // at left + 1, and the red fill from left + 2. This proves the frame is drawn after the
    // handler's fill.
    EXPECT_TRUE(Near(img->GetPixel(preview.left, inside.y), RGB(160, 160, 160)))
        << "the etched frame's shadow line lies over the preview";
    EXPECT_EQ(img->GetPixel(preview.left + 1, inside.y), RGB(255, 255, 255)) << "and its highlight beside it";
    EXPECT_EQ(img->GetPixel(preview.left + 2, inside.y), RGB(255, 0, 0));
    EXPECT_EQ(img->GetPixel(preview.right - 1, inside.y), RGB(255, 255, 255)) << "the highlight closes the right edge";

    const CPoint blackMid = black.CenterPoint();
    EXPECT_EQ(img->GetPixel(black.left, blackMid.y), RGB(0, 0, 0));
    EXPECT_EQ(img->GetPixel(black.right - 1, blackMid.y), RGB(0, 0, 0));
    // The black border covers left through right - 1 and leaves the middle untouched.
    EXPECT_EQ(img->GetPixel(black.right, blackMid.y), RGB(255, 255, 255)) << "the border lies inside the rectangle";
    EXPECT_EQ(img->GetPixel(blackMid.x, blackMid.y), RGB(255, 255, 255)) << "a black frame is only a border";
}

struct EarlySwatchDlg : SwatchDlg {
    EarlySwatchDlg() {
        // This handler is installed in the constructor, before the dialog runs, so it exists even
        // for a dialog whose window is never created.
        SetPaintHandler(*this, [this](CDC& dc) {
            const CRect rc = GetItemRect(*this, *GetDlgItem(1093));
            dc.FillSolidRect(&rc, RGB(0, 128, 255));
        });
    }
};

// Dialogs live on the stack of their commands, so the next one often takes the same address.
class PaintHandlerLifetimeTest : public StaticsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PaintHandlerLifetimeTest, PaintHandlerEndsWithItsDialog) {
    const bool run = GetParam();
    // Raw aligned storage, built with placement new, makes the next dialog occupy exactly the
    // first one's address, the case the class comment describes for dialogs on the stack.
    alignas(EarlySwatchDlg) unsigned char storage[sizeof(EarlySwatchDlg)];
    auto* first = new (storage) EarlySwatchDlg;
    if (run) {
        uitest::DialogScript script([](CDialog&) {});
        first->DoModal();
    }
    // The destructor must be called explicitly because the object was built with placement new.
    // After this call only the bytes remain for the next dialog.
    first->~EarlySwatchDlg();
    auto* next = new (storage) CDialog(IDD_SWATCHES);
    std::unique_ptr<CImageSurface> img;
    CRect swatch;
    {
        uitest::DialogScript script([&](CDialog& d) {
            swatch = GetItemRect(d, *d.GetDlgItem(1093));
            img = PaintImage(d);
        });
        next->DoModal();
    }
    ASSERT_TRUE(img);
    // A plain CDialog installs no handler, so a white swatch centre shows that nothing from the
    // first dialog painted the blue fill.
    EXPECT_EQ(img->GetPixel(swatch.CenterPoint().x, swatch.CenterPoint().y), RGB(255, 255, 255))
        << (run ? "after a dialog that ran" : "after a dialog that was never created");
    // The storage is plain bytes, so the second dialog also needs an explicit destructor call.
    next->~CDialog();
}

INSTANTIATE_TEST_SUITE_P(Runs, PaintHandlerLifetimeTest, ::testing::Bool());

TEST_F(StaticsTest, HiddenFrameDrawsNoBorder) {
    CDialog dlg(IDD_SWATCHES);
    std::unique_ptr<CImageSurface> img;
    CRect black;
    uitest::DialogScript script([&](CDialog& d) {
        // The frame is hidden before painting, so its left edge should stay white.
        d.GetDlgItem(1036)->Show(false);
        black = GetItemRect(d, *d.GetDlgItem(1036));
        img = PaintImage(d);
    });
    dlg.DoModal();
    ASSERT_TRUE(img);
    EXPECT_EQ(img->GetPixel(black.left, black.CenterPoint().y), RGB(255, 255, 255));
}

TEST_F(StaticsTest, BitmapStaticShowsItsResourceAtItsOwnSize) {
    CDialog dlg(IDD_SWATCHES);
    wxImage shown;
    wxRect rect;
    uitest::DialogScript script([&](CDialog& d) {
        // The bitmap static is found by its type among the dialog's children, and the template has
        // only one.
        for (wxWindow* w : d.GetChildren())
            if (auto* bmp = dynamic_cast<wxStaticBitmap*>(w)) {
                shown = bmp->GetBitmap().ConvertToImage();
                rect = bmp->GetRect();
            }
    });
    dlg.DoModal();
    ASSERT_TRUE(shown.IsOk());
    // The static takes the 16 by 4 size of its picture, not the 10 by 10 dialog units given in the
    // template.
    EXPECT_EQ(rect.GetSize(), wxSize(16, 4)) << "the picture's size, not the template's";
    EXPECT_EQ(rect.GetPosition(), wxPoint(0, 0));
    const auto at = [&](int x, int y) { return RGB(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)); };
    // Each stripe is four pixels wide: x 0 to 3 is red, 4 to 7 green, 8 to 11 blue and 12 to 15
    // black, so x values 1, 5, 9 and 15 land in one stripe each.
    EXPECT_EQ(at(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(at(5, 2), RGB(0, 255, 0));
    EXPECT_EQ(at(9, 3), RGB(0, 0, 255));
    EXPECT_EQ(at(15, 0), RGB(0, 0, 0));
}

TEST_F(StaticsTest, ANamedPictureIsDrawnAtTheSizeItIsGiven) {
    const BitmapRes* res = resources::FindBitmap(IDB_PICTURE);
    ASSERT_NE(res, nullptr);
    // The picture is drawn at the size passed here, not at the image's own 20 by 10 size. At 40 by
    // 20, x 5 falls in the red left half and x 35 in the blue right half.
    const wxImage img = resources::BitmapImage(*res, 40, 20).ConvertToImage();
    ASSERT_TRUE(img.IsOk());
    EXPECT_EQ(img.GetSize(), wxSize(40, 20));
    EXPECT_EQ(RGB(img.GetRed(5, 10), img.GetGreen(5, 10), img.GetBlue(5, 10)), RGB(255, 0, 0));
    EXPECT_EQ(RGB(img.GetRed(35, 10), img.GetGreen(35, 10), img.GetBlue(35, 10)), RGB(0, 0, 255));
    // A zero size gives no bitmap, and neither does a name that matches no image.
    EXPECT_FALSE(resources::BitmapImage(*res, 0, 0).IsOk()) << "a picture needs a size";
    const BitmapRes missing{1, {}, "no such picture"};
    EXPECT_FALSE(resources::BitmapImage(missing, 40, 20).IsOk());
}

}  // namespace
}  // namespace statics
