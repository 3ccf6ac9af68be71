// The templates of the tape, content and search dialogs, the memo's menu and the dialogs' two
// pictures. Positions in dialog units.

#include "platform/ui/controls/CDateTimeCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/framework/Afx.h"
#include "resources/corvane/CorvaneResources.h"

namespace corvane {

namespace {
using D = DlgControlRes;
// Style of the minutes edits in all three dialogs: ES_NUMBER lets only digits be typed, ES_RIGHT
// aligns them right and ES_AUTOHSCROLL scrolls a long entry instead of stopping it.
constexpr DWORD kMinutesEdit = ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL;
// Style of the spin beside each minutes edit: it writes its position into its buddy without
// thousands separators, sits at the buddy's right edge and answers the arrow keys. UDS_AUTOBUDDY
// takes the control placed just before it as the buddy, so every template lists IDC_MINUTES_SPIN
// directly after IDC_MINUTES.
constexpr DWORD kMinutesSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

// The lists both record dialogs offer; the search dialog puts "指定なし" before them.
#define RATINGS "最高\n良い\n普通\n悪い\n最悪\nA\nB\nC\nD\nE\n5\n4\n3\n2\n1\n好き\n嫌い\n保存版\n繰り返し\nその他"
// "教養" stands twice, sixth and eleventh, as users' catalogues have always offered it.
#define GENRES "映画\nドラマ\nスポーツ\n音楽\nバラエティ\n教養\n趣味\n娯楽\nドキュメンタリー\n教育\n教養\nアニメ"
// Macros rather than constants so that "指定なし\n" RATINGS and the like join into one literal at
// compile time. The tape dialog and the search offer all six recording modes; the contents dialog
// spells out only the first three.
#define TAPE_MODES "標準\n3倍\n5倍\n混在（標準メイン）\n混在（3倍メイン）\n混在（5倍メイン）"
// STATES already begins with 指定なし, so the search uses it unchanged and the contents dialog's watch
// and capture lists offer that choice too.
#define STATES "指定なし\n未\n済"

// The tape dialog, 347 by 168 dialog units: a picture 50 units wide fills the left edge and fields
// start at x 58. Labels sit at x 58 and 212, inputs at 115 and 263, rows step by 17 (edits at y 7,
// 24, 41 ...), and each label is two units lower: an edit at y 7, 12 tall, and a label at y 9, 8
// tall, both centre on y 13.
DialogRes VideoTapeDialog() {
    // OK spans x 236 to 286 and キャンセル 290 to 340, which is also where every right-column input
    // ends (263 + 77).
    return {IDD_VIDEOTAPE, "ビデオテープの追加・変更", 347, 168,
            {{D::bitmap, -1, "183", 0, 0, 50, 168},
             {D::ltext, -1, "管理No.：", 58, 9, 55, 8},
             {D::edit, IDC_MANAGE_NO, "", 115, 7, 90, 12, false, ES_AUTOHSCROLL},
             {D::ltext, -1, "録画モード：", 212, 9, 50, 8},
             {D::droplist, IDC_REC_MODE, TAPE_MODES, 263, 7, 77, 100},
             {D::ltext, -1, "タイトル：", 58, 26, 55, 8},
             {D::edit, IDC_TITLE, "", 115, 24, 225, 12, false, ES_AUTOHSCROLL},
             {D::ltext, -1, "評価：", 58, 43, 55, 8},
             {D::combobox, IDC_RATING, RATINGS, 115, 41, 90, 100},
             {D::ltext, -1, "ジャンル：", 212, 43, 50, 8},
             {D::combobox, IDC_GENRE, GENRES, 263, 41, 77, 100},
             {D::ltext, -1, "合計時間：", 58, 60, 55, 8},
             {D::edit, IDC_MINUTES, "", 115, 58, 60, 12, false, kMinutesEdit},
             {D::updown, IDC_MINUTES_SPIN, "", 175, 58, 10, 12, false, kMinutesSpin},
             {D::ltext, -1, "分", 179, 60, 12, 8},
             {D::ltext, -1, "日付：", 212, 60, 50, 8},
             {D::datetimepicker, IDC_DATE, "", 263, 58, 77, 12, false, DTS_RIGHTALIGN},
             {D::ltext, -1, "種類：", 58, 77, 55, 8},
             {D::combobox, IDC_KIND, "VHS\nSVHS\nDVHS\nDV\n8mm\nベータ\nその他", 115, 75, 90, 100},
             {D::ltext, -1, "グレード：", 212, 77, 50, 8},
             {D::combobox, IDC_GRADE, "スタンダード\nハイグレード", 263, 75, 77, 100},
             {D::ltext, -1, "メーカー：", 58, 94, 55, 8},
             {D::combobox, IDC_MAKER, "AXIA\nFUJIFILM\nHITACHI\nmaxell\nSONY\nTDK\nVictor\nその他", 115, 92, 90, 100},
             {D::ltext, -1, "品名・型番：", 212, 94, 50, 8},
             {D::edit, IDC_PRODUCT, "", 263, 92, 77, 12, false, ES_AUTOHSCROLL},
             {D::ltext, -1, "ラベルエディタファイル：", 58, 111, 100, 8},
             {D::edit, IDC_LABEL_FILE, "", 160, 109, 138, 12, false, ES_AUTOHSCROLL},
             {D::pushbutton, IDC_LABEL_FILE_BROWSE, "参照", 302, 108, 38, 14},
             {D::ltext, -1, "備考：", 58, 128, 55, 8},
             {D::edit, IDC_REMARKS, "", 115, 126, 225, 12, false, ES_AUTOHSCROLL},
             {D::defpushbutton, IDOK, "OK", 236, 148, 50, 14},
             {D::pushbutton, IDCANCEL, "キャンセル", 290, 148, 50, 14}}};
}

// The contents dialog, 343 by 323 units: its picture is a band 34 units tall across the top, so
// fields start at y 42 and step by 17. Labels are at x 7 and 175, inputs at 64 and 232, ending at
// 336, 7 units in from the right edge.
DialogRes ContentsDialog() {
    // The 内容 memo fills the lower part, 329 by 104 from y 191, with the buttons under it at y 302.
    return {IDD_CONTENTS, "コンテンツの追加・変更", 343, 323,
            {{D::bitmap, -1, "212", 0, 0, 343, 34},
             {D::ltext, -1, "コンテンツ名：", 7, 44, 56, 8},
             {D::edit, IDC_TITLE, "", 64, 42, 272, 12, false, ES_AUTOHSCROLL},
             {D::ltext, -1, "評価：", 7, 61, 56, 8},
             {D::combobox, IDC_RATING, RATINGS, 64, 59, 104, 100},
             {D::ltext, -1, "ジャンル：", 175, 61, 56, 8},
             {D::combobox, IDC_GENRE, GENRES, 232, 59, 104, 100},
             {D::ltext, -1, "時間：", 7, 78, 56, 8},
             {D::edit, IDC_MINUTES, "", 64, 76, 60, 12, false, kMinutesEdit},
             {D::updown, IDC_MINUTES_SPIN, "", 124, 76, 10, 12, false, kMinutesSpin},
             {D::ltext, -1, "分", 128, 78, 12, 8},
             {D::ltext, -1, "録画モード：", 175, 78, 56, 8},
             {D::droplist, IDC_REC_MODE, "標準\n3倍\n5倍", 232, 76, 104, 100},
             {D::ltext, -1, "録画モード2：", 7, 95, 56, 8},
             {D::combobox, IDC_REC_MODE2, "VHS\nSVHS\nS-VHS ET\nその他", 64, 93, 104, 100},
             {D::ltext, -1, "ソース：", 175, 95, 56, 8},
             {D::combobox, IDC_SOURCE, "TV\nBS\nCS\nTAPE\nCAMERA\nその他", 232, 93, 104, 100},
             {D::ltext, -1, "音声：", 7, 112, 56, 8},
             {D::combobox, IDC_AUDIO, "ステレオ\nモノ\n多重音声\n2ヶ国語\nその他", 64, 110, 104, 100},
             {D::ltext, -1, "日付：", 175, 112, 56, 8},
             {D::datetimepicker, IDC_DATE, "", 232, 110, 104, 12, false, DTS_RIGHTALIGN},
             {D::ltext, -1, "視聴：", 7, 129, 56, 8},
             {D::droplist, IDC_WATCH, STATES, 64, 127, 104, 100},
             {D::ltext, -1, "キャプチャー：", 175, 129, 56, 8},
             {D::droplist, IDC_CAPTURE, STATES, 232, 127, 104, 100},
             {D::ltext, -1, "キャプチャーファイル：", 7, 146, 92, 8},
             {D::edit, IDC_CAPTURE_FILE, "", 100, 144, 194, 12, false, ES_AUTOHSCROLL},
             {D::pushbutton, IDC_CAPTURE_FILE_BROWSE, "参照", 298, 143, 38, 14},
             {D::ltext, -1, "備考：", 7, 163, 56, 8},
             {D::edit, IDC_REMARKS, "", 64, 161, 272, 12, false, ES_AUTOHSCROLL},
             {D::ltext, -1, "内容：", 7, 180, 56, 8},
             {D::memo, IDC_MEMO, "", 7, 191, 329, 104},
             {D::defpushbutton, IDOK, "OK", 232, 302, 50, 14},
             {D::pushbutton, IDCANCEL, "キャンセル", 286, 302, 50, 14}}};
}

// The search dialog: three keyword rows, each a field list and a text box, joined by AND or OR,
// then rows 18 units apart from y 77 to 185, each pairing a list choosing what is compared with
// the value to compare.
DialogRes SearchDialog() {
    // The fields a keyword can be matched against, shared by all three keyword rows.
    constexpr const char* kKeyFields = "管理No.\nタイトル\nコンテンツ名\n内容";
    // Every value list begins with 指定なし, the state list through STATES' own first item; the date
    // row takes a second line, the relation list at y 185, beneath its picker.
    return {IDD_VIDEOTAPE_SEARCH, "ビデオテープの検索", 259, 239,
            {{D::droplist, IDC_KEY_FIELD1, kKeyFields, 7, 5, 80, 100},
             {D::edit, IDC_KEYWORD1, "", 92, 5, 160, 12, false, ES_AUTOHSCROLL},
             {D::droplist, IDC_KEY_FIELD2, kKeyFields, 7, 23, 80, 100},
             {D::edit, IDC_KEYWORD2, "", 92, 23, 160, 12, false, ES_AUTOHSCROLL},
             {D::droplist, IDC_KEY_FIELD3, kKeyFields, 7, 41, 80, 100},
             {D::edit, IDC_KEYWORD3, "", 92, 41, 160, 12, false, ES_AUTOHSCROLL},
             {D::radio, IDC_AND, "AND", 9, 61, 40, 10, true},
             {D::radio, IDC_OR, "OR", 55, 61, 40, 10},
             {D::droplist, IDC_RATING_TARGET, "ビデオテープの評価\nコンテンツの評価", 7, 77, 120, 100},
             {D::combobox, IDC_RATING, "指定なし\n" RATINGS, 132, 77, 120, 100},
             {D::droplist, IDC_GENRE_TARGET, "ビデオテープのジャンル\nコンテンツのジャンル", 7, 95, 120, 100},
             {D::combobox, IDC_GENRE, "指定なし\n" GENRES, 132, 95, 120, 100},
             {D::droplist, IDC_MODE_TARGET, "ビデオテープの録画モード\nコンテンツの録画モード", 7, 113, 120, 100},
             {D::combobox, IDC_REC_MODE, "指定なし\n" TAPE_MODES, 132, 113, 120, 100},
             {D::droplist, IDC_STATE_TARGET, "コンテンツの視聴\nコンテンツのキャプチャー", 7, 131, 120, 100},
             {D::droplist, IDC_STATE, STATES, 132, 131, 120, 100},
             {D::droplist, IDC_TIME_TARGET, "使用時間\n残り時間\n録画時間\nコンテンツの時間", 7, 149, 120, 100},
             {D::edit, IDC_MINUTES, "", 132, 149, 38, 12, false, kMinutesEdit},
             {D::updown, IDC_MINUTES_SPIN, "", 170, 149, 10, 12, false, kMinutesSpin},
             {D::ltext, -1, "分", 172, 151, 10, 8},
             {D::droplist, IDC_TIME_COMPARE, "指定なし\nより長い\n以上\n同じ時間のみ\n以下\nより短い", 182, 149, 70, 100},
             {D::droplist, IDC_DATE_TARGET, "ビデオテープの日付\nコンテンツの日付", 7, 167, 120, 100},
             {D::datetimepicker, IDC_DATE, "", 132, 167, 120, 12, false, DTS_RIGHTALIGN},
             {D::droplist, IDC_DATE_RELATION,
              "指定なし\n以後\n以後（この日付も含む）\nこの日付のみ\n以前（この日付も含む）\n以前", 132, 185, 120, 100},
             {D::defpushbutton, IDOK, "検索", 148, 218, 50, 14},
             {D::pushbutton, IDCANCEL, "キャンセル", 202, 218, 50, 14}}};
}

#undef RATINGS
#undef GENRES
#undef TAPE_MODES
#undef STATES

}  // namespace

// Adds the tape, contents and search templates in that order, the memo's shortcut menu and two
// named pictures. It only pushes onto the vectors, so a second call would leave each entry in
// twice.
void AddEditResources(ResourceSet& set) {
    set.dialogs.push_back(VideoTapeDialog());
    set.dialogs.push_back(ContentsDialog());
    set.dialogs.push_back(SearchDialog());
    // The memo menu is one depth-0 popup holding six editing commands, its title line first as in
    // the main menu.
    set.menus.push_back({IDR_MEMO_MENU,
                         {{0, MenuLine::popup, 0, "メモ"},
                          {1, MenuLine::item, ID_MEMO_UNDO, "元に戻す(&U)"},
                          {1, MenuLine::item, ID_MEMO_CUT, "切り取り(&T)"},
                          {1, MenuLine::item, ID_MEMO_COPY, "コピー(&C)"},
                          {1, MenuLine::item, ID_MEMO_PASTE, "貼り付け(&P)"},
                          {1, MenuLine::item, ID_MEMO_DELETE, "削除(&D)"},
                          {1, MenuLine::item, ID_MEMO_SELECT_ALL, "すべて選択(&S)"}}});
    // Each picture entry names its image by a string and leaves the middle field empty.
    set.bitmaps.push_back({IDB_VIDEOTAPE, {}, "videotape_dialog"});
    set.bitmaps.push_back({IDB_CONTENTS, {}, "contents_dialog"});
}

}  // namespace corvane
