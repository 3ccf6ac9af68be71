// The template sheet view in Miravel's main window: zoom and profile, commands and their update
// rules, the tool modes with their cursors, mouse editing with the snapping tracker, the status
// panes, arrangement, equal spacing and delete, each with Undo right after.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/toolbar.h>

#include "miravel/app/CKeisennHyouDialog.h"
#include "miravel/app/CMainFrame.h"
#include "miravel/app/CMiravelApp.h"
#include "miravel/app/CMiravelView.h"
#include "miravel/document/CMiravelDoc.h"
#include "platform/base/CFile.h"
#include "platform/base/CProfile.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/testing/HeldKeys.h"
#include "platform/ui/testing/TrackScript.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/miravel/MiravelResources.h"

namespace {

using namespace miravel;

// Shares one started main window, document and view among all tests of the suite: SetUpTestSuite
// fills the static pointers once, SetUp brings each test back to a new template, and the helpers
// deliver commands, update-UI queries, mouse and key events straight to the frame or the view.
// Positions are given in the view's logical units, with y negative downward, and turned into
// pixels through the view's own DC, so they hold at any zoom.
class MiravelViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // StartMainWindows fills frame, doc and view through its out-parameters; if it fails,
        // ASSERT_TRUE returns before driver is read from program, and driver stays null.
        ASSERT_TRUE(uitest::StartMainWindows(program, theApp, "miravel-view", 1000, 800, frame, doc, view));
        driver = program.driver;
    }
    // Runs once, after the last test of the suite.
    static void TearDownTestSuite() { program.Stop(); }

    void SetUp() override {
        // Each test starts from a new template in the add-label mode, without grid snap.
        doc->SetModifiedFlag(FALSE);
        Send(ID_FILE_NEW);
        // Grid 0 is the setting ID_EDIT_GRID_NONE selects, so clicks land where they are made
        // until a test sends a grid command.
        view->st.nSnapGrid = 0;
        // Zoom index 1 is also the value a view falls back to when the profile holds an index
        // outside 0..4, so Device and Logical start from the same scale in every test.
        view->st.nZoom = 1;
        // Lets the events queued by the new-file command run before the back buffer is redrawn
        // from the new template.
        uitest::RunPendingEvents();
        view->UpdateBackBuffer();
        // Emptied so each test counts only its own message boxes; the equal-spacing test expects
        // exactly one.
        driver->messages.clear();
    }

    // Routes the command through the frame's event handling, as a menu choice would, after mapping
    // the resource id with WxId; the frame passes it on to whatever handler takes it, the view
    // included.
    static void Send(UINT id) {
        wxCommandEvent e(wxEVT_MENU, WxId(id));
        frame->ProcessWindowEvent(e);
    }
    struct Ui {
        bool enabled, checked;
    };
    // No handler means enabled and unchecked: enabled is false only when a handler set it to
    // false, and checked is true only when a handler set it to true.
    static Ui Update(UINT id) {
        wxUpdateUIEvent e(WxId(id));
        frame->ProcessWindowEvent(e);
        return {!e.GetSetEnabled() || e.GetEnabled(), e.GetSetChecked() && e.GetChecked()};
    }
    // The left button counts as down for every event type but a left-up, so a motion event sent
    // here acts as a drag.
    static void Mouse(wxEventType type, CPoint p, bool bCtrl = false, bool bShift = false) {
        wxMouseEvent e(type);
        e.m_x = p.x;
        e.m_y = p.y;
        e.m_leftDown = type != wxEVT_LEFT_UP;
        e.m_controlDown = bCtrl;
        e.m_shiftDown = bShift;
        e.SetEventObject(view);
        view->HandleWindowEvent(e);
    }
    // A press and release without a move, through the tracker's loop where a press starts one.
    static void Click(CPoint d, bool bCtrl = false) {
        // The release is queued before the press, because a press that starts the tracker does not
        // return until the tracker's loop sees a release; TimedOut then shows whether the loop got
        // it.
        uitest::TrackScript script(view);
        script.Release(d.x, d.y).Queue();
        Mouse(wxEVT_LEFT_DOWN, d, bCtrl);
        // Sent after the tracker's loop has ended, so the view also gets the button-up it would
        // see outside that loop.
        Mouse(wxEVT_LEFT_UP, d, bCtrl);
        uitest::RunPendingEvents();
        EXPECT_FALSE(script.TimedOut());
    }
    // Delivered straight to the view with no modifier flags; only the key code is set.
    static void Key(wxEventType type, int nKeyCode) {
        wxKeyEvent e(type);
        e.m_keyCode = nKeyCode;
        e.SetEventObject(view);
        view->HandleWindowEvent(e);
    }
    // The device point of a logical point, and back.
    static CPoint Device(CPoint p) {
        // Uses the view's client DC, so the result follows the current zoom index and the view's
        // mapping.
        view->WithClientDC([&](CDC& dc) { dc.LPtoDP(&p); });
        return p;
    }
    // The pixel round trip may not come back to the same logical point, so tests that click at an
    // unsnapped point compare against Logical(Device(p)) and not against p.
    static CPoint Logical(CPoint p) {
        view->WithClientDC([&](CDC& dc) { dc.DPtoLP(&p); });
        return p;
    }
    static std::string Bytes() {
        // Serialises only the template into memory; comparing these bytes before an edit and after
        // Undo shows the template came back byte for byte, not just the checked fields.
        CMemFile f;
        {
            // The archive sits in its own scope so it is finished with before f.Data() reads the
            // bytes.
            CArchive ar(&f, CArchive::store);
            doc->labelTemplate.Serialize(ar);
        }
        return f.Data();
    }
    static std::string Pane(UINT id) {
        // The panes are refreshed first, so the text read reflects the state right now and not the
        // last idle update.
        frame->UpdateStatusPanes();
        return frame->wndStatusBar.GetStatusBarCtrl()->GetStatusText(frame->wndStatusBar.CommandToIndex(id)).utf8_string();
    }

    // Inline statics so one program and one window set serve every test; the raw pointers are
    // owned by the started program, not by the fixture.
    static inline uitest::StartedProgram program;
    static inline uitest::RecordingDriver* driver = nullptr;
    static inline CMainFrame* frame = nullptr;
    static inline CMiravelDoc* doc = nullptr;
    static inline CMiravelView* view = nullptr;
};

TEST_F(MiravelViewTest, ZoomCommandsStayInTheTableAndTheIndexSurvivesThroughTheProfile) {
    // The zoom table runs from index 0 to 4: at 4 zoom-in is disabled, at 0 zoom-out is, and one
    // zoom-in from 0 gives 1.
    view->st.nZoom = 4;
    EXPECT_FALSE(Update(ID_VIEW_ZOOM_IN).enabled);
    EXPECT_TRUE(Update(ID_VIEW_ZOOM_OUT).enabled);
    view->st.nZoom = 0;
    EXPECT_TRUE(Update(ID_VIEW_ZOOM_IN).enabled);
    EXPECT_FALSE(Update(ID_VIEW_ZOOM_OUT).enabled);
    Send(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(view->st.nZoom, 1);

    // A separate top-level frame hosts the throwaway views, so making and deleting them leaves the
    // main view untouched.
    auto* host = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("zoom"));
    // Deleting a view stores its zoom index under section DY, key BN, and a view made afterwards
    // reads it back; 0 and 4 test both ends of the range.
    for (int n : {3, 0, 4}) {
        auto* v = new CMiravelView(host);
        v->st.nZoom = n;
        delete v;
        EXPECT_EQ(CProfile::App().GetProfileInt("DY", "BN", -1), n);
        auto* again = new CMiravelView(host);
        EXPECT_EQ(again->st.nZoom, n);
        delete again;
    }
    // 9 lies outside 0..4, so the new view takes index 1 instead of the stored value.
    CProfile::App().WriteProfileInt("DY", "BN", 9);
    auto* odd = new CMiravelView(host);
    EXPECT_EQ(odd->st.nZoom, 1) << "a stored index outside 0..4";
    delete odd;
    // Destroy only schedules the frame's deletion; the pending events run so it is gone before the
    // next test.
    host->Destroy();
    uitest::RunPendingEvents();
}

TEST_F(MiravelViewTest, DisplayAndSnapCommandsToggleAndCheck) {
    // Each display command toggles on the first Send and off on the second, and its check mark
    // follows.
    for (UINT id : {ID_VIEW_GRID, ID_VIEW_LABEL_NUMBER, ID_VIEW_AREA_NUMBER, ID_VIEW_KEISENN_NUMBER}) {
        EXPECT_FALSE(Update(id).checked) << id;
        Send(id);
        EXPECT_TRUE(Update(id).checked) << id;
        Send(id);
        EXPECT_FALSE(Update(id).checked) << id;
    }
    const struct {
        UINT id;
        int nGrid;
    } snaps[] = {{ID_EDIT_GRID_5MM, 5}, {ID_EDIT_GRID_1MM, 1}, {ID_EDIT_GRID_10MM, 10}, {ID_EDIT_GRID_NONE, 0}};
    // The grid commands act like radio items: after each Send only that command is checked, and
    // nSnapGrid takes its millimetre value.
    for (const auto& s : snaps) {
        Send(s.id);
        EXPECT_EQ(view->st.nSnapGrid, s.nGrid);
        for (const auto& other : snaps) EXPECT_EQ(Update(other.id).checked, other.id == s.id) << s.id << " " << other.id;
    }
}

TEST_F(MiravelViewTest, ToolModesCheckTheirButtonAndShowTheirCursors) {
    const struct {
        UINT id;
        int nMode;
    } modes[] = {{ID_MODE_ADD_LABEL, 0}, {ID_MODE_EDIT_LABEL, 1}, {ID_MODE_ADD_TEXTRECT, 2}, {ID_MODE_EDIT_TEXTRECT, 3},
                 {ID_MODE_DRAW_KEISENN, 4}, {ID_MODE_KEISENN_HYOU, 5}, {ID_MODE_EDIT_KEISENN, 6}};
    wxToolBar* bar = frame->wndToolBar2.GetToolBarCtrl();
    for (const auto& m : modes) {
        // Both selection kinds are set before each mode command, so the expectations can see the
        // mode change clear them.
        doc->nSelLabelRectTitle = 0;
        doc->arSelKeisennTitle.Add(0);
        Send(m.id);
        EXPECT_EQ(doc->nToolMode, m.nMode);
        EXPECT_EQ(doc->nSelLabelRectTitle, -1) << "a mode change clears the selections";
        EXPECT_EQ(doc->arSelKeisennTitle.GetSize(), 0);
        // The toolbar is refreshed through its update handlers, so GetToolState shows the current
        // mode's button as the only one pressed.
        bar->UpdateWindowUI();
        for (const auto& other : modes) EXPECT_EQ(bar->GetToolState(WxId(other.id)), other.id == m.id) << m.id << " " << other.id;
    }
    // The cursors are the program's pictures with their hot spots: the cross's centre, the
    // pencil's and the arrow's tips.
    const struct {
        UINT id;
        int x, y;
    } cursors[] = {{IDC_CURSOR_CROSS, 6, 6}, {IDC_CURSOR_PENCIL, 2, 29}, {IDC_CURSOR_ARROW_DOWN, 7, 29}};
    // Reads each cursor's picture and hot spot from the program's resources; every one is 32 by
    // 32.
    for (const auto& c : cursors) {
        const CursorRes* res = resources::FindCursor(c.id);
        ASSERT_NE(res, nullptr) << c.id;
        const wxImage image = resources::CursorImage(*res);
        ASSERT_TRUE(image.IsOk()) << c.id;
        EXPECT_EQ(image.GetSize(), wxSize(32, 32));
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), c.x) << c.id;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y), c.y) << c.id;
    }
    const wxCursor pencil = LoadCursor(IDC_CURSOR_PENCIL);
    // In add-label mode, a move over empty sheet does not show the pencil.
    Mouse(wxEVT_MOTION, CPoint(50, 50));
    EXPECT_FALSE(view->GetCursor().IsSameAs(pencil)) << "not over a line";
    Send(ID_MODE_DRAW_KEISENN);
    Mouse(wxEVT_MOTION, CPoint(50, 50));
    // In line-drawing mode the same move shows the pencil.
    EXPECT_TRUE(view->GetCursor().IsSameAs(pencil));
    // Puts back the add-label mode.
    Send(ID_MODE_ADD_LABEL);
}

TEST_F(MiravelViewTest, AClickAddsAFrameAtTheSnappedPointAndUndoTakesItBack) {
    const std::string before = Bytes();
    // The 5 mm grid is 50 logical units, so 520 rounds to 500 and -480 to -500; the new frame is
    // 100 by 100 from that corner.
    Send(ID_EDIT_GRID_5MM);
    Send(ID_MODE_ADD_LABEL);
    // (520, -480) snaps to (500, -500) on the 5 mm grid.
    Mouse(wxEVT_LEFT_DOWN, Device(CPoint(520, -480)));
    Mouse(wxEVT_LEFT_UP, Device(CPoint(520, -480)));
    ASSERT_EQ(doc->labelTemplate.arLabelRectTitle.GetSize(), 1);
    EXPECT_EQ(doc->labelTemplate.arLabelRectTitle[0], CRect(500, -500, 600, -600));
    EXPECT_TRUE(doc->IsModified());
    // Undo must bring back every byte, not just remove the frame.
    Send(ID_EDIT_UNDO);
    EXPECT_EQ(Bytes(), before);

    Send(ID_EDIT_GRID_NONE);
    Send(ID_MODE_ADD_TEXTRECT);
    // Kind 1 sends the new area to the contents array, leaving the title array empty; its width is
    // the 250 set here and its height comes out as 100.
    doc->nTextRectKind = 1;
    doc->nDefTextRectWidth = 250;
    const CPoint at = Device(CPoint(733, -411));
    Mouse(wxEVT_LEFT_DOWN, at);
    // The area starts at the logical point of the clicked pixel, which may differ from 733, -411
    // after the round trip.
    const CPoint p = Logical(at);
    ASSERT_EQ(doc->labelTemplate.arTextRectContents.GetSize(), 1);
    EXPECT_EQ(doc->labelTemplate.arTextRectContents[0], CRect(p.x, p.y, p.x + 250, p.y - 100)) << "unsnapped";
    EXPECT_EQ(doc->labelTemplate.arTextRectTitle.GetSize(), 0);
}

TEST_F(MiravelViewTest, AFrameAndAnAreaClickedOnTheGridAreSavedWhereTheClicksPutThem) {
    Send(ID_EDIT_GRID_5MM);
    Send(ID_MODE_ADD_LABEL);
    // On the 50-unit grid, 1012, -988 snaps to 1000, -1000.
    Mouse(wxEVT_LEFT_DOWN, Device(CPoint(1012, -988)));
    Mouse(wxEVT_LEFT_UP, Device(CPoint(1012, -988)));
    Send(ID_MODE_ADD_TEXTRECT);
    doc->nDefTextRectWidth = 50;
    doc->nDefTextRectHeight = 40;
    // 1035 rounds to 1050 and -1012 to -1000, so with width 50 and height 40 the area runs to
    // 1100, -1040.
    Mouse(wxEVT_LEFT_DOWN, Device(CPoint(1035, -1012)));
    Mouse(wxEVT_LEFT_UP, Device(CPoint(1035, -1012)));
    const std::filesystem::path file = program.Home() / "clicked.kzt";
    // The recording driver answers the save-as dialog with this path.
    driver->files.push_back(file.string());
    Send(ID_FILE_SAVE_AS);
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.good()) << "not saved";
    // The saved file is read back into memory and parsed as a template, so the check covers what
    // was written to disk rather than the document in memory.
    CMemFile f(std::string(std::istreambuf_iterator<char>(in), {}));
    CLabelSheetTemplate saved;
    ASSERT_TRUE(saved.Read(f));
    ASSERT_EQ(saved.arLabelRectTitle.GetSize(), 1);
    EXPECT_EQ(saved.arLabelRectTitle[0], CRect(1000, -1000, 1100, -1100));
    ASSERT_EQ(saved.arTextRectTitle.GetSize(), 1);
    EXPECT_EQ(saved.arTextRectTitle[0], CRect(1050, -1000, 1100, -1040)) << "inside the frame";
}

TEST_F(MiravelViewTest, DraggingAPickedFrameSnapsItsRightEdgeAndMovesTheMultiSelectionAlong) {
    CLabelSheetTemplate& t = doc->labelTemplate;
    t.arLabelRectTitle.Add(CRect(200, -200, 600, -600));
    t.arLabelRectTitle.Add(CRect(800, -200, 1200, -600));
    // The contents frame lies wholly inside the first title frame, so one point can hit both.
    t.arLabelRectContents.Add(CRect(200, -200, 400, -400));  // under the first title frame
    Send(ID_MODE_EDIT_LABEL);
    Send(ID_EDIT_GRID_5MM);
    const std::string before = Bytes();
    // A plain click on the overlap picks the title frame.
    Click(Device(CPoint(300, -300)));
    EXPECT_EQ(doc->nSelLabelRectTitle, 0);
    EXPECT_EQ(doc->nSelLabelRectContents, -1);
    EXPECT_EQ(doc->arSelRect.GetSize(), 0);
    // The first frame, 400 by 400 units from 200, -200, shows as 20.0 mm, 20.0 mm, 40.0 mm and
    // 40.0 mm.
    EXPECT_EQ(Pane(ID_INDICATOR_RECT), "X = 20.0mm, Y = 20.0mm, 縦 = 40.0mm, 横 = 40.0mm");
    // Ctrl-clicks: the second frame, then the first, which becomes the reference; a repeated one
    // changes nothing.
    for (CPoint p : {CPoint(1000, -400), CPoint(400, -400), CPoint(400, -400)}) Click(Device(p), true);
    ASSERT_EQ(doc->arSelRect.GetSize(), 2);
    // The first frame was Ctrl-clicked last, so it holds the reference slot at index 1; repeating
    // that click added no third entry.
    EXPECT_EQ(doc->arSelRect[1], (TemplateRectRef{TemplateRectRef::labelTitle, 0}));
    EXPECT_FALSE(doc->IsModified()) << "clicks without a drag change nothing";

    // Drag the right-edge handle of the picked frame from 600 to about 733: it lands on 750.
    const CPoint grip = Device(CPoint(598, -400));
    // 733 is nearest 750 on the 50-unit grid, so the edge moves by 150 units and the width goes
    // from 400 to 550.
    const CPoint to = Device(CPoint(733, -400)) + CSize(grip.x - Device(CPoint(600, -400)).x, 0);
    std::string midDrag;
    uitest::TrackScript script(view);
    script.Move(to.x, grip.y).Queue();
    // Queued after the scripted move and before the release, so the pane is read while the tracker
    // is still running.
    view->CallAfter([&] { midDrag = Pane(ID_INDICATOR_RECT); });
    uitest::TrackScript finish(view);
    finish.Release(to.x, grip.y).Queue();
    Mouse(wxEVT_LEFT_DOWN, grip, true);
    EXPECT_FALSE(script.TimedOut());
    // Mid-drag the width pane already shows 550 units, that is 55.0 mm.
    EXPECT_EQ(midDrag, "X = 20.0mm, Y = 20.0mm, 縦 = 40.0mm, 横 = 55.0mm") << "pane 182 follows the tracker";
    EXPECT_EQ(t.arLabelRectTitle[0], CRect(200, -200, 750, -600));
    // The second frame's right edge moves by the same 150 units, from 1200 to 1350, while its left
    // edge stays.
    EXPECT_EQ(t.arLabelRectTitle[1], CRect(800, -200, 1350, -600)) << "the co-selected frame by the same offset";
    EXPECT_EQ(t.arLabelRectContents[0], CRect(200, -200, 400, -400));
    EXPECT_EQ(doc->nSelLabelRectTitle, -1) << "no frame is picked after the drag";
    EXPECT_EQ(doc->arSelRect.GetSize(), 2) << "the multi-selection stays";
    EXPECT_TRUE(doc->IsModified());
    Send(ID_EDIT_UNDO);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(MiravelViewTest, EscapeDuringAMultiSelectionDragPutsEverythingBack) {
    CLabelSheetTemplate& t = doc->labelTemplate;
    t.arTextRectTitle.Add(CRect(200, -200, 600, -600));
    t.arTextRectContents.Add(CRect(800, -200, 1200, -600));
    Send(ID_MODE_EDIT_TEXTRECT);
    for (CPoint p : {CPoint(1000, -400), CPoint(400, -400)}) Click(Device(p), true);
    ASSERT_EQ(doc->arSelRect.GetSize(), 2);
    // Cleared so the expectation below shows whether the drag took an undo snapshot.
    doc->bCanUndo = FALSE;
    const std::string before = Bytes();
    const CPoint from = Device(CPoint(400, -400)), to = Device(CPoint(700, -900));
    uitest::TrackScript script(view);
    // The move is followed by Escape, and then a release that ends the tracker's loop.
    script.Move(to.x, to.y).Key(WXK_ESCAPE).Release(to.x, to.y).Queue();
    Mouse(wxEVT_LEFT_DOWN, from, true);
    // After Escape, both areas are back where they were.
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->bCanUndo) << "no snapshot";
    // Ends the press outside the tracker's loop, so the view's button state ends before the next
    // press.
    Mouse(wxEVT_LEFT_UP, to);

    // A press on empty sheet clears the picks and the multi-selection.
    Mouse(wxEVT_LEFT_DOWN, Device(CPoint(1500, -2000)));
    EXPECT_EQ(doc->nSelTextRectTitle, -1);
    EXPECT_EQ(doc->arSelRect.GetSize(), 0);
}

TEST_F(MiravelViewTest, RubberBandLinesFollowTheSnapAndShiftHoldsThemHorizontal) {
    Send(ID_MODE_DRAW_KEISENN);
    Send(ID_EDIT_GRID_10MM);
    // Kind 1 puts lines in the contents arrays.
    doc->nKeisennKind = 1;
    const std::string before = Bytes();
    // The 10 mm grid is 100 units: 190, -210 snaps to 200, -200 and 810, -590 to 800, -600.
    Mouse(wxEVT_LEFT_DOWN, Device(CPoint(190, -210)));
    // The move in the middle does not change the line; only the point at release does.
    Mouse(wxEVT_MOTION, Device(CPoint(640, -380)));
    Mouse(wxEVT_MOTION, Device(CPoint(810, -590)));
    Mouse(wxEVT_LEFT_UP, Device(CPoint(810, -590)));
    ASSERT_EQ(doc->labelTemplate.arStartPointContents.GetSize(), 1);
    EXPECT_EQ(doc->labelTemplate.arStartPointContents[0], CPoint(200, -200));
    EXPECT_EQ(doc->labelTemplate.arEndPointContents[0], CPoint(800, -600));
    // Undo also sets the tool back to adding frames, so line drawing has to be selected again
    // below.
    Send(ID_EDIT_UNDO);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(doc->nToolMode, MODE_ADD_LABEL) << "Undo starts the editing state afresh";

    // With Shift the end keeps the start's y and follows the pointer's x unsnapped.
    Send(ID_MODE_DRAW_KEISENN);
    doc->nKeisennKind = 1;
    const CPoint end = Device(CPoint(1234, -777));
    // The start stays at 200, -500; with Shift held, the end's y is taken from the start.
    Mouse(wxEVT_LEFT_DOWN, Device(CPoint(200, -500)));
    Mouse(wxEVT_MOTION, end, false, true);
    Mouse(wxEVT_LEFT_UP, end, false, true);
    ASSERT_EQ(doc->labelTemplate.arStartPointContents.GetSize(), 1);
    EXPECT_EQ(doc->labelTemplate.arEndPointContents[0], CPoint(Logical(end).x, -500));
    // Crossing a vertical line of the kind near the snapped cursor stops the end on it.
    doc->labelTemplate.arStartPointContents.Add(CPoint(1500, 0));
    doc->labelTemplate.arEndPointContents.Add(CPoint(1500, -1000));
    // 1503 is within reach of the line at 1500, so the Shift end stops on it at the start's y of
    // -300, giving 1500, -300 at index 2.
    const CPoint cross = Device(CPoint(1503, -777));
    Mouse(wxEVT_LEFT_DOWN, Device(CPoint(200, -300)));
    Mouse(wxEVT_MOTION, cross, false, true);
    Mouse(wxEVT_LEFT_UP, cross, false, true);
    ASSERT_EQ(doc->labelTemplate.arEndPointContents.GetSize(), 3);
    EXPECT_EQ(doc->labelTemplate.arEndPointContents[2], CPoint(1500, -300));
}

TEST_F(MiravelViewTest, ADraggedTableBecomesLinesFramesAndAreasOnlyAfterOK) {
    Send(ID_MODE_KEISENN_HYOU);
    Send(ID_EDIT_GRID_10MM);
    doc->nKeisennKind = 1;
    const std::string before = Bytes();
    auto drag = [&] {
        // The drag snaps to the table corners 200, -200 and 600, -500 on the 100-unit grid.
        Mouse(wxEVT_LEFT_DOWN, Device(CPoint(204, -197)));
        Mouse(wxEVT_MOTION, Device(CPoint(503, -402)));
        Mouse(wxEVT_MOTION, Device(CPoint(598, -497)));
        Mouse(wxEVT_LEFT_UP, Device(CPoint(598, -497)));
    };
    {
        // The script's callback does nothing, so the dialog ends without OK and the template stays
        // as before.
        uitest::DialogScript cancel([](CDialog&) {});
        drag();
    }
    EXPECT_EQ(Bytes(), before) << "a cancelled dialog adds nothing";
    EXPECT_FALSE(doc->IsModified());
    {
        uitest::DialogScript ok([](CDialog& d) {
            auto& dlg = dynamic_cast<CKeisennHyouDialog&>(d);
            dlg.nRows = 2;
            dlg.nCols = 2;
            dlg.bRowLabel = dlg.bCellTextRect = TRUE;
            // Writes the set members into the dialog's controls before OnOK closes it.
            dlg.UpdateData(FALSE);
            dlg.OnOK();
        });
        drag();
    }
    const CLabelSheetTemplate& t = doc->labelTemplate;
    // (200, -200) to (600, -500): four sides, one inner row line, one inner column line.
    ASSERT_EQ(t.arStartPointContents.GetSize(), 6);
    EXPECT_EQ(t.arStartPointContents[4], CPoint(200, -350));
    EXPECT_EQ(t.arEndPointContents[5], CPoint(400, -500));
    // With 2 rows and 2 columns and both options on, the drag adds 2 frames and 4 areas, all on
    // the contents side.
    EXPECT_EQ(t.arLabelRectContents.GetSize(), 2);
    EXPECT_EQ(t.arTextRectContents.GetSize(), 4);
    EXPECT_EQ(t.arStartPointTitle.GetSize(), 0);
    EXPECT_TRUE(doc->IsModified());
    Send(ID_EDIT_UNDO);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(MiravelViewTest, ALostCaptureEndsTheRubberBandWithoutALine) {
    Send(ID_MODE_DRAW_KEISENN);
    // The back buffer is taken before the drag, so the image checked at the end is the same
    // surface.
    const CImageSurface* img = view->UpdateBackBuffer();
    ASSERT_NE(img, nullptr);
    Mouse(wxEVT_LEFT_DOWN, Device(CPoint(200, -200)));
    ASSERT_TRUE(view->HasCapture());
    Mouse(wxEVT_MOTION, Device(CPoint(800, -600)));
    // The capture is really given up before the lost-capture event is sent, as it would be when
    // the capture is taken away.
    view->ReleaseMouse();
    wxMouseCaptureLostEvent lost(view->GetId());
    view->HandleWindowEvent(lost);
    // The release comes after the rubber band was cancelled, so no line is added.
    Mouse(wxEVT_LEFT_UP, Device(CPoint(800, -600)));
    EXPECT_EQ(doc->labelTemplate.arStartPointTitle.GetSize(), 0);
    EXPECT_FALSE(doc->IsModified());
    // The rubber band is gone once the view is drawn again.
    img = view->UpdateBackBuffer();
    const CPoint mid = Device(CPoint(500, -400));
    // The middle of the cancelled line is plain white paper after the redraw.
    EXPECT_EQ(img->GetPixel(mid.x, mid.y), RGB(255, 255, 255));
}

TEST_F(MiravelViewTest, ClickedLinesAreSelectedInOrderAndHomeDragsOnlyTheirEnds) {
    CLabelSheetTemplate& t = doc->labelTemplate;
    for (int y : {-200, -400, -600}) {
        t.arStartPointTitle.Add(CPoint(200, y));
        t.arEndPointTitle.Add(CPoint(1000, y));
    }
    Send(ID_MODE_EDIT_KEISENN);
    // Clicking the line at -600 first and then the one at -200 gives the selection order 2, 0.
    for (int y : {-600, -200}) {
        Mouse(wxEVT_LEFT_DOWN, Device(CPoint(600, y)));
        Mouse(wxEVT_LEFT_UP, Device(CPoint(600, y)));
    }
    ASSERT_EQ(doc->arSelKeisennTitle.GetSize(), 2);
    EXPECT_EQ(doc->arSelKeisennTitle[0], 2);
    EXPECT_EQ(doc->arSelKeisennTitle[1], 0);
    const std::string before = Bytes();
    // Held on the test's own keyboard from after the press.
    uitest::HeldKeys keyboard;
    Mouse(wxEVT_LEFT_DOWN, Device(CPoint(600, -200)));
    keyboard.Hold(VK_HOME);
    Key(wxEVT_KEY_DOWN, WXK_HOME);
    Mouse(wxEVT_MOTION, Device(CPoint(700, -250)));
    Mouse(wxEVT_LEFT_UP, Device(CPoint(700, -250)));
    keyboard.Release(VK_HOME);
    Key(wxEVT_KEY_UP, WXK_HOME);
    // The offset is measured between the logical points of both pixels, so it is exactly what the
    // pixel drag moved.
    const CSize d = Logical(Device(CPoint(700, -250))) - Logical(Device(CPoint(600, -200)));
    EXPECT_EQ(t.arStartPointTitle[0], CPoint(200, -200)) << "Home moves only the end points";
    EXPECT_EQ(t.arEndPointTitle[0], CPoint(1000 + d.cx, -200 + d.cy));
    EXPECT_EQ(t.arEndPointTitle[2], CPoint(1000 + d.cx, -600 + d.cy));
    EXPECT_EQ(t.arEndPointTitle[1], CPoint(1000, -400));
    Send(ID_EDIT_UNDO);
    EXPECT_EQ(Bytes(), before);
    // A click beside every line clears the selection.
    Mouse(wxEVT_LEFT_DOWN, Device(CPoint(600, -1500)));
    EXPECT_EQ(doc->arSelKeisennTitle.GetSize(), 0);
}

TEST_F(MiravelViewTest, ArrangementCommandsFollowTheReferenceAndUndoRestoresTheBytes) {
    CLabelSheetTemplate& t = doc->labelTemplate;
    const struct {
        UINT id;
        int nMode;
        // The reference is the later rectangle in arSelRect. Worked: for centre, the reference's
        // middle x is 1100 and the width is 101, so the left edge is 1100 - 50 = 1050; for bottom,
        // -700 + 101 = -599.
        CRect want;  // of the first rectangle; the reference is (1000, -500, 1200, -700)
    } cases[] = {
        {ID_LABEL_ALIGN_LEFT, 1, {1000, -100, 1101, -201}},   {ID_LABEL_ALIGN_CENTER, 1, {1050, -100, 1151, -201}},
        {ID_LABEL_ALIGN_RIGHT, 1, {1099, -100, 1200, -201}},  {ID_LABEL_ALIGN_TOP, 1, {300, -500, 401, -601}},
        {ID_LABEL_ALIGN_MIDDLE, 1, {300, -550, 401, -651}},   {ID_LABEL_ALIGN_BOTTOM, 1, {300, -599, 401, -700}},
        {ID_LABEL_SAME_WIDTH, 1, {300, -100, 500, -201}},     {ID_LABEL_SAME_HEIGHT, 1, {300, -100, 401, -300}},
        {ID_LABEL_SAME_SIZE, 1, {300, -100, 500, -300}},      {ID_AREA_ALIGN_LEFT, 3, {1000, -100, 1101, -201}},
        {ID_AREA_ALIGN_MIDDLE, 3, {300, -550, 401, -651}},    {ID_AREA_SAME_SIZE, 3, {300, -100, 500, -300}},
    };
    for (const auto& k : cases) {
        CRectArray& ar = k.nMode == 1 ? t.arLabelRectTitle : t.arTextRectTitle;
        Send(k.nMode == 1 ? ID_MODE_EDIT_LABEL : ID_MODE_EDIT_TEXTRECT);
        // Mode 1 is frame editing and mode 3 area editing; the array is rebuilt for each case, so
        // every command starts from the same two rectangles.
        ar.RemoveAll();
        ar.Add(CRect(300, -100, 401, -201));
        ar.Add(CRect(1000, -500, 1200, -700));
        // With nothing selected the command is disabled; two selected rectangles enable it.
        EXPECT_FALSE(Update(k.id).enabled) << k.id << " needs more than one";
        const int nArray = k.nMode == 1 ? TemplateRectRef::labelTitle : TemplateRectRef::textTitle;
        doc->arSelRect.Add({nArray, 0});
        doc->arSelRect.Add({nArray, 1});
        const UINT other = k.nMode == 1 ? ID_AREA_ALIGN_LEFT : ID_LABEL_ALIGN_LEFT;
        EXPECT_FALSE(Update(other).enabled) << k.id << " the other menu's commands wait for their mode";
        EXPECT_TRUE(Update(k.id).enabled) << k.id;
        const std::string before = Bytes();
        // Cleared after the setup, so IsModified shows the command's own effect.
        doc->SetModifiedFlag(FALSE);
        Send(k.id);
        EXPECT_EQ(ar[0], k.want) << k.id;
        EXPECT_EQ(ar[1], CRect(1000, -500, 1200, -700)) << "the reference stays";
        // The command clears the multi-selection.
        EXPECT_EQ(doc->arSelRect.GetSize(), 0);
        EXPECT_TRUE(doc->IsModified());
        Send(ID_EDIT_UNDO);
        EXPECT_EQ(Bytes(), before) << k.id;
    }
}

TEST_F(MiravelViewTest, EqualSpacingOfParallelLinesAndTheMessageForOthers) {
    CLabelSheetTemplate& t = doc->labelTemplate;
    // Four horizontal lines, with the two at 0 and -300 as the outermost.
    for (int y : {0, -90, -100, -300}) {
        t.arStartPointTitle.Add(CPoint(0, y));
        t.arEndPointTitle.Add(CPoint(500, y));
    }
    t.arStartPointTitle.Add(CPoint(0, 0));
    t.arEndPointTitle.Add(CPoint(500, -500));  // 4: diagonal
    Send(ID_MODE_EDIT_KEISENN);
    for (int i : {0, 1, 2, 3}) doc->arSelKeisennTitle.Add(i);
    EXPECT_TRUE(Update(ID_KEISENN_EQUAL_SPACE).enabled);
    const std::string before = Bytes();
    // The spacing between 0 and -300 becomes 100: the line at -90 moves to -100 and the one at
    // -100 to -200, each keeping its place in the order.
    Send(ID_KEISENN_EQUAL_SPACE);
    EXPECT_EQ(t.arStartPointTitle[1], CPoint(0, -100));
    EXPECT_EQ(t.arEndPointTitle[2], CPoint(500, -200));
    EXPECT_EQ(doc->arSelKeisennTitle.GetSize(), 4) << "the selection stays";
    Send(ID_EDIT_UNDO);
    EXPECT_EQ(Bytes(), before);

    // The undo put the tool back to adding frames, where the command is disabled.
    Send(ID_MODE_EDIT_KEISENN);
    doc->arSelKeisennTitle.RemoveAll();
    for (int i : {0, 4, 3}) doc->arSelKeisennTitle.Add(i);
    doc->SetModifiedFlag(FALSE);
    Send(ID_KEISENN_EQUAL_SPACE);
    ASSERT_EQ(driver->messages.size(), 1u);
    EXPECT_EQ(driver->messages[0].text, "平行な罫線のみを選択してください。");
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(doc->IsModified());
    doc->arSelKeisennTitle.RemoveAll();
    doc->arSelKeisennTitle.Add(0);
    EXPECT_FALSE(Update(ID_KEISENN_EQUAL_SPACE).enabled) << "needs more than two";
}

TEST_F(MiravelViewTest, DeleteRemovesThePickedItemOrTheSelectedLines) {
    CLabelSheetTemplate& t = doc->labelTemplate;
    t.arTextRectTitle.Add(CRect(0, 0, 100, -100));
    t.arTextRectTitle.Add(CRect(200, 0, 300, -100));
    t.arLabelRectContents.Add(CRect(0, 0, 500, -500));
    for (int y : {-100, -200, -300, -400, -500}) {
        t.arStartPointTitle.Add(CPoint(0, y));
        t.arEndPointTitle.Add(CPoint(500, y));
    }
    EXPECT_FALSE(Update(ID_DELETE).enabled);
    // A picked area and a selected line together enable Delete.
    doc->nSelTextRectTitle = 0;
    doc->arSelKeisennTitle.Add(1);
    EXPECT_TRUE(Update(ID_DELETE).enabled);
    const std::string before = Bytes();
    // With an area picked, only that area goes, and the line selection is cleared along with it.
    Send(ID_DELETE);
    ASSERT_EQ(t.arTextRectTitle.GetSize(), 1);
    EXPECT_EQ(t.arTextRectTitle[0], CRect(200, 0, 300, -100));
    EXPECT_EQ(t.arStartPointTitle.GetSize(), 5) << "only the picked area goes";
    EXPECT_EQ(doc->nSelTextRectTitle, -1);
    EXPECT_EQ(doc->arSelKeisennTitle.GetSize(), 0);
    Send(ID_EDIT_UNDO);
    EXPECT_EQ(Bytes(), before);

    // With no item picked, Delete removes the selected lines; their order in the selection does
    // not matter.
    doc->arSelKeisennTitle.Add(3);
    doc->arSelKeisennTitle.Add(1);
    Send(ID_DELETE);
    ASSERT_EQ(t.arStartPointTitle.GetSize(), 3);
    // Indices 1 and 3 go, leaving the lines at -100, -300 and -500.
    EXPECT_EQ(t.arStartPointTitle[1], CPoint(0, -300)) << "lines 1, 3 and 5 remain, numbered 1 to 3";
    EXPECT_EQ(t.arStartPointTitle[2], CPoint(0, -500));
    Send(ID_EDIT_UNDO);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(MiravelViewTest, CursorPaneShowsTheSnappedPositionOnlyInsideTheView) {
    // With no recorded mouse position, both panes show their default texts.
    view->bMouseRecorded = FALSE;
    EXPECT_EQ(Pane(ID_INDICATOR_XY), "カーソルの現在座標");
    EXPECT_EQ(Pane(ID_INDICATOR_RECT), "選択されている領域");
    // The 1 mm grid is 10 units, so the pane shows whole millimetres.
    Send(ID_EDIT_GRID_1MM);
    const CPoint d = Device(CPoint(1234, -566));
    Mouse(wxEVT_MOTION, d);
    // The logical point of that pixel, to the nearest millimetre, Y counted down.
    const CPoint p = Logical(d);
    char want[64];
    // Worked: a logical point of 1234, -566 gives 123.4 and 56.6, so the pane reads X = 123.0mm, Y
    // = 57.0mm.
    std::snprintf(want, sizeof want, "X = %ld.0mm, Y = %ld.0mm", std::lround(p.x / 10.0), -std::lround(p.y / 10.0));
    EXPECT_EQ(Pane(ID_INDICATOR_XY), want);
    // A point left of the client area puts back the default text.
    Mouse(wxEVT_MOTION, CPoint(-5, 10));
    EXPECT_EQ(Pane(ID_INDICATOR_XY), "カーソルの現在座標");
}

TEST_F(MiravelViewTest, ContextMenuOffersDeleteAndPrintDrawsTheSmallPrintout) {
    doc->labelTemplate.arTextRectTitle.Add(CRect(0, 0, 100, -100));
    doc->nSelTextRectTitle = 0;
    std::vector<std::string> items;
    {
        // The popup script records the menu's lines and returns Delete as the chosen item, so the
        // view handles it as if picked.
        uitest::PopupScript popup([&](wxMenu& menu, wxWindow&, const wxPoint&) {
            items = uitest::MenuLines(&menu);
            return WxId(ID_DELETE);
        });
        wxContextMenuEvent e(wxEVT_CONTEXT_MENU, view->GetId());
        e.SetEventObject(view);
        view->HandleWindowEvent(e);
    }
    EXPECT_EQ(items, std::vector<std::string>{"139 削除(&D)"});
    EXPECT_EQ(doc->labelTemplate.arTextRectTitle.GetSize(), 0) << "the chosen Delete reached the view";

    // The frame's bottom edge at -1485 lies halfway down a 2970-unit-high sheet.
    doc->labelTemplate.arLabelRectTitle.Add(CRect(0, 0, 2100, -1485));
    driver->prints.clear();
    // Printed pages come back from the driver as images at 300 dpi.
    driver->printDpi = 300;
    Send(ID_FILE_PRINT);
    ASSERT_EQ(driver->prints.size(), 1u);
    ASSERT_EQ(driver->prints[0].pages.size(), 1u);
    const wxImage& page = driver->prints[0].pages[0];
    const wxSize client = view->GetClientSize();
    // The view's scale maps the 2100 by 2970 sheet into the client. Worked: a client 800 by 700
    // gives s = min(0.381, 0.236) = 0.236, so y = 350 and x = 235.
    const double s = std::min(client.x / 2100.0, client.y / 2970.0);
    // The frame's bottom edge lies half way down the client's sheet, in printer pixels.
    const int y = static_cast<int>(1485 * s), x = static_cast<int>(1000 * s);
    bool dark = false;
    // Looks up to 2 pixel rows above and below the edge, allowing for rounding in the line's
    // position.
    for (int dy = -2; dy <= 2; ++dy) dark = dark || page.GetRed(x, y + dy) < 160;
    EXPECT_TRUE(dark);
    // The printout is drawn at the screen scale, so it covers only part of a 300 dpi page.
    EXPECT_GT(page.GetWidth(), 2 * client.x) << "the printout covers a small part of the page";
}

}  // namespace
