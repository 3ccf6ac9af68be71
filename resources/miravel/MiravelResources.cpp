/*
 * Builds the template editor's resource set once and returns the same instance on every call. The
 * set holds its strings, the main menu, a one-item shortcut menu, the standard accelerators, a
 * file toolbar, a tool-mode toolbar, its dialogs, icons, cursors and images. The dialog list
 * starts with the About box, and WithFormDialogs appends the form, its pages and their dialogs
 * after it. The three cursors take their image names and hot spots from kCursorPictures, and the
 * pictures themselves come from Images().
 */
#include "resources/miravel/MiravelResources.h"

#include "platform/ui/framework/Afx.h"
#include "resources/Images.h"
#include "resources/miravel/MiravelCursors.h"

namespace miravel {

namespace {
using L = MenuLine;
constexpr L::Kind I = L::item, C = L::check, P = L::popup, S = L::separator;
}  // namespace

// Built on the first call only, once even if threads race to it, and kept until the program ends,
// so callers may hold the returned reference. In the command strings, the text before the newline
// is the status prompt (empty here) and the text after it is the tooltip, as MFC reads them. The
// indicator texts' zeros give their panes room for the widest figures. Each cursor row copies one
// kCursorPictures entry by index, so a picture added there also needs its own row here.
const ResourceSet& Resources() {
    static const ResourceSet set = {
        .strings =
            {
                {AFX_IDS_APP_TITLE, "ラベルシートテンプレートエディタ"},
                {AFX_IDS_IDLEMESSAGE, "レディ"},
                {IDR_MAINFRAME, "ビデオテープ Ostrela　ラベルシートテンプレートエディタ\n\nKZRTemplateEditor\n"
                                "KZRTemplateEditor Files (*.kzt)\n.kzt\nKZRTemplateEditor.Document\nKZRTemplateEditor.Document"},
                // The string table holds no OLE failure text; this is the program's.
                {IDP_OLE_INIT_FAILED, "OLE の初期化に失敗しました。"},
                {ID_INDICATOR_XY, "位置　　　X = 000.0mm,　Y = 000.0mm　　　"},
                {ID_INDICATOR_RECT, "文字列編集領域　　　座標　X = 000.0mm, Y = 000.0mm　　サイズ　縦　000.0mm,　横　000.0mm　　　"},
                {ID_FILE_NEW, "\n新規ファイル"},
                {ID_FILE_OPEN, "\n開く"},
                {ID_FILE_SAVE, "\n保存"},
                {ID_VIEW_ZOOM_IN, "\n拡大"},
                {ID_VIEW_ZOOM_OUT, "\n縮小"},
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
                       {1, I, ID_FILE_MRU_FILE1, "最近使ったファイル"},
                       {1, S, 0, nullptr},
                       {1, I, ID_APP_EXIT, "アプリケーションの終了(&X)"},

                       {0, P, 0, "編集(&E)"},
                       {1, I, ID_EDIT_UNDO, "元に戻す(&U)"},
                       {1, I, ID_EDIT_REDO, "やり直す(&R)"},
                       {1, S, 0, nullptr},
                       {1, P, 0, "グリッドにあわせて編集(&G)"},
                       {2, C, ID_EDIT_GRID_NONE, "なし(&N)"},
                       {2, C, ID_EDIT_GRID_1MM, "1mm単位(&O)"},
                       {2, C, ID_EDIT_GRID_5MM, "5mm単位(&F)"},
                       {2, C, ID_EDIT_GRID_10MM, "10mm単位(&T)"},

                       {0, P, 0, "ラベルシート(&L)"},
                       {1, P, 0, "整列(&A)"},
                       {2, I, ID_LABEL_ALIGN_LEFT, "左(&L)"},
                       {2, I, ID_LABEL_ALIGN_CENTER, "左右中央(&C)"},
                       {2, I, ID_LABEL_ALIGN_RIGHT, "右(&R)"},
                       {2, S, 0, nullptr},
                       {2, I, ID_LABEL_ALIGN_TOP, "上(&T)"},
                       {2, I, ID_LABEL_ALIGN_MIDDLE, "上下中央(&M)"},
                       {2, I, ID_LABEL_ALIGN_BOTTOM, "下(&B)"},
                       {1, P, 0, "同じサイズに揃える(&M)"},
                       {2, I, ID_LABEL_SAME_HEIGHT, "高さ(&H)"},
                       {2, I, ID_LABEL_SAME_WIDTH, "幅(&W)"},
                       {2, I, ID_LABEL_SAME_SIZE, "両方(&B)"},

                       {0, P, 0, "文字列編集領域(&R)"},
                       {1, P, 0, "整列(&A)"},
                       {2, I, ID_AREA_ALIGN_LEFT, "左(&L)"},
                       {2, I, ID_AREA_ALIGN_CENTER, "左右中央(&C)"},
                       {2, I, ID_AREA_ALIGN_RIGHT, "右(&R)"},
                       {2, S, 0, nullptr},
                       {2, I, ID_AREA_ALIGN_TOP, "上(&T)"},
                       {2, I, ID_AREA_ALIGN_MIDDLE, "上下中央(&M)"},
                       {2, I, ID_AREA_ALIGN_BOTTOM, "下(&B)"},
                       {1, P, 0, "同じサイズに揃える(&M)"},
                       {2, I, ID_AREA_SAME_HEIGHT, "高さ(&H)"},
                       {2, I, ID_AREA_SAME_WIDTH, "幅(&W)"},
                       {2, I, ID_AREA_SAME_SIZE, "両方(&B)"},

                       {0, P, 0, "罫線(&K)"},
                       {1, I, ID_KEISENN_EQUAL_SPACE, "等間隔に配置(&I)"},

                       {0, P, 0, "表示(&V)"},
                       {1, C, ID_VIEW_GRID, "グリッドの表示(&G)"},
                       {1, C, ID_VIEW_LABEL_NUMBER, "ラベル番号の表示(&R)"},
                       {1, C, ID_VIEW_AREA_NUMBER, "文字列編集領域番号の表示(&N)"},
                       {1, C, ID_VIEW_KEISENN_NUMBER, "罫線番号の表示(&K)"},
                       {1, S, 0, nullptr},
                       {1, I, ID_VIEW_ZOOM_IN, "拡大(&I)"},
                       {1, I, ID_VIEW_ZOOM_OUT, "縮小(&O)"},
                       {1, S, 0, nullptr},
                       {1, C, ID_VIEW_TOOLBAR, "ツール バー(&T)"},
                       {1, C, ID_VIEW_STATUS_BAR, "ステータス バー(&S)"},

                       {0, P, 0, "ヘルプ(&H)"},
                       {1, I, ID_APP_ABOUT, "バージョン情報　ビデオテープ Ostrela　ラベルシートテンプレートエディタ(&A)..."},
                   }},
                  {IDR_CONTEXTMENU,
                   {
                       {0, P, 0, "ショートカットメニュー"},
                       {1, I, ID_DELETE, "削除(&D)"},
                   }}},
        .accelerators = {{IDR_MAINFRAME, StandardAccelerators(true)}},
        .toolbars = {{IDR_MAINFRAME, 16, 15,
                      {{ID_FILE_NEW, "new"}, {ID_FILE_OPEN, "open"}, {ID_FILE_SAVE, "save"},
                       {0, nullptr},
                       {ID_VIEW_ZOOM_IN, "zoom_in"}, {ID_VIEW_ZOOM_OUT, "zoom_out"},
                       {0, nullptr},
                       {ID_APP_ABOUT, "about"}}},
                     {IDR_TOOLMODES, 16, 15,
                      {{ID_MODE_ADD_LABEL, "add_label", true}, {ID_MODE_EDIT_LABEL, "edit_label", true},
                       {0, nullptr},
                       {ID_MODE_ADD_TEXTRECT, "add_textrect", true}, {ID_MODE_EDIT_TEXTRECT, "edit_textrect", true},
                       {0, nullptr},
                       {ID_MODE_DRAW_KEISENN, "draw_ruled_line", true}, {ID_MODE_KEISENN_HYOU, "ruled_table", true},
                       {ID_MODE_EDIT_KEISENN, "edit_ruled_line", true}}}},
        .dialogs = WithFormDialogs({{IDD_ABOUTBOX, "バージョン情報　ビデオテープ Ostrela　ラベルシートテンプレートエディタ", 235, 55,
                     {{DlgControlRes::icon, -1, "128", 11, 17, 20, 20},
                      {DlgControlRes::ltext, -1, "テンプレートエディタ バージョン 1.0", 40, 25, 136, 8},
                      {DlgControlRes::defpushbutton, IDOK, "OK", 174, 30, 50, 16}}}}),
        .icons = {{IDR_MAINFRAME, "miravel_app"}, {IDR_DOCUMENT_ICON, "miravel_document"}},
        .cursors = {{kCursorPictures[0].id, kCursorPictures[0].xHotSpot, kCursorPictures[0].yHotSpot, {}, kCursorPictures[0].image},
                    {kCursorPictures[1].id, kCursorPictures[1].xHotSpot, kCursorPictures[1].yHotSpot, {}, kCursorPictures[1].image},
                    {kCursorPictures[2].id, kCursorPictures[2].xHotSpot, kCursorPictures[2].yHotSpot, {}, kCursorPictures[2].image}},
        .images = Images(),
    };
    // Every call returns this same object, which is const and never changes after it is built.
    return set;
}

}  // namespace miravel
