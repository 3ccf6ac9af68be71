// Templates of the label editor's attribute, label sheet and print dialogs, in dialog units.

#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/framework/Afx.h"
#include "resources/tessaly/TessalyResources.h"

namespace tessaly {

namespace {

using D = DlgControlRes;

// The up-down takes the control just before it in the template as its buddy, writes its position
// there as a plain integer without thousands separators, sits on the buddy's right edge and
// answers the arrow keys.
constexpr DWORD kSpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
// The edit accepts digits only and right-aligns them, so a minus sign cannot be typed into it.
constexpr DWORD kDigits = ES_NUMBER | ES_RIGHT;
// Each list is a report view with at most one selected row, keeps its selection shown without
// focus, and its header does not sort when clicked.
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;

// A template's controls in order; an up-down follows its edit, which it takes as its buddy.
struct Controls {
    // The controls in template order; the order matters, since each auto-buddy up-down binds to
    // the entry just before it.
    std::vector<D> v;
    // Appends one control and returns the builder, so that calls chain as c(...)(...).Label(...).
    Controls& operator()(D::Kind kind, int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0) {
        v.push_back({kind, id, text, x, y, cx, cy, false, style});
        return *this;
    }
    // An edit 12 units high at x, followed by an 11-wide up-down starting at x + cx; for example,
    // x 7 and cx 50 give an edit at 7..57 and an up-down at 57..68.
    Controls& Number(int id, int spin, int x, int y, int cx, DWORD style = kDigits) {
        (*this)(D::edit, id, "", x, y, cx, 12, style);
        return (*this)(D::updown, spin, "", x + cx, y, 11, 12, kSpin);
    }
    // Static text with id -1, moved 2 units down and 8 high, so that it sits centred beside a
    // 12-high edit placed at the same y; a label at y 6 lands at 8..16.
    Controls& Label(const char* text, int x, int y, int cx) { return (*this)(D::ltext, -1, text, x, y + 2, cx, 8); }
    // OK is the default button, so Enter presses it; Cancel starts 56 units to its right (50 wide
    // plus a 6 gap), so the pair spans x..x+106.
    Controls& OkCancel(int x, int y) {
        (*this)(D::defpushbutton, IDOK, "OK", x, y, 50, 14);
        return (*this)(D::pushbutton, IDCANCEL, "キャンセル", x + 56, y, 50, 14);
    }
};

// Rows run down at y 8, 28 and 40, 62 and 84, then the preview; the right-hand text next to the
// trackbar starts as "0".
DialogRes BGColor() {
    Controls c;
    c.Label("背景色：", 7, 8, 38)(D::placeholder, IDC_BGCOLOR_SWATCH, "", 46, 7, 40, 14)
        (D::pushbutton, IDC_CHANGE_COLOR, "色の変更", 92, 7, 50, 14)
        (D::checkbox, IDC_NO_BGCOLOR, "無効", 150, 9, 50, 10);
    c.Label("画像ファイル：", 7, 28, 80)(D::edit, IDC_BGIMAGE, "", 7, 40, 204, 12, ES_AUTOHSCROLL)
        (D::pushbutton, IDC_OPEN_BGIMAGE, "開く", 216, 39, 52, 14);
    c.Label("画像の透明度：", 7, 62, 60)(D::trackbar, IDC_TRANSPARENCY, "", 68, 60, 150, 15)
        (D::rtext, IDC_TRANSPARENCY_TEXT, "0", 220, 64, 20, 8);
    c(D::checkbox, IDC_USE_TRANSPARENT_COLOR, "透明化", 7, 84, 50, 10).Label("透明色：", 62, 82, 38)
        (D::placeholder, IDC_TRANSPARENT_SWATCH, "", 100, 81, 40, 14)
        (D::pushbutton, IDC_CHANGE_TRANSPARENT_COLOR, "色の変更", 146, 81, 50, 14);
    // The preview frame spans 6..269 across the 275-wide dialog, leaving 6 units on each side, and
    // runs from 104 down to 354.
    c(D::etchedframe, IDC_BG_PREVIEW, "", 6, 104, 263, 250);
    // The buttons span 113..219 at y 359, five units below the preview; the dialog is 378 high.
    c.OkCancel(113, 359);
    return {IDD_BGCOLOR, "背景", 275, 378, c.v};
}

DialogRes Huchidori() {
    Controls c;
    // The label occupies 8..16 and the thickness edit starts below it at 18.
    c.Label("縁取りの太さ（単位0.1mm）：", 7, 6, 129).Number(IDC_HUCHIDORI_THICKNESS, IDC_HUCHIDORI_THICKNESS_SPIN, 7, 18, 50);
    c.Label("縁取りの色：", 7, 36, 60)(D::placeholder, IDC_HUCHIDORI_SWATCH, "", 7, 48, 40, 14)
        (D::pushbutton, IDC_CHANGE_COLOR, "色の変更", 53, 48, 50, 14);
    // The buttons span 31..137 in the 143-wide dialog, leaving 6 units on each side.
    c.OkCancel(31, 70);
    return {IDD_HUCHIDORI, "文字列の縁取り", 143, 89, c.v};
}

DialogRes Keisenn() {
    Controls c;
    // The four side checkboxes surround the 42×30 preview at (36, 20): top at y 6, left at x 10,
    // right at x 84 (36 + 42 + 6), bottom at y 54 (20 + 30 + 4).
    c(D::checkbox, IDC_FRAME_TOP, "上", 57, 6, 24, 10)(D::checkbox, IDC_FRAME_LEFT, "左", 10, 30, 24, 10)
        (D::placeholder, IDC_FRAME_PREVIEW, "", 36, 20, 42, 30)(D::checkbox, IDC_FRAME_RIGHT, "右", 84, 30, 24, 10)
        (D::checkbox, IDC_FRAME_BOTTOM, "下", 57, 54, 24, 10);
    c(D::ltext, 1105, "枠線の色：", 7, 76, 45, 8)(D::placeholder, IDC_FRAME_SWATCH, "", 52, 73, 30, 14)
        (D::pushbutton, IDC_CHANGE_COLOR, "色の変更", 86, 73, 45, 14);
    // The label sits at y 96..104 and the thickness edit starts below it at y 106.
    c.Label("枠線の太さ（単位は0.1mm）：", 7, 94, 124).Number(IDC_FRAME_THICKNESS, IDC_FRAME_THICKNESS_SPIN, 7, 106, 50);
    // The buttons span 25..131 in the 138-wide dialog.
    c.OkCancel(25, 146);
    return {IDD_KEISENN, "枠線", 138, 167, c.v};
}

// A kind's list with its X, Y, height and width edits and change button, from y down: the edits
// beside the list in one column, or below it in two.
void RectKind(Controls& c, const char* heading, int y, int list, int button, const int (&edits)[8], int listHeight,
              bool beside) {
    // With the edits beside the list, the list is 15 units narrower to leave room for the edit
    // column.
    const int listWidth = beside ? 198 : 213;
    // The heading sits 2 units above y (the label adds 2), and the list starts 10 below y; edits[]
    // must hold edit, up-down pairs in the order X, Y, height, width, matching names[].
    c.Label(heading, 7, y - 2, 200)(D::listview, list, "", 7, y + 10, listWidth, listHeight, kList);
    const char* const names[4] = {"X座標：", "Y座標：", "高さ：", "幅："};
    for (int i = 0; i < 4; ++i) {
        // Beside: every row uses x 212. Below: a two-column grid, i 0 and 2 at x 7 and i 1 and 3
        // at x 95.
        const int x = beside ? 212 : 7 + 88 * (i % 2);
        // With y 8 and listHeight 72 below, the rows fall at 94 and 110. Beside, with y 42, the
        // rows fall at 52, 68, 84 and 100.
        const int row = beside ? y + 10 + 16 * i : y + listHeight + 14 + 16 * (i / 2);
        // Each label is 30 wide, then the edit at x + 32 is 44 wide plus its up-down; at x 7 that
        // ends at 94, just before the second column at 95.
        c.Label(names[i], x, row, 30).Number(edits[2 * i], edits[2 * i + 1], x + 32, row, 44);
    }
    // Beside, the button goes under the edit column at y + 76, which clears the fourth row (ending
    // at y + 10 + 48 + 12 = y + 70). Below, it sits right of the grid, halfway between the two
    // rows.
    if (beside)
        c(D::pushbutton, button, "変更", 244, y + 76, 56, 14);
    else
        c(D::pushbutton, button, "変更", 178, y + listHeight + 21, 42, 14);
}

// The title kind's X, Y, height and width edit and up-down ids, in the pair order RectKind reads.
constexpr int kTitleRectEdits[8] = {IDC_X_TITLE,      IDC_X_TITLE_SPIN,      IDC_Y_TITLE,     IDC_Y_TITLE_SPIN,
                                    IDC_HEIGHT_TITLE, IDC_HEIGHT_TITLE_SPIN, IDC_WIDTH_TITLE, IDC_WIDTH_TITLE_SPIN};
// The same eight ids for the contents kind.
constexpr int kContentsRectEdits[8] = {IDC_X_CONTENTS,      IDC_X_CONTENTS_SPIN,      IDC_Y_CONTENTS,
                                       IDC_Y_CONTENTS_SPIN, IDC_HEIGHT_CONTENTS,      IDC_HEIGHT_CONTENTS_SPIN,
                                       IDC_WIDTH_CONTENTS,  IDC_WIDTH_CONTENTS_SPIN};

DialogRes TextRect() {
    Controls c;
    // The title list spans 18..90, and its edit rows fall at 94 and 110.
    RectKind(c, "タイトルラベル（単位は0.1mm）：", 8, IDC_LIST_TITLE, IDC_CHANGE_TITLE, kTitleRectEdits, 72, false);
    // The contents block starts at 140: list 150..222, rows at 226 and 242, change button at 233.
    RectKind(c, "コンテンツラベル（単位は0.1mm）：", 140, IDC_LIST_CONTENTS, IDC_CHANGE_CONTENTS, kContentsRectEdits, 72, false);
    // The buttons sit at 274 below the contents rows, which end at 254.
    c.OkCancel(115, 274);
    return {IDD_TEXTRECT, "文字列編集領域の位置・サイズ調整", 227, 293, c.v};
}

// A margin group 28 high with four label and edit pairs 72 apart; ids are edit, up-down pairs in
// the order top, bottom, left, right.
void Margins(Controls& c, int y, const int (&ids)[8]) {
    c(D::groupbox, -1, "余白（単位は0.1mm）", 7, y, 293, 28);
    const char* const names[4] = {"上：", "下：", "左：", "右："};
    // For i = 3, the label is at 232, the edit at 247..287 and its up-down at 287..298, inside the
    // group's right edge at 300.
    for (int i = 0; i < 4; ++i) c.Label(names[i], 16 + 72 * i, y + 11, 14).Number(ids[2 * i], ids[2 * i + 1], 31 + 72 * i, y + 11, 40);
}

// No OkCancel row here: OK and Cancel are stacked at x 250, right of the sheet size group at
// 7..207.
DialogRes LabelSheet() {
    Controls c;
    c(D::groupbox, -1, "ラベルシートサイズ（単位は0.1mm）", 7, 4, 200, 30);
    c.Label("縦：", 16, 16, 14).Number(IDC_SHEET_HEIGHT, IDC_SHEET_HEIGHT_SPIN, 31, 16, 50, ES_RIGHT);
    c.Label("横：", 106, 16, 14).Number(IDC_SHEET_WIDTH, IDC_SHEET_WIDTH_SPIN, 121, 16, 50);
    c(D::defpushbutton, IDOK, "OK", 250, 7, 50, 14)(D::pushbutton, IDCANCEL, "キャンセル", 250, 24, 50, 14);
    // The title list spans 52..136 and the change button sits at 118 under the edit column.
    RectKind(c, "タイトルラベル（単位は0.1mm）：", 42, IDC_LIST_TITLE, IDC_CHANGE_TITLE, kTitleRectEdits, 84, true);
    // The title margins take 140..168, between the title block and the contents heading at 176.
    Margins(c, 140, {IDC_MARGIN_TOP_TITLE, IDC_MARGIN_TOP_TITLE_SPIN, IDC_MARGIN_BOTTOM_TITLE,
                     IDC_MARGIN_BOTTOM_TITLE_SPIN, IDC_MARGIN_LEFT_TITLE, IDC_MARGIN_LEFT_TITLE_SPIN,
                     IDC_MARGIN_RIGHT_TITLE, IDC_MARGIN_RIGHT_TITLE_SPIN});
    // The contents list spans 188..298 and its change button sits at 254.
    RectKind(c, "コンテンツラベル（単位は0.1mm）：", 178, IDC_LIST_CONTENTS, IDC_CHANGE_CONTENTS, kContentsRectEdits, 110, true);
    // The contents margins take 304..332 in the 341-high dialog.
    Margins(c, 304, {IDC_MARGIN_TOP_CONTENTS, IDC_MARGIN_TOP_CONTENTS_SPIN, IDC_MARGIN_BOTTOM_CONTENTS,
                     IDC_MARGIN_BOTTOM_CONTENTS_SPIN, IDC_MARGIN_LEFT_CONTENTS, IDC_MARGIN_LEFT_CONTENTS_SPIN,
                     IDC_MARGIN_RIGHT_CONTENTS, IDC_MARGIN_RIGHT_CONTENTS_SPIN});
    return {IDD_LABELSHEET, "ラベルの位置・サイズ調整", 307, 341, c.v};
}

// The texts and ids of one kind's group, filled positionally from brace lists, so the order of the
// values in LabelSheetOption must follow this member order exactly.
struct OptionIds {
    const char *group, *number, *colour;
    int labelNo, labelNoSpin, swatch, colourButton, image, open, transparency, transparencyText, fit, bleedX,
        bleedXSpin, bleedY, bleedYSpin, preview;
};

// One group 306 wide and 166 high from y; with y 4 and 176, the groups span 4..170 and 176..342.
void OptionKind(Controls& c, int y, const OptionIds& k) {
    c(D::groupbox, -1, k.group, 6, y, 306, 166);
    c.Label(k.number, 14, y + 14, 92).Number(k.labelNo, k.labelNoSpin, 108, y + 14, 50);
    // 94 units: "コンテンツラベルの背景色：" takes 139 pixels.
    c.Label(k.colour, 14, y + 33, 94)(D::placeholder, k.swatch, "", 108, y + 31, 40, 14)
        (D::pushbutton, k.colourButton, "色の変更", 154, y + 31, 50, 14);
    c.Label("画像ファイル：", 14, y + 52, 54)(D::edit, k.image, "", 70, y + 52, 104, 12, ES_AUTOHSCROLL)
        (D::pushbutton, k.open, "開く", 178, y + 51, 40, 14);
    c.Label("画像の透明度：", 14, y + 71, 54)(D::trackbar, k.transparency, "", 70, y + 69, 124, 15)
        (D::rtext, k.transparencyText, "0", 196, y + 73, 20, 8);
    // The aspect checkbox sits between the transparency row (y + 69..84) and the overhang group
    // that starts at y + 110.
    c(D::checkbox, k.fit, "背景画像の縦横比を画像データに合わせる", 14, y + 92, 210, 10);
    // The overhang group spans y + 110..154, and its two edits sit at y + 127 inside it.
    c(D::groupbox, -1, "ラベルの枠をはみ出す幅（単位0.1mm）", 14, y + 110, 210, 44);
    c.Label("X方向：", 22, y + 127, 30).Number(k.bleedX, k.bleedXSpin, 54, y + 127, 44);
    c.Label("Y方向：", 120, y + 127, 30).Number(k.bleedY, k.bleedYSpin, 152, y + 127, 44);
    // The 72×72 preview fills x 232..304, inside the group's right edge at 312.
    c(D::etchedframe, k.preview, "", 232, y + 14, 72, 72);
}

DialogRes LabelSheetOption() {
    Controls c;
    OptionKind(c, 4, {"タイトルラベル（背ラベル）", "タイトルラベル番号：", "タイトルラベルの背景色：", IDC_SHOWN_LABEL_TITLE,
                      IDC_SHOWN_LABEL_TITLE_SPIN, IDC_LABEL_SWATCH_TITLE, IDC_CHANGE_COLOR_TITLE, IDC_LABEL_IMAGE_TITLE,
                      IDC_OPEN_IMAGE_TITLE, IDC_TRANSPARENCY_TITLE, IDC_TRANSPARENCY_TEXT_TITLE, IDC_FIT_ASPECT_TITLE,
                      IDC_BLEEDX_TITLE, IDC_BLEEDX_TITLE_SPIN, IDC_BLEEDY_TITLE, IDC_BLEEDY_TITLE_SPIN,
                      IDC_PREVIEW_TITLE});
    OptionKind(c, 176, {"コンテンツラベル（腹ラベル）", "コンテンツラベル番号：", "コンテンツラベルの背景色：",
                        IDC_SHOWN_LABEL_CONTENTS, IDC_SHOWN_LABEL_CONTENTS_SPIN, IDC_LABEL_SWATCH_CONTENTS,
                        IDC_CHANGE_COLOR_CONTENTS, IDC_LABEL_IMAGE_CONTENTS, IDC_OPEN_IMAGE_CONTENTS,
                        IDC_TRANSPARENCY_CONTENTS, IDC_TRANSPARENCY_TEXT_CONTENTS, IDC_FIT_ASPECT_CONTENTS,
                        IDC_BLEEDX_CONTENTS, IDC_BLEEDX_CONTENTS_SPIN, IDC_BLEEDY_CONTENTS, IDC_BLEEDY_CONTENTS_SPIN,
                        IDC_PREVIEW_CONTENTS});
    // The buttons span 206..312, ending at the groups' right edge, and sit at 354 below the second
    // group.
    c.OkCancel(206, 354);
    return {IDD_LABELSHEET_OPTION, "ラベルシート背景", 318, 377, c.v};
}

// The heading and ids of one kind's lines block, filled positionally; the values in LabelKeisenn
// follow this member order.
struct LineIds {
    const char* heading;
    int list, add, change, remove, startX, startXSpin, startY, startYSpin, endX, endXSpin, endY, endYSpin, swatch,
        colour, thickness, thicknessSpin;
};

// The list spans y + 10..90; the start-point row sits at y + 94, the end-point row at y + 110, and
// the colour and thickness row at y + 128.
void LineKind(Controls& c, int y, const LineIds& k) {
    c.Label(k.heading, 7, y - 2, 200)(D::listview, k.list, "", 7, y + 10, 214, 80, kList);
    // The add, change and remove buttons are stacked 18 apart at x 230, right of the 214-wide list
    // that ends at 221.
    c(D::pushbutton, k.add, "追加", 230, y + 10, 56, 14)(D::pushbutton, k.change, "変更", 230, y + 28, 56, 14)
        (D::pushbutton, k.remove, "削除", 230, y + 46, 56, 14);
    c.Label("始点X座標：", 7, y + 94, 46).Number(k.startX, k.startXSpin, 54, y + 94, 44);
    c.Label("始点Y座標：", 118, y + 94, 46).Number(k.startY, k.startYSpin, 165, y + 94, 44);
    c.Label("終点X座標：", 7, y + 110, 46).Number(k.endX, k.endXSpin, 54, y + 110, 44);
    c.Label("終点Y座標：", 118, y + 110, 46).Number(k.endY, k.endYSpin, 165, y + 110, 44);
    c.Label("罫線の色：", 7, y + 128, 40)(D::placeholder, k.swatch, "", 48, y + 126, 30, 14)
        (D::pushbutton, k.colour, "色の変更", 82, y + 126, 46, 14);
    c.Label("罫線の太さ（単位0.1mm）：", 136, y + 128, 100).Number(k.thickness, k.thicknessSpin, 236, y + 128, 36);
}

DialogRes LabelKeisenn() {
    Controls c;
    // The start edits reuse the X and Y ids of the rectangle dialogs, and the end points have ids
    // of their own.
    LineKind(c, 8, {"タイトルラベル（単位は0.1mm）：", IDC_LIST_TITLE, IDC_ADD_LINE_TITLE, IDC_CHANGE_TITLE,
                    IDC_DELETE_LINE_TITLE, IDC_X_TITLE, IDC_X_TITLE_SPIN, IDC_Y_TITLE, IDC_Y_TITLE_SPIN, IDC_END_X_TITLE,
                    IDC_END_X_TITLE_SPIN, IDC_END_Y_TITLE, IDC_END_Y_TITLE_SPIN, IDC_KEISENN_SWATCH_TITLE,
                    IDC_KEISENN_COLOR_TITLE, IDC_KEISENN_THICKNESS_TITLE, IDC_KEISENN_THICKNESS_TITLE_SPIN});
    // The second block starts at 156; its last row ends at 296, just above the buttons at 299.
    LineKind(c, 156, {"コンテンツラベル（単位は0.1mm）：", IDC_LIST_CONTENTS, IDC_ADD_LINE_CONTENTS, IDC_CHANGE_CONTENTS,
                      IDC_DELETE_LINE_CONTENTS, IDC_X_CONTENTS, IDC_X_CONTENTS_SPIN, IDC_Y_CONTENTS,
                      IDC_Y_CONTENTS_SPIN, IDC_END_X_CONTENTS, IDC_END_X_CONTENTS_SPIN, IDC_END_Y_CONTENTS,
                      IDC_END_Y_CONTENTS_SPIN, IDC_KEISENN_SWATCH_CONTENTS, IDC_KEISENN_COLOR_CONTENTS,
                      IDC_KEISENN_THICKNESS_CONTENTS, IDC_KEISENN_THICKNESS_CONTENTS_SPIN});
    c.OkCancel(182, 299);
    return {IDD_LABEL_KEISENN, "罫線", 294, 317, c.v};
}

DialogRes PrintSetting() {
    Controls c;
    // ES_RIGHT without ES_NUMBER lets a minus sign be typed, which the shift needs, since negative
    // values move the print left, as the hint beside the edit says.
    c.Label("全体の印刷位置を左右にずらす（0.1mm単位）", 7, 6, 220).Number(IDC_POS_X, IDC_POS_X_SPIN, 7, 18, 50, ES_RIGHT)
        .Label("（正の値は右へ、負の値は左へ）", 66, 18, 200);
    // The same layout for the vertical shift, where negative values move the print up.
    c.Label("全体の印刷位置を上下にずらす（0.1mm単位）", 7, 36, 220).Number(IDC_POS_Y, IDC_POS_Y_SPIN, 7, 48, 50, ES_RIGHT)
        .Label("（正の値は下へ、負の値は上へ）", 66, 48, 200);
    // Each round-corner checkbox is indented 12 units (x 19) under the frame checkbox of its kind;
    // the contents switches start 20 below the title ones.
    c(D::checkbox, IDC_PRINT_FRAME_TITLE, "タイトルラベル（背ラベル）の枠線を印刷する", 7, 72, 260, 10)
        (D::checkbox, IDC_ROUND_CORNER_TITLE, "タイトルラベル（背ラベル）の角を丸くする", 19, 85, 248, 10)
        (D::checkbox, IDC_PRINT_KEISENN_TITLE, "タイトルラベル（背ラベル）の罫線を印刷する", 7, 98, 260, 10)
        (D::checkbox, IDC_PRINT_FRAME_CONTENTS, "コンテンツラベル（腹ラベル）の枠線を印刷する", 7, 118, 260, 10)
        (D::checkbox, IDC_ROUND_CORNER_CONTENTS, "コンテンツラベル（腹ラベル）の角を丸くする", 19, 131, 248, 10)
        (D::checkbox, IDC_PRINT_KEISENN_CONTENTS, "コンテンツラベル（腹ラベル）の罫線を印刷する", 7, 144, 260, 10);
    c.OkCancel(113, 170);
    return {IDD_PRINT_SETTING, "印刷設定", 275, 191, c.v};
}

}  // namespace

// Builds all eight templates anew on every call, in this order, each as a fresh value.
std::vector<DialogRes> DialogTemplates() {
    return {BGColor(), Huchidori(), Keisenn(), TextRect(), LabelSheet(), LabelSheetOption(), LabelKeisenn(), PrintSetting()};
}

}  // namespace tessaly
