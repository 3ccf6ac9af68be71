// The text-area dialogs through the dialog driver: what they show from their members, their
// ranges and messages, the list's change buttons, and the swatches and previews by pixels.

#include <wx/event.h>

#include "DialogsFixture.h"
#include "platform/ui/controls/CSliderCtrl.h"
#include "platform/ui/dialogs/CPreviewFileDialog.h"
#include "tessaly/dialogs/CBGColorDialog.h"
#include "tessaly/dialogs/CHuchidoriDialog.h"
#include "tessaly/dialogs/CKeisennDialog.h"
#include "tessaly/dialogs/CTextRectDialog.h"

namespace dialogs_test {
namespace {

using namespace tessaly;

// Drives the outline, frame-line, background and text-rectangle dialogs through scripts that run
// while each dialog is modal, reads back control texts, list rows and painted pixels from inside
// the script, then checks the dialog's members once it has closed. The fixture's driver is primed
// before a run with queued colour answers or a picture-dialog script, and it records colour
// requests, message boxes, titles and filters for the checks that follow. Pixel checks paint the
// whole dialog to an image and sample it at points taken from item rectangles, so each sample
// reflects the state at the moment it is painted.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// Paints the dialog again on every call, so a read after a change sees the repaint; the point is
// in the same space as the rectangles from ItemRectOf.
COLORREF PixelAt(CDialog& d, CPoint pt) { return PaintImage(d)->GetPixel(pt.x, pt.y); }
// The middle of a control, used to sample a swatch or preview well away from its border.
CPoint Centre(CDialog& d, int id) { return ItemRectOf(d, id).CenterPoint(); }

class TextAreaDialogTest : public TessalyDialogTest {};

TEST_F(TextAreaDialogTest, OutlineShowsItsMembersAndOkTakesTheEditAndTheChosenColour) {
    CHuchidoriDialog dlg;
    dlg.nThickness = 12;
    dlg.clrColor = RGB(10, 20, 30);
    // The queued entry answers the first colour request with red.
    driver.colors.push_back({kRed, {}});
    std::string shown;
    COLORREF before = 0, after = 0;
    const int result = Run<CHuchidoriDialog>(dlg, [&](CHuchidoriDialog& d) {
        shown = Text(d, IDC_HUCHIDORI_THICKNESS);
        // Sampled before the change, the swatch still shows the member colour set above.
        before = PixelAt(d, Centre(d, IDC_HUCHIDORI_SWATCH));
        d.PressButton(IDC_CHANGE_COLOR);
        after = PixelAt(d, Centre(d, IDC_HUCHIDORI_SWATCH));
        // One step up takes the edit from 12 to 13, which OK then stores in nThickness.
        uitest::ClickUpDown(Spin(d, IDC_HUCHIDORI_THICKNESS_SPIN), true);
        d.PressButton(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, "12");
    EXPECT_EQ(before, RGB(10, 20, 30));
    ASSERT_EQ(driver.colorRequests.size(), 1u);
    EXPECT_EQ(driver.colorRequests[0].initial, RGB(10, 20, 30)) << "the colour dialog opens on the member";
    // The recorded request asks for the colour dialog opened in full.
    EXPECT_TRUE(driver.colorRequests[0].bFullOpen);
    EXPECT_EQ(after, kRed) << "the swatch follows the choice at once";
    EXPECT_EQ(dlg.nThickness, 13);
    EXPECT_EQ(dlg.clrColor, kRed);
}

// One width typed into the edit of either dialog; message is the single box expected when OK
// refuses it.
struct ThicknessCase {
    const char* why;
    bool frame;  // the frame-line dialog, else the outline dialog
    const char* text;
    const char* message;  // nullptr: accepted
};

class ThicknessTest : public TextAreaDialogTest, public ::testing::WithParamInterface<ThicknessCase> {};

TEST_P(ThicknessTest, OkChecksTheWidth) {
    const ThicknessCase c = GetParam();
    CHuchidoriDialog outline;
    CKeisennDialog frame;
    // Both dialogs are built but only the chosen one runs; edit is the matching thickness control.
    CDialog& dlg = c.frame ? static_cast<CDialog&>(frame) : outline;
    const int edit = c.frame ? IDC_FRAME_THICKNESS : IDC_HUCHIDORI_THICKNESS;
    bool endedAtOnce = false;
    // The script registered here runs inside the DoModal call below.
    uitest::DialogScript script([&](CDialog& d) {
        d.SetItemText(edit, CString(c.text));
        d.PressButton(IDOK);
        // A refused value leaves the dialog open after OK, so Cancel closes it and the result
        // becomes IDCANCEL.
        endedAtOnce = d.IsEnded();
        if (!d.IsEnded()) d.PressButton(IDCANCEL);
    });
    const int result = dlg.DoModal();
    if (c.message) {
        EXPECT_EQ(result, IDCANCEL) << c.why;
        EXPECT_FALSE(endedAtOnce) << c.why;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.why;
    } else {
        EXPECT_EQ(result, IDOK) << c.why;
        EXPECT_TRUE(Messages().empty()) << c.why;
        // An accepted text lands as its integer, e.g. "30" becomes 30 in nThickness.
        EXPECT_EQ(c.frame ? frame.nThickness : outline.nThickness, std::atoi(c.text)) << c.why;
    }
}

// The cases pin both ends: the outline accepts 0 and 30 but refuses 31, the frame accepts 50 but
// refuses 51, and each refusal shows its own range message; cases are named by their index.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThicknessTest,
    ::testing::Values(ThicknessCase{"outline at its widest", false, "30", nullptr},
                      ThicknessCase{"outline 0 is no outline", false, "0", nullptr},
                      ThicknessCase{"outline past its widest", false, "31", "0 から 30 までの整数を入力してください。"},
                      ThicknessCase{"frame at its widest", true, "50", nullptr},
                      ThicknessCase{"frame past its widest", true, "51", "0 から 50 までの整数を入力してください。"}),
    [](const auto& info) { return std::to_string(info.index); });

// Only the top and left sides start chosen, in red and 20 wide, so the colour and sides can be
// told apart in the preview.
TEST_F(TextAreaDialogTest, FramePreviewDrawsTheChosenSidesOnly) {
    CKeisennDialog dlg;
    dlg.bTop = 1;
    dlg.bLeft = 1;
    dlg.clrColor = kRed;
    dlg.nThickness = 20;
    std::unique_ptr<CImageSurface> first, second;
    CRect in;
    const int result = Run<CKeisennDialog>(dlg, [&](CKeisennDialog& d) {
        // The sampled rectangle is the preview inset by 10 on each side, and its edges are where
        // the sides are looked for.
        const CRect rc = ItemRectOf(d, IDC_FRAME_PREVIEW);
        in = CRect(rc.left + 10, rc.top + 10, rc.right - 10, rc.bottom - 10);
        first = PaintImage(d);
        // Setting the bottom on and the top off swaps one chosen side for another before the
        // second paint.
        d.SetItemText(IDC_FRAME_BOTTOM, CString("1"));
        d.SetItemText(IDC_FRAME_TOP, CString("0"));
        second = PaintImage(d);
        d.PressButton(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const int midX = (in.left + in.right) / 2, midY = (in.top + in.bottom) / 2;
    // The sides are sampled as black even though the member colour is red; the red only appears in
    // the swatch below.
    EXPECT_EQ(first->GetPixel(midX, in.top), kBlack) << "top side, black whatever the colour";
    EXPECT_EQ(first->GetPixel(in.left, midY), kBlack) << "left side";
    EXPECT_NE(first->GetPixel(in.right, midY), kBlack) << "right side not chosen";
    EXPECT_NE(first->GetPixel(midX, in.bottom), kBlack) << "bottom side not chosen";
    EXPECT_EQ(first->GetPixel(midX, midY), kWhite) << "the preview's white ground";
    EXPECT_EQ(first->GetPixel(Centre(dlg, IDC_FRAME_SWATCH).x, Centre(dlg, IDC_FRAME_SWATCH).y), kRed);
    EXPECT_EQ(second->GetPixel(midX, in.bottom), kBlack) << "a click repaints the preview";
    EXPECT_NE(second->GetPixel(midX, in.top), kBlack);
    // After OK the members follow the checkboxes: top now 0, bottom 1, left kept at 1, right never
    // set and still 0.
    EXPECT_EQ(dlg.bTop, 0);
    EXPECT_EQ(dlg.bBottom, 1);
    EXPECT_EQ(dlg.bLeft, 1);
    EXPECT_EQ(dlg.bRight, 0);
}

// The background dialog over a blue ground with a picture of pictureW × pictureH.
struct BackgroundRun {
    CBGColorDialog dlg;
    CRect preview;
    // The white key matches neither green nor red, so at first every colour of the picture is
    // drawn.
    explicit BackgroundRun(const CString& picture) {
        dlg.clrBG = kBlue;
        dlg.clrTransparent = kWhite;
        dlg.strBGImage = picture;
    }
};

TEST_F(TextAreaDialogTest, BackgroundPreviewShowsTheColourThePictureAndItsTransparency) {
    // A small green picture with a red square in its middle: drawn unscaled in the centre.
    const auto picture = MakePicture("small.png", 40, 20, kGreen, CRect(15, 5, 25, 15), kRed);
    BackgroundRun r(Cp(picture));
    struct Seen {
        COLORREF centre, outer, ground;
    };
    std::vector<Seen> seen;
    std::string transparencyText;
    const int result = Run<CBGColorDialog>(r.dlg, [&](CBGColorDialog& d) {
        const CRect rc = ItemRectOf(d, IDC_BG_PREVIEW);
        const CPoint c = rc.CenterPoint();
        // The 40×20 picture is drawn unscaled and centred, so its corner sits half the spare room
        // in; a 200×100 preview would put it at rc.left+80, rc.top+40.
        const CPoint pictureTopLeft(rc.left + (rc.Width() - 40) / 2, rc.top + (rc.Height() - 20) / 2);
        auto look = [&] {
            auto img = PaintImage(d);
            // Samples: picture point (20,10) inside the red square at 15..25 × 5..15, point (2,2)
            // in the green border, and the ground five pixels below the preview's top, above the
            // picture.
            seen.push_back({img->GetPixel(pictureTopLeft.x + 20, pictureTopLeft.y + 10),
                            img->GetPixel(pictureTopLeft.x + 2, pictureTopLeft.y + 2), img->GetPixel(c.x, rc.top + 5)});
        };
        look();  // 0: opaque picture on the blue ground
        // The checkbox turns the key on and the member is set to red directly, so the next paint
        // leaves the red square out.
        d.SetItemText(IDC_USE_TRANSPARENT_COLOR, CString("1"));
        r.dlg.clrTransparent = kRed;
        look();  // 1: the key colour left out: the ground shows through the square only
        d.SetItemText(IDC_USE_TRANSPARENT_COLOR, CString("0"));
        // Dragging the slider to 100 both updates the text beside it and makes the picture fully
        // transparent.
        uitest::DragSlider(*d.GetDlgItem<CSliderCtrl>(IDC_TRANSPARENCY), 100);
        transparencyText = Text(d, IDC_TRANSPARENCY_TEXT);
        look();  // 2: invisible picture
        // With no background the ground above the picture paints white instead of blue.
        d.SetItemText(IDC_NO_BGCOLOR, CString("1"));
        look();  // 3: no background: white
        d.PressButton(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].centre, kRed);
    EXPECT_EQ(seen[0].outer, kGreen);
    EXPECT_EQ(seen[0].ground, kBlue) << "the picture fits, so it is drawn at its own size";
    EXPECT_EQ(seen[1].centre, kBlue) << "the keyed colour is not drawn";
    EXPECT_EQ(seen[1].outer, kGreen) << "other colours are";
    EXPECT_EQ(seen[2].centre, kBlue) << "transparency 100 makes the picture invisible";
    EXPECT_EQ(seen[2].outer, kBlue);
    EXPECT_EQ(transparencyText, "100");
    EXPECT_EQ(seen[3].ground, kWhite);
    // OK keeps the slider's 100, the no-background flag, the key switched back off and the picture
    // path unchanged.
    EXPECT_EQ(r.dlg.nTransparency, 100);
    EXPECT_EQ(r.dlg.bNoBGColor, 1);
    EXPECT_EQ(r.dlg.bUseTransparentColor, 0);
    EXPECT_EQ(r.dlg.strBGImage, Cp(picture));
}

// Half transparency mixes red over blue half and half: (255·0.5, 0, 255·0.5) ≈ (128, 0, 128),
// allowed within 2 per channel for rounding.
TEST_F(TextAreaDialogTest, HalfTransparencyBlendsThePictureIntoTheGround) {
    const auto picture = MakePicture("red.png", 40, 20, kRed);
    BackgroundRun r(Cp(picture));
    r.dlg.nTransparency = 50;
    COLORREF centre = 0;
    std::string shown;
    Run<CBGColorDialog>(r.dlg, [&](CBGColorDialog& d) {
        shown = Text(d, IDC_TRANSPARENCY_TEXT);
        centre = PixelAt(d, Centre(d, IDC_BG_PREVIEW));
    });
    EXPECT_EQ(shown, "50");
    EXPECT_TRUE(Near(centre, RGB(128, 0, 128), 2)) << std::hex << centre;
}

// Sends a single mouse-down of the given type at a point in dialog coordinates straight to the
// dialog's handlers, with no matching release.
void Click(CDialog& d, wxEventType type, CPoint pt) {
    wxMouseEvent e(type);
    e.SetEventObject(&d);
    e.SetPosition(wxPoint(pt.x, pt.y));
    d.ProcessWindowEvent(e);
}

// A left click inside the preview takes the colour shown at that point as the key, a right click
// inside sets white, and clicks outside leave the key as it is.
TEST_F(TextAreaDialogTest, AClickInThePreviewPicksTheColourShownThereAndARightClickWhite) {
    const auto picture = MakePicture("green.png", 40, 20, kGreen);
    BackgroundRun r(Cp(picture));
    std::vector<COLORREF> keys;
    COLORREF swatch = 0;
    Run<CBGColorDialog>(r.dlg, [&](CBGColorDialog& d) {
        const CRect rc = ItemRectOf(d, IDC_BG_PREVIEW);
        Click(d, wxEVT_LEFT_DOWN, rc.CenterPoint());
        keys.push_back(r.dlg.clrTransparent);  // the picture's green
        swatch = PixelAt(d, Centre(d, IDC_TRANSPARENT_SWATCH));
        Click(d, wxEVT_LEFT_DOWN, CPoint(rc.left + 5, rc.top + 5));
        keys.push_back(r.dlg.clrTransparent);  // the blue ground beside the picture
        // Five pixels above the preview lies outside it, so the blue key from the click before
        // stays.
        Click(d, wxEVT_LEFT_DOWN, CPoint(rc.left + 5, rc.top - 5));
        keys.push_back(r.dlg.clrTransparent);  // above the preview: unchanged
        Click(d, wxEVT_RIGHT_DOWN, CPoint(rc.left + 5, rc.top + 5));
        keys.push_back(r.dlg.clrTransparent);
        // The key is reset to red so that the outside right click can be seen to leave it alone.
        r.dlg.clrTransparent = kRed;
        Click(d, wxEVT_RIGHT_DOWN, CPoint(rc.right + 5, rc.top + 5));
        keys.push_back(r.dlg.clrTransparent);  // outside: unchanged
    });
    EXPECT_EQ(keys, (std::vector<COLORREF>{kGreen, kBlue, kBlue, kWhite, kRed}));
    EXPECT_EQ(swatch, kGreen) << "the swatch shows the picked colour";
}

// The picture dialog's script runs when Open is pressed: it picks the file and accepts.
TEST_F(TextAreaDialogTest, OpenTakesThePictureChosenInThePictureDialog) {
    const auto picture = MakePicture("chosen.png", 10, 10, kRed);
    // An empty path, so the preview starts with no picture and the chosen one is all that shows.
    BackgroundRun r{CString()};
    driver.previewScript = [&](CPreviewFileDialog& d) {
        d.ChooseFile(picture.string());
        d.PressButton(IDOK);
    };
    std::string shown;
    COLORREF centre = 0;
    const int result = Run<CBGColorDialog>(r.dlg, [&](CBGColorDialog& d) {
        d.PressButton(IDC_OPEN_BGIMAGE);
        shown = Text(d, IDC_BGIMAGE);
        centre = PixelAt(d, Centre(d, IDC_BG_PREVIEW));
        d.PressButton(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(shown, picture.string());
    EXPECT_EQ(centre, kRed);
    EXPECT_EQ(r.dlg.strBGImage, Cp(picture));
    // One picture dialog was opened, with this title; the filter is checked only as a prefix,
    // since rfind at position 0 returns 0 only when the text starts there.
    EXPECT_EQ(driver.titles, std::vector<std::string>{"画像ファイルを開く"});
    ASSERT_EQ(driver.filters.size(), 1u);
    EXPECT_EQ(driver.filters[0].rfind("画像ファイル(*.jpg;*.bmp;*.png;*.tif;*.gif)|", 0), 0u) << driver.filters[0];
}

// The path names a file never made, so the preview shows only the blue ground and the path is kept
// as typed.
TEST_F(TextAreaDialogTest, APicturePathThatIsNoPictureShowsTheGroundAndIsKept) {
    BackgroundRun r(Cp(Path("missing.png")));
    COLORREF centre = 0;
    const int result = Run<CBGColorDialog>(r.dlg, [&](CBGColorDialog& d) {
        centre = PixelAt(d, Centre(d, IDC_BG_PREVIEW));
        d.PressButton(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(centre, kBlue);
    EXPECT_EQ(r.dlg.strBGImage, Cp(Path("missing.png")));
}

// Two title areas and one content area, the second title area selected.
struct TextRectRun {
    // Areas are stored with y negated: left x, top -y, right x+width, bottom -(y+height).
    CTextRectDialog dlg;
    TextRectRun() {
        // Reads as x 100, y 200, height 250-200=50, width 400-100=300.
        dlg.arTextRectTitle.Add(CRect(100, -200, 400, -250));
        dlg.arTextRectTitle.Add(CRect(110, -300, 1000, -420));
        dlg.arTextRectContents.Add(CRect(50, -60, 150, -160));
        dlg.nSelTitle = 1;
    }
};

TEST_F(TextAreaDialogTest, TextRectanglesListBothKindsAndShowTheSelectedArea) {
    TextRectRun r;
    std::vector<std::string> title, contents;
    std::vector<std::string> edits, contentEdits;
    std::vector<std::string> afterClick;
    Run<CTextRectDialog>(r.dlg, [&](CTextRectDialog& d) {
        title = Rows(d, IDC_LIST_TITLE);
        contents = Rows(d, IDC_LIST_CONTENTS);
        for (int id : {IDC_X_TITLE, IDC_Y_TITLE, IDC_HEIGHT_TITLE, IDC_WIDTH_TITLE}) edits.push_back(Text(d, id));
        for (int id : {IDC_X_CONTENTS, IDC_Y_CONTENTS, IDC_HEIGHT_CONTENTS, IDC_WIDTH_CONTENTS})
            contentEdits.push_back(Text(d, id));
        Select(d, IDC_LIST_TITLE, 0);
        for (int id : {IDC_X_TITLE, IDC_Y_TITLE, IDC_HEIGHT_TITLE, IDC_WIDTH_TITLE}) afterClick.push_back(Text(d, id));
    });
    // Rows read "index x y height width" with a 1-based index; the second title gives height
    // 420-300=120 and width 1000-110=890.
    EXPECT_EQ(title, (std::vector<std::string>{"1 100 200 50 300", "2 110 300 120 890"}));
    EXPECT_EQ(contents, std::vector<std::string>{"1 50 60 100 100"});
    EXPECT_EQ(edits, (std::vector<std::string>{"110", "300", "120", "890"})) << "the selected area at the start";
    // With no content row selected the content edits hold 1, 1, 100, 100 rather than the area's 50
    // and 60.
    EXPECT_EQ(contentEdits, (std::vector<std::string>{"1", "1", "100", "100"})) << "no content area selected";
    EXPECT_EQ(afterClick, (std::vector<std::string>{"100", "200", "50", "300"}));
}

// Four values typed into the title edits, and whether Change should store them.
struct ChangeCase {
    const char* why;
    int x, y, height, width;
    bool accepted;
};

class TextRectChangeTest : public TextAreaDialogTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TextRectChangeTest, ChangeChecksTheValuesBeforeTheSelectedAreaTakesThem) {
    const ChangeCase c = GetParam();
    TextRectRun r;
    std::vector<std::string> rows;
    Run<CTextRectDialog>(r.dlg, [&](CTextRectDialog& d) {
        // Values go in the order x, y, height, width to match the edit ids beside them.
        const int values[4] = {c.x, c.y, c.height, c.width};
        const int ids[4] = {IDC_X_TITLE, IDC_Y_TITLE, IDC_HEIGHT_TITLE, IDC_WIDTH_TITLE};
        for (int i = 0; i < 4; ++i) {
            CString s;
            s.Format("%d", values[i]);
            d.SetItemText(ids[i], s);
        }
        d.PressButton(IDC_CHANGE_TITLE);
        rows = Rows(d, IDC_LIST_TITLE);
        d.PressButton(IDOK);
    });
    if (c.accepted) {
        EXPECT_TRUE(Messages().empty()) << c.why;
        // The stored area follows the negated-y layout, e.g. 2100, 2970, 25, 25 gives CRect(2100,
        // -2970, 2125, -2995).
        EXPECT_EQ(r.dlg.arTextRectTitle[1], CRect(c.x, -c.y, c.x + c.width, -c.y - c.height)) << c.why;
        CString row;
        row.Format("2 %d %d %d %d", c.x, c.y, c.height, c.width);
        EXPECT_EQ(rows[1], row.ToUtf8()) << "the list is refilled at once";
    } else {
        EXPECT_EQ(Messages(), std::vector<std::string>{"入力された数値は正しくありません。"}) << c.why;
        // The refusal box carries the exclamation icon.
        EXPECT_EQ(driver.messages[0].flags & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
        // A refused change leaves the selected area exactly as it was set up.
        EXPECT_EQ(r.dlg.arTextRectTitle[1], CRect(110, -300, 1000, -420)) << c.why;
    }
    EXPECT_EQ(r.dlg.arTextRectTitle[0], CRect(100, -200, 400, -250)) << "the other areas stay";
}

// The bounds checked are x above 0 and up to 2100, y up to 2970, height and width at least 25 and
// width at most 2100; the accepted cases sit on those edges or use four-digit values.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRectChangeTest,
    ::testing::Values(ChangeCase{"the far corner of A4 and the smallest area", 2100, 2970, 25, 25, true},
                      ChangeCase{"values of 1000 and more", 1500, 1000, 1200, 1100, true},
                      ChangeCase{"a height of 24", 100, 100, 24, 100, false},
                      ChangeCase{"a width of 2101", 100, 100, 100, 2101, false},
                      ChangeCase{"X must be above 0", 0, 100, 100, 100, false},
                      ChangeCase{"Y past A4", 100, 2971, 100, 100, false}),
    [](const auto& info) { return std::to_string(info.index); });

// No content row is selected, so Change ignores the 5000 and shows no message.
TEST_F(TextAreaDialogTest, ChangeWithoutASelectedRowDoesNothing) {
    TextRectRun r;
    const int result = Run<CTextRectDialog>(r.dlg, [&](CTextRectDialog& d) {
        d.SetItemText(IDC_X_CONTENTS, CString("5000"));
        d.PressButton(IDC_CHANGE_CONTENTS);
        d.PressButton(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(r.dlg.arTextRectContents[0], CRect(50, -60, 150, -160));
}

// One step up on X takes 50 to 51 and one step down on height takes 100 to 99; Change stores left
// 51, right 51+100=151 and bottom -(60+99)=-159.
TEST_F(TextAreaDialogTest, TheContentUpDownsSetWhatTheContentChangeButtonStores) {
    TextRectRun r;
    Run<CTextRectDialog>(r.dlg, [&](CTextRectDialog& d) {
        Select(d, IDC_LIST_CONTENTS, 0);
        uitest::ClickUpDown(Spin(d, IDC_X_CONTENTS_SPIN), true);
        uitest::ClickUpDown(Spin(d, IDC_HEIGHT_CONTENTS_SPIN), false);
        d.PressButton(IDC_CHANGE_CONTENTS);
        d.PressButton(IDOK);
    });
    EXPECT_EQ(r.dlg.arTextRectContents[0], CRect(51, -60, 151, -159));
    EXPECT_EQ(r.dlg.arTextRectTitle[1], CRect(110, -300, 1000, -420)) << "the title kind is untouched";
}

}  // namespace
}  // namespace dialogs_test
