// Tessaly's start-up and main window: menus, toolbar, status panes, panes and routing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>

#include "platform/ui/framework/CFormView.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/testing/PaneTesting.h"
#include "platform/ui/testing/ToolbarTesting.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/app/CTessalyApp.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/panes/CLabelDataEditView.h"
#include "tessaly/panes/CLabelSheetSettingView.h"
#include "tessaly/panes/CMainFrame.h"
#include "tessaly/viewwindow/CTessalyView.h"
#include "tests/platform/ui/ProgramChecks.h"

namespace {

// Every test shares one started program: the static members below are set once in SetUpTestSuite
// and kept until TearDownTestSuite. A change one test makes to the frame or the document therefore
// carries into the tests after it, which is why tests that resize the frame end back at 800 × 600.
class TessalyAppTest : public ::testing::Test {
protected:
    // The frame is found by dynamic_cast, so a start that yields no main frame of this type leaves
    // it null and the assertion stops the set-up. The document is the frame's active one, the
    // untitled document the first test checks.
    static void SetUpTestSuite() {
        frame = dynamic_cast<tessaly::CMainFrame*>(program.Start(theApp, "tessaly"));
        driver = program.driver;
        ASSERT_NE(frame, nullptr);
        doc = dynamic_cast<CTessalyDoc*>(frame->GetActiveDocument());
        ASSERT_NE(doc, nullptr);
    }
    // The program is stopped once, after the last test of the suite.
    static void TearDownTestSuite() { program.Stop(); }
    // Builds a menu command event for resource id id, converted to its wx id by WxId, and has the
    // frame process it the way a menu click would reach it.
    static void Send(UINT id) {
        wxCommandEvent e(wxEVT_MENU, WxId(id));
        frame->ProcessWindowEvent(e);
    }

    // Static inline so that each test reads the same program, driver, frame and document without
    // definitions outside the class.
    static inline uitest::StartedProgram program;
    static inline uitest::RecordingDriver* driver = nullptr;
    static inline tessaly::CMainFrame* frame = nullptr;
    static inline CTessalyDoc* doc = nullptr;
};

// The driver has recorded no message box, so the start itself showed none; a non-zero gdiplusToken
// shows that the application's start-up obtained one.
TEST_F(TessalyAppTest, StartsWithANewDocumentInAFrameWithoutSizingBorder) {
    EXPECT_EQ(frame->GetTitle().utf8_string(), "無題 - ビデオテープ Ostrela　ラベルエディタ");
    EXPECT_FALSE(uitest::AsksForResizeHandles(frame)) << "no sizing border";
    EXPECT_TRUE(frame->HasFlag(wxMAXIMIZE_BOX)) << "maximising stays allowed";
    EXPECT_NE(theApp.gdiplusToken, 0u);
    EXPECT_TRUE(driver->messages.empty());
}

TEST_F(TessalyAppTest, MenuBarHasTheMenusInOrder) {
    wxMenuBar* bar = frame->GetMenuBar();
    std::vector<std::string> menus;
    // Labels are read by position, so this checks both the menus' names and their order; the
    // ampersand marks each access key.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) menus.push_back(bar->GetMenuLabel(i).utf8_string());
    EXPECT_EQ(menus, (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "ラベルシート(&L)", "文字列(&T)",
                                               "文字列編集領域(&R)", "罫線(&K)", "表示(&V)", "設定(&O)", "ヘルプ(&H)"}));
}

TEST_F(TessalyAppTest, FileAndEditMenusHoldTheirItemsInOrder) {
    const std::vector<std::string> file = uitest::MenuLines(frame->GetMenuBar()->GetMenu(0));
    const std::vector<std::string> edit = uitest::MenuLines(frame->GetMenuBar()->GetMenu(1));
    // As the expected lines show, MenuLines writes each item as its command id, its label and a
    // tab before any shortcut. A separator is written "|", and a submenu as "> " with its items
    // indented by two spaces.
    EXPECT_EQ(file, (std::vector<std::string>{
                        "57600 新規作成(&N)\tCtrl+N", "57601 開く...(&O)\tCtrl+O", "57603 上書き保存(&S)\tCtrl+S",
                        "57604 名前を付けて保存(&A)...", "|", "156 テンプレートを開く(&T)", "155 テンプレートの作成(&E)", "|",
                        "57607 印刷...(&P)\tCtrl+P", "57606 プリンタの設定(&R)...", "|", "57616 最近使ったファイル", "|",
                        "57665 アプリケーションの終了(&X)"}));
    EXPECT_EQ(edit, (std::vector<std::string>{"57643 元に戻す(&U)", "57644 やり直し(&R)", "|",
                                              "> グリッドにあわせて編集(&G)", "  360 なし(&N)", "  361 1mm単位(&O)",
                                              "  362 5mm単位(&F)", "  363 10mm単位(&T)"}));
}

TEST_F(TessalyAppTest, ViewAndHelpMenus) {
    // Indexes 6 and 8 are the view and help menus' places in the order checked by
    // MenuBarHasTheMenusInOrder.
    const std::vector<std::string> view = uitest::MenuLines(frame->GetMenuBar()->GetMenu(6));
    const std::vector<std::string> help = uitest::MenuLines(frame->GetMenuBar()->GetMenu(8));
    EXPECT_EQ(view, (std::vector<std::string>{"228 エディットモード(&E)", "229 プレビューモード(&P)", "|",
                                              "153 グリッドの表示(&G)", "189 ラベル番号の表示(&R)",
                                              "161 文字列編集領域番号の表示(&N)", "144 罫線番号の表示(&K)", "|",
                                              "164 拡大(&I)", "165 縮小(&O)", "|", "59392 ツール バー(&T)",
                                              "59393 ステータス バー(&S)"}));
    EXPECT_EQ(help, std::vector<std::string>{"57664 バージョン情報　ビデオテープ Ostrela　ラベルエディタ(&A)..."});
}

TEST_F(TessalyAppTest, ToolbarButtonsAndTipsInOrder) {
    wxToolBar* bar = frame->wndToolBar.GetToolBarCtrl();
    std::vector<std::string> tools;
    for (int i = 0; i < frame->wndToolBar.GetCount(); ++i) {
        const UINT id = frame->wndToolBar.GetItemID(i);
        // Separators report ID_SEPARATOR and are written "|". Every other item is written as its
        // command id and the short help tip the toolbar holds under that id's wx id.
        tools.push_back(id == ID_SEPARATOR ? "|" : std::to_string(id) + " " + bar->GetToolShortHelp(WxId(id)).utf8_string());
    }
    EXPECT_EQ(tools, (std::vector<std::string>{
                         "57600 新規ファイル", "57601 開く", "57603 保存", "|", "152 ラベル背景", "214 位置・サイズ調整", "|",
                         "136 フォント", "211 フォントの色", "|", "215 斜体", "216 太字", "251 取り消し線", "213 下線", "|",
                         "137 左寄せ", "138 中央寄せ", "139 右寄せ", "|", "140 90度回転（時計回り）",
                         "186 90度回転（反時計回り）", "141 文字列の縁取り", "|", "157 背景", "160 枠線",
                         "252 90度回転（時計回り）", "253 90度回転（反時計回り）", "183 位置調整", "|", "217 罫線", "|",
                         "228 エディットモード", "229 プレビューモード", "|", "164 拡大", "165 縮小", "|", "163 印刷設定", "|",
                         "57607 印刷", "57664 バージョン情報"}));
}

TEST_F(TessalyAppTest, StatusPanesAreSizedByTheirTexts) {
    ASSERT_EQ(frame->wndStatusBar.GetCount(), 3);
    EXPECT_EQ(frame->wndStatusBar.GetItemID(0), 202u);
    EXPECT_EQ(frame->wndStatusBar.GetItemID(1), 130u);
    EXPECT_EQ(frame->wndStatusBar.GetItemID(2), 131u);
    // The first pane holds the cursor position text checked below and is sized to it, so it comes
    // out narrower than the second.
    EXPECT_LT(frame->wndStatusBar.GetPaneWidth(0), frame->wndStatusBar.GetPaneWidth(1));
    EXPECT_EQ(frame->wndStatusBar.GetPaneText(0).ToUtf8(), "X = 000.0mm, Y = 000.0mm");
}

TEST_F(TessalyAppTest, ThreePanesJoinTheDocumentInOrderAndTheSheetViewIsActive) {
    const auto& views = doc->GetViews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_NE(dynamic_cast<tessaly::CLabelDataEditView*>(views[0]), nullptr);
    EXPECT_NE(dynamic_cast<tessaly::CLabelSheetSettingView*>(views[1]), nullptr);
    EXPECT_NE(dynamic_cast<CTessalyView*>(views[2]), nullptr);
    EXPECT_EQ(frame->GetActiveView(), views[2]);
    wxSplitterWindow* outer = frame->wndSplitter.GetWnd();
    wxSplitterWindow* inner = frame->wndSplitter2.GetWnd();
    EXPECT_EQ(outer->GetSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_EQ(inner->GetSplitMode(), wxSPLIT_HORIZONTAL);
    EXPECT_EQ(outer->GetWindow2(), inner);
    // The frame is set to 800 × 600 and laid out before the sash positions are read, since they
    // depend on its size; the frame keeps this size for the tests that follow.
    frame->SetSize(800, 600);
    frame->Layout();
    EXPECT_EQ(outer->GetSashPosition(), 390);
    EXPECT_EQ(inner->GetSashPosition(), 68);
}

// Restored and maximised, every pane shows each control and each text whole, the sheet-setting
// pane its two-digit label numbers and layouts of 10, without scroll bars.
TEST_F(TessalyAppTest, EveryControlAndTextOfEveryPaneIsWholeRestoredAndMaximised) {
    // The frame is shown so that the panes get real sizes from the layouts below.
    frame->Show();
    // Each check runs at 800 × 600 and at the full display size; the trace names the size in any
    // failure.
    for (const wxSize size : {wxSize(800, 600), wxGetDisplaySize()}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        uitest::ResizeAndLayOut(frame, size.x, size.y);
        for (CView* v : doc->GetViews()) {
            auto* pane = dynamic_cast<wxWindow*>(v);
            ASSERT_NE(pane, nullptr);
            if (auto* form = dynamic_cast<CFormView*>(v)) {
                // The widest values these fields are meant to take are written first, so the
                // cut-off check measures them rather than whatever the form showed.
                for (int id : {tessaly::IDC_LABEL_NO_TITLE, tessaly::IDC_LABEL_NO_CONTENTS}) form->SetDlgItemText(id, CString("99"));
                for (int id : {tessaly::IDC_ROWS_CONTENTS, tessaly::IDC_COLS_CONTENTS}) form->SetDlgItemText(id, CString("10"));
                // Lets the text changes, and the layouts they cause, run before the pane is
                // measured.
                uitest::RunPendingEvents();
                // Only form views are checked for cut texts; every view, form or not, is checked
                // for cut controls, and typeid names the view in any failure.
                EXPECT_EQ(uitest::TextsCutOff(pane), std::vector<std::string>{}) << typeid(*v).name();
            }
            EXPECT_EQ(uitest::ControlsCutOff(pane), std::vector<std::string>{}) << typeid(*v).name();
        }
    }
    // The sheet-setting form of 219 × 44 units fits its pane of 68 pixels without scroll bars.
    uitest::ResizeAndLayOut(frame, 800, 600);
    for (CView* v : doc->GetViews())
        if (auto* form = dynamic_cast<CFormView*>(v); form && form->m_nIDTemplate == tessaly::IDD_LABEL_SHEET_SETTING) {
            const wxSize client = form->GetClientSize();
            // 329 × 66 is the least client size accepted for the form at 800 × 600.
            EXPECT_GE(client.x, 329);
            EXPECT_GE(client.y, 66);
            EXPECT_EQ(form->GetVirtualSize(), client) << "nothing to scroll to";
        }
    // Asks every view to update from the document after the test wrote into the forms' controls.
    doc->UpdateAllViews(nullptr);
}

TEST_F(TessalyAppTest, UndoAndRedoFollowTheDocument) {
    wxMenu* edit = frame->GetMenuBar()->GetMenu(1);
    doc->bCanUndo = TRUE;
    doc->bCanRedo = FALSE;
    // UpdateUI runs the frame's update handlers for each item of the edit menu, and these set the
    // items from the document's flags. The flags stay as last set after the test.
    edit->UpdateUI(frame);
    EXPECT_TRUE(edit->FindItem(WxId(ID_EDIT_UNDO))->IsEnabled());
    EXPECT_FALSE(edit->FindItem(WxId(ID_EDIT_REDO))->IsEnabled());
    doc->bCanUndo = FALSE;
    edit->UpdateUI(frame);
    EXPECT_FALSE(edit->FindItem(WxId(ID_EDIT_UNDO))->IsEnabled());
}

TEST_F(TessalyAppTest, StartupDirectoryIsTheDirectoryAtCreation) {
    ASSERT_NE(frame->pszStartupDir, nullptr);
    // The frame's recorded start-up directory must be the home the started program was given.
    EXPECT_EQ(std::string(frame->pszStartupDir), program.Home().string());
}

TEST_F(TessalyAppTest, AboutBoxRunsThroughTheDialogDriver) {
    // The returned text is the help menu item's name without its access key and its trailing dots.
    EXPECT_EQ(uitest::RunAboutBox(frame), "バージョン情報　ビデオテープ Ostrela　ラベルエディタ");
}

// A full disk and a read-only folder at save: the framework's message, the old file as it was and
// the document still modified.
TEST_F(TessalyAppTest, SaveOnAFullDiskOrIntoAReadOnlyFolderKeepsTheOldFile) {
    // The lambda gives the document an unsaved change, a new template name and the modified flag,
    // before the helper saves under each fault.
    uitest::ExpectSaveUnderFaultKeepsTheOldFile(frame, *driver, "labels.kzl", [] {
        doc->strTemplateName = CString::FromUtf8("変更した名前");
        doc->SetModifiedFlag(TRUE);
    });
}

TEST_F(TessalyAppTest, ToolbarFitsTheScreenAndNamesEveryButton) {
    // 30 is the number of buttons in the toolbar list checked above, separators not counted. It is
    // the same count asserted for the narrow window below.
    uitest::ExpectToolbarFits(frame->wndToolBar.GetToolBarCtrl(), 30, 24, 24);
    // Used to show 20 of the buttons in an 800-pixel window, the rest as blank overflow entries.
    for (const uitest::ToolPlace& p : uitest::ToolPlaces(frame->wndToolBar.GetToolBarCtrl()))
        EXPECT_TRUE(p.onBar) << p.label << " does not fit 800 pixels";
    // A narrower window sends the last buttons to the overflow menu, under their names.
    uitest::ResizeAndLayOut(frame, 500, 400);
    // At 500 × 400 the last button, the about box's, is the one sent to the overflow menu. The
    // frame is then put back to 800 × 600 for the later tests.
    const std::vector<uitest::ToolPlace> narrow = uitest::ToolPlaces(frame->wndToolBar.GetToolBarCtrl());
    ASSERT_EQ(narrow.size(), 30u);
    EXPECT_FALSE(narrow.back().onBar);
    EXPECT_EQ(narrow.back().label, "バージョン情報");
    uitest::ResizeAndLayOut(frame, 800, 600);
}

TEST_F(TessalyAppTest, EveryToolbarImageAndIconIsAPicture) {
    // An empty list means no toolbar image or icon lacks a picture.
    EXPECT_EQ(uitest::ImagesWithoutPicture(), std::vector<std::string>{});
}

}  // namespace
