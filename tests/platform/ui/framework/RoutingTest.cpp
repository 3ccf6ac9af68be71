// Command routing through the frame: which of two views that handle the same command gets it,
// and update handlers reaching menus, toolbar buttons and status panes.

#include <wx/menu.h>
#include <wx/toolbar.h>

#include "Fixture.h"
#include "platform/ui/framework/CSplitterWnd.h"
#include "platform/ui/framework/CStatusBar.h"
#include "platform/ui/framework/CToolBar.h"
#include "platform/ui/framework/CmdMap.h"

namespace fixture {
namespace {

// Two views side by side; the second is the active one. firstOffersInactive chooses between the
// routing that offers the inactive views first and the standard one.
struct TwoViewFrame : CFrameWnd {
    // The frame is made inside OnFileNew, so the fixture sets this static before Start creates it;
    // OnCmdMsg reads it on every command.
    static inline bool inactiveFirst = true;
    std::vector<std::string> frameLog;

    // The frame registers its own handler for ID_FRAME_ONLY, so that command is taken at the frame
    // once neither view takes it.
    TwoViewFrame() { OnCommand(*this, ID_FRAME_ONLY, this, &TwoViewFrame::OnFrameOnly); }
    void OnFrameOnly() { frameLog.push_back("frame"); }

    int OnCreate(CREATESTRUCT* cs) override {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        toolBar.CreateEx(this);
        toolBar.LoadToolBar(IDR_MAINFRAME);
        statusBar.Create(this);
        // Pane 0 is the separator pane, and pane 1 is for ID_STATUS, whose update handler gives it
        // its text.
        static const UINT indicators[] = {ID_SEPARATOR, ID_STATUS};
        statusBar.SetIndicators(indicators, 2);
        DockControlBar(&toolBar);
        return 0;
    }
    // The splitter has one row of two TestViews; the pane at (0, 1), view b, is made active, and
    // tests change that through SetActiveView.
    BOOL OnCreateClient(CREATESTRUCT*, CCreateContext* ctx) override {
        if (!splitter.CreateStatic(this, 1, 2)) return FALSE;
        if (!splitter.CreateView(0, 0, ViewClass<TestView>(), CSize(100, 100), ctx)) return FALSE;
        if (!splitter.CreateView(0, 1, ViewClass<TestView>(), CSize(100, 100), ctx)) return FALSE;
        SetActiveView(dynamic_cast<CView*>(splitter.GetPane(0, 1)), FALSE);
        return TRUE;
    }
    // When inactiveFirst is set, the inactive views get the command before the standard route. If
    // one takes it, the base route never runs, and the active view never sees it.
    BOOL OnCmdMsg(wxEvent& e) override {
        if (inactiveFirst && OfferToInactiveViews(e)) return TRUE;
        return CFrameWnd::OnCmdMsg(e);
    }

    CToolBar toolBar;
    CStatusBar statusBar;
    CSplitterWnd splitter;
};

class RoutingTest : public UiTest {
protected:
    void Start(bool inactiveFirst) {
        TwoViewFrame::inactiveFirst = inactiveFirst;
        app = std::make_unique<CWinApp>();
        app->AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, DocClass<TestDoc>(), FrameClass<TwoViewFrame>()));
        app->OnFileNew();
        frame = dynamic_cast<TwoViewFrame*>(app->m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        // The document made by OnFileNew is read from TestDoc::last; its two views are a and b in
        // splitter order.
        doc = TestDoc::last;
        ASSERT_EQ(doc->GetViews().size(), 2u);
        a = dynamic_cast<TestView*>(doc->GetViews()[0]);
        b = dynamic_cast<TestView*>(doc->GetViews()[1]);
        a->name = "a";
        b->name = "b";
        // Both views write to the fixture's log, so the log also shows which view got the command.
        a->log = b->log = &log;
    }
    // The app is reset before the base teardown, so the frame, the document and the views go away
    // first.
    void TearDown() override {
        app.reset();
        UiTest::TearDown();
    }
    // The command enters through the frame's event processing, so it takes the route OnCmdMsg
    // sets.
    void Send(UINT id) {
        wxCommandEvent e(wxEVT_MENU, WxId(id));
        frame->ProcessWindowEvent(e);
    }

    std::unique_ptr<CWinApp> app;
    TwoViewFrame* frame = nullptr;
    TestDoc* doc = nullptr;
    TestView* a = nullptr;
    TestView* b = nullptr;
    std::vector<std::string> log;
};

struct RouteCase {
    bool inactiveFirst;
    int activeView;  // 0: a, 1: b
    bool aHandles, bHandles;
    std::vector<std::string> expected;
    const char* why;
};

class RouteOrderTest : public RoutingTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteOrderTest, SharedCommandGoesToTheFirstViewInRoutingOrder) {
    const RouteCase& c = GetParam();
    Start(c.inactiveFirst);
    // This overrides the default, which makes b active, so each case chooses its own active view.
    frame->SetActiveView(c.activeView == 0 ? static_cast<CView*>(a) : b, FALSE);
    a->handlesShared = c.aHandles;
    b->handlesShared = c.bHandles;
    Send(ID_SHARED);
    EXPECT_EQ(log, c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouteOrderTest,
    ::testing::Values(
        // Each command first asks the update handler on the same route whether it may run.
        RouteCase{true, 1, true, true, {"a-ui", "a"}, "the inactive view wins over the active one"},
        RouteCase{true, 0, true, true, {"b-ui", "b"}, "with a active, b is the inactive view offered first"},
        RouteCase{true, 1, false, true, {"b-ui", "b"}, "the active view still gets what no inactive view takes"},
        RouteCase{false, 1, true, true, {"b-ui", "b"}, "the standard order starts with the active view"},
        RouteCase{false, 1, true, false, {}, "the standard order never offers an inactive view"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(RoutingTest, DocumentFrameAndApplicationFollowTheViews) {
    Start(true);
    Send(ID_DOC_ONLY);
    // The document receives ID_DOC_ONLY because neither view takes it; the empty view log at the
    // end confirms this.
    EXPECT_EQ(doc->log, (std::vector<std::string>{"delete", "doc"}));
    Send(ID_FRAME_ONLY);
    EXPECT_EQ(frame->frameLog, std::vector<std::string>{"frame"});
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutingTest, UpdateHandlersReachTheInactiveViewForMenusToolbarsAndPanes) {
    Start(true);
    a->checks = true;
    a->enables = false;
    a->statusText = "位置 X";
    b->statusText = nullptr;
    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    // The menu update goes first to the inactive view a, which disables the item. Only "a-ui" is
    // logged, so b is never asked.
    file->UpdateUI(frame);
    wxMenuItem* item = file->FindItem(WxId(ID_SHARED));
    EXPECT_FALSE(item->IsEnabled());
    EXPECT_EQ(log, std::vector<std::string>{"a-ui"});

    wxToolBar* bar = frame->toolBar.GetToolBarCtrl();
    // The toolbar follows the same route as the menu: when a->enables is flipped, the tool's state
    // follows it.
    bar->UpdateWindowUI();
    EXPECT_FALSE(bar->GetToolEnabled(WxId(ID_SHARED)));
    a->enables = true;
    bar->UpdateWindowUI();
    EXPECT_TRUE(bar->GetToolEnabled(WxId(ID_SHARED)));

    frame->UpdateStatusPanes();
    EXPECT_EQ(frame->statusBar.GetPaneText(1).ToUtf8(), "位置 X");
    a->handlesShared = false;
}

TEST_F(RoutingTest, StatusPaneStartsWithItsSizingTextAndBlanksWhenDisabled) {
    Start(false);
    EXPECT_EQ(frame->statusBar.GetPaneText(0).ToUtf8(), "レディ");
    EXPECT_EQ(frame->statusBar.GetPaneText(1).ToUtf8(), "X = 000.0mm");
    EXPECT_GT(frame->statusBar.GetPaneWidth(1), 0);
    // Start(false) keeps the standard order with b active, so b's handler alone decides the pane,
    // and with no text the pane is blanked.
    b->statusText = nullptr;  // the active view disables the pane
    frame->UpdateStatusPanes();
    EXPECT_EQ(frame->statusBar.GetPaneText(1).ToUtf8(), "");
}

TEST_F(RoutingTest, BarTogglesHideTheBarsAndCheckTheirItems) {
    Start(true);
    frame->Show();
    wxMenu* view = frame->GetMenuBar()->GetMenu(1);
    view->UpdateUI(frame);
    EXPECT_TRUE(view->FindItem(WxId(ID_VIEW_TOOLBAR))->IsChecked());
    EXPECT_TRUE(view->FindItem(WxId(ID_VIEW_STATUS_BAR))->IsChecked());
    // Each toggle hides its bar, and the next UI update clears the check on the menu item.
    Send(ID_VIEW_TOOLBAR);
    Send(ID_VIEW_STATUS_BAR);
    view->UpdateUI(frame);
    EXPECT_FALSE(view->FindItem(WxId(ID_VIEW_TOOLBAR))->IsChecked());
    EXPECT_FALSE(view->FindItem(WxId(ID_VIEW_STATUS_BAR))->IsChecked());
    EXPECT_FALSE(frame->statusBar.GetStatusBarCtrl()->IsShown());
}

TEST_F(RoutingTest, NextAndPreviousPaneCycleThroughTheViews) {
    Start(true);
    // b is the last of the two views and starts active, so ID_NEXT_PANE wraps around to a.
    Send(ID_NEXT_PANE);
    EXPECT_EQ(frame->GetActiveView(), a) << "after the last view comes the first";
    Send(ID_NEXT_PANE);
    EXPECT_EQ(frame->GetActiveView(), b);
    Send(ID_PREV_PANE);
    EXPECT_EQ(frame->GetActiveView(), a);
}

TEST_F(RoutingTest, ToolbarTipsAreTheSecondLineOfTheCommandString) {
    Start(true);
    wxToolBar* bar = frame->toolBar.GetToolBarCtrl();
    // The toolbar has three items, a separator among them. A tip is the second line of the
    // command's string, and ID_SHARED has no string, so its tip is empty.
    ASSERT_EQ(frame->toolBar.GetCount(), 3);
    EXPECT_EQ(frame->toolBar.GetItemID(0), ID_FILE_NEW);
    EXPECT_EQ(frame->toolBar.GetItemID(1), ID_SEPARATOR);
    EXPECT_EQ(bar->GetToolShortHelp(WxId(ID_FILE_NEW)).utf8_string(), "新規ファイル");
    EXPECT_EQ(bar->GetToolShortHelp(WxId(ID_SHARED)).utf8_string(), "") << "no string, no tip";
}

}  // namespace
}  // namespace fixture
