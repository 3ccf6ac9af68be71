// The templates of the property sheet pane: the form, its four pages, the automatic text areas
// dialog and the ruled-line table dialog. Positions and sizes in dialog units. The form is 229
// units wide, and the pane is made as wide as the form in this font, so that the sheet shows
// all four tabs.

#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/framework/Afx.h"
#include "resources/miravel/MiravelResources.h"

namespace miravel {

namespace {

using D = DlgControlRes;
// Digits only, since ES_NUMBER lets no other character be typed, and the text scrolls sideways
// instead of stopping at the edit's edge.
constexpr DWORD kNumber = ES_NUMBER | ES_AUTOHSCROLL;
// Each up-down sits inside the right edge of the edit made just before it and shows its number.
constexpr DWORD kUpDown = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
// Several rows may be selected; the selection shows also without the focus.
constexpr DWORD kList = LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
// The items of the label-kind drop lists, split at each newline: index 0 is the title label and 1
// the contents label. The three pages that use this string all get the same order.
constexpr const char* kKinds = "タイトルラベル（背ラベル）\nコンテンツラベル（腹ラベル）";

// A label, a number edit and its up-down, one half of a page's row.
void NumberField(std::vector<D>& c, const char* label, int labelWidth, int id, int x, int y, DWORD style = kNumber,
                 int editWidth = 50) {
    // The label is lowered 2 units so that its 8-unit text sits centred against the 12-unit edit.
    c.push_back({D::ltext, -1, label, x, y + 2, labelWidth, 8});
    // The edit starts 2 units past the label. With the default width of 50, x 14 and labelWidth
    // 16, it spans 32 to 82.
    c.push_back({D::edit, id, "", x + labelWidth + 2, y, editWidth, 12, false, style});
    // The up-down takes id + 1, so each edit's ID needs its spin's ID right after it. Its 10 units
    // end on the edit's right edge; in the example above that is 72 to 82, over the edit's last 10
    // units.
    c.push_back({D::updown, id + 1, "", x + labelWidth + editWidth - 8, y, 10, 12, false, kUpDown});
}

// Fields sit in two halves at x 14 and 100, or 8 and 98 for the 30-unit labels, and stay inside
// the 184-unit groups. The right field's up-down ends at 100 + 16 + 50 - 8 + 10 = 168, or at 180
// with the wider labels.
DialogRes LabelSheetPage() {
    DialogRes d{IDD_LABEL_SHEET_PAGE, "ラベルシート", 215, 318, {}};
    auto& c = d.controls;
    // The size row at y 19 has 12-unit edits that end at 31, inside this box, which ends at 38.
    c.push_back({D::groupbox, -1, "ラベルシートサイズ（単位は0.1mm）", 6, 6, 184, 32});
    // The height field alone takes any character.
    NumberField(c, "縦：", 16, IDC_SHEET_HEIGHT, 14, 19, ES_AUTOHSCROLL);
    NumberField(c, "横：", 16, IDC_SHEET_WIDTH, 100, 19);
    // Placed between the two groups: 44 is below the size group's end at 38, and the margin group
    // starts at 62.
    c.push_back({D::droplist, IDC_KIND, kKinds, 6, 44, 184, 80});
    c.push_back({D::groupbox, -1, "余白（単位は0.1mm）", 6, 62, 184, 48});
    NumberField(c, "上：", 16, IDC_MARGIN_TOP, 14, 75);
    NumberField(c, "下：", 16, IDC_MARGIN_BOTTOM, 100, 75);
    NumberField(c, "左：", 16, IDC_MARGIN_LEFT, 14, 92);
    NumberField(c, "右：", 16, IDC_MARGIN_RIGHT, 100, 92);
    c.push_back({D::ltext, -1, "ラベル枠（単位は0.1mm）：", 6, 118, 150, 8});
    NumberField(c, "X座標：", 30, IDC_POS_X, 8, 131);
    NumberField(c, "Y座標：", 30, IDC_POS_Y, 98, 131);
    NumberField(c, "高さ：", 30, IDC_HEIGHT, 8, 148);
    NumberField(c, "幅：", 30, IDC_WIDTH, 98, 148);
    c.push_back({D::pushbutton, IDC_ADD, "追加", 30, 170, 50, 14});
    c.push_back({D::pushbutton, IDC_CHANGE, "変更", 84, 170, 50, 14});
    c.push_back({D::pushbutton, IDC_DELETE, "削除", 138, 170, 50, 14});
    // The list takes the rest of the 318-unit page, since 192 + 120 = 312, leaving the same 6
    // units at the bottom as on the left.
    c.push_back({D::listview, IDC_LIST, "", 6, 192, 204, 120, false, kList});
    return d;
}

// Four buttons of 43 units with 4 between them fill 6 to 190, the width of the drop list above.
// This lets the extra 自動追加 button share the row, where the other pages have three 50-unit buttons.
DialogRes TextRectPage() {
    DialogRes d{IDD_TEXTRECT_PAGE, "文字列編集領域", 215, 318, {}};
    auto& c = d.controls;
    c.push_back({D::checkbox, IDC_VERTICAL_TITLE, "タイトルラベル（背ラベル）は縦向きに配置", 6, 8, 184, 10});
    c.push_back({D::checkbox, IDC_VERTICAL_CONTENTS, "コンテンツラベル（腹ラベル）は縦向きに配置", 6, 22, 184, 10});
    c.push_back({D::droplist, IDC_KIND, kKinds, 6, 40, 184, 80});
    c.push_back({D::ltext, -1, "文字列編集領域（単位は0.1mm）：", 6, 60, 150, 8});
    NumberField(c, "X座標：", 30, IDC_POS_X, 8, 73);
    NumberField(c, "Y座標：", 30, IDC_POS_Y, 98, 73);
    NumberField(c, "高さ：", 30, IDC_HEIGHT, 8, 90);
    NumberField(c, "幅：", 30, IDC_WIDTH, 98, 90);
    c.push_back({D::pushbutton, IDC_ADD, "追加", 6, 114, 43, 14});
    c.push_back({D::pushbutton, IDC_CHANGE, "変更", 53, 114, 43, 14});
    c.push_back({D::pushbutton, IDC_DELETE, "削除", 100, 114, 43, 14});
    c.push_back({D::pushbutton, IDC_AUTO_ADD, "自動追加", 147, 114, 43, 14});
    c.push_back({D::listview, IDC_LIST, "", 6, 138, 204, 174, false, kList});
    return d;
}

// The coordinate labels are 44 wide and the edits 40, so the left field's up-down ends at 6 + 44 +
// 40 - 8 + 10 = 92, before the right field starts at 98.
DialogRes KeisennPage() {
    DialogRes d{IDD_KEISENN_PAGE, "罫線", 215, 318, {}};
    auto& c = d.controls;
    c.push_back({D::droplist, IDC_KIND, kKinds, 6, 8, 184, 80});
    c.push_back({D::ltext, -1, "罫線（単位は0.1mm）：", 6, 28, 150, 8});
    NumberField(c, "始点X座標：", 44, IDC_POS_X, 6, 41, kNumber, 40);
    NumberField(c, "始点Y座標：", 44, IDC_POS_Y, 98, 41, kNumber, 40);
    NumberField(c, "終点X座標：", 44, IDC_END_X, 6, 58, kNumber, 40);
    NumberField(c, "終点Y座標：", 44, IDC_END_Y, 98, 58, kNumber, 40);
    c.push_back({D::pushbutton, IDC_ADD, "追加", 30, 80, 50, 14});
    c.push_back({D::pushbutton, IDC_CHANGE, "変更", 84, 80, 50, 14});
    c.push_back({D::pushbutton, IDC_DELETE, "削除", 138, 80, 50, 14});
    c.push_back({D::listview, IDC_LIST, "", 6, 102, 204, 204, false, kList});
    return d;
}

// Each frame option sits at x 12, and its rounding option is indented to 24 and made 12 narrower,
// so both end at 208. The two ruled-line options have no indented row.
DialogRes EtcPage() {
    return {IDD_ETC_PAGE, "印刷設定", 215, 317,
            {{D::checkbox, IDC_PRINT_FRAME_TITLE, "タイトルラベル（背ラベル）の枠線を印刷する", 12, 12, 196, 10},
             {D::checkbox, IDC_ROUND_CORNER_TITLE, "タイトルラベル（背ラベル）の角を丸くする", 24, 28, 184, 10},
             {D::checkbox, IDC_PRINT_FRAME_CONTENTS, "コンテンツラベル（腹ラベル）の枠線を印刷する", 12, 48, 196, 10},
             {D::checkbox, IDC_ROUND_CORNER_CONTENTS, "コンテンツラベル（腹ラベル）の角を丸くする", 24, 64, 184, 10},
             {D::checkbox, IDC_PRINT_KEISENN_TITLE, "タイトルラベル（背ラベル）の罫線を印刷する", 12, 84, 196, 10},
             {D::checkbox, IDC_PRINT_KEISENN_CONTENTS, "コンテンツラベル（腹ラベル）の罫線を印刷する", 12, 100, 196, 10}}};
}

// The rows and columns edits are 30 units wide, each with its up-down over its last 10 units, 72
// to 82 and 116 to 126. The spin IDs are named here instead of being derived.
DialogRes TextRectAutoAddDialog() {
    return {IDD_TEXTRECT_AUTO_ADD, "文字列編集領域の自動追加", 143, 59,
            {{D::ltext, -1, "レイアウト：", 7, 12, 44, 8},
             {D::edit, IDC_ROWS, "", 52, 10, 30, 12, false, kNumber},
             {D::updown, IDC_ROWS_SPIN, "", 72, 10, 10, 12, false, kUpDown},
             {D::ltext, -1, "行", 85, 12, 10, 8},
             {D::edit, IDC_COLS, "", 96, 10, 30, 12, false, kNumber},
             {D::updown, IDC_COLS_SPIN, "", 116, 10, 10, 12, false, kUpDown},
             {D::ltext, -1, "列", 129, 12, 10, 8},
             {D::defpushbutton, IDOK, "OK", 32, 36, 50, 14},
             {D::pushbutton, IDCANCEL, "キャンセル", 86, 36, 50, 14}}};
}

// The gap labels start at 10 and the cell check at 11, 139 wide: their texts take 154 and 185
// pixels in the dialog font, and the check's box 23 more.
DialogRes KeisennHyouDialog() {
    // The four side checks surround the preview box, which spans 42 to 84 across and 36 to 66
    // down. 上 sits above it (18 to 28), 下 below it (from 72), 左 ends exactly at its left edge and
    // 右 starts past its right edge. Each gap edit runs 114 to 144 with its up-down ending at 144,
    // within the 150-unit width.
    return {IDD_KEISENN_HYOU, "罫線（表）", 150, 209,
            {{D::ltext, -1, "枠：", 12, 12, 20, 8},
             {D::checkbox, IDC_SIDE_TOP, "上", 60, 18, 24, 10},
             {D::checkbox, IDC_SIDE_LEFT, "左", 18, 46, 24, 10},
             {D::placeholder, IDC_PREVIEW, "", 42, 36, 42, 30},
             {D::checkbox, IDC_SIDE_RIGHT, "右", 96, 46, 24, 10},
             {D::checkbox, IDC_SIDE_BOTTOM, "下", 60, 72, 24, 10},
             {D::ltext, -1, "レイアウト：", 12, 99, 42, 8},
             {D::edit, IDC_ROWS, "", 54, 96, 34, 12, false, kNumber},
             {D::updown, IDC_ROWS_SPIN, "", 78, 96, 10, 12, false, kUpDown},
             {D::ltext, -1, "行", 90, 99, 10, 8},
             {D::edit, IDC_COLS, "", 102, 96, 34, 12, false, kNumber},
             {D::updown, IDC_COLS_SPIN, "", 126, 96, 10, 12, false, kUpDown},
             {D::ltext, -1, "列", 138, 99, 10, 8},
             {D::checkbox, IDC_ROW_LABEL, "各行にラベルシートを設定する", 12, 114, 130, 10},
             {D::checkbox, IDC_CELL_TEXTRECT, "各セルに文字列編集領域を設定する", 11, 132, 139, 10},
             {D::ltext, -1, "上下の隙間（単位は0.1mm）：", 10, 146, 104, 8},
             {D::edit, IDC_GAP_V, "", 114, 144, 30, 12, false, kNumber},
             {D::updown, IDC_GAP_V_SPIN, "", 134, 144, 10, 12, false, kUpDown},
             {D::ltext, -1, "左右の隙間（単位は0.1mm）：", 10, 164, 104, 8},
             {D::edit, IDC_GAP_H, "", 114, 162, 30, 12, false, kNumber},
             {D::updown, IDC_GAP_H_SPIN, "", 134, 162, 10, 12, false, kUpDown},
             {D::defpushbutton, IDOK, "OK", 36, 186, 50, 14},
             {D::pushbutton, IDCANCEL, "キャンセル", 91, 186, 50, 14}}};
}

}  // namespace

// Appends the form to the given dialogs, then the four pages and the two dialogs, and returns the
// whole list with the caller's entries first. The form's sheet frame fills 228 × 300 of its 229 ×
// 326, and the 更新 button sits below it at the right, ending at 224.
std::vector<DialogRes> WithFormDialogs(std::vector<DialogRes> dialogs) {
    dialogs.push_back({IDD_TEMPLATE_FORM, "", 229, 326,
                       {{D::placeholder, IDC_SHEET_FRAME, "", 0, 0, 228, 300},
                        {D::pushbutton, IDC_APPLY_PAGES, "更新", 174, 306, 50, 14}}});
    // Each template is built by its own function, and the loop's copy is moved into the list.
    for (DialogRes d : {LabelSheetPage(), TextRectPage(), KeisennPage(), EtcPage(), TextRectAutoAddDialog(),
                        KeisennHyouDialog()})
        dialogs.push_back(std::move(d));
    return dialogs;
}

}  // namespace miravel
