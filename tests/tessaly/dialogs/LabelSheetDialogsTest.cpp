// The label sheet dialogs through the dialog driver: sheet and label checks with their messages,
// the label backgrounds' shown label and its steps, the ruled-line list's buttons and the print
// switches.

#include <wx/textctrl.h>

#include "DialogsFixture.h"
#include "platform/ui/controls/CSliderCtrl.h"
#include "tessaly/dialogs/CLabelKeisennDialog.h"
#include "tessaly/dialogs/CLabelSheetDialog.h"
#include "tessaly/dialogs/CLabelSheetOptionDialog.h"
#include "tessaly/dialogs/CPrintSettingDialog.h"

namespace dialogs_test {
namespace {

using namespace tessaly;

constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

// Decimal text of n for SetItemText, e.g. −1 as "-1".
CString Num(int n) {
    CString s;
    s.Format("%d", n);
    return s;
}

class LabelSheetDialogTest : public TessalyDialogTest {};

// An A4 sheet with two title labels and one content label, label 2 current.
struct SheetRun {
    // Sizes are in sheet units with y negative downwards, and each label rectangle starts at its
    // top-left corner. nSelLabelTitle is zero-based, so 1 means label 2.
    CLabelSheetDialog dlg;
    SheetRun() {
        dlg.nSheetHeight = 2970;
        dlg.nSheetWidth = 2100;
        dlg.arLabelRectTitle.Add(CRect(100, -100, 250, -1100));
        dlg.arLabelRectTitle.Add(CRect(300, -100, 450, -1100));
        dlg.arLabelRectContents.Add(CRect(600, -100, 1800, -1300));
        dlg.nMarginTopTitle = dlg.nMarginBottomTitle = dlg.nMarginLeftTitle = dlg.nMarginRightTitle = 10;
        dlg.nMarginTopContents = dlg.nMarginBottomContents = dlg.nMarginLeftContents = dlg.nMarginRightContents = 20;
        dlg.nSelLabelTitle = 1;
    }
};

TEST_F(LabelSheetDialogTest, SheetDialogShowsTheSheetTheLabelsAndTheMargins) {
    SheetRun r;
    std::vector<std::string> shown, title;
    int top = 0;
    // The title list shows each label as its number, x, y made positive, height and width:
    // CRect(100, −100, 250, −1100) appears as "1 100 100 1000 150". The edits show label 2, with
    // an x of 300.
    Run<CLabelSheetDialog>(r.dlg, [&](CLabelSheetDialog& d) {
        for (int id : {IDC_SHEET_HEIGHT, IDC_SHEET_WIDTH, IDC_X_TITLE, IDC_Y_TITLE, IDC_HEIGHT_TITLE, IDC_WIDTH_TITLE,
                       IDC_MARGIN_TOP_TITLE, IDC_MARGIN_RIGHT_CONTENTS})
            shown.push_back(Text(d, id));
        title = Rows(d, IDC_LIST_TITLE);
        // Up-downs stop at their ranges and write no thousands separator.
        uitest::ClickUpDown(Spin(d, IDC_SHEET_HEIGHT_SPIN), true);
        shown.push_back(Text(d, IDC_SHEET_HEIGHT));
        uitest::ClickUpDown(Spin(d, IDC_SHEET_WIDTH_SPIN), false);
        shown.push_back(Text(d, IDC_SHEET_WIDTH));
        d.SetItemText(IDC_MARGIN_TOP_TITLE, CString("0"));
        uitest::ClickUpDown(Spin(d, IDC_MARGIN_TOP_TITLE_SPIN), false);
        top = Spin(d, IDC_MARGIN_TOP_TITLE_SPIN).GetPos();
        d.PressButton(IDOK);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"2970", "2100", "300", "100", "1000", "150", "10", "20", "2970", "2099"}));
    EXPECT_EQ(title, (std::vector<std::string>{"1 100 100 1000 150", "2 300 100 1000 150"}));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(r.dlg.nSheetWidth, 2099);
    EXPECT_EQ(r.dlg.nMarginTopTitle, 0);
}

// The same characters go into both edits: the width keeps only the digits, "123", while the height
// keeps everything typed.
TEST_F(LabelSheetDialogTest, TheSheetWidthTakesTypedDigitsOnlyAndTheHeightAnyText) {
    struct Case {
        const char* why;
        int id;
        const char* shown;
    } cases[] = {
        {"the width is a number edit", IDC_SHEET_WIDTH, "123"},
        {"the height is typable, not limited to digits", IDC_SHEET_HEIGHT, "12ab-3"},
    };
    for (const Case& c : cases) {
        SheetRun r;
        std::string shown;
        Run<CLabelSheetDialog>(r.dlg, [&](CLabelSheetDialog& d) {
            // The dialog is shown for the typing, which goes through the real edit, and hidden
            // again before the script ends.
            d.Show();
            auto* edit = d.GetDlgItem<wxTextCtrl>(c.id);
            ASSERT_TRUE(edit) << c.why;
            edit->SelectAll();
            uitest::TypeText(edit, "12ab-3");
            shown = Text(d, c.id);
            d.Hide();
        });
        EXPECT_EQ(shown, c.shown) << c.why;
    }
}

struct SheetOkCase {
    const char* why;
    int id;  // the edit typed into
    int value;
    const char* message;  // nullptr: accepted
};

class SheetOkTest : public LabelSheetDialogTest, public ::testing::WithParamInterface<SheetOkCase> {};

TEST_P(SheetOkTest, OkChecksTheSheetSizeThenTheMarginsOfEachKind) {
    const SheetOkCase c = GetParam();
    SheetRun r;
    bool endedAtOnce = false;
    // OK is pressed after one value is typed. If the dialog stays open it is cancelled so that
    // DoModal returns, and endedAtOnce records whether OK alone closed it.
    const int result = Run<CLabelSheetDialog>(r.dlg, [&](CLabelSheetDialog& d) {
        d.SetItemText(c.id, Num(c.value));
        d.PressButton(IDOK);
        endedAtOnce = d.IsEnded();
        if (!d.IsEnded()) d.PressButton(IDCANCEL);
    });
    // A refused value leaves the dialog open with one plain message box, so the run ends in
    // IDCANCEL.
    if (c.message) {
        EXPECT_EQ(result, IDCANCEL) << c.why;
        EXPECT_FALSE(endedAtOnce) << c.why;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.why;
        ASSERT_EQ(driver.messages.size(), 1u);
        EXPECT_EQ(driver.messages[0].flags, UINT(MB_OK)) << "a plain box";
    } else {
        EXPECT_EQ(result, IDOK) << c.why;
        EXPECT_TRUE(Messages().empty()) << c.why;
    }
}

constexpr const char* kSheet = "ラベルシートサイズの設定をやりなおしてください";
constexpr const char* kTitleMargins = "タイトルラベルの余白の設定をやりなおしてください。";
constexpr const char* kContentsMargins = "コンテンツラベルの余白の設定をやりなおしてください。";

// From the cases: a sheet height of 300 to 2970 and a width of 300 to 2100 are accepted, as is
// each margin of 0 to 500. A margin of 501 or −1 is refused with its kind's message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetOkTest,
    ::testing::Values(SheetOkCase{"the smallest sheet height", IDC_SHEET_HEIGHT, 300, nullptr},
                      SheetOkCase{"the smallest sheet width", IDC_SHEET_WIDTH, 300, nullptr},
                      SheetOkCase{"a sheet height of 299", IDC_SHEET_HEIGHT, 299, kSheet},
                      SheetOkCase{"a sheet height past A4", IDC_SHEET_HEIGHT, 2971, kSheet},
                      SheetOkCase{"a sheet width of 2101", IDC_SHEET_WIDTH, 2101, kSheet},
                      SheetOkCase{"a title top margin of 500", IDC_MARGIN_TOP_TITLE, 500, nullptr},
                      SheetOkCase{"a title top margin of 501", IDC_MARGIN_TOP_TITLE, 501, kTitleMargins},
                      SheetOkCase{"a title bottom margin of 501", IDC_MARGIN_BOTTOM_TITLE, 501, kTitleMargins},
                      SheetOkCase{"a title left margin of 501", IDC_MARGIN_LEFT_TITLE, 501, kTitleMargins},
                      SheetOkCase{"a title right margin of 501", IDC_MARGIN_RIGHT_TITLE, 501, kTitleMargins},
                      SheetOkCase{"a content top margin of 501", IDC_MARGIN_TOP_CONTENTS, 501, kContentsMargins},
                      SheetOkCase{"a content bottom margin of 501", IDC_MARGIN_BOTTOM_CONTENTS, 501, kContentsMargins},
                      SheetOkCase{"a content left margin of 501", IDC_MARGIN_LEFT_CONTENTS, 501, kContentsMargins},
                      SheetOkCase{"a content right margin of 501", IDC_MARGIN_RIGHT_CONTENTS, 501, kContentsMargins},
                      SheetOkCase{"a negative content margin", IDC_MARGIN_LEFT_CONTENTS, -1, kContentsMargins}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(LabelSheetDialogTest, TheSheetIsCheckedBeforeTheMargins) {
    SheetRun r;
    // Each OK stops at the first failing check. A width of 100 gives only the sheet message,
    // though both margins are wrong too. With the width back at 2100 the title margin is reported,
    // and with that set to 0 the content margin is.
    Run<CLabelSheetDialog>(r.dlg, [&](CLabelSheetDialog& d) {
        d.SetItemText(IDC_MARGIN_TOP_TITLE, CString("600"));
        d.SetItemText(IDC_MARGIN_TOP_CONTENTS, CString("600"));
        d.SetItemText(IDC_SHEET_WIDTH, CString("100"));
        d.PressButton(IDOK);
        d.SetItemText(IDC_SHEET_WIDTH, CString("2100"));
        d.PressButton(IDOK);
        d.SetItemText(IDC_MARGIN_TOP_TITLE, CString("0"));
        d.PressButton(IDOK);
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{kSheet, kTitleMargins, kContentsMargins}));
}

TEST_F(LabelSheetDialogTest, ALabelOfHeight49IsRefusedAnd50Accepted) {
    SheetRun r;
    std::vector<std::string> rows;
    const int result = Run<CLabelSheetDialog>(r.dlg, [&](CLabelSheetDialog& d) {
        // The content label is selected first so that Change applies to it.
        Select(d, IDC_LIST_CONTENTS, 0);
        // A height of 49 is refused with one message and changes nothing. A height of 50 is taken,
        // together with an x and a width that run past the 2100-unit sheet.
        d.SetItemText(IDC_HEIGHT_CONTENTS, CString("49"));
        d.PressButton(IDC_CHANGE_CONTENTS);
        d.SetItemText(IDC_HEIGHT_CONTENTS, CString("50"));
        d.SetItemText(IDC_X_CONTENTS, CString("2000"));  // no check against the sheet
        d.SetItemText(IDC_WIDTH_CONTENTS, CString("2100"));
        d.PressButton(IDC_CHANGE_CONTENTS);
        rows = Rows(d, IDC_LIST_CONTENTS);
        d.PressButton(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(Messages(), std::vector<std::string>{"入力された数値は正しくありません。"});
    // The stored rectangle's right is 2000 + 2100 = 4100 and its bottom is −100 − 50 = −150.
    EXPECT_EQ(r.dlg.arLabelRectContents[0], CRect(2000, -100, 4100, -150));
    EXPECT_EQ(rows, std::vector<std::string>{"1 2000 100 50 2100"});
}

// All-label mode with three title labels and two content labels, label 2 of each shown first.
struct OptionRun {
    // Title label i gets image title(i+1).png, bleed X i, bleed Y 10 + i and transparency 20 + i,
    // so each shown value tells which label it belongs to. The nInitLabel values are zero-based,
    // so label 2 of each kind is shown first.
    CLabelSheetOptionDialog dlg;
    OptionRun() {
        dlg.nEditMode = 1;
        dlg.nLabelCountTitle = 3;
        dlg.nLabelCountContents = 2;
        for (int i = 0; i < 3; ++i) {
            dlg.arLabelBGColorTitle.Add(RGB(10 * i, 0, 0));
            dlg.arLabelBGImageTitle.Add(CString::FromUtf8("title" + std::to_string(i + 1) + ".png"));
            dlg.arLabelBleedXTitle.Add(i);
            dlg.arLabelBleedYTitle.Add(10 + i);
            dlg.arLabelFitAspectTitle.Add(0);
            dlg.arLabelTransparencyTitle.Add(20 + i);
        }
        for (int i = 0; i < 2; ++i) {
            dlg.arLabelBGColorContents.Add(kWhite);
            dlg.arLabelBGImageContents.Add(CString());
            dlg.arLabelBleedXContents.Add(0);
            dlg.arLabelBleedYContents.Add(0);
            dlg.arLabelFitAspectContents.Add(1);
            dlg.arLabelTransparencyContents.Add(0);
        }
        dlg.nInitLabelTitle = 1;
        dlg.nInitLabelContents = 1;
    }
};

// What the title kind's controls show: number, path, bleed X, bleed Y, keep-aspect, transparency.
std::vector<std::string> TitleShown(CDialog& d) {
    return {Text(d, IDC_SHOWN_LABEL_TITLE),   Text(d, IDC_LABEL_IMAGE_TITLE),
            Text(d, IDC_BLEEDX_TITLE),     Text(d, IDC_BLEEDY_TITLE),
            IsChecked(d, IDC_FIT_ASPECT_TITLE) ? "fit" : "free", Text(d, IDC_TRANSPARENCY_TEXT_TITLE)};
}

void EditTitleLabel(CDialog& d) {
    // Writing "1" into the keep-aspect control checks it. The bleed Y steps down from label 2's 11
    // to 10, and the slider is dragged to 75.
    d.SetItemText(IDC_LABEL_IMAGE_TITLE, CString("edited.png"));
    d.SetItemText(IDC_BLEEDX_TITLE, CString("-50"));
    uitest::ClickUpDown(Spin(d, IDC_BLEEDY_TITLE_SPIN), false);
    d.SetItemText(IDC_FIT_ASPECT_TITLE, CString("1"));
    uitest::DragSlider(*d.GetDlgItem<CSliderCtrl>(IDC_TRANSPARENCY_TITLE), 75);
}

TEST_F(LabelSheetDialogTest, SteppingTheLabelNumberKeepsTheEditedLabelAndShowsTheNext) {
    OptionRun r;
    std::vector<std::string> first, stepped;
    const int result = Run<CLabelSheetOptionDialog>(r.dlg, [&](CLabelSheetOptionDialog& d) {
        first = TitleShown(d);
        EditTitleLabel(d);
        // Stepping up from label 2 stores its edits and shows label 3's values. The second step,
        // at label 3 of three, changes nothing.
        uitest::ClickUpDown(Spin(d, IDC_SHOWN_LABEL_TITLE_SPIN), true);
        stepped = TitleShown(d);
        uitest::ClickUpDown(Spin(d, IDC_SHOWN_LABEL_TITLE_SPIN), true);  // at the last label: stays
        d.PressButton(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(first, (std::vector<std::string>{"2", "title2.png", "1", "11", "free", "21"}));
    EXPECT_EQ(stepped, (std::vector<std::string>{"3", "title3.png", "2", "12", "free", "22"}));
    // Label 2 (index 1) holds all the edits; labels 1 and 3 and the content kind keep what
    // OptionRun gave them.
    EXPECT_EQ(r.dlg.arLabelBGImageTitle[1], CString("edited.png"));
    EXPECT_EQ(r.dlg.arLabelBleedXTitle[1], -50) << "a value the digits-only edit cannot take reads back";
    EXPECT_EQ(r.dlg.arLabelBleedYTitle[1], 10);
    EXPECT_EQ(r.dlg.arLabelFitAspectTitle[1], 1);
    EXPECT_EQ(r.dlg.arLabelTransparencyTitle[1], 75);
    EXPECT_EQ(r.dlg.arLabelBGImageTitle[2], CString("title3.png")) << "label 3 was shown, not edited";
    EXPECT_EQ(r.dlg.arLabelBGImageTitle[0], CString("title1.png"));
    EXPECT_EQ(r.dlg.arLabelFitAspectContents[1], 1) << "the content kind as it was";
}

TEST_F(LabelSheetDialogTest, ATypedLabelNumberStoresTheShownLabelAndShowsTheTypedOne) {
    OptionRun r;
    std::vector<std::string> typed, wrong;
    Run<CLabelSheetOptionDialog>(r.dlg, [&](CLabelSheetOptionDialog& d) {
        EditTitleLabel(d);
        // Typing 3 stores label 2's edits and shows label 3. Typing 7, past the three title
        // labels, brings one message and shows label 1.
        d.SetItemText(IDC_SHOWN_LABEL_TITLE, CString("3"));
        typed = TitleShown(d);
        d.SetItemText(IDC_SHOWN_LABEL_TITLE, CString("7"));
        wrong = TitleShown(d);
        d.PressButton(IDOK);
    });
    EXPECT_EQ(typed, (std::vector<std::string>{"3", "title3.png", "2", "12", "free", "22"}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"ラベル番号の値が正しくありません。"});
    EXPECT_EQ(wrong, (std::vector<std::string>{"1", "title1.png", "0", "10", "free", "20"})) << "reset to label 1";
    EXPECT_EQ(r.dlg.arLabelBGImageTitle[1], CString("edited.png")) << "the edits stay with label 2";
    EXPECT_EQ(r.dlg.arLabelBGImageTitle[2], CString("title3.png"));
    EXPECT_EQ(r.dlg.arLabelBleedXTitle[0], 0);
}

TEST_F(LabelSheetDialogTest, TypingOverTheShownNumberShowsTheTypedLabel) {
    OptionRun r;
    std::vector<std::string> typed;
    Run<CLabelSheetOptionDialog>(r.dlg, [&](CLabelSheetOptionDialog& d) {
        d.Show();
        auto* edit = d.GetDlgItem<wxTextCtrl>(IDC_SHOWN_LABEL_TITLE);
        edit->SelectAll();
        // The whole text is selected so that the typed "3" replaces it in one change.
        uitest::TypeText(edit, "3");
        typed = TitleShown(d);
        d.Hide();
    });
    EXPECT_TRUE(Messages().empty()) << "replacing the selection is one change, not an empty edit first";
    EXPECT_EQ(typed, (std::vector<std::string>{"3", "title3.png", "2", "12", "free", "22"}));
}

TEST_F(LabelSheetDialogTest, ABleedOutsideItsRangeStopsTheStepAndOk) {
    OptionRun r;
    std::vector<std::string> afterStep;
    bool endedAtOnce = true;
    Run<CLabelSheetOptionDialog>(r.dlg, [&](CLabelSheetOptionDialog& d) {
        // A bleed X of 101 blocks both the step down and OK, each with the same message. The shown
        // label stays 2, its text keeps 101, and label 2's stored bleed X keeps its 1.
        d.SetItemText(IDC_BLEEDX_TITLE, CString("101"));
        uitest::ClickUpDown(Spin(d, IDC_SHOWN_LABEL_TITLE_SPIN), false);
        afterStep = TitleShown(d);
        d.PressButton(IDOK);
        endedAtOnce = d.IsEnded();
        d.PressButton(IDCANCEL);
    });
    constexpr const char* kBleed = "「シートの枠をはみ出す幅」を変更してください。";
    EXPECT_EQ(Messages(), (std::vector<std::string>{kBleed, kBleed}));
    EXPECT_EQ(afterStep[0], "2") << "the shown label stays";
    EXPECT_EQ(afterStep[2], "101");
    EXPECT_FALSE(endedAtOnce);
    EXPECT_EQ(r.dlg.arLabelBleedXTitle[1], 1);
}

TEST_F(LabelSheetDialogTest, ABleedOfMinus100IsReachedWithTheUpDownAndAccepted) {
    OptionRun r;
    std::string shown;
    const int result = Run<CLabelSheetOptionDialog>(r.dlg, [&](CLabelSheetOptionDialog& d) {
        // From −99 the first step down reaches −100 and the second stays there. OK stores the
        // value for content label 2, index 1, and leaves label 1 at 0.
        d.SetItemText(IDC_BLEEDY_CONTENTS, CString("-99"));
        uitest::ClickUpDown(Spin(d, IDC_BLEEDY_CONTENTS_SPIN), false);
        uitest::ClickUpDown(Spin(d, IDC_BLEEDY_CONTENTS_SPIN), false);
        shown = Text(d, IDC_BLEEDY_CONTENTS);
        d.PressButton(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, "-100");
    EXPECT_EQ(r.dlg.arLabelBleedYContents[1], -100);
    EXPECT_EQ(r.dlg.arLabelBleedYContents[0], 0);
}

TEST_F(LabelSheetDialogTest, AKindWithoutLabelsIsDisabledWhiteAndLeftAlone) {
    OptionRun r;
    // The content kind gets a count of 0, empty arrays and −1 as its first shown label.
    r.dlg.nLabelCountContents = 0;
    r.dlg.arLabelBGColorContents.RemoveAll();
    r.dlg.arLabelBGImageContents.RemoveAll();
    r.dlg.arLabelBleedXContents.RemoveAll();
    r.dlg.arLabelBleedYContents.RemoveAll();
    r.dlg.arLabelFitAspectContents.RemoveAll();
    r.dlg.arLabelTransparencyContents.RemoveAll();
    r.dlg.nInitLabelContents = -1;
    std::vector<bool> enabled;
    COLORREF swatch = 0;
    const int result = Run<CLabelSheetOptionDialog>(r.dlg, [&](CLabelSheetOptionDialog& d) {
        // Every content control listed is disabled, while the title kind's number edit stays
        // enabled.
        for (int id : {IDC_SHOWN_LABEL_CONTENTS, IDC_SHOWN_LABEL_CONTENTS_SPIN, IDC_CHANGE_COLOR_CONTENTS,
                       IDC_OPEN_IMAGE_CONTENTS, IDC_LABEL_IMAGE_CONTENTS, IDC_SHOWN_LABEL_TITLE})
            enabled.push_back(IsEnabled(d, id));
        // The swatch colour is read from the painted dialog at the centre of its control; a kind
        // without labels paints it white.
        const CPoint c = ItemRectOf(d, IDC_LABEL_SWATCH_CONTENTS).CenterPoint();
        swatch = PaintImage(d)->GetPixel(c.x, c.y);
        d.PressButton(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(swatch, kWhite);
    EXPECT_TRUE(r.dlg.arLabelBleedXContents.IsEmpty());
}

TEST_F(LabelSheetDialogTest, StandardModeFixesTheShownLabels) {
    OptionRun r;
    // Edit mode 0, with the first label of each kind shown.
    r.dlg.nEditMode = 0;
    r.dlg.nInitLabelTitle = r.dlg.nInitLabelContents = 0;
    std::vector<bool> enabled;
    Run<CLabelSheetOptionDialog>(r.dlg, [&](CLabelSheetOptionDialog& d) {
        // In this mode the number edits and their up-downs are disabled for both kinds, while the
        // title colour button stays enabled.
        for (int id : {IDC_SHOWN_LABEL_TITLE, IDC_SHOWN_LABEL_TITLE_SPIN, IDC_SHOWN_LABEL_CONTENTS, IDC_SHOWN_LABEL_CONTENTS_SPIN,
                       IDC_CHANGE_COLOR_TITLE})
            enabled.push_back(IsEnabled(d, id));
    });
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(LabelSheetDialogTest, AChosenColourGoesToTheShownLabelAtOnceAndFillsItsPreview) {
    OptionRun r;
    const auto picture = MakePicture("blue.png", 20, 20, RGB(0, 0, 255));
    r.dlg.arLabelBGImageContents[1] = Cp(picture);
    r.dlg.arLabelTransparencyContents[1] = 100;  // the picture invisible: only the colour shows
    // The picker answers red. The request it records shows that the dialog offered label 2's white
    // as the starting colour.
    driver.colors.push_back({kRed, {}});
    COLORREF swatch = 0, preview = 0, pictureCentre = 0;
    const int result = Run<CLabelSheetOptionDialog>(r.dlg, [&](CLabelSheetOptionDialog& d) {
        d.PressButton(IDC_CHANGE_COLOR_CONTENTS);
        const CRect rc = ItemRectOf(d, IDC_PREVIEW_CONTENTS);
        auto img = PaintImage(d);
        const CPoint s = ItemRectOf(d, IDC_LABEL_SWATCH_CONTENTS).CenterPoint();
        swatch = img->GetPixel(s.x, s.y);
        preview = img->GetPixel(rc.left + 4, rc.top + 4);
        // Dragging the transparency to 0 makes the blue picture opaque, so the preview's centre
        // turns blue.
        uitest::DragSlider(*d.GetDlgItem<CSliderCtrl>(IDC_TRANSPARENCY_CONTENTS), 0);
        pictureCentre = PaintImage(d)->GetPixel(rc.CenterPoint().x, rc.CenterPoint().y);
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(driver.colorRequests.size(), 1u);
    EXPECT_EQ(driver.colorRequests[0].initial, kWhite);
    // The colour is stored in label 2's entry even though the dialog is cancelled; label 1 keeps
    // white.
    EXPECT_EQ(r.dlg.arLabelBGColorContents[1], kRed);
    EXPECT_EQ(r.dlg.arLabelBGColorContents[0], kWhite);
    EXPECT_EQ(swatch, kRed);
    EXPECT_EQ(preview, kRed);
    EXPECT_EQ(pictureCentre, RGB(0, 0, 255)) << "the picture over the colour once it is opaque";
}

// Two title lines, the second selected; no content line.
struct LineRun {
    // Points use y negative downwards, and the list shows y as positive. nSelKeisennTitle of 1
    // selects the second line, whose coordinates and thickness of 5 the title edits show.
    CLabelKeisennDialog dlg;
    LineRun() {
        dlg.arStartPointTitle.Add(CPoint(10, -20));
        dlg.arEndPointTitle.Add(CPoint(30, -20));
        dlg.arStartPointTitle.Add(CPoint(100, -1000));
        dlg.arEndPointTitle.Add(CPoint(100, -2000));
        dlg.nSelKeisennTitle = 1;
        dlg.nKeisennThicknessTitle = 5;
        dlg.clrKeisennContents = RGB(0, 128, 0);
    }
};

TEST_F(LabelSheetDialogTest, RuledLinesAddChangeAndDeleteInTheList) {
    LineRun r;
    std::vector<std::string> start, added, changed, deleted, edits;
    const int result = Run<CLabelKeisennDialog>(r.dlg, [&](CLabelKeisennDialog& d) {
        start = Rows(d, IDC_LIST_TITLE);
        for (int id : {IDC_X_TITLE, IDC_Y_TITLE, IDC_END_X_TITLE, IDC_END_Y_TITLE, IDC_KEISENN_THICKNESS_TITLE})
            edits.push_back(Text(d, id));
        // Delete with no content line selected only brings up a message.
        d.PressButton(IDC_DELETE_LINE_CONTENTS);  // nothing selected
        d.SetItemText(IDC_X_CONTENTS, CString("100"));
        d.SetItemText(IDC_Y_CONTENTS, CString("200"));
        d.SetItemText(IDC_END_X_CONTENTS, CString("500"));
        d.SetItemText(IDC_END_Y_CONTENTS, CString("200"));
        // The content line typed as (100, 200) to (500, 200) is stored with y negated, as (100,
        // −200) and (500, −200).
        d.PressButton(IDC_ADD_LINE_CONTENTS);
        added = Rows(d, IDC_LIST_CONTENTS);
        d.SetItemText(IDC_END_Y_TITLE, CString("2970"));
        d.PressButton(IDC_CHANGE_TITLE);  // line 2 is selected
        changed = Rows(d, IDC_LIST_TITLE);
        Select(d, IDC_LIST_TITLE, 0);
        d.PressButton(IDC_DELETE_LINE_TITLE);
        deleted = Rows(d, IDC_LIST_TITLE);
        d.PressButton(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(start, (std::vector<std::string>{"1 10 20 30 20", "2 100 1000 100 2000"}));
    EXPECT_EQ(edits, (std::vector<std::string>{"100", "1000", "100", "2000", "5"})) << "the selected line";
    EXPECT_EQ(Messages(), std::vector<std::string>{"削除するデータを選択してください。"});
    EXPECT_EQ(added, std::vector<std::string>{"1 100 200 500 200"});
    EXPECT_EQ(changed, (std::vector<std::string>{"1 10 20 30 20", "2 100 1000 100 2970"}));
    EXPECT_EQ(deleted, std::vector<std::string>{"1 100 1000 100 2970"});
    ASSERT_EQ(r.dlg.arStartPointContents.GetSize(), 1);
    EXPECT_EQ(r.dlg.arStartPointContents[0], CPoint(100, -200));
    EXPECT_EQ(r.dlg.arEndPointContents[0], CPoint(500, -200));
    ASSERT_EQ(r.dlg.arStartPointTitle.GetSize(), 1);
    EXPECT_EQ(r.dlg.arEndPointTitle[0], CPoint(100, -2970));
}

TEST_F(LabelSheetDialogTest, RuledLinePointsOutsideTheSheetAreRefused) {
    LineRun r;
    Run<CLabelKeisennDialog>(r.dlg, [&](CLabelKeisennDialog& d) {
        // An end x of 2101 is refused by Add and then by Change, and a start y of 0 by Change:
        // three messages in all. The lines stay as they were.
        d.SetItemText(IDC_END_X_TITLE, CString("2101"));
        d.PressButton(IDC_ADD_LINE_TITLE);
        d.PressButton(IDC_CHANGE_TITLE);
        d.SetItemText(IDC_END_X_TITLE, CString("2100"));
        d.SetItemText(IDC_Y_TITLE, CString("0"));
        d.PressButton(IDC_CHANGE_TITLE);
        d.PressButton(IDOK);
    });
    EXPECT_EQ(Messages(), std::vector<std::string>(3, "入力された数値は正しくありません。"));
    EXPECT_EQ(r.dlg.arStartPointTitle.GetSize(), 2);
    EXPECT_EQ(r.dlg.arEndPointTitle[1], CPoint(100, -2000));
}

TEST_F(LabelSheetDialogTest, RuledLineWidthIsCheckedOnOkAndTheColourShowsInItsSwatch) {
    LineRun r;
    // The colour picker answers red for the title colour button.
    driver.colors.push_back({kRed, {}});
    COLORREF title = 0, contents = 0;
    bool endedAtOnce = true;
    const int result = Run<CLabelKeisennDialog>(r.dlg, [&](CLabelKeisennDialog& d) {
        d.PressButton(IDC_KEISENN_COLOR_TITLE);
        // Swatches are read from the painted dialog: the title's shows the chosen red, the
        // content's the green that LineRun set.
        auto img = PaintImage(d);
        const CPoint t = ItemRectOf(d, IDC_KEISENN_SWATCH_TITLE).CenterPoint();
        const CPoint c = ItemRectOf(d, IDC_KEISENN_SWATCH_CONTENTS).CenterPoint();
        title = img->GetPixel(t.x, t.y);
        contents = img->GetPixel(c.x, c.y);
        // A content thickness of 31 keeps the dialog open with one message, and 30 is then
        // accepted.
        d.SetItemText(IDC_KEISENN_THICKNESS_CONTENTS, CString("31"));
        d.PressButton(IDOK);
        endedAtOnce = d.IsEnded();
        d.SetItemText(IDC_KEISENN_THICKNESS_CONTENTS, CString("30"));
        d.PressButton(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(endedAtOnce);
    EXPECT_EQ(Messages(), std::vector<std::string>{"0 から 30 までの整数を入力してください。"});
    EXPECT_EQ(title, kRed);
    EXPECT_EQ(contents, RGB(0, 128, 0));
    EXPECT_EQ(r.dlg.clrKeisennTitle, kRed);
    EXPECT_EQ(r.dlg.nKeisennThicknessContents, 30);
}

TEST_F(LabelSheetDialogTest, PrintingNoFrameClearsAndDisablesItsRoundedCorners) {
    // The title frame is printed with rounded corners; the content frame is not printed.
    CPrintSettingDialog dlg;
    dlg.bPrintFrameTitle = 1;
    dlg.bRoundCornerTitle = 1;
    dlg.bPrintFrameContents = 0;
    dlg.bPrintKeisennContents = 1;
    std::vector<bool> seen;
    const int result = Run<CPrintSettingDialog>(dlg, [&](CPrintSettingDialog& d) {
        seen.push_back(IsEnabled(d, IDC_ROUND_CORNER_TITLE));
        seen.push_back(IsEnabled(d, IDC_ROUND_CORNER_CONTENTS));
        // Switching the title frame off disables and unchecks its rounded-corner box. Switching it
        // back on enables the box but leaves it unchecked, so bRoundCornerTitle ends at 0.
        d.SetItemText(IDC_PRINT_FRAME_TITLE, CString("0"));
        seen.push_back(IsEnabled(d, IDC_ROUND_CORNER_TITLE));
        seen.push_back(IsChecked(d, IDC_ROUND_CORNER_TITLE));
        d.SetItemText(IDC_PRINT_FRAME_TITLE, CString("1"));
        seen.push_back(IsEnabled(d, IDC_ROUND_CORNER_TITLE));
        seen.push_back(IsChecked(d, IDC_ROUND_CORNER_TITLE));
        // Turning the content frame on enables its rounded-corner box.
        d.SetItemText(IDC_PRINT_FRAME_CONTENTS, CString("1"));
        seen.push_back(IsEnabled(d, IDC_ROUND_CORNER_CONTENTS));
        d.PressButton(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false, true, false, true}));
    EXPECT_EQ(dlg.bRoundCornerTitle, 0);
    EXPECT_EQ(dlg.bPrintFrameContents, 1);
    EXPECT_EQ(dlg.bPrintKeisennContents, 1);
}

struct OffsetCase {
    const char* text;
    bool accepted;
};

class PrintOffsetTest : public LabelSheetDialogTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(PrintOffsetTest, OkChecksTheOffsets) {
    const OffsetCase c = GetParam();
    CPrintSettingDialog dlg;
    const int result = Run<CPrintSettingDialog>(dlg, [&](CPrintSettingDialog& d) {
        d.SetItemText(IDC_POS_Y, CString(c.text));
        d.PressButton(IDOK);
        // A refused offset keeps the dialog open, so it is cancelled to end the run.
        if (!d.IsEnded()) d.PressButton(IDCANCEL);
    });
    if (c.accepted) {
        EXPECT_EQ(result, IDOK) << c.text;
        EXPECT_EQ(dlg.nPosY, std::atoi(c.text));
    } else {
        EXPECT_EQ(result, IDCANCEL) << c.text;
        EXPECT_EQ(Messages(), std::vector<std::string>{"-1000 から 1000 までの整数を入力してください。"});
    }
}

// From the cases, −1000 and 1000 are accepted, and 1001 and −1001 are refused.
INSTANTIATE_TEST_SUITE_P(Cases, PrintOffsetTest,
                         ::testing::Values(OffsetCase{"-1000", true}, OffsetCase{"1000", true},
                                           OffsetCase{"1001", false}, OffsetCase{"-1001", false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(LabelSheetDialogTest, PrintOffsetUpDownsReachMinus1000) {
    CPrintSettingDialog dlg;
    dlg.nPosX = -999;
    std::string shown;
    Run<CPrintSettingDialog>(dlg, [&](CPrintSettingDialog& d) {
        // From −999 the first step down reaches −1000 and the second stays there; OK stores that
        // value.
        uitest::ClickUpDown(Spin(d, IDC_POS_X_SPIN), false);
        uitest::ClickUpDown(Spin(d, IDC_POS_X_SPIN), false);
        shown = Text(d, IDC_POS_X);
        d.PressButton(IDOK);
    });
    EXPECT_EQ(shown, "-1000");
    EXPECT_EQ(dlg.nPosX, -1000);
}

}  // namespace
}  // namespace dialogs_test
