/*
 * Builds Corvane's whole resource table once and hands out the same instance on every call.
 * Strings, the main menu, accelerators, toolbar, About box, icon and pictures are written out
 * inline; the view's dialogs and menus, then the editing dialogs, memo menu and dialog pictures,
 * are added afterwards from the functions CorvaneResources.h declares. The main menu is a flat
 * list whose first number is a depth: 0 opens a top-level popup, 1 is an entry under it, and 2 an
 * entry of the submenu opened by the depth-1 popup just before it. Separators carry id 0 and no
 * text, in the menu and in the toolbar's button list alike.
 */
#include "resources/corvane/CorvaneResources.h"

#include "platform/ui/framework/Afx.h"
#include "resources/Images.h"

namespace corvane {

namespace {
using L = MenuLine;
// Short aliases for MenuLine's kinds keep each menu row on one line; C marks the two view-menu
// entries, toolbar and status bar, that show a check.
constexpr L::Kind I = L::item, C = L::check, P = L::popup, S = L::separator;
}  // namespace

// Returns a reference to a function-local static, so a caller may keep it for the rest of the
// process; the set is never rebuilt.
const ResourceSet& Resources() {
    // The lambda runs once, on the first call; C++ makes that initialisation happen once even when
    // two threads call at the same time, and later calls skip it.
    static const ResourceSet set = [] {
        // Designated initialisers must name the fields in the order ResourceSet declares them.
        // Among the strings, IDR_MAINFRAME's text is seven parts split by newlines with the second
        // part empty, and each command string has an empty part before its newline and a caption
        // after it, so ID_FILE_NEW gives an empty first part and 新規ファイル.
        ResourceSet r = {
            .strings =
                {
                    {AFX_IDS_APP_TITLE, "ビデオテープ Ostrela データベース"},
                    {AFX_IDS_IDLEMESSAGE, "レディ"},
                    {IDR_MAINFRAME, "ビデオテープ Ostrela　データベース\n\nビデオテープ Ostrela データベース\n"
                                    "KZRDataBase Files (*.kzr)\n.kzr\nKZRDataBase.Document\nKZRDataBase.Document"},
                    // The catalogue's own string table holds no OLE failure text; this is the program's.
                    {IDP_OLE_INIT_FAILED, "OLE の初期化に失敗しました。"},
                    {ID_INDICATOR_CAPS, "CAP"},
                    {ID_INDICATOR_NUM, "NUM"},
                    {ID_INDICATOR_SCRL, "SCRL"},
                    {ID_FILE_NEW, "\n新規ファイル"},
                    {ID_FILE_OPEN, "\n開く"},
                    {ID_FILE_SAVE, "\n保存"},
                    {ID_VIDEOTAPE_ADD, "\nビデオテープの追加"},
                    {ID_VIDEOTAPE_DELETE, "\nビデオテープの削除"},
                    {ID_VIDEOTAPE_CHANGE, "\nビデオテープの変更"},
                    {ID_VIDEOTAPE_SET_DEFAULT_ORDER, "\nこの順番をデフォルトにする"},
                    {ID_CONTENTS_ADD, "\nコンテンツの追加"},
                    {ID_CONTENTS_DELETE, "\nコンテンツの削除"},
                    {ID_CONTENTS_CHANGE, "\nコンテンツの変更"},
                    {ID_VIDEOTAPE_SEARCH, "\nビデオテープの検索"},
                    {ID_APP_ABOUT, "\nバージョン情報"},
                },
            .menus = {{IDR_MAINFRAME,
                       {
                           {0, P, 0, "ファイル(&F)"},
                           {1, I, ID_FILE_NEW, "新規作成\tCtrl+N(&N)"},
                           {1, I, ID_FILE_OPEN, "開く...\tCtrl+O(&O)"},
                           {1, I, ID_FILE_SAVE, "上書き保存\tCtrl+S(&S)"},
                           {1, I, ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."},
                           {1, S, 0, nullptr},
                           {1, I, ID_FILE_START_LABEL_EDITOR, "ラベルエディタの起動(&L)"},
                           {1, S, 0, nullptr},
                           {1, I, ID_FILE_OUTPUT_CSV, "ビデオテープリストをCSVファイルに出力(&C)"},
                           {1, P, 0, "テキストファイルに出力(&T)"},
                           {2, I, ID_OUTPUT_TEXT_ALL, "すべて(&A)"},
                           {2, I, ID_OUTPUT_TEXT_TAPE_LIST, "ビデオテープリストのみ(&V)"},
                           {2, I, ID_OUTPUT_TEXT_SELECTED_TAPE, "選択されているビデオテープのみ(&S)"},
                           {1, S, 0, nullptr},
                           {1, P, 0, "リスト印刷(&P)"},
                           {2, I, ID_PRINT_LIST_ALL, "すべて(&A)"},
                           {2, I, ID_PRINT_LIST_TAPE_LIST, "ビデオテープリストのみ(&V)"},
                           {2, I, ID_PRINT_LIST_SELECTED_TAPE, "選択されているビデオテープのみ(&S)"},
                           {1, S, 0, nullptr},
                           {1, I, ID_FILE_MRU_FILE1, "最近使ったファイル"},
                           {1, S, 0, nullptr},
                           {1, I, ID_APP_EXIT, "アプリケーションの終了(&X)"},

                           {0, P, 0, "編集(&E)"},
                           {1, I, ID_EDIT_UNDO, "元に戻す(&U)"},
                           {1, I, ID_EDIT_REDO, "やり直し(&R)"},
                           {1, S, 0, nullptr},
                           {1, P, 0, "ビデオテープ(&V)"},
                           {2, I, ID_VIDEOTAPE_ADD, "追加(&A)"},
                           {2, I, ID_VIDEOTAPE_DELETE, "削除(&R)"},
                           {2, I, ID_VIDEOTAPE_CHANGE, "変更(&U)"},
                           {2, S, 0, nullptr},
                           {2, I, ID_VIDEOTAPE_SET_DEFAULT_ORDER, "この順番をデフォルトにする(&D)"},
                           {1, P, 0, "コンテンツ(&C)"},
                           {2, I, ID_CONTENTS_ADD, "追加(&A)"},
                           {2, I, ID_CONTENTS_DELETE, "削除(&R)"},
                           {2, I, ID_CONTENTS_CHANGE, "変更(&U)"},
                           {1, S, 0, nullptr},
                           {1, I, ID_VIDEOTAPE_SEARCH, "ビデオテープの検索(&S)"},
                           {1, S, 0, nullptr},
                           {1, I, ID_OPEN_LABEL_FILE, "ラベルエディタファイルを開く(&L)"},
                           {1, I, ID_OPEN_CAPTURE_FILE, "キャプチャーファイルを開く(&F)"},
                           {1, S, 0, nullptr},
                           {1, I, ID_SEND_DATA, "ラベルエディタへデータを送信(&O)"},

                           {0, P, 0, "表示(&V)"},
                           {1, C, ID_VIEW_TOOLBAR, "ツール バー(&T)"},
                           {1, C, ID_VIEW_STATUS_BAR, "ステータス バー(&S)"},

                           {0, P, 0, "ヘルプ(&H)"},
                           {1, I, ID_APP_ABOUT, "バージョン情報　ビデオテープ Ostrela　データベース(&A)..."},
                       }}},
            .accelerators = {{IDR_MAINFRAME, StandardAccelerators(false)}},
            .toolbars = {{IDR_MAINFRAME, 16, 16,
                          {{ID_FILE_NEW, "new"}, {ID_FILE_OPEN, "open"}, {ID_FILE_SAVE, "save"},
                           {0, nullptr},
                           {ID_VIDEOTAPE_ADD, "tape_add"}, {ID_VIDEOTAPE_DELETE, "tape_delete"}, {ID_VIDEOTAPE_CHANGE, "tape_change"}, {ID_VIDEOTAPE_SET_DEFAULT_ORDER, "default_order"},
                           {0, nullptr},
                           {ID_CONTENTS_ADD, "content_add"}, {ID_CONTENTS_DELETE, "content_delete"}, {ID_CONTENTS_CHANGE, "content_change"},
                           {0, nullptr},
                           {ID_VIDEOTAPE_SEARCH, "search"},
                           {0, nullptr},
                           {ID_APP_ABOUT, "about"}}}},
            .dialogs = {{IDD_ABOUTBOX, "バージョン情報　ビデオテープ Ostrela　データベース", 235, 55,
                         {{DlgControlRes::icon, -1, "128", 11, 17, 20, 20},
                          {DlgControlRes::ltext, -1, "データベース バージョン 1.0", 40, 25, 136, 8},
                          {DlgControlRes::defpushbutton, IDOK, "OK", 174, 30, 50, 16}}}},
            .icons = {{IDR_MAINFRAME, "corvane_app"}},
            .images = Images(),
        };
        // Each part of the program appends its own templates and menus.
        const auto append = [](auto& to, auto from) { to.insert(to.end(), from.begin(), from.end()); };
        // append takes the returned vector by value and inserts its entries after those written
        // above, keeping their order, so the view's dialog templates follow the About box.
        append(r.dialogs, ViewDialogs());
        // The view's menus likewise come after IDR_MAINFRAME's menu.
        append(r.menus, ViewMenus());
        // The editing dialogs, the memo menu and the two dialog pictures are pushed last, so the
        // dialog list ends with the tape, contents and search templates.
        AddEditResources(r);
        return r;
    }();
    // Every call returns this same object; nothing here modifies it after it is built.
    return set;
}

}  // namespace corvane
