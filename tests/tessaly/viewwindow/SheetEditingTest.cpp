// The label sheet view's own commands and its mouse editing in Tessaly's main window: the update
// rules and effects of the display, zoom, grid and mode commands, the status panes, the context
// menu, starting the template editor, and picking, dragging and ruled-line picks driven by
// synthetic mouse events and held keys.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <wx/menu.h>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/framework/CClientDC.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/testing/HeldKeys.h"
#include "platform/ui/testing/TrackScript.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/app/CTessalyApp.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/panes/CMainFrame.h"
#include "tessaly/viewwindow/CTessalyView.h"

// Lets failure messages stream a CRect as its four edges (left, top, right, bottom), as the drag
// tests do with `<< after` and `<< crossed`.
static std::ostream& operator<<(std::ostream& os, const CRect& r) {
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

using namespace tessaly;

// A view of the document without a window: the hints the other views are sent.
struct HintSpy : CView {
    // Records each update hint the document broadcasts, in order, so a test can compare the whole
    // sequence, for instance exactly {1} after one pick.
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { hints.push_back(static_cast<int>(lHint)); }
    std::vector<int> hints;
};

// One program, main window, document and sheet view serve the whole suite through the static
// members, so each test depends on SetUp to put the shared state back; only the spy belongs to a
// single test.
class SheetEditingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The window is shown and laid out, and pending events are run, so the view has a real
        // client size before any test maps sheet points to pixels.
        ASSERT_TRUE(uitest::StartMainWindows(program, theApp, "tessaly-editing", 800, 600, frame, doc, view));
        driver = program.driver;
        frame->Show();
        frame->Layout();
        uitest::RunPendingEvents();
    }
    static void TearDownTestSuite() { program.Stop(); }

    // Every test starts from a new document at zoom 1 without a grid, the sheet view active.
    void SetUp() override {
        doc->SetModifiedFlag(FALSE);
        Send(ID_FILE_NEW);
        // The label text pane's refill marks every new document modified; the tests look at
        // what the view's own commands mark.
        doc->SetModifiedFlag(FALSE);
        frame->SetActiveView(view);
        view->st.nZoom = 1;
        view->st.nSnapGrid = 0;
        view->st.nViewMode = 0;
        // Each key is dropped both from the test keyboard and with a key-up to the view, so a key
        // left held by an earlier failing test cannot turn the next click into a ruled-line pick.
        Release({WXK_HOME, WXK_LEFT, WXK_END, WXK_RIGHT, WXK_CONTROL});
        // A hint of 0 followed by a back-buffer rebuild gives every test a fresh image; the
        // snap-marker test reads pixels from it.
        view->OnUpdate(nullptr, 0, nullptr);
        ASSERT_NE(view->UpdateBackBuffer(), nullptr);
        // The spy joins only after the reset, so the hints from ID_FILE_NEW and the redraw are
        // never in spy.hints.
        doc->AddView(&spy);
    }
    void TearDown() override {
        // The document keeps a pointer to this test's spy, which dies with the fixture, so it has
        // to leave first. Answers a test queued but did not use are cleared so they cannot answer
        // a later test's prompt.
        doc->RemoveView(&spy);
        driver->answers.clear();
        uitest::RunPendingEvents();
    }

    static void Send(UINT id) {
        // WxId maps the command id to the wx id, and the frame routes the event the way it routes
        // a menu choice.
        wxCommandEvent e(wxEVT_MENU, WxId(id));
        frame->ProcessWindowEvent(e);
    }
    // What the frame's routing makes of a command's update request.
    struct Ui {
        bool bEnabled, bChecked;
    };
    // The event starts enabled and unchecked. A handler that never sets the enabled state
    // therefore reads as enabled, and checked is true only when a handler sets it. Example: at
    // nZoom 4, ID_VIEW_ZOOM_IN comes back {false, false}.
    static Ui Update(UINT id) {
        wxUpdateUIEvent e(WxId(id));
        e.Enable(true);
        e.Check(false);
        frame->ProcessWindowEvent(e);
        return {e.GetSetEnabled() ? e.GetEnabled() : true, e.GetSetChecked() && e.GetChecked()};
    }

    static void Key(wxEventType type, int nKeyCode) {
        wxKeyEvent e(type);
        e.m_keyCode = nKeyCode;
        e.SetEventObject(view);
        // The key goes straight to the view's own handler and skips the frame's routing.
        view->GetEventHandler()->ProcessEvent(e);
    }
    // A key held on the test's keyboard, the press sent to the view as the focused view gets it.
    static void Hold(int nKeyCode) {
        // The key is set on the test keyboard and also sent as a press, so code that queries the
        // key state and code that handles the key event both see it held.
        keyboard.Hold(VirtKeyOf(nKeyCode));
        Key(wxEVT_KEY_DOWN, nKeyCode);
    }
    static void Release(std::initializer_list<int> keys) {
        for (int k : keys) {
            keyboard.Release(VirtKeyOf(k));
            Key(wxEVT_KEY_UP, k);
        }
    }
    // Only the five keys the tests hold have a virtual key; any other key maps to 0.
    static int VirtKeyOf(int nKeyCode) {
        switch (nKeyCode) {
        case WXK_HOME: return VK_HOME;
        case WXK_LEFT: return VK_LEFT;
        case WXK_END: return VK_END;
        case WXK_RIGHT: return VK_RIGHT;
        case WXK_CONTROL: return VK_CONTROL;
        default: return 0;
        }
    }
    static void Mouse(wxEventType type, CPoint pt, bool bCtrl = false) {
        wxMouseEvent e(type);
        e.m_x = pt.x;
        e.m_y = pt.y;
        e.SetControlDown(bCtrl);
        // The left button counts as down on motion too, so a synthetic move reads as a drag with
        // the button held, as the cursor tests send it.
        e.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
        e.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(e);
    }

    // Device pixels of a sheet point, and back, as the view maps them now.
    static CPoint Dev(CPoint lp) {
        // Each call rebuilds the mapping from the view's current zoom and scroll, so a point must
        // be converted again after the zoom changes. Sheet y values are negative going down the
        // sheet, e.g. (900, -180).
        CClientDC dc(view);
        view->OnPrepareDC(&dc, nullptr);
        dc.LPtoDP(&lp);
        return lp;
    }
    static CPoint Logical(CPoint dp) {
        CClientDC dc(view);
        view->OnPrepareDC(&dc, nullptr);
        dc.DPtoLP(&dp);
        return dp;
    }
    // A press at a sheet point; a drag that starts plays steps (device pixels), else the
    // press only picks. Ends with the release unless steps say otherwise.
    static void Press(CPoint lp, bool bCtrl = false, const std::function<void(uitest::TrackScript&)>& steps = {}) {
        // The press point is converted before the script is built, so the default release lands on
        // the same pixel as the press.
        const CPoint p = Dev(lp);
        uitest::TrackScript script(view);
        if (steps) steps(script);
        else script.Release(p.x, p.y);
        // The script is queued before the press because the press can start a tracking loop that
        // consumes the queued moves and release. A script still waiting when the events run out
        // reports TimedOut and fails the test.
        script.Queue();
        Mouse(wxEVT_LEFT_DOWN, p, bCtrl);
        uitest::RunPendingEvents();
        EXPECT_FALSE(script.TimedOut());
    }
    // Integer halves, truncated toward zero: for y from -300 to -801 the centre y is -1101 / 2 =
    // -550.
    static CPoint Center(const CRect& rc) { return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2); }

    // The areas of one kind replaced by rects, the first layers.size() of them with a text area
    // in that layer, the others without one.
    static void SetAreas(CTessalyDoc::Kind k, const std::vector<CRect>& rects, const std::vector<int>& layers) {
        // Every area array of the kind is emptied first, so the indices the tests expect start at
        // 0. Each rect gets label number 1. With rects {big, inner} and layers {9}, big gets a
        // text area on layer 9 and inner is left as a rectangle without one.
        k.ForEachAreaArray([](auto& ar) { ar.RemoveAll(); });
        k.arTextRect.RemoveAll();
        k.arTextRectLabelNo.RemoveAll();
        for (const CRect& rc : rects) {
            k.arTextRect.Add(rc);
            k.arTextRectLabelNo.Add(1);
        }
        for (int nLayer : layers) {
            doc->AddArea(k, 1);
            // AddArea appends one entry; its layer is then overwritten with the wanted one.
            k.arLayer[k.arLayer.GetSize() - 1] = nLayer;
        }
    }
    // A copy of the multi-selection, in stored order, for whole-vector comparisons.
    std::vector<SelRectRef> Selection() const { return doc->arSelRect.vec(); }

    static inline uitest::StartedProgram program;
    static inline uitest::RecordingDriver* driver = nullptr;
    static inline CMainFrame* frame = nullptr;
    static inline CTessalyDoc* doc = nullptr;
    static inline CTessalyView* view = nullptr;
    static inline uitest::HeldKeys keyboard;
    HintSpy spy;
};

// References into the multi-selection: the first and second title area and the first content area.
constexpr SelRectRef T0{SelRectRef::title, 0}, T1{SelRectRef::title, 1}, C0{SelRectRef::contents, 0};

// The cases bound the zoom range at 0 to 4: zoom in is disabled only at 4, and zoom out only at 0.
TEST_F(SheetEditingTest, UpdateRulesOfTheViewsOwnCommands) {
    struct Case {
        const char* why;
        std::function<void(CTessalyViewState&)> set;
        UINT id;
        bool bEnabled, bChecked;
    } cases[] = {
        {"zoom in below the largest", [](auto& s) { s.nZoom = 3; }, ID_VIEW_ZOOM_IN, true, false},
        {"zoom in at the largest", [](auto& s) { s.nZoom = 4; }, ID_VIEW_ZOOM_IN, false, false},
        {"zoom out at the smallest", [](auto& s) { s.nZoom = 0; }, ID_VIEW_ZOOM_OUT, false, false},
        {"zoom out above the smallest", [](auto& s) { s.nZoom = 1; }, ID_VIEW_ZOOM_OUT, true, false},
        {"zoom in at the smallest", [](auto& s) { s.nZoom = 0; }, ID_VIEW_ZOOM_IN, true, false},
        {"no grid checks none", [](auto& s) { s.nSnapGrid = 0; }, ID_EDIT_GRID_NONE, true, true},
        {"no grid leaves 5 mm unchecked", [](auto& s) { s.nSnapGrid = 0; }, ID_EDIT_GRID_5MM, true, false},
        {"1 mm", [](auto& s) { s.nSnapGrid = 1; }, ID_EDIT_GRID_1MM, true, true},
        {"5 mm", [](auto& s) { s.nSnapGrid = 5; }, ID_EDIT_GRID_5MM, true, true},
        {"10 mm", [](auto& s) { s.nSnapGrid = 10; }, ID_EDIT_GRID_10MM, true, true},
        {"10 mm leaves none unchecked", [](auto& s) { s.nSnapGrid = 10; }, ID_EDIT_GRID_NONE, true, false},
        {"edit mode", [](auto& s) { s.nViewMode = 0; }, ID_VIEW_EDIT_MODE, true, true},
        {"edit mode is not preview", [](auto& s) { s.nViewMode = 0; }, ID_VIEW_PREVIEW_MODE, true, false},
        {"preview mode", [](auto& s) { s.nViewMode = 1; }, ID_VIEW_PREVIEW_MODE, true, true},
        {"preview mode is not edit", [](auto& s) { s.nViewMode = 1; }, ID_VIEW_EDIT_MODE, true, false},
        {"grid shown", [](auto& s) { s.bShowGrid = 1; }, ID_VIEW_GRID, true, true},
        {"grid hidden", [](auto& s) { s.bShowGrid = 0; }, ID_VIEW_GRID, true, false},
        {"label numbers", [](auto& s) { s.bShowLabelNumber = 1; }, ID_VIEW_LABEL_NUMBER, true, true},
        {"label numbers hidden", [](auto& s) { s.bShowLabelNumber = 0; }, ID_VIEW_LABEL_NUMBER, true, false},
        {"area numbers", [](auto& s) { s.bShowAreaNumber = 1; }, ID_VIEW_AREA_NUMBER, true, true},
        {"area numbers hidden", [](auto& s) { s.bShowAreaNumber = 0; }, ID_VIEW_AREA_NUMBER, true, false},
        {"ruled-line numbers", [](auto& s) { s.bShowKeisennNumber = 1; }, ID_VIEW_KEISENN_NUMBER, true, true},
        {"ruled-line numbers hidden", [](auto& s) { s.bShowKeisennNumber = 0; }, ID_VIEW_KEISENN_NUMBER, true, false},
        {"the template editor always starts", [](auto&) {}, ID_FILE_CREATE_TEMPLATE, true, false},
    };
    for (const Case& c : cases) {
        // The whole state is saved and put back after each case, so one case's field cannot leak
        // into the next case's update.
        CTessalyViewState saved = view->st;
        c.set(view->st);
        const Ui ui = Update(c.id);
        EXPECT_EQ(ui.bEnabled, c.bEnabled) << c.why;
        EXPECT_EQ(ui.bChecked, c.bChecked) << c.why;
        view->st = saved;
    }
}

TEST_F(SheetEditingTest, CommandsChangeTheViewsStateOnly) {
    struct Case {
        const char* why;
        UINT id;
        std::function<void(CTessalyViewState&)> before, want;
    } cases[] = {
        {"zoom in", ID_VIEW_ZOOM_IN, [](auto& s) { s.nZoom = 2; }, [](auto& s) { s.nZoom = 3; }},
        {"zoom in stops at the largest", ID_VIEW_ZOOM_IN, [](auto& s) { s.nZoom = 4; }, [](auto& s) { s.nZoom = 4; }},
        {"zoom out", ID_VIEW_ZOOM_OUT, [](auto& s) { s.nZoom = 1; }, [](auto& s) { s.nZoom = 0; }},
        {"zoom out stops at the smallest", ID_VIEW_ZOOM_OUT, [](auto& s) { s.nZoom = 0; }, [](auto& s) { s.nZoom = 0; }},
        {"grid 10 mm", ID_EDIT_GRID_10MM, [](auto&) {}, [](auto& s) { s.nSnapGrid = 10; }},
        {"grid 1 mm", ID_EDIT_GRID_1MM, [](auto& s) { s.nSnapGrid = 10; }, [](auto& s) { s.nSnapGrid = 1; }},
        {"grid 5 mm", ID_EDIT_GRID_5MM, [](auto&) {}, [](auto& s) { s.nSnapGrid = 5; }},
        {"no grid", ID_EDIT_GRID_NONE, [](auto& s) { s.nSnapGrid = 5; }, [](auto& s) { s.nSnapGrid = 0; }},
        {"preview mode", ID_VIEW_PREVIEW_MODE, [](auto&) {}, [](auto& s) { s.nViewMode = 1; }},
        {"edit mode", ID_VIEW_EDIT_MODE, [](auto& s) { s.nViewMode = 1; }, [](auto& s) { s.nViewMode = 0; }},
        {"grid on", ID_VIEW_GRID, [](auto&) {}, [](auto& s) { s.bShowGrid = 1; }},
        {"grid off", ID_VIEW_GRID, [](auto& s) { s.bShowGrid = 1; }, [](auto& s) { s.bShowGrid = 0; }},
        {"label numbers", ID_VIEW_LABEL_NUMBER, [](auto&) {}, [](auto& s) { s.bShowLabelNumber = 1; }},
        {"area numbers", ID_VIEW_AREA_NUMBER, [](auto&) {}, [](auto& s) { s.bShowAreaNumber = 1; }},
        {"ruled-line numbers", ID_VIEW_KEISENN_NUMBER, [](auto&) {}, [](auto& s) { s.bShowKeisennNumber = 1; }},
    };
    // Only the seven fields the commands touch are compared; the mouse and snap points may change
    // freely.
    auto same = [](const CTessalyViewState& a, const CTessalyViewState& b) {
        return a.nZoom == b.nZoom && a.nSnapGrid == b.nSnapGrid && a.nViewMode == b.nViewMode &&
               a.bShowGrid == b.bShowGrid && a.bShowLabelNumber == b.bShowLabelNumber &&
               a.bShowAreaNumber == b.bShowAreaNumber && a.bShowKeisennNumber == b.bShowKeisennNumber;
    };
    for (const Case& c : cases) {
        const CTessalyViewState saved = view->st;
        c.before(view->st);
        // The expected state is the prepared state with only the wanted fields changed, so a
        // command that touches any other field fails.
        CTessalyViewState want = view->st;
        c.want(want);
        Send(c.id);
        EXPECT_TRUE(same(view->st, want)) << c.why;
        // None of these commands marks the document modified; each case also checks this.
        EXPECT_FALSE(doc->IsModified()) << c.why;
        view->st = saved;
    }
}

TEST_F(SheetEditingTest, StatusPanesShowTheSnappedCursorThePickedAreaAndTheTemplate) {
    CStatusBar& bar = frame->wndStatusBar;
    // The mouse has not been over the view yet.
    view->st.ptMouse = CPoint(-1, -1);
    frame->UpdateStatusPanes();
    EXPECT_EQ(bar.GetPaneText(0).ToUtf8(), "カーソルの現在座標");
    EXPECT_EQ(bar.GetPaneText(1).ToUtf8(), "選択されている文字列編集領域");

    view->st.nSnapGrid = 5;
    // With the 5 mm grid the snap step is 50 units, because the panes show a tenth of a unit as
    // one mm. The tolerance is half a step (25) plus 10 units of pixel rounding. Example: a snap
    // at (1250, -550) shows "X = 125.0mm, Y = 55.0mm", with y negated.
    Mouse(wxEVT_MOTION, Dev(CPoint(1234, -567)));
    frame->UpdateStatusPanes();
    const CPoint snapped = view->st.ptSnap;
    EXPECT_EQ(snapped.x % 50, 0);
    EXPECT_EQ(snapped.y % 50, 0);
    EXPECT_NEAR(snapped.x, 1234, 25 + 10);
    CString want;
    want.Format("X = %.1fmm, Y = %.1fmm", snapped.x / 10.0, -snapped.y / 10.0);
    EXPECT_EQ(bar.GetPaneText(0), want);

    // A smaller pane leaves the last mouse position outside it.
    view->st.ptMouse = CPoint(view->GetClientSize().x + 5, 10);
    frame->UpdateStatusPanes();
    EXPECT_EQ(bar.GetPaneText(0).ToUtf8(), "カーソルの現在座標");

    // The new document's title area (210, -90)-(1680, -270), picked.
    Press(CPoint(900, -180));
    // Worked example: left 210 gives X 21.0 and top -90 gives Y 9.0. The height is (270 - 90) / 10
    // = 18.0 and the width is (1680 - 210) / 10 = 147.0.
    ASSERT_EQ(doc->nPickTitle, 0);
    frame->UpdateStatusPanes();
    EXPECT_EQ(bar.GetPaneText(1).ToUtf8(), "X = 21.0mm, Y = 9.0mm, 縦 = 18.0mm, 横 = 147.0mm");

    // Pane 2 shows the template name unchanged.
    doc->strTemplateName = CString::FromUtf8("はがき");
    frame->UpdateStatusPanes();
    EXPECT_EQ(bar.GetPaneText(2).ToUtf8(), "はがき");
}

TEST_F(SheetEditingTest, SnapMarkerIsOnePixelThatIdleUpdatesLeaveShown) {
    view->st.nSnapGrid = 10;
    // The 10 mm grid makes the step 100 units. Moving two pixels right and one down from the grid
    // point still snaps to (1000, -1000).
    const CPoint grid = Dev(CPoint(1000, -1000));
    Mouse(wxEVT_MOTION, grid + CSize(2, 1));
    const CImageSurface* img = view->UpdateBackBuffer();
    // The pixel under the grid point is read before the idle update draws the marker.
    const COLORREF before = img->GetPixel(grid.x, grid.y);
    frame->UpdateStatusPanes();
    EXPECT_EQ(view->st.ptSnap, CPoint(1000, -1000));
    const COLORREF shown = img->GetPixel(grid.x, grid.y);
    EXPECT_EQ(shown, before ^ 0xFFFF00) << "white XOR cyan";
    // The marker is drawn with XOR, so drawing it a second time would erase it; a second update
    // with an unchanged snap point must leave it alone.
    frame->UpdateStatusPanes();
    EXPECT_EQ(img->GetPixel(grid.x, grid.y), shown) << "a second idle update keeps it";
    // A repaint removes it; the next update draws it again instead of removing it.
    view->OnUpdate(nullptr, 0, nullptr);
    img = view->UpdateBackBuffer();
    EXPECT_EQ(img->GetPixel(grid.x, grid.y), before);
    frame->UpdateStatusPanes();
    EXPECT_EQ(img->GetPixel(grid.x, grid.y), shown);
}

TEST_F(SheetEditingTest, PickingSearchesTitleLayersFirstThenContentLayers) {
    // The press point (600, -550) lies inside both big and inner, so each case decides which of
    // the overlapping areas wins.
    const CRect big(300, -300, 900, -800), inner(400, -400, 800, -700);
    struct Case {
        const char* why;
        std::vector<CRect> title;
        std::vector<int> titleLayers;
        std::vector<CRect> contents;
        std::vector<int> contentLayers;
        int nEditLayer;
        int nPickTitle, nSelTitle, nPickContents, nSelContents;
    } cases[] = {
        {"a layer-1 title area over a layer-10 content area: the title", {big}, {1}, {inner}, {10}, 0, 0, 0, -1, -1},
        {"two title areas of one layer: the lower index", {inner, big}, {3, 3}, {}, {}, 0, 0, 0, -1, -1},
        {"two title areas of one layer, the other way round", {big, inner}, {3, 3}, {}, {}, 0, 0, 0, -1, -1},
        {"the higher layer wins within a kind", {big, inner}, {2, 5}, {}, {}, 0, 1, 1, -1, -1},
        {"a rectangle without text wins in the first pass", {big, inner}, {9}, {}, {}, 0, 1, -1, -1, -1},
        {"with the filter at 9 the layer-9 area is picked", {big, inner}, {9}, {}, {}, 9, 0, 0, -1, -1},
        {"a filter of another layer picks nothing, not the rectangle without text", {big, inner}, {9}, {}, {}, 3,
         -1, -1, -1, -1},
        {"only a content area under the point", {CRect(1000, -300, 1200, -400)}, {1}, {big}, {4}, 0, -1, -1, 0, 0},
        {"the filter applies to content areas too", {}, {}, {big, inner}, {2, 6}, 6, -1, -1, 1, 1},
        {"nothing under the point", {CRect(1000, -300, 1200, -400)}, {1}, {CRect(1000, -500, 1200, -600)}, {1}, 0,
         -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SetAreas(doc->TitleKind(), c.title, c.titleLayers);
        SetAreas(doc->ContentsKind(), c.contents, c.contentLayers);
        doc->nEditLayer = c.nEditLayer;
        // What the click must clear.
        doc->nPickTitle = doc->nSelTitle = doc->nPickContents = doc->nSelContents = 7;
        doc->nSelKeisennTitle = doc->nSelKeisennContents = 0;
        // The multi-selection holds T1 before each plain click, which must empty it.
        doc->arSelRect.Add(T1);
        spy.hints.clear();
        // In the filter-9 case, the filter passes over inner, which has no text area, and picks
        // big at layer 9. With a filter of 3 nothing matches, so even inner is not picked.
        Press(CPoint(600, -550));
        EXPECT_EQ(doc->nPickTitle, c.nPickTitle) << c.why;
        EXPECT_EQ(doc->nSelTitle, c.nSelTitle) << c.why;
        EXPECT_EQ(doc->nPickContents, c.nPickContents) << c.why;
        EXPECT_EQ(doc->nSelContents, c.nSelContents) << c.why;
        EXPECT_EQ(doc->nSelKeisennTitle, -1) << c.why;
        EXPECT_EQ(doc->nSelKeisennContents, -1) << c.why;
        EXPECT_TRUE(Selection().empty()) << c.why << ": a plain click empties the multi-selection";
        // Exactly one hint, 1, per click, and the document stays unmodified: picking is not an
        // edit.
        EXPECT_EQ(spy.hints, std::vector<int>{1}) << c.why;
        EXPECT_FALSE(doc->IsModified()) << c.why;
    }
    // SetUp does not reset the edit-layer filter, so it is put back here for later tests.
    doc->nEditLayer = 0;
}

TEST_F(SheetEditingTest, CtrlClicksBuildTheMultiSelectionOnceEachInClickOrder) {
    // The title areas at layer 1 sit side by side, and the content area lies far below them, so
    // each press hits exactly one area.
    SetAreas(doc->TitleKind(), {CRect(200, -200, 600, -400), CRect(800, -200, 1200, -400)}, {1, 1});
    SetAreas(doc->ContentsKind(), {CRect(200, -1500, 600, -1700)}, {1});
    Press(CPoint(400, -300), true);
    Press(CPoint(400, -1600), true);
    Press(CPoint(1000, -300), true);
    Press(CPoint(400, -300), true);  // again: it stays where it was
    // Selection order follows the first click on each area. The repeated click on T0 neither
    // duplicates it nor moves it to the end, and the pick follows the last Ctrl click.
    EXPECT_EQ(Selection(), (std::vector<SelRectRef>{T0, C0, T1}));
    EXPECT_EQ(doc->nPickTitle, 0);
    EXPECT_EQ(doc->nPickContents, -1);
    Press(CPoint(400, -1600));
    EXPECT_TRUE(Selection().empty()) << "a plain click starts again";
    EXPECT_EQ(doc->nPickContents, 0);
    Press(CPoint(1000, -300), true);
    // A Ctrl click on empty sheet empties the selection and clears the title pick too.
    Press(CPoint(1500, -1000), true);  // empty sheet
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(doc->nPickTitle, -1);
    EXPECT_EQ(doc->nSelTitle, -1);
}

TEST_F(SheetEditingTest, ARuledLinePickWithAKeyHeldNeedsTheCursorWithinHalfAUnitOfDetour) {
    // A 100 mm title line and a content line crossing it; zoom 3 maps about two units to a pixel.
    view->st.nZoom = 4;
    view->OnUpdate(nullptr, 0, nullptr);
    view->UpdateBackBuffer();
    // Only these ruled lines exist. The title line runs at y -100 from x 100 to 1100. The first
    // content line crosses it vertically at x 600, and the second lies 10 mm lower, at y -200.
    doc->arStartPointTitle.RemoveAll();
    doc->arEndPointTitle.RemoveAll();
    doc->arStartPointContents.RemoveAll();
    doc->arEndPointContents.RemoveAll();
    doc->arStartPointTitle.Add(CPoint(100, -100));
    doc->arEndPointTitle.Add(CPoint(1100, -100));
    doc->arStartPointContents.Add(CPoint(600, 0));
    doc->arEndPointContents.Add(CPoint(600, -300));
    doc->arStartPointContents.Add(CPoint(100, -200));
    doc->arEndPointContents.Add(CPoint(1100, -200));
    struct Case {
        const char* why;
        int nKey;
        CPoint pt;
        int nOffBy;  // how far beside the line the pixel lands, in logical units (y)
        int nTitle, nContents;
    } cases[] = {
        {"End, 1 mm beside the middle, on a content line: title lines first", WXK_END, {600, -110}, 10, 0, -1},
        {"End, 1 mm beside a point where no other line is", WXK_END, {300, -110}, 10, 0, -1},
        {"Home, 1 mm beside", WXK_HOME, {300, -90}, 10, 0, -1},
        {"Left, 2 mm beside: too far", WXK_LEFT, {300, -120}, 20, -1, -1},
        {"Right, on the content line", WXK_RIGHT, {500, -200}, 0, -1, 1},
    };
    for (const Case& c : cases) {
        doc->nSelTitle = 0;
        doc->nPickTitle = 0;
        doc->arSelRect.Add(T0);
        doc->nSelKeisennTitle = doc->nSelKeisennContents = 3;
        const CPoint p = Dev(c.pt);
        const CPoint back = Logical(p);
        // Points above -150 are measured against the title line at -100, the others against the
        // content line at -200.
        const int nLine = c.pt.y > -150 ? -100 : -200;
        // This checks that the pixel, mapped back, really lies the stated distance from the line:
        // 10 units is 1 mm, and 1 unit of rounding is allowed.
        ASSERT_NEAR(std::abs(back.y - nLine), c.nOffBy, 1) << c.why << ": the mapping moved the point";
        Hold(c.nKey);
        // Nothing is queued here, unlike Press, which always queues at least a release.
        uitest::TrackScript none(view);
        Mouse(wxEVT_LEFT_DOWN, p);
        Release({c.nKey});
        uitest::RunPendingEvents();
        // The End case at (600, -110) also lies on the vertical content line, yet the title line
        // is picked. In the Right case, the content line at index 1 is picked.
        EXPECT_EQ(doc->nSelKeisennTitle, c.nTitle) << c.why;
        EXPECT_EQ(doc->nSelKeisennContents, c.nContents) << c.why;
        EXPECT_EQ(doc->nPickTitle, -1) << c.why;
        EXPECT_EQ(doc->nSelTitle, 0) << c.why << ": the area's selection stays";
        EXPECT_TRUE(Selection().empty()) << c.why;
    }
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(SheetEditingTest, CursorShowsWhatAPressWouldDo) {
    Press(CPoint(900, -180));
    ASSERT_EQ(doc->nPickTitle, 0);
    // Two pixels inside the picked area's right edge at 1680 shows the horizontal-resize cursor;
    // the centre shows the move cursor.
    const CPoint right = Dev(CPoint(1680, -180)) - CSize(2, 0);
    Mouse(wxEVT_MOTION, right);
    EXPECT_TRUE(view->GetCursor().IsSameAs(LoadStandardCursor(IDC_SIZEWE)));
    Mouse(wxEVT_MOTION, Dev(CPoint(900, -180)));
    EXPECT_TRUE(view->GetCursor().IsSameAs(LoadStandardCursor(IDC_SIZEALL)));
    // The stored mouse position is in device pixels, not sheet units.
    EXPECT_EQ(view->st.ptMouse, Dev(CPoint(900, -180)));
    // A second title line at y -2000, away from every area, so only the held Home key decides the
    // cursor over it.
    doc->arStartPointTitle.Add(CPoint(100, -2000));
    doc->arEndPointTitle.Add(CPoint(1100, -2000));
    Hold(WXK_HOME);
    Mouse(wxEVT_MOTION, Dev(CPoint(600, -2000)));
    EXPECT_TRUE(view->GetCursor().IsSameAs(LoadCursor(IDC_KEISENN)));
    Release({WXK_HOME});
}

TEST_F(SheetEditingTest, ADragSnapsStoresNormalisedAndIsOneUndoStep) {
    view->st.nSnapGrid = 5;
    const CRect before = doc->arTextRectTitle[0];  // (210, -90)-(1680, -270)
    const CPoint from = Dev(CPoint(900, -180));
    spy.hints.clear();
    // Undo is cleared first, so bCanUndo being TRUE afterwards shows that the drag itself took the
    // snapshot.
    doc->bCanUndo = FALSE;
    Press(CPoint(900, -180), false, [&](uitest::TrackScript& s) {
        // The drag moves 17 by 21 pixels in two steps. With the 5 mm grid, left and top land on
        // multiples of 50 while the size is kept.
        s.Move(from.x + 9, from.y + 13).Move(from.x + 17, from.y + 21).Release(from.x + 17, from.y + 21);
    });
    const CRect after = doc->arTextRectTitle[0];
    EXPECT_NE(after, before);
    EXPECT_EQ(after.left % 50, 0) << after;
    EXPECT_EQ(after.top % 50, 0) << after;
    EXPECT_EQ(after.Width(), before.Width());
    EXPECT_EQ(after.top - after.bottom, before.top - before.bottom);
    EXPECT_EQ(doc->nPickTitle, -1) << "the tracker goes";
    EXPECT_EQ(doc->nSelTitle, 0) << "the selection stays for the attribute commands";
    EXPECT_TRUE(doc->IsModified());
    // One hint from the pick and one from the drag. The intermediate moves add none.
    EXPECT_EQ(spy.hints, (std::vector<int>{1, 1})) << "after the pick and after the drag";
    EXPECT_TRUE(doc->bCanUndo);
    doc->OnEditUndo();
    EXPECT_EQ(doc->arTextRectTitle[0], before);

    // The left edge dragged past the right one, without a grid.
    view->st.nSnapGrid = 0;
    const CRect rc = doc->arTextRectTitle[0];
    // A plain click on the centre picks the area again, so the next press can grab its left edge.
    Press(CPoint(900, -180));
    const CPoint left = Dev(CPoint(rc.left, -180)) + CSize(1, 0);
    const CPoint past = Dev(CPoint(rc.right + 300, -180));
    // The pixel one step inside the left edge is mapped back to sheet units, so Press's own
    // mapping hits that pixel. The drag ends 300 units past the right edge, and the stored rect is
    // normalised: left near the old right, right near old right + 300.
    Press(CPoint(Logical(left).x, -180), false, [&](uitest::TrackScript& s) { s.Move(past.x, past.y).Release(past.x, past.y); });
    const CRect crossed = doc->arTextRectTitle[0];
    EXPECT_LE(crossed.left, crossed.right) << crossed;
    EXPECT_GE(crossed.top, crossed.bottom) << crossed;
    EXPECT_NEAR(crossed.left, rc.right, 10) << crossed;
    EXPECT_NEAR(crossed.right, rc.right + 300, 10) << crossed;
}

TEST_F(SheetEditingTest, AMultiSelectionDragMovesAllByTheSameDeltasAndUndoRestoresThem) {
    view->st.nSnapGrid = 10;
    SetAreas(doc->TitleKind(), {CRect(200, -200, 600, -400), CRect(800, -200, 1200, -400)}, {1, 1});
    // The content area starts at 210, off the 10 mm grid, so snapping it gives a delta that
    // differs from the raw move of (140, -160).
    SetAreas(doc->ContentsKind(), {CRect(210, -1510, 610, -1710)}, {1});
    const CRect t0 = doc->arTextRectTitle[0], t1 = doc->arTextRectTitle[1], c0 = doc->arTextRectContents[0];
    Press(CPoint(400, -300), true);
    Press(CPoint(1000, -300), true);
    // The last Ctrl click makes the content area the picked one; the drag starts on it, and it
    // alone is snapped.
    Press(CPoint(400, -1600), true);  // the picked one, last
    ASSERT_EQ(Selection().size(), 3u);
    const CPoint to = Dev(CPoint(400 + 140, -1600 - 160));
    Press(CPoint(400, -1600), true, [&](uitest::TrackScript& s) { s.Move(to.x, to.y).Release(to.x, to.y); });
    const CRect moved = doc->arTextRectContents[0];
    // The picked one snapped: left and top on the 10 mm grid, moved about (140, -160).
    EXPECT_EQ(moved.left % 100, 0) << moved;
    EXPECT_EQ(moved.top % 100, 0) << moved;
    const CSize d(moved.left - c0.left, moved.top - c0.top);
    EXPECT_NE(d, CSize(0, 0));
    // Every selected area moves by the delta d of the snapped one, so the others may end off the
    // grid.
    EXPECT_EQ(moved, CRect(c0.left + d.cx, c0.top + d.cy, c0.right + d.cx, c0.bottom + d.cy));
    EXPECT_EQ(doc->arTextRectTitle[0], CRect(t0.left + d.cx, t0.top + d.cy, t0.right + d.cx, t0.bottom + d.cy));
    EXPECT_EQ(doc->arTextRectTitle[1], CRect(t1.left + d.cx, t1.top + d.cy, t1.right + d.cx, t1.bottom + d.cy));
    EXPECT_TRUE(doc->IsModified());
    // One undo restores all three rects, so the whole move was a single snapshot.
    doc->OnEditUndo();
    EXPECT_EQ(doc->arTextRectTitle[0], t0);
    EXPECT_EQ(doc->arTextRectTitle[1], t1);
    EXPECT_EQ(doc->arTextRectContents[0], c0);
}

TEST_F(SheetEditingTest, EscapeOrTheRightButtonPutsAMultiSelectionBack) {
    struct Case {
        const char* why;
        std::function<void(uitest::TrackScript&, CPoint)> end;
    } cases[] = {
        {"Escape", [](uitest::TrackScript& s, CPoint) { s.Key(WXK_ESCAPE); }},
        {"Escape with the focus on another pane",
         [](uitest::TrackScript& s, CPoint) { s.KeyTo(frame, WXK_ESCAPE); }},
        {"the right button", [](uitest::TrackScript& s, CPoint p) { s.RightPress(p.x, p.y); }},
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case, so every case starts from a new document with the areas
        // made below.
        SetUp();
        SetAreas(doc->TitleKind(), {CRect(200, -200, 600, -400), CRect(800, -200, 1200, -400)}, {1, 1});
        Press(CPoint(400, -300), true);
        Press(CPoint(1000, -300), true);
        const CRect t0 = doc->arTextRectTitle[0], t1 = doc->arTextRectTitle[1];
        // The modified flag and undo are cleared after the setup clicks, so the checks see only
        // what the cancelled drag did.
        doc->SetModifiedFlag(FALSE);
        doc->bCanUndo = FALSE;
        const CPoint to = Dev(CPoint(1300, -700));
        Press(CPoint(1000, -300), true, [&](uitest::TrackScript& s) {
            // The drag has moved before the cancel, so the rects must be put back, not merely left
            // alone.
            s.Move(to.x, to.y).Move(to.x + 3, to.y + 3);
            c.end(s, to);
        });
        EXPECT_EQ(doc->arTextRectTitle[0], t0) << c.why;
        EXPECT_EQ(doc->arTextRectTitle[1], t1) << c.why;
        EXPECT_FALSE(doc->IsModified()) << c.why;
        EXPECT_FALSE(doc->bCanUndo) << c.why << ": no snapshot";
        EXPECT_EQ(doc->nPickTitle, 1) << c.why << ": the pick stays";
        TearDown();
    }
}

TEST_F(SheetEditingTest, RightClickKeepsThePastePointAndTheMenuReachesTheViewFromAnotherPane) {
    // The right press stores the paste point in sheet units, allowing 5 units for pixel rounding.
    Mouse(wxEVT_RIGHT_DOWN, Dev(CPoint(1000, -2000)));
    EXPECT_NEAR(view->st.ptPaste.x, 1000, 5);
    EXPECT_NEAR(view->st.ptPaste.y, -2000, 5);
    EXPECT_EQ(doc->nPickTitle, -1) << "a right click picks nothing";

    Press(CPoint(900, -180));
    ASSERT_EQ(doc->nPickTitle, 0);
    std::vector<std::string> items;
    wxWindow* owner = nullptr;
    wxPoint at;
    // The script stands in for the user: it records each item as command id and label, and chooses
    // the copy item by returning its wx id.
    uitest::PopupScript script([&](wxMenu& menu, wxWindow& w, const wxPoint& pt) {
        owner = &w;
        at = pt;
        int chosen = wxID_NONE;
        for (wxMenuItem* item : menu.GetMenuItems()) {
            items.push_back(std::to_string(CmdId(item->GetId())) + " " + item->GetItemLabel().utf8_string());
            if (CmdId(item->GetId()) == ID_AREA_COPY) chosen = item->GetId();
        }
        return chosen;
    });
    int nCopies = 0;
    // The counter shows that the chosen command reaches the sheet view while another pane is
    // active.
    auto copy = [&](wxCommandEvent&) { ++nCopies; };
    view->Bind(wxEVT_MENU, copy, WxId(ID_AREA_COPY));
    // Another pane has the focus; the request comes from the keyboard, away from the mouse.
    CView* other = nullptr;
    // Any view of the document other than the sheet view and the spy will do as the other pane.
    for (CView* v : doc->GetViews())
        if (v != view && v != &spy) other = v;
    ASSERT_NE(other, nullptr);
    frame->SetActiveView(other);
    // wxDefaultPosition is what a keyboard request carries, so the menu has to be placed at the
    // mouse cursor itself.
    wxContextMenuEvent e(wxEVT_CONTEXT_MENU, view->GetId(), wxDefaultPosition);
    e.SetEventObject(view);
    view->GetEventHandler()->ProcessEvent(e);
    view->Unbind(wxEVT_MENU, copy, WxId(ID_AREA_COPY));
    EXPECT_EQ(items, (std::vector<std::string>{"204 コピー(&C)", "151 貼り付け(&P)", "203 削除(&D)"}));
    EXPECT_EQ(owner, frame) << "the main window owns the menu";
    EXPECT_EQ(at, wxGetMousePosition()) << "at the mouse cursor";
    EXPECT_EQ(nCopies, 1);
}

TEST_F(SheetEditingTest, CreatingATemplateStartsTheTemplateEditorInTheStartupDirectory) {
    const std::filesystem::path home = program.Home();
    const std::filesystem::path started = home / "started.txt";
    std::filesystem::remove(started);
    {
        // The script writes its working directory to a temporary name and then renames it, so the
        // polling loop never reads a half-written file.
        std::ofstream exe(home / "miravel");
        exe << "#!/bin/sh\npwd > started.txt.part && mv started.txt.part started.txt\n";
    }
    std::filesystem::permissions(home / "miravel", std::filesystem::perms::owner_all);
    Send(ID_FILE_CREATE_TEMPLATE);
    // The loop polls for up to 100 × 50 ms, five seconds, for the started program to write its
    // file.
    for (int i = 0; i < 100 && !std::filesystem::exists(started); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(started);
    std::string dir;
    std::getline(in, dir);
    // The home path is made canonical so that the shell's pwd output compares equal even when home
    // is reached through a symlink.
    EXPECT_EQ(std::filesystem::path(dir), std::filesystem::canonical(home));
    std::filesystem::remove(home / "miravel");
    // Nowhere to be found now: nothing is reported either.
    Send(ID_FILE_CREATE_TEMPLATE);
    uitest::RunPendingEvents();
    EXPECT_TRUE(driver->messages.empty());
}

}  // namespace
