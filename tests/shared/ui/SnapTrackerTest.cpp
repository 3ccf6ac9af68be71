// The snapping tracker of both sheet views: the grid rule and the edges each handle snaps as one
// table, then Track on a real window, where the outline lands on the grid and a multi-selection
// follows with the same edge deltas, and the one-pixel snap marker.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <wx/frame.h>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/framework/CClientDC.h"
#include "platform/ui/framework/CScrollView.h"
#include "platform/ui/testing/TrackScript.h"
#include "platform/ui/testing/UiTesting.h"
#include "shared/ui/CSnapMarker.h"
#include "shared/ui/CSnapRectTracker.h"

static std::ostream& operator<<(std::ostream& os, const CRect& r) {
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

TEST(SnapToGrid, GoesToTheNearestLineWithHalvesAwayFromZero) {
    // The oracle: the nearest multiple of the step, a half rounded away from zero.
    for (int nGrid : {1, 5, 10}) {
        const int nStep = nGrid * 10;
        for (int v = -1000; v <= 1000; ++v) {
            const int want = static_cast<int>(std::round(static_cast<double>(v) / nStep)) * nStep;
            ASSERT_EQ(CSnapRectTracker::SnapToGrid(nGrid, v), want) << "grid " << nGrid << " v " << v;
        }
    }
    for (int nGrid : {0, 2, -5, 100})
        for (int v : {-125, -1, 0, 7, 124, 2970}) EXPECT_EQ(CSnapRectTracker::SnapToGrid(nGrid, v), v) << nGrid;
}

TEST(SnapRect, EachHandleSnapsItsOwnEdges) {
    // Logical units, y up: top > bottom.
    const CRect old(100, -100, 337, -300);
    struct Case {
        const char* why;
        int nGrid, nHandle;
        CRect dragged, want;
    } cases[] = {
        {"no grid: the dragged edges as they are", 0, 0, {124, -76, 337, -300}, {124, -76, 337, -300}},
        {"no grid moves keep the old size", 0, 8, {133, -91, 999, -999}, {133, -91, 370, -291}},
        {"grid 5: 124 goes down to 100", 5, 7, {124, -100, 337, -300}, {100, -100, 337, -300}},
        {"grid 5: 125 goes up to 150", 5, 7, {125, -100, 337, -300}, {150, -100, 337, -300}},
        {"grid 5: -125 goes to -150", 5, 7, {-125, -100, 337, -300}, {-150, -100, 337, -300}},
        {"grid 5: -124 goes to -100", 5, 4, {100, -124, 337, -300}, {100, -100, 337, -300}},
        {"grid 1: 14 to 10, 15 to 20", 1, 0, {14, -15, 337, -300}, {10, -20, 337, -300}},
        {"grid 10: 149 to 100, 150 to 200", 10, 2, {100, -100, 149, -150}, {100, -100, 100, -200}},
        {"top-left", 5, 0, {76, -74, 1, 1}, {100, -50, 337, -300}},
        {"top-right", 5, 1, {1, -74, 376, 1}, {100, -50, 400, -300}},
        {"bottom-right", 5, 2, {1, 1, 376, -276}, {100, -100, 400, -300}},
        {"bottom-left", 5, 3, {76, 1, 1, -276}, {100, -100, 337, -300}},
        {"top", 5, 4, {1, -74, 1, 1}, {100, -50, 337, -300}},
        {"right", 5, 5, {1, 1, 376, 1}, {100, -100, 400, -300}},
        {"bottom", 5, 6, {1, 1, 1, -326}, {100, -100, 337, -350}},
        {"left", 5, 7, {76, 1, 1, 1}, {100, -100, 337, -300}},
        {"a move on grid 10 snaps left and top and keeps the width of 237", 10, 8, {151, -149, 388, -349},
         {200, -100, 437, -300}},
        {"a move on grid 10 to negative coordinates", 10, 8, {-151, 49, 86, -151}, {-200, 0, 37, -200}},
        {"the right edge dragged past the left stays crossed", 5, 5, {1, 1, 26, 1}, {100, -100, 50, -300}},
        {"the top dragged below the bottom stays crossed", 10, 4, {1, -420, 1, 1}, {100, -400, 337, -300}},
        {"a corner dragged across both opposite edges", 1, 2, {1, 1, 42, 38}, {100, -100, 40, 40}},
        {"handle -1 changes nothing", 5, -1, {0, 0, 0, 0}, old},
        {"handle 9 changes nothing", 5, 9, {0, 0, 0, 0}, old},
        {"handle 100 changes nothing, even without a grid", 0, 100, {0, 0, 0, 0}, old},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSnapRectTracker::SnapRect(old, c.dragged, c.nHandle, c.nGrid), c.want) << c.why;
}

// Mid grey everywhere, so that exclusive-or shows.
struct Canvas : CScrollView {
    explicit Canvas(wxWindow* parent) : CScrollView(parent) {}
    void OnDraw(CDC* pDC) override {
        const CRect all(-5000, -5000, 5000, 5000);
        pDC->FillSolidRect(&all, RGB(128, 128, 128));
    }
    // One logical unit per pixel, y up: the origin at the top-left corner.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
        CScrollView::OnPrepareDC(pDC, pInfo);
        pDC->SetMapMode(MM_ISOTROPIC);
        pDC->SetWindowExt(400, 300);
        pDC->SetViewportExt(400, -300);
    }
};

// Records what the base drawing is handed: the outline the user sees.
struct WatchedTracker : CSnapRectTracker {
    void DrawTrackerRect(const RECT* lpRect, wxWindow* pWndClipTo, CDC* pDCDraw, wxWindow* pWnd) override {
        CSnapRectTracker::DrawTrackerRect(lpRect, pWndClipTo, pDCDraw, pWnd);
        if (afterDraw) afterDraw(m_bErase);
        snaps.push_back(rcSnap);
    }
    std::function<void(BOOL bErase)> afterDraw;
    std::vector<CRect> snaps;
};

class SnapTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::EnsureWx();
        host = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("snap"));
        view = new Canvas(host);
        host->SetClientSize(400, 300);
        host->Show();
        uitest::RunPendingEvents();
        ASSERT_NE(view->UpdateBackBuffer(), nullptr);
        ASSERT_EQ(view->GetClientSize(), wxSize(400, 300));
    }
    void TearDown() override {
        host->Destroy();
        uitest::RunPendingEvents();
    }
    // Sets the tracker up as an owner does for the logical rectangle rc, drags it from press
    // through the script's steps, and returns what Track returned.
    BOOL Drag(const CRect& rc, int nGrid, CPoint press, const std::function<void(uitest::TrackScript&)>& steps) {
        CClientDC dc(view);
        view->OnPrepareDC(&dc, nullptr);
        tracker.m_nStyle = CRectTracker::dottedLine | CRectTracker::resizeInside;
        tracker.rcSnap = rc;
        CRect rcDevice = rc;
        dc.LPtoDP(&rcDevice);
        tracker.m_rect = rcDevice;
        tracker.nSnapGrid = nGrid;
        tracker.pDC = &dc;
        // The pointer came to the press point before the button went down there.
        wxMouseEvent arrive(wxEVT_MOTION);
        arrive.SetPosition(wxPoint(press.x, press.y));
        arrive.SetEventObject(view);
        view->HandleWindowEvent(arrive);
        uitest::TrackScript script(view);
        steps(script);
        script.Queue();
        const BOOL b = tracker.Track(view, press);
        EXPECT_FALSE(script.TimedOut()) << "the loop did not end by itself";
        tracker.pDC = nullptr;
        return b;
    }
    std::vector<COLORREF> Pixels() const {
        const CImageSurface* img = view->UpdateBackBuffer();
        std::vector<COLORREF> px;
        for (int y = 0; y < img->GetSize().cy; ++y)
            for (int x = 0; x < img->GetSize().cx; ++x) px.push_back(img->GetPixel(x, y));
        return px;
    }
    COLORREF Pixel(int x, int y) const { return view->UpdateBackBuffer()->GetPixel(x, y); }

    wxFrame* host = nullptr;
    Canvas* view = nullptr;
    WatchedTracker tracker;
};

TEST_F(SnapTrackerTest, TheOutlineLandsOnTheGridWhileTheMouseMovesFreely) {
    // Logical (100, -100)-(200, -180) is device (100, 100)-(200, 180).
    const std::vector<COLORREF> before = Pixels();
    std::vector<COLORREF> seen;  // the pixels at the snapped and the dragged corner after each draw
    tracker.afterDraw = [&](BOOL bErase) {
        if (bErase) return;
        seen.push_back(Pixel(100, 100));
        seen.push_back(Pixel(122, 91));
    };
    EXPECT_TRUE(Drag({100, -100, 200, -180}, 5, {150, 140}, [](uitest::TrackScript& s) {
        s.Move(172, 131).Release(172, 131);
    }));
    // Dragged by (22, -9): left 122 and top -91 snap to 100 and -100, the size stays.
    EXPECT_EQ(tracker.rcSnap, CRect(100, -100, 200, -180));
    EXPECT_EQ(tracker.nHandle, CRectTracker::hitMiddle);
    // The dragged rectangle was (122, 91)-(222, 171) on the window; the outline sat at the snapped
    // corner (100, 100) instead: the focus outline inverts its first pixel.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], RGB(127, 127, 127));
    EXPECT_EQ(seen[1], RGB(128, 128, 128));
    EXPECT_EQ(Pixels(), before) << "the outline must be gone after the drag";

    tracker.snaps.clear();
    EXPECT_TRUE(Drag({100, -100, 200, -180}, 10, {196, 140}, [](uitest::TrackScript& s) {
        s.Move(230, 140).Move(260, 150).Release(260, 150);
    }));
    // The right edge went to 234, then 264: 200, then 300 on grid 10.
    EXPECT_EQ(tracker.nHandle, CRectTracker::hitRight);
    EXPECT_EQ(tracker.rcSnap, CRect(100, -100, 300, -180));
    ASSERT_GE(tracker.snaps.size(), 3u);
    EXPECT_EQ(tracker.snaps[1], CRect(100, -100, 200, -180));
    EXPECT_EQ(tracker.snaps[3], CRect(100, -100, 300, -180));
}

TEST_F(SnapTrackerTest, APressReleasedWhereItWasLeavesTheRectangleOffTheGrid) {
    // The owner shows rcSnap in a status pane after a click; it must not jump to the grid.
    tracker.nHandle = CRectTracker::hitTopLeft;  // what the last drag left
    for (CRect sel : {CRect(), CRect(123, -77, 223, -157)}) {
        tracker.arSelRect.RemoveAll();
        if (!sel.IsRectNull()) tracker.arSelRect.Add(&sel);
        const CRect start = sel.IsRectNull() ? CRect(123, -77, 223, -157) : sel;
        EXPECT_FALSE(Drag(start, 5, {170, 120}, [](uitest::TrackScript& s) { s.Release(170, 120); }));
        EXPECT_EQ(tracker.rcSnap, CRect(123, -77, 223, -157));
        if (!sel.IsRectNull()) {
            EXPECT_EQ(sel, start) << "the selection stays where it was";
        }
    }
    tracker.arSelRect.RemoveAll();
}

TEST_F(SnapTrackerTest, AnEdgeMayBeDraggedPastTheOppositeOne) {
    EXPECT_TRUE(Drag({100, -100, 200, -180}, 0, {196, 140}, [](uitest::TrackScript& s) {
        s.Move(46, 140).Release(46, 140);
    }));
    EXPECT_EQ(tracker.rcSnap, CRect(100, -100, 50, -180)) << "the owner gets it as dragged";
}

TEST_F(SnapTrackerTest, AMultiSelectionFollowsWithTheSameEdgeDeltas) {
    CRect rects[] = {{100, -100, 200, -180}, {20, -20, 60, -60}, {250, -200, 390, -290}};
    for (CRect& r : rects) tracker.arSelRect.Add(&r);
    const std::vector<COLORREF> before = Pixels();
    int nShown = 0;  // draws after which every rectangle's focus outline showed at its new place
    tracker.afterDraw = [&](BOOL bErase) {
        if (bErase) return;
        bool all = true;
        for (const CRect& r : rects) all = all && Pixel(r.left, -r.top) == RGB(127, 127, 127);
        nShown += all;
    };
    // The right-edge handle, dragged by 23 and then by 48 on grid 5: right 223 → 200, 248 → 250.
    EXPECT_TRUE(Drag(rects[0], 5, {196, 140}, [](uitest::TrackScript& s) {
        s.Move(219, 140).Move(244, 141).Release(244, 141);
    }));
    EXPECT_EQ(tracker.rcSnap, CRect(100, -100, 250, -180));
    EXPECT_EQ(rects[0], CRect(100, -100, 250, -180)) << "the picked one is among them";
    EXPECT_EQ(rects[1], CRect(20, -20, 110, -60));
    EXPECT_EQ(rects[2], CRect(250, -200, 440, -290));
    EXPECT_EQ(nShown, 2);
    EXPECT_EQ(Pixels(), before) << "the focus rectangles must be gone after the drag";

    // A move drags every edge of all of them by the same amounts.
    const CRect r1 = rects[1], r2 = rects[2];
    EXPECT_TRUE(Drag(rects[0], 10, {150, 140}, [](uitest::TrackScript& s) {
        s.Move(205, 89).Release(205, 89);
    }));
    // Left 155 → 200, top -49 → 0: moved by (100, 100).
    EXPECT_EQ(rects[0], CRect(200, 0, 350, -80));
    EXPECT_EQ(rects[1], CRect(r1.left + 100, r1.top + 100, r1.right + 100, r1.bottom + 100));
    EXPECT_EQ(rects[2], CRect(r2.left + 100, r2.top + 100, r2.right + 100, r2.bottom + 100));
    EXPECT_EQ(Pixels(), before);
    tracker.arSelRect.RemoveAll();
}

TEST_F(SnapTrackerTest, WithoutTheOwnersDCNothingIsDrawn) {
    const std::vector<COLORREF> before = Pixels();
    bool bChanged = false;
    tracker.afterDraw = [&](BOOL) { bChanged = bChanged || Pixels() != before; };
    tracker.m_nStyle = CRectTracker::dottedLine | CRectTracker::resizeInside;
    tracker.m_rect = CRect(100, 100, 200, 180);
    tracker.rcSnap = CRect(100, -100, 200, -180);
    uitest::TrackScript script(view);
    script.Move(170, 150).Release(170, 150).Queue();
    EXPECT_TRUE(tracker.Track(view, CPoint(150, 140)));
    EXPECT_FALSE(bChanged);
    EXPECT_EQ(tracker.rcSnap, CRect(100, -100, 200, -180));
}

TEST(SnapMarker, InvertsOnePixelOnTheGridAndRemovesTheLastOne) {
    CImageSurface img(400, 300);
    CDC dc(img.GetContext(), img.GetSize(), 96, 96, FALSE);
    const CRect all(0, 0, 400, 300);
    dc.FillSolidRect(&all, RGB(255, 255, 255));
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(400, 300);
    dc.SetViewportExt(400, -300);
    auto inverted = [&](int x, int y) { return img.GetPixel(x, y) == RGB(255, 0, 0) ? 1 : 0; };
    auto count = [&] {
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) n += inverted(x, y);
        return n;
    };
    CSnapMarker marker;
    marker.Draw(dc, 5, 124, 76);  // logical (124, -76) → (100, -100)
    EXPECT_EQ(marker.ptSnap, CPoint(100, -100));
    EXPECT_EQ(inverted(100, 100), 1) << "white XOR cyan is red";
    EXPECT_EQ(count(), 1) << "the first marker removes nothing";
    marker.Draw(dc, 5, 120, 80);
    EXPECT_EQ(inverted(100, 100), 1) << "drawn again at the same point it stays";
    EXPECT_EQ(count(), 1);
    marker.Draw(dc, 10, 170, 140);
    EXPECT_EQ(marker.ptSnap, CPoint(200, -100));
    EXPECT_EQ(inverted(200, 100), 1);
    EXPECT_EQ(count(), 1) << "the old marker is gone";
    marker.Draw(dc, 0, 13, 17);
    EXPECT_EQ(marker.ptSnap, CPoint(13, -17)) << "without a grid, the cursor itself";
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN) << "the drawing mode is back";
}

}  // namespace
