// The templates of the label text pane, the sheet-setting pane and the edit-mode question, and
// the question's picture.

#include <string>

#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/framework/Afx.h"
#include "resources/tessaly/TessalyResources.h"

namespace tessaly {

namespace {
using D = DlgControlRes;
// UDS_AUTOBUDDY makes each up-down control the edit created just before it, and UDS_SETBUDDYINT
// writes its position into that edit as a number.
constexpr DWORD kBuddy = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
// Digits only, right-aligned like the figures they show.
constexpr DWORD kNumber = ES_NUMBER | ES_RIGHT;
// Read-only, so the sheet-setting pane's numbers cannot be typed and change only through their
// up-downs, which still set the edit's text.
constexpr DWORD kReadOnlyNumber = ES_NUMBER | ES_RIGHT | ES_READONLY;
}  // namespace

// The label text pane's 表示レイヤー list holds すべて followed by 1 to 10, so index n selects layer n and
// index 0 stands for all layers. In the edit-mode question, each up-down starts at its edit's
// right edge (62 + 26 = 88) instead of overlapping the edit as in the sheet-setting pane.
std::vector<DialogRes> PaneDialogs() {
    return {
        {IDD_LABEL_DATA_EDIT, "", 213, 326,
         {{D::pushbutton, IDC_RECEIVE_DATABASE, "データベースのデータの受信", 5, 6, 130, 14},
          {D::ltext, -1, "表示レイヤー：", 5, 27, 56, 8},
          {D::droplist, IDC_DISPLAY_LAYER, "すべて\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10", 64, 24, 50, 120},
          {D::droplist, IDC_LABEL_KIND, "タイトルラベル（背ラベル）\nコンテンツラベル（腹ラベル）", 5, 43, 203, 60},
          {D::edit, IDC_TEXT, "", 5, 62, 203, 13, false, ES_AUTOHSCROLL},
          {D::edit, IDC_LAYER, "", 5, 81, 30, 13, false, kNumber},
          {D::updown, IDC_LAYER_SPIN, "", 35, 81, 10, 13, false, kBuddy},
          {D::pushbutton, IDC_ADD_TEXT, "追加", 76, 80, 42, 15},
          {D::pushbutton, IDC_CHANGE_TEXT, "変更", 121, 80, 42, 15},
          {D::pushbutton, IDC_DELETE_TEXT, "削除", 166, 80, 42, 15},
          {D::listview, IDC_TEXT_LIST, "", 0, 100, 213, 226, false,
           LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER}}},

        // Each up-down takes the right of the edit before it, as wide as itself; the label numbers
        // keep two digits and the layouts "10" beside it.
        {IDD_LABEL_SHEET_SETTING, "", 219, 44,
         {{D::rtext, -1, "タイトルラベル番号：", 2, 8, 78, 8},
          {D::edit, IDC_LABEL_NO_TITLE, "", 82, 6, 26, 12, false, kReadOnlyNumber},
          {D::updown, IDC_LABEL_NO_TITLE_SPIN, "", 98, 6, 10, 12, false, kBuddy},
          {D::rtext, -1, "レイアウト：", 110, 8, 36, 8},
          {D::edit, IDC_ROWS_TITLE, "", 148, 6, 26, 12, false, kReadOnlyNumber},
          {D::updown, IDC_ROWS_TITLE_SPIN, "", 164, 6, 10, 12, false, kBuddy},
          {D::ltext, -1, "行", 175, 8, 8, 8},
          {D::edit, IDC_COLS_TITLE, "", 184, 6, 26, 12, false, kReadOnlyNumber},
          {D::updown, IDC_COLS_TITLE_SPIN, "", 200, 6, 10, 12, false, kBuddy},
          {D::ltext, -1, "列", 211, 8, 8, 8},
          {D::rtext, -1, "コンテンツラベル番号：", 2, 26, 78, 8},
          {D::edit, IDC_LABEL_NO_CONTENTS, "", 82, 24, 26, 12, false, kReadOnlyNumber},
          {D::updown, IDC_LABEL_NO_CONTENTS_SPIN, "", 98, 24, 10, 12, false, kBuddy},
          {D::rtext, -1, "レイアウト：", 110, 26, 36, 8},
          {D::edit, IDC_ROWS_CONTENTS, "", 148, 24, 26, 12, false, kReadOnlyNumber},
          {D::updown, IDC_ROWS_CONTENTS_SPIN, "", 164, 24, 10, 12, false, kBuddy},
          {D::ltext, -1, "行", 175, 26, 8, 8},
          {D::edit, IDC_COLS_CONTENTS, "", 184, 24, 26, 12, false, kReadOnlyNumber},
          {D::updown, IDC_COLS_CONTENTS_SPIN, "", 200, 24, 10, 12, false, kBuddy},
          {D::ltext, -1, "列", 211, 26, 8, 8}}},

        {IDD_EDIT_MODE, "編集モードの設定", 236, 150,
         {{D::bitmap, -1, "231", 0, 0, 40, 150},
          {D::radio, IDC_EDIT_MODE_STANDARD, "標準モード", 52, 10, 120, 10, true},
          {D::radio, IDC_EDIT_MODE_ALL_LABEL, "オールラベル編集モード", 52, 24, 150, 10},
          {D::groupbox, -1, "", 46, 40, 184, 82},
          {D::ltext, -1, "デフォルトのタイトルラベルレイアウト：", 54, 50, 170, 8},
          {D::edit, IDC_ROWS_TITLE, "", 62, 62, 26, 12, false, kNumber},
          {D::updown, IDC_ROWS_TITLE_SPIN, "", 88, 62, 10, 12, false, kBuddy},
          {D::ltext, -1, "行", 100, 64, 10, 8},
          {D::edit, IDC_COLS_TITLE, "", 114, 62, 26, 12, false, kNumber},
          {D::updown, IDC_COLS_TITLE_SPIN, "", 140, 62, 10, 12, false, kBuddy},
          {D::ltext, -1, "列", 152, 64, 10, 8},
          {D::ltext, -1, "デフォルトのコンテンツラベルレイアウト：", 54, 84, 170, 8},
          {D::edit, IDC_ROWS_CONTENTS, "", 62, 96, 26, 12, false, kNumber},
          {D::updown, IDC_ROWS_CONTENTS_SPIN, "", 88, 96, 10, 12, false, kBuddy},
          {D::ltext, -1, "行", 100, 98, 10, 8},
          {D::edit, IDC_COLS_CONTENTS, "", 114, 96, 26, 12, false, kNumber},
          {D::updown, IDC_COLS_CONTENTS_SPIN, "", 140, 96, 10, 12, false, kBuddy},
          {D::ltext, -1, "列", 152, 98, 10, 8},
          {D::defpushbutton, IDOK, "OK", 180, 130, 50, 14}}},
    };
}

namespace {

// A strip of video tape running down the question's left edge: a dark band between two reels'
// edges, on a blue ground that lightens towards the bottom. Built row by row, because XPM wants
// one text per row.
const std::vector<const char*>& EditModePicture() {
    static const std::vector<std::string> rows = [] {
        // w and h feed the XPM header below: width, height, six colours and one character per
        // pixel.
        constexpr int w = 60, h = 240;
        std::vector<std::string> out;
        out.push_back(std::to_string(w) + " " + std::to_string(h) + " 6 1");
        out.push_back("a c #1e3c78");
        out.push_back("b c #2f5aa0");
        out.push_back("c c #4f7fc8");
        out.push_back("d c #8fb2e6");
        out.push_back("t c #3a3a3a");
        out.push_back("w c #f2f2f2");
        for (int y = 0; y < h; ++y) {
            // y * 4 / h splits the 240 rows into four bands of 60, lettered a to d from the top.
            // At y = 239 it gives 3, so the index never runs past the four letters.
            const char ground = "abcd"[y * 4 / h];
            std::string row(w, ground);
            // Columns 22 to 37, 16 pixels wide, form the tape. The white strips cover columns 24
            // to 35 on rows 8 to 25 of each 40-row block, for example y = 48 to 65, giving six
            // strips in all.
            for (int x = 22; x < 38; ++x) row[x] = 't';
            // Label strips on the tape every 40 rows.
            if (y % 40 >= 8 && y % 40 < 26)
                for (int x = 24; x < 36; ++x) row[x] = 'w';
            out.push_back(row);
        }
        return out;
    }();
    // These pointers refer into rows, a static that is filled once and never changed, so they stay
    // valid for the program's life. rows is declared first, so it is built before this list reads
    // it.
    static const std::vector<const char*> lines = [] {
        std::vector<const char*> out;
        for (const std::string& r : rows) out.push_back(r.c_str());
        return out;
    }();
    return lines;
}

}  // namespace

// Passes the XPM lines to the question's bitmap resource; the text they point to lives as long as
// the program.
std::vector<BitmapRes> PaneBitmaps() { return {{IDB_EDIT_MODE, EditModePicture()}}; }

}  // namespace tessaly
