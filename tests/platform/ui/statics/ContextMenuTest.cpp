// Context menus from menu resources: the submenu asked for, opened at the mouse position, owned by
// the main window, so that the update handlers and the chosen command go through the frame's
// routing and reach the sheet view while another pane is the active one.

#include <memory>

#include <wx/menu.h>
#include <wx/utils.h>

#include "StaticsFixture.h"
#include "platform/ui/controls/ContextMenu.h"
#include "platform/ui/framework/CSingleDocTemplate.h"
#include "platform/ui/framework/CSplitterWnd.h"
#include "platform/ui/framework/CViewWnd.h"
#include "platform/ui/framework/CWinApp.h"
#include "platform/ui/framework/CmdMap.h"

namespace statics {
namespace {

struct Doc : CDocument {
    void Serialize(CArchive&) override {}
};

// The sheet handles the context menu's commands; the pane beside it handles none.
struct SheetView : CViewWnd<wxWindow> {
    explicit SheetView(wxWindow* parent) : CViewWnd<wxWindow>(parent) {
        OnCommand(*this, ID_COPY_AREA, this, &SheetView::OnCopy);
        OnUpdateCommand(*this, ID_DELETE_AREA, this, &SheetView::OnUpdateDelete);
        OnCommand(*this, ID_DELETE_AREA, this, &SheetView::OnDelete);
    }
    void OnCopy() { log.push_back("copy"); }
    void OnDelete() { log.push_back("delete"); }
    void OnUpdateDelete(CCmdUI* ui) { ui->Enable(FALSE); }
    std::vector<std::string> log;
};
struct PaneView : CViewWnd<wxWindow> {
    explicit PaneView(wxWindow* parent) : CViewWnd<wxWindow>(parent) {}
};

// Offers the inactive views first, as the label editor's frame does for its panes.
struct Frame : CFrameWnd {
    BOOL OnCreateClient(CREATESTRUCT*, CCreateContext* ctx) override {
        if (!splitter.CreateStatic(this, 1, 2)) return FALSE;
        if (!splitter.CreateView(0, 0, ViewClass<PaneView>(), CSize(100, 100), ctx)) return FALSE;
        if (!splitter.CreateView(0, 1, ViewClass<SheetView>(), CSize(100, 100), ctx)) return FALSE;
        SetActiveView(dynamic_cast<CView*>(splitter.GetPane(0, 0)), FALSE);
        return TRUE;
    }
    BOOL OnCmdMsg(wxEvent& e) override {
        if (OfferToInactiveViews(e)) return TRUE;
        return CFrameWnd::OnCmdMsg(e);
    }
    CSplitterWnd splitter;
};

class ContextMenuTest : public StaticsTest {
protected:
    void SetUp() override {
        StaticsTest::SetUp();
        app = std::make_unique<CWinApp>();
        app->AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, DocClass<Doc>(), FrameClass<Frame>()));
        app->OnFileNew();
        frame = dynamic_cast<Frame*>(app->m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        pane = dynamic_cast<PaneView*>(frame->splitter.GetPane(0, 0));
        sheet = dynamic_cast<SheetView*>(frame->splitter.GetPane(0, 1));
        ASSERT_NE(sheet, nullptr);
        frame->Show();
        frame->SetActiveView(pane);
        uitest::RunPendingEvents();
    }
    void TearDown() override {
        app.reset();
        StaticsTest::TearDown();
    }

    // Runs TrackPopupMenu as the sheet's context-menu handler does, choosing the item labelled
    // choose (none when empty); records the items as "id label" with " (off)" when disabled.
    BOOL Track(UINT nIDMenu, int nSubMenu, const std::string& choose) {
        items.clear();
        uitest::PopupScript script([&](wxMenu& menu, wxWindow& owner, const wxPoint& pt) {
            ++opened;
            owners.push_back(&owner);
            points.push_back(pt);
            int chosen = wxID_NONE;
            for (wxMenuItem* item : menu.GetMenuItems()) {
                const std::string label = item->GetItemLabel().utf8_string();
                items.push_back(std::to_string(CmdId(item->GetId())) + " " + label +
                                (item->IsEnabled() ? "" : " (off)"));
                if (label == choose) chosen = item->GetId();
            }
            return chosen;
        });
        return CContextMenu::TrackPopupMenu(nIDMenu, nSubMenu);
    }

    std::unique_ptr<CWinApp> app;
    Frame* frame = nullptr;
    PaneView* pane = nullptr;
    SheetView* sheet = nullptr;
    int opened = 0;
    std::vector<std::string> items;
    std::vector<wxWindow*> owners;
    std::vector<wxPoint> points;
};

TEST_F(ContextMenuTest, ChosenCommandReachesTheSheetThroughTheFrameWhileThePaneIsActive) {
    ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(pane));
    EXPECT_TRUE(Track(IDR_CONTEXT, 0, "コピー(&C)"));
    EXPECT_EQ(items, (std::vector<std::string>{"204 コピー(&C)", "151 貼り付け(&P)", "203 削除(&D) (off)"}))
        << "the sheet's update handler disabled delete through the routing";
    ASSERT_EQ(owners.size(), 1u);
    EXPECT_EQ(owners[0], frame) << "the main window owns the menu";
    EXPECT_EQ(points[0], wxGetMousePosition()) << "the menu opens at the mouse";
    EXPECT_EQ(sheet->log, std::vector<std::string>{"copy"});
}

TEST_F(ContextMenuTest, DisabledOrDismissedChoiceSendsNothing) {
    EXPECT_TRUE(Track(IDR_CONTEXT, 0, "削除(&D)"));
    EXPECT_TRUE(Track(IDR_CONTEXT, 0, ""));
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(sheet->log.empty());
}

TEST_F(ContextMenuTest, SubmenuIndexChoosesThePopup) {
    EXPECT_TRUE(Track(IDR_CONTEXT, 1, ""));
    EXPECT_EQ(items, std::vector<std::string>{"149 ラベルエディタファイルを開く(&L)"});
}

TEST_F(ContextMenuTest, MissingMenuOrSubmenuOpensNothing) {
    EXPECT_FALSE(Track(999, 0, ""));
    EXPECT_FALSE(Track(IDR_CONTEXT, 2, ""));
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace statics
