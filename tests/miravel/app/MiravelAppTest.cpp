// Miravel's start-up and main window: menus, both toolbars, status panes, panes and profile.

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/bmpbndl.h>
#include <wx/bookctrl.h>
#include <wx/image.h>
#include <wx/toolbar.h>

#include "miravel/app/CMainFrame.h"
#include "miravel/app/CMiravelApp.h"
#include "miravel/app/CMiravelView.h"
#include "miravel/app/CTemplateEditorFormView.h"
#include "miravel/document/CMiravelDoc.h"
#include "platform/base/CProfile.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/testing/ToolbarTesting.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/miravel/MiravelCursors.h"
#include "resources/miravel/MiravelResources.h"
#include "tests/platform/ui/ProgramChecks.h"

namespace {

// The whole suite shares one started program, so what one test leaves behind is seen by the tests
// after it: the document's contents, the driver's messages, the frame's size and the active page.
class MiravelAppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The dynamic_cast gives null if the started main window is not a CMainFrame, and the
        // ASSERT below stops the suite on that.
        frame = dynamic_cast<miravel::CMainFrame*>(program.Start(theApp, "miravel"));
        driver = program.driver;
        ASSERT_NE(frame, nullptr);
    }
    static void TearDownTestSuite() { program.Stop(); }
    // Builds one string per toolbar item: "|" for a separator, otherwise the command id, a space
    // and the button's short help. A button without help gives the id followed by a trailing
    // space, as the second bar's expected list shows.
    static std::vector<std::string> Tools(const CToolBar& bar) {
        std::vector<std::string> tools;
        for (int i = 0; i < bar.GetCount(); ++i) {
            const UINT id = bar.GetItemID(i);
            tools.push_back(id == ID_SEPARATOR ? "|"
                                               : std::to_string(id) + " " +
                                                     bar.GetToolBarCtrl()->GetToolShortHelp(WxId(id)).utf8_string());
        }
        return tools;
    }

    // Static inline members let the one program, its recording driver and its frame live for the
    // whole suite without a definition outside the class.
    static inline uitest::StartedProgram program;
    static inline uitest::RecordingDriver* driver = nullptr;
    static inline miravel::CMainFrame* frame = nullptr;
};

TEST_F(MiravelAppTest, StartsWithANewTemplateInTwoPanes) {
    EXPECT_EQ(frame->GetTitle().utf8_string(), "無題 - ビデオテープ Ostrela　ラベルシートテンプレートエディタ");
    EXPECT_FALSE(uitest::AsksForResizeHandles(frame)) << "no sizing border";
    EXPECT_TRUE(frame->HasFlag(wxMAXIMIZE_BOX)) << "maximising stays allowed";
    CDocument* doc = frame->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetViews().size(), 2u);
    EXPECT_NE(dynamic_cast<CTemplateEditorFormView*>(doc->GetViews()[0]), nullptr);
    EXPECT_NE(dynamic_cast<CMiravelView*>(doc->GetViews()[1]), nullptr);
    // Of the two views, the second one (the sheet view) is the active one at start.
    EXPECT_EQ(frame->GetActiveView(), doc->GetViews()[1]);
    // The sash is checked only after the frame has been sized to 800 × 600 and laid out, so the
    // splitter has placed it for that size. 405 is the least position accepted.
    frame->SetSize(800, 600);
    frame->Layout();
    EXPECT_GE(frame->wndSplitter.GetWnd()->GetSashPosition(), 405);
    // The frame's start-up directory must be the started program's home folder, the same folder
    // the document's temporary folder is checked against in the next test.
    EXPECT_EQ(std::string(frame->pszStartupDir), program.Home().string());
}

TEST_F(MiravelAppTest, UndoAndRedoRunThroughTheDocumentInTheStartupDirectory) {
    auto* doc = dynamic_cast<CMiravelDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->strTmpFolder, program.Home());
    wxMenu* edit = frame->GetMenuBar()->GetMenu(1);
    // UpdateUI runs the update handlers of the menu's items, so IsEnabled reflects the document's
    // present undo state. Without the call, the items would keep whatever state they had last.
    edit->UpdateUI(frame);
    EXPECT_FALSE(edit->FindItem(WxId(ID_EDIT_UNDO))->IsEnabled());
    // The snapshot is taken before the edit, so the undo below brings back the empty title-frame
    // list. After the undo, only redo is enabled.
    doc->SaveUndoSnapshot();
    doc->labelTemplate.arLabelRectTitle.Add(CRect(0, 0, 100, -100));
    edit->UpdateUI(frame);
    EXPECT_TRUE(edit->FindItem(WxId(ID_EDIT_UNDO))->IsEnabled());
    EXPECT_FALSE(edit->FindItem(WxId(ID_EDIT_REDO))->IsEnabled());
    // The command goes through the frame's own event processing, as a click on the menu item
    // would, and not straight to the document.
    wxCommandEvent e(wxEVT_MENU, WxId(ID_EDIT_UNDO));
    frame->ProcessWindowEvent(e);
    EXPECT_TRUE(doc->labelTemplate.arLabelRectTitle.IsEmpty());
    edit->UpdateUI(frame);
    EXPECT_FALSE(edit->FindItem(WxId(ID_EDIT_UNDO))->IsEnabled());
    EXPECT_TRUE(edit->FindItem(WxId(ID_EDIT_REDO))->IsEnabled());
    // No message box reached the recording driver during the undo.
    EXPECT_TRUE(driver->messages.empty());
}

TEST_F(MiravelAppTest, ProfileLivesUnderTheRegistryKeyText) {
    // The profile file lies under the program's home folder. The key text and the application name
    // are used as a folder and a file name.
    EXPECT_EQ(CProfile::App().GetPath(),
              program.Home() / "config/ostrela/アプリケーション ウィザードで生成されたローカル アプリケーション/"
                    "ラベルシートテンプレートエディタ.ini");
}

// In MenuLines the leading number is the command id, "|" is a separator, "> " opens a submenu
// whose items are indented by two spaces, and a tab comes before the accelerator. Only menus 0, 3
// and 5 are listed in full.
TEST_F(MiravelAppTest, MenusHoldTheirItemsInOrder) {
    wxMenuBar* bar = frame->GetMenuBar();
    std::vector<std::string> menus;
    // GetMenuLabel keeps the "&" mnemonic markers, so the expected labels carry them.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) menus.push_back(bar->GetMenuLabel(i).utf8_string());
    EXPECT_EQ(menus, (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "ラベルシート(&L)", "文字列編集領域(&R)",
                                               "罫線(&K)", "表示(&V)", "ヘルプ(&H)"}));
    EXPECT_EQ(uitest::MenuLines(bar->GetMenu(0)),
              (std::vector<std::string>{"57600 新規作成(&N)\tCtrl+N", "57601 開く...(&O)\tCtrl+O",
                                        "57603 上書き保存(&S)\tCtrl+S", "57604 名前を付けて保存(&A)...", "|",
                                        "57616 最近使ったファイル", "|", "57665 アプリケーションの終了(&X)"}));
    EXPECT_EQ(uitest::MenuLines(bar->GetMenu(3)),
              (std::vector<std::string>{"> 整列(&A)", "  166 左(&L)", "  253 左右中央(&C)", "  254 右(&R)", "  |",
                                        "  255 上(&T)", "  256 上下中央(&M)", "  257 下(&B)", "> 同じサイズに揃える(&M)",
                                        "  260 高さ(&H)", "  261 幅(&W)", "  263 両方(&B)"}));
    EXPECT_EQ(uitest::MenuLines(bar->GetMenu(5)),
              (std::vector<std::string>{"135 グリッドの表示(&G)", "189 ラベル番号の表示(&R)",
                                        "161 文字列編集領域番号の表示(&N)", "144 罫線番号の表示(&K)", "|", "164 拡大(&I)",
                                        "165 縮小(&O)", "|", "59392 ツール バー(&T)", "59393 ステータス バー(&S)"}));
}

TEST_F(MiravelAppTest, TwoToolbarsShareTheTopRowInOrder) {
    EXPECT_EQ(Tools(frame->wndToolBar), (std::vector<std::string>{"57600 新規ファイル", "57601 開く", "57603 保存", "|",
                                                                   "164 拡大", "165 縮小", "|", "57664 バージョン情報"}));
    EXPECT_EQ(Tools(frame->wndToolBar2),
              (std::vector<std::string>{"32791 ", "32797 ", "|", "32790 ", "32798 ", "|", "32792 ", "32796 ", "32799 "}))
        << "the tool modes have no strings, so no tips";
    // The frame reports exactly two toolbars, main first and mode bar second, matching the
    // left-to-right order checked below.
    ASSERT_EQ(frame->GetToolBars().size(), 2u);
    EXPECT_EQ(frame->GetToolBars()[0], &frame->wndToolBar);
    EXPECT_EQ(frame->GetToolBars()[1], &frame->wndToolBar2);
    // Sharing the top row means the same y and the main bar lying to the left of the mode bar.
    EXPECT_LT(frame->wndToolBar.GetToolBarCtrl()->GetPosition().x, frame->wndToolBar2.GetToolBarCtrl()->GetPosition().x);
    EXPECT_EQ(frame->wndToolBar.GetToolBarCtrl()->GetPosition().y, frame->wndToolBar2.GetToolBarCtrl()->GetPosition().y);
}

TEST_F(MiravelAppTest, StatusPanesAre181And182) {
    ASSERT_EQ(frame->wndStatusBar.GetCount(), 2);
    EXPECT_EQ(frame->wndStatusBar.GetItemID(0), 181u);
    EXPECT_EQ(frame->wndStatusBar.GetItemID(1), 182u);
    // The first pane starts by showing a zero position in millimetres.
    EXPECT_EQ(frame->wndStatusBar.GetPaneText(0).ToUtf8(), "位置　　　X = 000.0mm,　Y = 000.0mm　　　");
}

TEST_F(MiravelAppTest, AboutBoxRunsThroughTheDialogDriver) {
    EXPECT_EQ(uitest::RunAboutBox(frame), "バージョン情報　ビデオテープ Ostrela　ラベルシートテンプレートエディタ");
}

// A full disk and a read-only folder at save: the framework's message, the old file as it was and
// the document still modified.
TEST_F(MiravelAppTest, SaveOnAFullDiskOrIntoAReadOnlyFolderKeepsTheOldFile) {
    // The helper gets a file name and an edit to make before the save. The edit raises a margin
    // and sets the modified flag, so there is changed content whose loss would show.
    uitest::ExpectSaveUnderFaultKeepsTheOldFile(frame, *driver, "sheet.kzt", [] {
        auto* doc = dynamic_cast<CMiravelDoc*>(frame->GetActiveDocument());
        doc->labelTemplate.nMarginTopTitle += 5;
        doc->SetModifiedFlag(TRUE);
    });
}

TEST_F(MiravelAppTest, BothToolbarsFitTheScreen) {
    uitest::ExpectToolbarFits(frame->wndToolBar.GetToolBarCtrl(), 6, 24, 24, uitest::Unnamed::allowedOnTheBar);
    // The mode buttons have no tip, hence no name: they must stay on the bar.
    uitest::ExpectToolbarFits(frame->wndToolBar2.GetToolBarCtrl(), 7, 24, 24, uitest::Unnamed::allowedOnTheBar);
    // ToolPlaces gives one entry per tool of the mode bar, and every entry must be on the bar
    // itself.
    for (const uitest::ToolPlace& p : uitest::ToolPlaces(frame->wndToolBar2.GetToolBarCtrl()))
        EXPECT_TRUE(p.onBar) << "a mode button is not on the bar at 800 pixels";
}

// Where a control of a pane lies on the screen, and whether all of it shows in its pane.
struct Placed {
    // Class name and label joined with a space, used only in failure messages.
    std::string name;
    wxRect rect;
};
// Walks the window tree depth first. A child that is hidden or top-level is skipped together with
// all of its descendants, because the recursion only goes into children that were kept.
void CollectShown(wxWindow* w, std::vector<Placed>& out) {
    for (wxWindow* child : w->GetChildren()) {
        if (!child->IsShownOnScreen() || child->IsTopLevel()) continue;
        // GetClassName gives a wxChar string, so it is wrapped in a wxString to get UTF-8.
        out.push_back({std::string(wxString(child->GetClassInfo()->GetClassName()).utf8_str()) + " " +
                           child->GetLabel().utf8_string(),
                       child->GetScreenRect()});
        CollectShown(child, out);
    }
}

// The form is as wide as its template in the dialog font, with the sheet, the Apply button and
// the pages' lists where the templates put them; the pane shows all of it and all four tabs,
// and at the restored 800 × 600 every control of both panes lies whole inside its pane.
TEST_F(MiravelAppTest, AtTheRestored800By600EveryControlOfThePanesIsWhole) {
    auto* form = dynamic_cast<CTemplateEditorFormView*>(frame->wndSplitter.GetPane(0, 0));
    ASSERT_NE(form, nullptr);
    // Converts x horizontal dialog units to pixels. Only the width of the converted size is used.
    const auto du = [&](int x) { return DialogUnitsToPixels(wxSize(x, 0)).x; };
    wxWindow* sheetFrame = form->GetDlgItem(miravel::IDC_SHEET_FRAME);
    wxWindow* apply = form->GetDlgItem(miravel::IDC_APPLY_PAGES);
    ASSERT_TRUE(sheetFrame && apply);
    // Laid out afresh at 800 × 600, as the window manager's restore does, and waited for until
    // the form has placed its button for the pane's final height (a busy machine is slower).
    const auto layOut = [&] {
        // The frame is first sized to 800 × 640, so the following 800 × 600 is a real change. That
        // second resize is repeated up to 50 times, until the frame has that size and the Apply
        // button sits 30 pixels above the bottom of the form's client area. If it never settles,
        // the loop simply ends and the checks below report the failure.
        uitest::ResizeAndLayOut(frame, 800, 640);
        for (int i = 0; i < 50; ++i) {
            uitest::ResizeAndLayOut(frame, 800, 600);
            if (frame->GetSize() == wxSize(800, 600) && apply->GetPosition().y == form->GetClientSize().y - 30) break;
        }
    };
    layOut();
    // The sheet frame is 228 dialog units wide and Apply lies at 174, so a client width of 229 or
    // more shows both whole.
    EXPECT_EQ(sheetFrame->GetSize().x, du(228));
    EXPECT_EQ(apply->GetPosition().x, du(174));
    EXPECT_GE(form->GetClientSize().x, du(229)) << "the pane shows the whole form";

    // The property sheet's window is the book control whose tabs are probed below.
    wxWindow* tabs = form->propSheet.GetSafeHwnd();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetSize().x, du(228));
    // Every tab answers a hit somewhere along the tab row: none is hidden behind a scroll arrow.
    auto* book = dynamic_cast<wxBookCtrlBase*>(tabs);
    ASSERT_NE(book, nullptr);
    std::vector<bool> hit(book->GetPageCount(), false);
    // Probes every x across the sheet's width on rows y = 2, 6, … 38. HitTest gives a page index,
    // or a negative value where no tab lies, and each index found marks its page.
    for (int y = 2; y < 40; y += 4)
        for (int x = 0; x < tabs->GetSize().x; ++x)
            if (const int i = book->HitTest(wxPoint(x, y)); i >= 0) hit[static_cast<std::size_t>(i)] = true;
    for (std::size_t i = 0; i < hit.size(); ++i) EXPECT_TRUE(hit[i]) << "tab " << i << " does not show";

    // The active page is noted and restored at the end, because the tests after this one share the
    // same form.
    const int active = form->propSheet.GetActiveIndex();
    for (int page = 0; page < form->propSheet.GetPageCount(); ++page) {
        // Each page is activated and laid out again before its controls are collected, since
        // CollectShown skips controls that are not shown on screen.
        form->propSheet.SetActivePage(page);
        layOut();
        // Only pages that have an IDC_LIST control are held to the list width of 204 dialog units.
        if (wxWindow* list = form->propSheet.GetPage(page)->GetDlgItem(miravel::IDC_LIST)) {
            EXPECT_EQ(list->GetSize().x, DialogUnitsToPixels(wxSize(204, 0)).x) << "page " << page;
        }
        for (int pane = 0; pane < 2; ++pane) {
            wxWindow* p = frame->wndSplitter.GetPane(0, pane);
            // The pane's client area in screen coordinates, the same frame of reference as
            // GetScreenRect of the collected controls.
            const wxRect inside(p->ClientToScreen(wxPoint(0, 0)), p->GetClientSize());
            std::vector<Placed> shown;
            CollectShown(p, shown);
            for (const Placed& c : shown)
                EXPECT_TRUE(inside.Contains(c.rect)) << "page " << page << ", pane " << pane << ": " << c.name << " at "
                                                     << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x"
                                                     << c.rect.height << " is cut off from " << inside.x << "," << inside.y << " " << inside.width << "x" << inside.height << " view start " << form->GetViewStart().y;
        }
    }
    form->propSheet.SetActivePage(active);
}

TEST_F(MiravelAppTest, EveryToolbarImageIconAndCursorIsAPicture) {
    EXPECT_EQ(uitest::ImagesWithoutPicture(), std::vector<std::string>{});
    // Each cursor's picture is looked up by its image name and drawn from its SVG at 32 × 32.
    for (const miravel::CursorPicture& c : miravel::kCursorPictures) {
        const ImageRes* picture = resources::FindImage(c.image);
        ASSERT_NE(picture, nullptr) << c.id;
        const wxImage image = wxBitmapBundle::FromSVG(picture->svg, wxSize(32, 32)).GetBitmap(wxSize(32, 32)).ConvertToImage();
        // The hot spot lies on the drawing (the cross's centre, the pencil's and the arrow's tips).
        int alpha = 0;
        // The 3 × 3 block around the hot spot must hold at least one pixel with alpha over 128,
        // that is, more than half opaque.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) alpha = std::max<int>(alpha, image.GetAlpha(c.xHotSpot + dx, c.yHotSpot + dy));
        EXPECT_GT(alpha, 128) << c.id;
    }
}

// The sheet size typed on the first page reaches the saved file only through Apply, and the file
// is one the label editor's template reader takes.
TEST_F(MiravelAppTest, ASheetSizeAppliedOnTheFormIsSavedAsATemplateTheLabelEditorReads) {
    auto* doc = dynamic_cast<CMiravelDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    auto* form = dynamic_cast<CTemplateEditorFormView*>(doc->GetViews()[0]);
    ASSERT_NE(form, nullptr);
    miravel::CLabelSheetPropPage& page = form->propSheet.pageLabelSheet;
    ASSERT_TRUE(page.GetSafeHwnd());
    // Cleared here because earlier tests on the shared program may have left messages in the
    // driver.
    driver->messages.clear();  // the suite shares one program
    page.SetItemText(miravel::IDC_SHEET_HEIGHT, "1480");
    page.SetItemText(miravel::IDC_SHEET_WIDTH, "1050");
    // Typing alone leaves the template at its A4 rectangle, 2100 wide with the bottom at -2970,
    // since heights are stored as a negative bottom.
    EXPECT_EQ(doc->labelTemplate.rcSheet, CRect(0, 0, 2100, -2970)) << "not before Apply";
    form->PressButton(miravel::IDC_APPLY_PAGES);
    EXPECT_TRUE(doc->IsModified());
    const std::filesystem::path path = program.Home() / "applied.kzt";
    // This is the path the recording driver gives as the answer to the Save As file dialog.
    driver->files.push_back(path.string());
    wxCommandEvent save(wxEVT_MENU, WxId(ID_FILE_SAVE_AS));
    frame->ProcessWindowEvent(save);
    EXPECT_TRUE(driver->messages.empty());
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    CLabelSheetTemplate read;
    ASSERT_TRUE(read.Read(file));
    // The typed width 1050 and height 1480 come back as right 1050 and bottom -1480.
    EXPECT_EQ(read.rcSheet, CRect(0, 0, 1050, -1480));
    EXPECT_TRUE(doc->bFormReady) << "a save leaves the form ready";
}

}  // namespace
