// The rectangle tracker: its handles and hit test, its drawing in device pixels under any mapping,
// and Track's loop driven by scripted mouse and key events on a real window: the order of the
// calls a subclass relies on, the rectangle each handle drags, cancelling, and exclusive-or
// feedback that leaves the window's picture as it was.

#include <functional>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "Fixture.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/desktop/CRectTracker.h"
#include "platform/ui/framework/CScrollView.h"
#include "platform/ui/framework/CSingleDocTemplate.h"
#include "platform/ui/framework/CStatusBar.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/testing/TrackScript.h"

// Found by argument lookup, so it must sit beside CRect.
static std::ostream& operator<<(std::ostream& os, const CRect& r) {
    // Failure messages show a rectangle as its four edges in this order, so kRect prints as (100,
    // 100, 200, 180).
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace fixture {
namespace {

// The handles lie inside the border with this style, so every handle in kHandles below stays
// within kRect's 100..200 by 100..180.
constexpr UINT kStyle = CRectTracker::dottedLine | CRectTracker::resizeInside;  // the sheet views' 10
// A 100 by 80 rectangle centred on (150, 140); the tests press at that centre to move the whole
// rectangle.
const CRect kRect(100, 100, 200, 180);

// Mid grey everywhere, so that exclusive-or shows; counts the mouse moves that reach it.
struct Canvas : CScrollView {
    explicit Canvas(wxWindow* parent) : CScrollView(parent) {
        // Counts every mouse move the window itself receives; the first drag test expects zero, so
        // Track must swallow the moves of its own drag.
        Bind(wxEVT_MOTION, [this](wxMouseEvent&) { ++nOwnMoves; });
    }
    // Grey 128 exclusive-ored with white gives 127 in each channel, so an outline drawn by
    // inversion can be told apart from the background pixel by pixel.
    void OnDraw(CDC* pDC) override {
        const CRect all(0, 0, 1000, 1000);
        pDC->FillSolidRect(&all, RGB(128, 128, 128));
    }
    int nOwnMoves = 0;
};

// Logs what the loop hands the overridables, in order, then lets the base act.
struct RecordingTracker : CRectTracker {
    // Every tracker of this kind starts at kRect with kStyle, so the fixture's drags all begin
    // from the same rectangle.
    RecordingTracker() : CRectTracker(&kRect, kStyle) {}
    struct Call {
        std::string op;  // "adjust", "draw", "erase", "final", "changed"
        CRect rc;
        // -2 marks entries that carry no handle; the defaulted comparison includes this field, so
        // expected draw, erase, final and changed entries must leave it at -2 too.
        int nHandle = -2;
        friend bool operator==(const Call&, const Call&) = default;
    };
    void DrawTrackerRect(const RECT* lpRect, wxWindow* pWndClipTo, CDC* pDC, wxWindow* pWnd) override {
        // The final erase is tested first, so the last erase of a drag is logged as "final" rather
        // than "erase".
        calls.push_back({m_bFinalErase ? "final" : m_bErase ? "erase" : "draw", *lpRect});
        // Stays true only while every draw got a DC and was made for the tracked window.
        bAllWithDC = bAllWithDC && pDC && pWnd == window;
        CRectTracker::DrawTrackerRect(lpRect, pWndClipTo, pDC, pWnd);
        // The hook runs after the base has drawn, so it can look at the pixels the outline just
        // left.
        if (afterDraw) afterDraw(CRect(*lpRect), m_bErase);
    }
    void AdjustRect(int nHandle, RECT* lpRect) override {
        // Logged before the base adjusts it, so the entry holds the rectangle as dragged, even
        // inverted or below the minimum size.
        calls.push_back({"adjust", *lpRect, nHandle});
        CRectTracker::AdjustRect(nHandle, lpRect);
    }
    // Only logs the old rectangle; the base is not called here.
    void OnChangedRect(const CRect& rectOld) override { calls.push_back({"changed", rectOld}); }

    std::vector<Call> calls;
    // Set to the view in SetUp; compared against the window each draw receives.
    wxWindow* window = nullptr;
    bool bAllWithDC = true;
    std::function<void(const CRect&, BOOL bErase)> afterDraw;
};

std::ostream& operator<<(std::ostream& os, const RecordingTracker::Call& c) {
    return os << c.op << " " << c.rc << " " << c.nHandle;
}

class TrackerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        host = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("tracker"));
        view = new Canvas(host);
        // The 400 by 300 client area holds kRect and every point the drags reach.
        host->SetClientSize(400, 300);
        host->Show();
        // Lets the frame show and paint, so the view has a back buffer before the assertion below.
        uitest::RunPendingEvents();
        ASSERT_NE(view->UpdateBackBuffer(), nullptr);
        tracker.window = view;
    }
    void TearDown() override {
        host->Destroy();
        // Destroy only schedules the frame's deletion; running the pending events carries it out
        // before the base fixture tears down.
        uitest::RunPendingEvents();
        UiTest::TearDown();
    }
    // Presses at press, plays the script's steps, and returns what Track returned.
    BOOL Drag(CPoint press, const std::function<void(uitest::TrackScript&)>& steps, BOOL bAllowInvert = FALSE) {
        uitest::TrackScript script(view);
        steps(script);
        // The script must be queued before Track, since Track runs its own loop and only returns
        // once the queued events end the drag.
        script.Queue();
        const BOOL b = tracker.Track(view, press, bAllowInvert);
        // A timeout means the script ran out before the loop ended, which would otherwise hide a
        // loop that ignored the release or cancel.
        EXPECT_FALSE(script.TimedOut()) << "the loop did not end by itself";
        return b;
    }
    std::vector<COLORREF> Pixels() const {
        const CImageSurface* img = view->UpdateBackBuffer();
        std::vector<COLORREF> px;
        // Reads the whole back buffer row by row, so two reads of an unchanged picture compare
        // equal element by element.
        for (int y = 0; y < img->GetSize().cy; ++y)
            for (int x = 0; x < img->GetSize().cx; ++x) px.push_back(img->GetPixel(x, y));
        return px;
    }

    wxFrame* host = nullptr;
    Canvas* view = nullptr;
    RecordingTracker tracker;
};

// Hits are 0 to 3 for the corners clockwise from top-left, 4 to 7 for the top, right, bottom and
// left midpoints, 8 inside and -1 outside; the right and bottom edges are exclusive, and a full
// handle is 7 pixels, so 100..106 hit and 107 does not.
TEST(TrackerHitTest, EveryHandleEdgeAndSide) {
    struct Case {
        const char* why;
        UINT nStyle;
        CRect rc;
        CPoint pt;
        int nHit;
    } cases[] = {
        {"top-left corner pixel", kStyle, kRect, {100, 100}, 0},
        {"last pixel of the top-left handle", kStyle, kRect, {106, 106}, 0},
        {"just past the top-left handle", kStyle, kRect, {107, 107}, 8},
        {"top border between handles moves", kStyle, kRect, {120, 100}, 8},
        {"top-right handle", kStyle, kRect, {199, 100}, 1},
        {"right edge is outside", kStyle, kRect, {200, 100}, -1},
        {"bottom-right handle", kStyle, kRect, {199, 179}, 2},
        {"bottom edge is outside", kStyle, kRect, {150, 180}, -1},
        {"bottom-left handle", kStyle, kRect, {100, 179}, 3},
        {"top handle on the middle", kStyle, kRect, {150, 100}, 4},
        {"right handle", kStyle, kRect, {199, 140}, 5},
        {"bottom handle", kStyle, kRect, {150, 179}, 6},
        {"left handle", kStyle, kRect, {100, 140}, 7},
        {"left handle's first pixel", kStyle, kRect, {100, 137}, 7},
        {"just above the left handle", kStyle, kRect, {100, 136}, 8},
        {"inside", kStyle, kRect, {150, 140}, 8},
        {"left of the left edge", kStyle, kRect, {99, 140}, -1},
        {"without resize handles a corner moves", CRectTracker::dottedLine, kRect, {100, 100}, 8},
        {"without resize handles outside is nothing", CRectTracker::dottedLine, kRect, {200, 180}, -1},
        {"an inverted rectangle hits as it shows", kStyle, CRect(200, 180, 100, 100), {100, 100}, 0},
        {"a rectangle under 3 pixels has no handles", kStyle, CRect(100, 100, 102, 150), {100, 100}, 8},
        {"a thin rectangle has thinner handles", kStyle, CRect(100, 100, 112, 150), {104, 104}, 8},
        {"... which still hit", kStyle, CRect(100, 100, 112, 150), {103, 103}, 0},
    };
    for (const Case& c : cases) {
        // A fresh tracker per case, so each case's rectangle and style stand alone.
        CRectTracker t(&c.rc, c.nStyle);
        EXPECT_EQ(t.HitTest(c.pt), c.nHit) << c.why;
    }
}

// For an inverted rectangle the handle hit is renamed after the edge it sits on once normalised; 8
// inside never changes.
TEST(TrackerHitTest, NormalizeHitMapsAHandleOntoTheEdgesOfAnInvertedRectangle) {
    struct Case {
        CRect rc;
        int nHit, nNormal;
    } cases[] = {
        {kRect, 0, 0},
        {CRect(200, 100, 100, 180), 0, 1},  // across: left and right swap
        {CRect(200, 100, 100, 180), 5, 7},
        {CRect(100, 180, 200, 100), 0, 3},  // down: top and bottom swap
        {CRect(100, 180, 200, 100), 4, 6},
        {CRect(200, 180, 100, 100), 0, 2},  // both
        {CRect(200, 180, 100, 100), 8, 8},
    };
    for (const auto& c : cases) {
        CRectTracker t(&c.rc, kStyle);
        EXPECT_EQ(t.NormalizeHit(c.nHit), c.nNormal) << c.rc << " " << c.nHit;
    }
}

TEST(TrackerHitTest, EachHitHasItsSizeCursor) {
    // Corners 0 and 2 share the one diagonal cursor, 1 and 3 the other, the top and bottom
    // midpoints the vertical one, the left and right midpoints the horizontal one, and 8 the move
    // cursor.
    const wxStockCursor want[] = {wxCURSOR_SIZENWSE, wxCURSOR_SIZENESW, wxCURSOR_SIZENWSE, wxCURSOR_SIZENESW,
                                  wxCURSOR_SIZENS,   wxCURSOR_SIZEWE,   wxCURSOR_SIZENS,   wxCURSOR_SIZEWE,
                                  wxCURSOR_SIZING};
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(CRectTracker::HitCursor(i), want[i]) << i;
}

// The rectangle and handles as Draw must put them, in device pixels.
const CRect kHandles[] = {{100, 100, 107, 107}, {193, 100, 200, 107}, {193, 173, 200, 180}, {100, 173, 107, 180},
                          {147, 100, 154, 107}, {193, 137, 200, 144}, {147, 173, 154, 180}, {100, 137, 107, 144}};

struct Mapping {
    const char* why;
    // Applied to the DC before drawing; each mapping scales, flips or shifts logical coordinates
    // away from device pixels.
    std::function<void(CDC&)> set;
};

TEST(TrackerDraw, BorderAndHandlesLandInDevicePixelsWhateverTheMapping) {
    const Mapping mappings[] = {
        {"MM_LOMETRIC shifted", [](CDC& dc) {
             dc.SetMapMode(MM_LOMETRIC);
             dc.SetWindowOrg(-50, 30);
         }},
        {"MM_ISOTROPIC zoomed and scrolled", [](CDC& dc) {
             dc.SetMapMode(MM_ISOTROPIC);
             dc.SetWindowExt(1050, 1485);
             dc.SetViewportExt(400, -300);
             dc.SetViewportOrg(-20, -10);
         }},
    };
    for (const Mapping& m : mappings) {
        CRecordingDC dc(FALSE, CSize(400, 300), 96);
        m.set(dc);
        // An arbitrary logical point turned into device units before and after Draw, which shows
        // whether Draw put the owner's mapping back.
        const CPoint probe(123, -456);
        CPoint before = probe;
        dc.LPtoDP(&before);
        // kRect is taken in device pixels, so whatever the mapping the recorded border must be
        // kRect itself.
        CRectTracker(&kRect, kStyle).Draw(&dc);
        const auto rects = dc.Calls("Rectangle");
        ASSERT_EQ(rects.size(), 1u) << m.why;
        EXPECT_EQ(rects[0].rc, kRect) << m.why;
        EXPECT_EQ(rects[0].nPenStyle & PS_STYLE_MASK, PS_DOT) << m.why;
        // A zero width is the one-pixel pen whatever the mapping's scale.
        EXPECT_EQ(rects[0].nPenWidth, 0) << m.why;
        // A null brush draws only the dotted border and leaves the inside untouched.
        EXPECT_TRUE(rects[0].bBrushNull) << m.why;
        const auto fills = dc.Calls("FillSolidRect");
        // One fill per handle, in the order kHandles lists them.
        ASSERT_EQ(fills.size(), 8u) << m.why;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(fills[i].rc, kHandles[i]) << m.why << " handle " << i;
        // The owner's mapping is back.
        CPoint after = probe;
        dc.LPtoDP(&after);
        EXPECT_EQ(after, before) << m.why;
    }
}

TEST(TrackerDraw, HandlesAreBlackPixelsUnderAZoomedMapping) {
    CImageSurface img(300, 250);
    CDC dc(img.GetContext(), img.GetSize(), 96, 96, FALSE);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(700, 990);
    dc.SetViewportExt(300, -250);
    CRectTracker(&kRect, kStyle).Draw(&dc);
    // (103, 103) lies in the top-left handle and (196, 140) in the right one; the centre, a point
    // just left of the rectangle and one past its right edge must stay white.
    EXPECT_EQ(img.GetPixel(103, 103), RGB(0, 0, 0));
    EXPECT_EQ(img.GetPixel(196, 140), RGB(0, 0, 0));
    EXPECT_EQ(img.GetPixel(150, 140), RGB(255, 255, 255));
    EXPECT_EQ(img.GetPixel(99, 140), RGB(255, 255, 255));
    EXPECT_EQ(img.GetPixel(207, 100), RGB(255, 255, 255));
}

using Call = RecordingTracker::Call;

TEST_F(TrackerTest, EachMoveAdjustsThenErasesAndDrawsAndTheEndErasesOnceMore) {
    // From the centre, the moves are offsets (10, 10) and (20, 15), giving r1 = (110, 110, 210,
    // 190) and r2 = (120, 115, 220, 195).
    const BOOL b = Drag({150, 140}, [](uitest::TrackScript& s) { s.Move(160, 150).Move(170, 155).Release(170, 155); });
    EXPECT_TRUE(b);
    EXPECT_EQ(tracker.m_rect, CRect(120, 115, 220, 195));
    const CRect r1(110, 110, 210, 190), r2(120, 115, 220, 195);
    // Each move adjusts, erases the previous outline, draws the new one and reports the old
    // rectangle; the release adds only the final erase of r2.
    EXPECT_EQ(tracker.calls, (std::vector<Call>{
                                 {"adjust", r1, 8}, {"erase", kRect}, {"draw", r1}, {"changed", kRect},
                                 {"adjust", r2, 8}, {"erase", r1}, {"draw", r2}, {"changed", r1},
                                 {"final", r2},
                             }));
    EXPECT_TRUE(tracker.bAllWithDC);
    EXPECT_EQ(view->nOwnMoves, 0) << "the loop must keep the drag's moves from the window";
}

TEST_F(TrackerTest, EachHandleDragsItsEdges) {
    struct Case {
        CPoint press;
        int nHandle;
        CRect result;
    } cases[] = {
        {{103, 103}, 0, {110, 106, 200, 180}}, {{196, 103}, 1, {100, 106, 210, 180}},
        {{196, 176}, 2, {100, 100, 210, 186}}, {{103, 176}, 3, {110, 100, 200, 186}},
        {{150, 103}, 4, {100, 106, 200, 180}}, {{196, 140}, 5, {100, 100, 210, 180}},
        {{150, 176}, 6, {100, 100, 200, 186}}, {{103, 140}, 7, {110, 100, 200, 180}},
        {{150, 140}, 8, {110, 106, 210, 186}},
    };
    for (const Case& c : cases) {
        // The fixture's tracker is shared by all cases, so its rectangle and log are reset before
        // each one.
        tracker.m_rect = kRect;
        tracker.calls.clear();
        // Each handle moves by (10, 6), so for example the top-left handle gives (110, 106, 200,
        // 180) and the inside press moves all four edges.
        const CPoint to = c.press + CSize(10, 6);
        EXPECT_TRUE(Drag(c.press, [&](uitest::TrackScript& s) { s.Move(to.x, to.y).Release(to.x, to.y); })) << c.nHandle;
        EXPECT_EQ(tracker.m_rect, c.result) << c.nHandle;
        ASSERT_FALSE(tracker.calls.empty());
        // The first log entry is the first adjust, whose handle must be the one the press hit.
        EXPECT_EQ(tracker.calls[0].nHandle, c.nHandle);
    }
}

TEST_F(TrackerTest, EscapeOrTheRightButtonCancelsAndRestoresTheRectangle) {
    struct Case {
        const char* why;
        std::function<void(uitest::TrackScript&)> end;
    } cases[] = {
        {"Escape on the window", [](uitest::TrackScript& s) { s.Key(WXK_ESCAPE); }},
        {"Escape with the focus elsewhere in the frame", [this](uitest::TrackScript& s) { s.KeyTo(host, WXK_ESCAPE); }},
        {"right button", [](uitest::TrackScript& s) { s.RightPress(170, 160); }},
    };
    for (const Case& c : cases) {
        tracker.m_rect = kRect;
        tracker.calls.clear();
        const BOOL b = Drag({150, 140}, [&](uitest::TrackScript& s) {
            s.Move(170, 160).Key('A');  // another key does not end the drag
            c.end(s);
        });
        EXPECT_FALSE(b) << c.why;
        // Cancelling returns FALSE and puts kRect back, yet the last outline drawn, kRect moved by
        // (20, 20), still gets the final erase.
        EXPECT_EQ(tracker.m_rect, kRect) << c.why;
        ASSERT_FALSE(tracker.calls.empty()) << c.why;
        EXPECT_EQ(tracker.calls.back(), (Call{"final", CRect(120, 120, 220, 200)})) << c.why;
    }
}

TEST_F(TrackerTest, ADragThatEndsWhereItStartedChangesNothing) {
    // Coming back to the start point and releasing there returns FALSE and keeps kRect.
    EXPECT_FALSE(Drag({150, 140}, [](uitest::TrackScript& s) { s.Move(160, 150).Move(150, 140).Release(150, 140); }));
    EXPECT_EQ(tracker.m_rect, kRect);
    tracker.calls.clear();
    EXPECT_FALSE(Drag({150, 140}, [](uitest::TrackScript& s) { s.Release(150, 140); }));
    // With no move the only call is the final erase of the rectangle as it was.
    EXPECT_EQ(tracker.calls, (std::vector<Call>{{"final", kRect}}));
}

TEST_F(TrackerTest, AReleaseAwayFromTheLastMoveEndsTheDragWhereTheButtonCameUp) {
    // A fast drag: the toolkit folded the moves into the release.
    EXPECT_TRUE(Drag({150, 140}, [](uitest::TrackScript& s) { s.Release(170, 155); }));
    EXPECT_EQ(tracker.m_rect, CRect(120, 115, 220, 195));
    // Reset, since the first drag left the tracker at the moved rectangle.
    tracker.m_rect = kRect;
    EXPECT_TRUE(Drag({150, 140}, [](uitest::TrackScript& s) { s.Move(160, 150).Release(170, 155); }));
    EXPECT_EQ(tracker.m_rect, CRect(120, 115, 220, 195));
}

TEST_F(TrackerTest, APressOffTheRectangleStartsNoDrag) {
    // (50, 50) hits nothing, so Track returns FALSE without calling any overridable.
    EXPECT_FALSE(tracker.Track(view, CPoint(50, 50)));
    EXPECT_TRUE(tracker.calls.empty());
}

TEST_F(TrackerTest, AnEdgeDraggedPastItsOppositeIsDrawnInvertedAndNormalisedUnlessAllowed) {
    for (BOOL bAllowInvert : {FALSE, TRUE}) {
        tracker.m_rect = kRect;
        tracker.calls.clear();
        // The right handle dragged 150 pixels left puts the right edge at 50, left of the left
        // edge at 100.
        EXPECT_TRUE(Drag({196, 140}, [](uitest::TrackScript& s) { s.Move(46, 140).Release(46, 140); }, bAllowInvert));
        const CRect inverted(100, 100, 50, 180);
        // Entry 2 is the draw after the first adjust and erase, showing the rectangle as dragged.
        EXPECT_EQ(tracker.calls[2], (Call{"draw", inverted})) << "drawn as dragged";
        // Without bAllowInvert the stored rectangle gets its edges swapped into order; with it the
        // inverted one is kept.
        EXPECT_EQ(tracker.m_rect, bAllowInvert ? inverted : CRect(50, 100, 100, 180));
    }
}

TEST_F(TrackerTest, TheBaseAdjustmentKeepsTheMinimumSize) {
    tracker.m_sizeMin = CSize(30, 30);
    // Dragging the right handle 90 left would leave a width of 10; the base adjustment widens it
    // back to the 30 pixel minimum, so the right edge lands at 130.
    EXPECT_TRUE(Drag({196, 140}, [](uitest::TrackScript& s) { s.Move(106, 140).Release(106, 140); }));
    EXPECT_EQ(tracker.m_rect, CRect(100, 100, 130, 180));
}

TEST_F(TrackerTest, TheOutlineShowsDuringTheDragAndLeavesThePictureAsItWas) {
    const std::vector<COLORREF> before = Pixels();
    const CImageSurface* img = view->UpdateBackBuffer();
    int nShown = 0;
    tracker.afterDraw = [&](const CRect& rc, BOOL bErase) {
        // The focus outline inverts every other pixel, starting at the top-left corner.
        if (!bErase && img->GetPixel(rc.left, rc.top) == RGB(127, 127, 127)) ++nShown;
    };
    EXPECT_TRUE(Drag({150, 140}, [](uitest::TrackScript& s) { s.Move(162, 150).Move(170, 162).Release(170, 162); }));
    EXPECT_EQ(nShown, 2);
    const std::vector<COLORREF> after = Pixels();
    ASSERT_EQ(after.size(), before.size());
    int differ = 0;
    for (std::size_t i = 0; i < before.size(); ++i) differ += after[i] != before[i];
    // Every outline is inverted a second time by its erase, so the picture ends exactly as it
    // began.
    EXPECT_EQ(differ, 0);
}

// A program whose only view shows the left edge of its tracker in a status pane.
struct PaneCanvas : Canvas {
    explicit PaneCanvas(wxWindow* parent) : Canvas(parent) {
        // Lets the frame's status bar ask this view for the pane's text through the update
        // routing.
        OnUpdateCommand(*this, ID_STATUS, this, &PaneCanvas::OnUpdateStatus);
    }
    void OnUpdateStatus(CCmdUI* ui) {
        CString s;
        // The pane shows the tracker's current left edge, so it changes as the drag moves the
        // rectangle.
        s.Format("%d", static_cast<int>(tracker.m_rect.left));
        ui->SetText(s);
    }
    RecordingTracker tracker;
};

struct PaneFrame : CFrameWnd {
    int OnCreate(CREATESTRUCT* cs) override {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        statusBar.Create(this);
        // The ID_STATUS pane is the second indicator, index 1, which the test reads.
        static const UINT indicators[] = {ID_SEPARATOR, ID_STATUS};
        statusBar.SetIndicators(indicators, 2);
        return 0;
    }
    CStatusBar statusBar;
};

TEST_F(UiTest, TheStatusPanesFollowTheDrag) {
    auto app = std::make_unique<CWinApp>();
    app->AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, DocClass<TestDoc>(), FrameClass<PaneFrame>(),
                                               ViewClass<PaneCanvas>()));
    // Creates the frame and its view through the template; the view is reached through the
    // document the template made.
    app->OnFileNew();
    auto* frame = dynamic_cast<PaneFrame*>(app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<PaneCanvas*>(TestDoc::last->GetViews()[0]);
    ASSERT_NE(view, nullptr);
    frame->SetClientSize(400, 300);
    frame->Show();
    uitest::RunPendingEvents();
    std::vector<std::string> seen;  // the pane's text at each move, before the move is applied
    view->tracker.afterDraw = [&](const CRect&, BOOL bErase) {
        // Read at each erase, after any earlier change was applied; three erases come from the two
        // moves and the final one.
        if (bErase) seen.push_back(frame->statusBar.GetPaneText(1).ToUtf8());
    };
    uitest::TrackScript script(view);
    script.Move(160, 150).Move(170, 155).Release(170, 155).Queue();
    EXPECT_TRUE(view->tracker.Track(view, CPoint(150, 140)));
    EXPECT_FALSE(script.TimedOut());
    ASSERT_EQ(seen.size(), 3u);
    // The pane already shows the left edge after the first move, so the status bar is updated
    // while Track's loop runs.
    EXPECT_EQ(seen[1], "110");  // the first move's rectangle
    EXPECT_EQ(seen[2], "120");  // the second's, before the final erase
}

}  // namespace
}  // namespace fixture
