// The catalogue view's form, its shortcut menu and the send-option dialog.

#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/framework/Afx.h"
#include "resources/corvane/CorvaneResources.h"

namespace corvane {

namespace {
using D = DlgControlRes;
using L = MenuLine;

// The figures are wider than on the desktop the form was drawn for, in one row as there: the
// minutes hold five digits and a minus sign (33 units, not 22) and the status texts a count of
// five digits (129 and 155 units, not 96 and 114), and the row still ends inside an 800-pixel
// window.
// The lists draw their rows from the catalogue when shown, so they hold no rows of their own.
constexpr DWORD kListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA;
constexpr DWORD kFieldStyle = ES_READONLY | ES_AUTOHSCROLL;
}  // namespace

std::vector<DialogRes> ViewDialogs() {
    return {
        {IDD_CORVANE_FORM, "", 447, 320,
         {{D::placeholder, IDC_USAGE_BAR, "", 12, 12, 372, 14},
          {D::ltext, -1, "録画可能時間", 6, 35, 48, 8},
          {D::rtext, -1, "標準：", 54, 35, 24, 8},
          {D::edit, IDC_REC_TIME_STD, "", 78, 32, 33, 14, false, kFieldStyle | ES_RIGHT},
          {D::ltext, -1, "分", 113, 35, 8, 8},
          {D::rtext, -1, "3倍：", 121, 35, 18, 8},
          {D::edit, IDC_REC_TIME_3X, "", 139, 32, 33, 14, false, kFieldStyle | ES_RIGHT},
          {D::ltext, -1, "分", 174, 35, 8, 8},
          {D::rtext, -1, "5倍：", 182, 35, 18, 8},
          {D::edit, IDC_REC_TIME_5X, "", 200, 32, 33, 14, false, kFieldStyle | ES_RIGHT},
          {D::ltext, -1, "分", 235, 35, 8, 8},
          {D::edit, IDC_NOT_WATCHED, "", 245, 32, 129, 14, false, kFieldStyle | ES_CENTER},
          {D::edit, IDC_NOT_CAPTURED, "", 377, 32, 155, 14, false, kFieldStyle | ES_CENTER},
          {D::listview, IDC_TAPE_LIST, "", 6, 54, 438, 126, false, kListStyle},
          {D::listview, IDC_CONTENTS_LIST, "", 6, 186, 282, 126, false, kListStyle | LVS_NOSORTHEADER},
          {D::memo, IDC_MEMO, "", 294, 186, 150, 126, false, ES_MULTILINE | ES_READONLY | WS_VSCROLL}}},
        // 199 units wide, not 167, the groups 32 wider and the boxes 36: the group captions take
        // 229 and 240 pixels in this face, more than 144 units, and the longest box 245.
        {IDD_SEND_DATA_OPTION, "送信オプション", 199, 227,
         {{D::groupbox, -1, "タイトルラベル（背ラベル）に関するオプション", 12, 12, 176, 78},
          {D::checkbox, IDC_SEND_TAPE_MANAGE_NO, "ビデオテープの管理No,を送信する", 24, 24, 164, 10},
          {D::checkbox, IDC_SEND_TAPE_USE_TIME, "ビデオテープの使用時間を送信する", 24, 36, 164, 10},
          {D::checkbox, IDC_SEND_TAPE_DATE, "ビデオテープの日付を送信する", 24, 48, 164, 10},
          {D::checkbox, IDC_TITLE_SEPARATE, "タイトル名に付加しないで送信する", 24, 72, 164, 10},
          {D::groupbox, -1, "コンテンツラベル（腹ラベル）に関するオプション", 12, 102, 176, 90},
          {D::checkbox, IDC_INCLUDE_TITLE_DATA, "タイトルラベル（背ラベル）のデータを含める", 24, 114, 164, 10},
          {D::checkbox, IDC_SEND_CONTENTS_TIME, "コンテンツの時間を送信する", 24, 126, 164, 10},
          {D::checkbox, IDC_SEND_CONTENTS_REC_MODE, "コンテンツの録画モードを送信する", 24, 138, 164, 10},
          {D::checkbox, IDC_SEND_CONTENTS_DATE, "コンテンツの日付を送信する", 24, 150, 164, 10},
          {D::checkbox, IDC_CONTENTS_SEPARATE, "コンテンツ名に付加しないで送信する", 24, 174, 164, 10},
          {D::defpushbutton, IDOK, "OK", 86, 204, 50, 14},
          {D::pushbutton, IDCANCEL, "キャンセル", 140, 204, 50, 14}}},
    };
}

std::vector<MenuRes> ViewMenus() {
    return {{IDR_VIEW_POPUP,
             {{0, L::popup, 0, "ショートカットメニュー"},
              {1, L::item, ID_POPUP_OPEN_LABEL_FILE, "ラベルエディタファイルを開く(&L)"},
              {1, L::item, ID_POPUP_OPEN_CAPTURE_FILE, "キャプチャーファイルを開く(&O)"},
              {1, L::separator, 0, nullptr},
              {1, L::item, ID_CONTENTS_SET_NOT_WATCHED, "コンテンツを未視聴にする(&N)"},
              {1, L::item, ID_CONTENTS_SET_WATCHED, "コンテンツを視聴済にする(&W)"},
              {1, L::separator, 0, nullptr},
              {1, L::item, ID_CONTENTS_SET_NOT_CAPTURED, "コンテンツを未キャプチャーにする(&Y)"},
              {1, L::item, ID_CONTENTS_SET_CAPTURED, "コンテンツをキャプチャー済にする(&C)"},
              {1, L::separator, 0, nullptr},
              {1, L::item, ID_POPUP_SEND_DATA, "ラベルエディタへデータを送信(&S)"}}}};
}

const char* ContentsIconImage(int index) {
    // Image 3 × watched + captured, each counted 指定なし 0, 未 1, 済 2.
    static const char* const names[] = {"contents_state_0", "contents_state_1", "contents_state_2",
                                        "contents_state_3", "contents_state_4", "contents_state_5",
                                        "contents_state_6", "contents_state_7", "contents_state_8"};
    return index >= 0 && index < 9 ? names[index] : nullptr;
}

}  // namespace corvane
