// Corvane's start-up and main window: menus, toolbar captions and tips, status panes, the view.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/toolbar.h>

#include "corvane/app/CCorvaneApp.h"
#include "corvane/app/CCorvaneView.h"
#include "corvane/app/CMainFrame.h"
#include "corvane/document/CCorvaneDoc.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/ui/testing/ToolbarTesting.h"
#include "platform/ui/testing/UiTesting.h"
#include "tests/platform/ui/ProgramChecks.h"

namespace {

// One program is started for the whole suite and shared by every test through these statics, so a
// test that changes the document or the undo state leaves that change for the next test.
class CorvaneAppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The dynamic_cast gives null when the started main window is not a CMainFrame; the
        // assertion below then stops the suite set-up.
        frame = dynamic_cast<corvane::CMainFrame*>(program.Start(theApp, "corvane"));
        driver = program.driver;
        ASSERT_NE(frame, nullptr);
    }
    // Stops the shared program once, after the last test of the suite.
    static void TearDownTestSuite() { program.Stop(); }

    static inline uitest::StartedProgram program;
    static inline uitest::RecordingDriver* driver = nullptr;
    static inline corvane::CMainFrame* frame = nullptr;
};

TEST_F(CorvaneAppTest, StartsWithANewCatalogueInOneView) {
    // The caption expected for a fresh, unsaved catalogue.
    EXPECT_EQ(frame->GetTitle().utf8_string(), "無題 - ビデオテープ Ostrela　データベース");
    EXPECT_FALSE(uitest::AsksForResizeHandles(frame)) << "no sizing border";
    EXPECT_TRUE(frame->HasFlag(wxMAXIMIZE_BOX)) << "maximising stays allowed";
    // A new catalogue must have exactly one view, and the active view must be a CCorvaneView.
    auto* doc = dynamic_cast<CCorvaneDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetViews().size(), 1u);
    EXPECT_NE(dynamic_cast<CCorvaneView*>(frame->GetActiveView()), nullptr);
    // The start-up directory is the test program's home folder, which the undo test below also
    // relies on.
    EXPECT_EQ(std::string(frame->pszStartupDir), program.Home().string());
    // Start-up must raise no message box for the recording driver to catch.
    EXPECT_TRUE(driver->messages.empty());
}

TEST_F(CorvaneAppTest, FileAndEditMenusHoldTheirItemsInOrder) {
    wxMenuBar* bar = frame->GetMenuBar();
    std::vector<std::string> menus;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) menus.push_back(bar->GetMenuLabel(i).utf8_string());
    EXPECT_EQ(menus, (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "表示(&V)", "ヘルプ(&H)"}));
    // In the expected lists, each line is an item's ID and label, "|" is a separator, "> " opens a
    // submenu and two leading spaces mark an item inside it.
    const std::vector<std::string> file = uitest::MenuLines(bar->GetMenu(0));
    const std::vector<std::string> edit = uitest::MenuLines(bar->GetMenu(1));
    EXPECT_EQ(file, (std::vector<std::string>{
                        "57600 新規作成(&N)\tCtrl+N", "57601 開く...(&O)\tCtrl+O", "57603 上書き保存(&S)\tCtrl+S",
                        "57604 名前を付けて保存(&A)...", "|", "150 ラベルエディタの起動(&L)", "|",
                        "163 ビデオテープリストをCSVファイルに出力(&C)", "> テキストファイルに出力(&T)", "  141 すべて(&A)",
                        "  140 ビデオテープリストのみ(&V)", "  142 選択されているビデオテープのみ(&S)", "|",
                        "> リスト印刷(&P)", "  144 すべて(&A)", "  143 ビデオテープリストのみ(&V)",
                        "  145 選択されているビデオテープのみ(&S)", "|", "57616 最近使ったファイル", "|",
                        "57665 アプリケーションの終了(&X)"}));
    EXPECT_EQ(edit, (std::vector<std::string>{
                        "57643 元に戻す(&U)", "57644 やり直し(&R)", "|", "> ビデオテープ(&V)", "  156 追加(&A)",
                        "  157 削除(&R)", "  158 変更(&U)", "  |", "  162 この順番をデフォルトにする(&D)",
                        "> コンテンツ(&C)", "  159 追加(&A)", "  160 削除(&R)", "  161 変更(&U)", "|",
                        "136 ビデオテープの検索(&S)", "|", "153 ラベルエディタファイルを開く(&L)",
                        "182 キャプチャーファイルを開く(&F)", "|", "152 ラベルエディタへデータを送信(&O)"}));
}

TEST_F(CorvaneAppTest, ToolbarButtonsShowCaptionsAndTips) {
    wxToolBar* bar = frame->wndToolBar.GetToolBarCtrl();
    // wxTB_TEXT makes the toolbar show a caption with each image.
    EXPECT_TRUE(bar->HasFlag(wxTB_TEXT));
    std::vector<std::string> tools;
    for (int i = 0; i < frame->wndToolBar.GetCount(); ++i) {
        const UINT id = frame->wndToolBar.GetItemID(i);
        if (id == ID_SEPARATOR) {
            tools.push_back("|");
            continue;
        }
        // Each button reads as its ID, its caption and, after the slash, its short tip.
        tools.push_back(std::to_string(id) + " " + bar->GetToolByPos(i)->GetLabel().utf8_string() + " / " +
                        bar->GetToolShortHelp(WxId(id)).utf8_string());
    }
    EXPECT_EQ(tools, (std::vector<std::string>{
                         "57600 新規作成 / 新規ファイル", "57601 開く / 開く", "57603 保存 / 保存", "|",
                         "156 V追加 / ビデオテープの追加", "157 V削除 / ビデオテープの削除", "158 V変更 / ビデオテープの変更",
                         "162 デフォルト / この順番をデフォルトにする", "|", "159 C追加 / コンテンツの追加",
                         "160 C削除 / コンテンツの削除", "161 C変更 / コンテンツの変更", "|", "136 検索 / ビデオテープの検索",
                         "|", "57664 About / バージョン情報"}));
    // Each toolbar image is 16 by 15 pixels.
    EXPECT_EQ(bar->GetToolBitmapSize(), wxSize(16, 15));
}

TEST_F(CorvaneAppTest, StatusBarHasTheMessagePaneAndTheKeyIndicators) {
    // The message pane comes first, followed by three key-indicator panes.
    ASSERT_EQ(frame->wndStatusBar.GetCount(), 4);
    EXPECT_EQ(frame->wndStatusBar.GetItemID(0), UINT(ID_SEPARATOR));
    EXPECT_EQ(frame->wndStatusBar.GetItemID(1), 59137u);
    EXPECT_EQ(frame->wndStatusBar.GetItemID(2), 59138u);
    EXPECT_EQ(frame->wndStatusBar.GetItemID(3), 59139u);
    EXPECT_EQ(frame->wndStatusBar.GetPaneWidth(0), -1);
    EXPECT_EQ(frame->wndStatusBar.GetPaneText(0).ToUtf8(), "レディ");
    // The indicator texts are set by UpdateStatusPanes, so pane 3 is read only after it has run.
    frame->UpdateStatusPanes();
    EXPECT_EQ(frame->wndStatusBar.GetPaneText(3).ToUtf8(), "") << "scroll lock reads as off";
}

TEST_F(CorvaneAppTest, TheViewsUndoLivesInTheStartupDirectoryAndNewAndOpenEndIt) {
    auto* view = dynamic_cast<CCorvaneView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CCorvaneDoc* doc = view->GetDocument();
    EXPECT_EQ(view->undo.Folder(), program.Home());
    // Leaves the undo history with a redo step available, so the New and Open commands that follow
    // have something to clear.
    auto stepAndUndo = [&] {
        view->undo.SaveUndoSnapshot();
        doc->nVersion = 7;
        view->undo.Undo();
        ASSERT_TRUE(view->undo.bCanRedo);
    };
    stepAndUndo();
    // With the modified mark cleared, New finds no unsaved change to ask about, which the empty
    // message list at the end also checks.
    doc->SetModifiedFlag(FALSE);
    wxCommandEvent e(wxEVT_MENU, WxId(ID_FILE_NEW));
    frame->ProcessWindowEvent(e);
    // New must clear both undo and redo.
    EXPECT_FALSE(view->undo.bCanUndo);
    EXPECT_FALSE(view->undo.bCanRedo);

    // A real catalogue file is written with the document's own Serialize, so OpenDocumentFile has
    // something to read.
    const std::string file = (program.Home() / "opened.kzd").string();
    {
        CFile f;
        ASSERT_TRUE(f.Open(CString(file.c_str()), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        doc->Serialize(ar);
        ar.Close();
        f.Close();
    }
    stepAndUndo();
    doc->SetModifiedFlag(FALSE);
    // Opening must clear the history too, just as New did.
    ASSERT_NE(theApp.OpenDocumentFile(file), nullptr);
    EXPECT_FALSE(view->undo.bCanUndo);
    EXPECT_FALSE(view->undo.bCanRedo);
    EXPECT_TRUE(driver->messages.empty());
}

TEST_F(CorvaneAppTest, AboutBoxRunsThroughTheDialogDriver) {
    // The About box is run by the dialog driver, and only its caption is checked.
    EXPECT_EQ(uitest::RunAboutBox(frame), "バージョン情報　ビデオテープ Ostrela　データベース");
}

// A full disk and a read-only folder at save: the framework's message, the old file as it was and
// the document still modified.
TEST_F(CorvaneAppTest, SaveOnAFullDiskOrIntoAReadOnlyFolderKeepsTheOldFile) {
    // The helper saves under catalogue.kzr with faults injected; the lambda makes the document
    // modified before the save.
    uitest::ExpectSaveUnderFaultKeepsTheOldFile(frame, *driver, "catalogue.kzr", [] {
        auto* doc = dynamic_cast<CCorvaneDoc*>(frame->GetActiveDocument());
        doc->nVersion = 2;
        doc->SetModifiedFlag(TRUE);
    });
}

TEST_F(CorvaneAppTest, CaptionedToolbarFitsTheScreenAndNamesEveryButton) {
    // The captioned buttons used to be 86 × 45 pixels and push four into the overflow menu.
    uitest::ExpectToolbarFits(frame->wndToolBar.GetToolBarCtrl(), 12, 76, 40);
    // ToolPlaces lists buttons only: the twelve counted here match the twelve non-separator
    // entries of the toolbar test above.
    const std::vector<uitest::ToolPlace> places = uitest::ToolPlaces(frame->wndToolBar.GetToolBarCtrl());
    ASSERT_EQ(places.size(), 12u);
    // Index 6 is the seventh button, ID 162, because separators take no place in the list.
    EXPECT_EQ(places[6].label, "デフォルト");
    // Even a caption shorter than the button keeps the button at least 64 by 36 pixels.
    EXPECT_GE(places[0].rect.width, 64) << "at least the button size";
    EXPECT_GE(places[0].rect.height, 36);
}

TEST_F(CorvaneAppTest, EveryToolbarImageAndIconIsAPicture) {
    // An empty list means every image and icon has a picture.
    EXPECT_EQ(uitest::ImagesWithoutPicture(), std::vector<std::string>{});
}

}  // namespace
