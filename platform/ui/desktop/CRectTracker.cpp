/*
 * Shows, hit-tests and drags a rectangle in a window's device pixels. HitTest finds the handle
 * under a point on the normalised rectangle. Track turns that handle into m_rect's own edges with
 * NormalizeHit and EdgesOf, then runs a TrackLoop, which pushes itself onto the window, captures
 * the mouse and runs a nested event loop until a release or a cancel. Each move rebuilds the
 * rectangle from the one saved at the press, lets AdjustRect clamp it and redraws the exclusive-or
 * outline. m_bErase and m_bOutlineShown, shared with DrawTrackerRect, keep that outline on the
 * window at most once.
 */
#include "platform/ui/desktop/CRectTracker.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "platform/gdi/CDC.h"
#include "platform/gdi/TrackerHandles.h"
#include "platform/ui/framework/CClientDC.h"
#include "platform/ui/framework/CFrameWnd.h"

namespace {


// Logical units become the device's pixels, from the device's origin.
void DeviceUnits(CDC& dc) {
    // Replaces the view's mapping, so callers save the DC first and restore it after.
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
}

// Swaps edges so that left <= right and top <= bottom: {10,0,2,5} becomes {2,0,10,5}.
CRect Normalized(const RECT& rc) {
    CRect r(rc);
    r.NormalizeRect();
    return r;
}

// The edges of m_rect a handle drags.
struct Edges {
    bool left, top, right, bottom;
};
// hitMiddle moves all four edges, which shifts the whole rectangle; hitNothing and unknown values
// move none.
Edges EdgesOf(int nHandle) {
    switch (nHandle) {
    case CRectTracker::hitTopLeft: return {true, true, false, false};
    case CRectTracker::hitTopRight: return {false, true, true, false};
    case CRectTracker::hitBottomRight: return {false, false, true, true};
    case CRectTracker::hitBottomLeft: return {true, false, false, true};
    case CRectTracker::hitTop: return {false, true, false, false};
    case CRectTracker::hitRight: return {false, false, true, false};
    case CRectTracker::hitBottom: return {false, false, false, true};
    case CRectTracker::hitLeft: return {true, false, false, false};
    case CRectTracker::hitMiddle: return {true, true, true, true};
    default: return {false, false, false, false};
    }
}

// The drag's own event loop: it sees the window's mouse and key events before the window does,
// and Escape wherever the focus is. While the mouse is captured, wxGTK sends no char hook up
// from the focused window, so Escape is taken from the key presses of every window.
class TrackLoop : public wxEvtHandler, public wxEventFilter {
public:
    enum class End { running, released, cancelled };

    TrackLoop(wxWindow* pWnd, std::function<void(CPoint)> onMove) : m_pWnd(pWnd), m_onMove(std::move(onMove)) {
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
            // Moves queued after the end are dropped, so nothing redraws once the drag is over.
            if (m_end == End::running) m_onMove(CPoint(e.GetX(), e.GetY()));
        });
        // The framework hands the window a move to the release point first, where the toolkit
        // folded the last moves into the release.
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { Finish(End::released); });
        Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent&) { Finish(End::cancelled); });
        // The other buttons and the wheel do nothing while the mouse is held.
        auto ignore = [](wxMouseEvent&) {};
        Bind(wxEVT_LEFT_DOWN, ignore);
        Bind(wxEVT_LEFT_DCLICK, ignore);
        Bind(wxEVT_RIGHT_UP, ignore);
        Bind(wxEVT_RIGHT_DCLICK, ignore);
        Bind(wxEVT_MIDDLE_DOWN, ignore);
        Bind(wxEVT_MIDDLE_UP, ignore);
        Bind(wxEVT_MOUSEWHEEL, ignore);
        // When another window takes the mouse, the drag is cancelled, so m_rect is put back.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { Finish(End::cancelled); });
        Bind(wxEVT_KEY_DOWN, &TrackLoop::OnKey, this);
        Bind(wxEVT_CHAR_HOOK, &TrackLoop::OnKey, this);
        m_pTop = wxGetTopLevelParent(pWnd);
        // Escape can arrive as the window's key-down, as a char hook on the window or its top
        // level, or through FilterEvent; whichever comes first ends the drag.
        if (m_pTop) m_pTop->Bind(wxEVT_CHAR_HOOK, &TrackLoop::OnKey, this);
    }
    ~TrackLoop() override {
        if (m_pTop) m_pTop->Unbind(wxEVT_CHAR_HOOK, &TrackLoop::OnKey, this);
    }

    // The handler is pushed before the capture and popped after the loop, so the drag's events
    // reach it first. The capture is released only if it was not already lost.
    End Run() {
        m_pWnd->PushEventHandler(this);
        m_pWnd->CaptureMouse();
        wxEvtHandler::AddFilter(this);
        m_loop.Run();
        wxEvtHandler::RemoveFilter(this);
        if (m_pWnd->HasCapture()) m_pWnd->ReleaseMouse();
        m_pWnd->PopEventHandler();
        return m_end;
    }

    // Sees every event of the program, but consumes only an Escape press.
    int FilterEvent(wxEvent& e) override {
        if (e.GetEventType() != wxEVT_KEY_DOWN || static_cast<wxKeyEvent&>(e).GetKeyCode() != WXK_ESCAPE) return Event_Skip;
        Finish(End::cancelled);
        return Event_Processed;
    }

private:
    // Other char hooks go on as usual, but other key-downs stop here, so the window handles no key
    // presses during the drag.
    void OnKey(wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE) Finish(End::cancelled);
        else if (e.GetEventType() == wxEVT_CHAR_HOOK) e.Skip();  // the key goes on as usual
    }
    void Finish(End end) {
        if (m_end != End::running) return;
        m_end = end;
        if (m_loop.IsRunning()) m_loop.ScheduleExit();
    }

    wxWindow* m_pWnd;
    wxWindow* m_pTop = nullptr;
    std::function<void(CPoint)> m_onMove;
    wxGUIEventLoop m_loop;
    End m_end = End::running;
};

}  // namespace

CRectTracker::CRectTracker() : m_nHandleSize(kTrackerHandleSize) {}

CRectTracker::CRectTracker(const RECT* lpSrcRect, UINT nStyle) : m_nStyle(nStyle), m_rect(*lpSrcRect), m_nHandleSize(kTrackerHandleSize) {}

CRectTracker::~CRectTracker() = default;

int CRectTracker::GetHandleSize(const RECT* lpRect) const {
    if (!lpRect) return m_nHandleSize;
    return TrackerHandleSize(Normalized(*lpRect), m_nHandleSize);
}

// Bits 0 to 7, one for each handle from hitTopLeft to hitLeft; the middle is always hit.
UINT CRectTracker::GetHandleMask() const { return 0xFF; }

CRect CRectTracker::HandleRect(const CRect& r, int nHandle) const {
    return TrackerHandleRect(r, nHandle, GetHandleSize(&r));
}


int CRectTracker::HitTest(CPoint point) const {
    const CRect r = Normalized(m_rect);
    if (!r.PtInRect(point)) return hitNothing;
    // Handles count only with resizeInside: style 10 tests them, while style 2 answers hitMiddle
    // anywhere inside. Corners come first in the loop, so they win where handle rectangles
    // overlap.
    if (m_nStyle & resizeInside) {
        const UINT mask = GetHandleMask();
        for (int i = hitTopLeft; i <= hitLeft; ++i)
            if ((mask & (1u << i)) && HandleRect(r, i).PtInRect(point)) return i;
    }
    return hitMiddle;
}

int CRectTracker::NormalizeHit(int nHandle) const {
    if (nHandle < hitTopLeft || nHandle > hitLeft) return nHandle;
    // Example: m_rect {10,0,2,5} has width -8, so the top-left as shown is m_rect's top-right, and
    // across[hitTopLeft] is hitTopRight. When the rectangle is inverted both ways, down then turns
    // that into hitBottomRight.
    if (m_rect.Width() < 0) {
        static const int across[] = {hitTopRight, hitTopLeft, hitBottomLeft, hitBottomRight, hitTop, hitLeft, hitBottom, hitRight};
        nHandle = across[nHandle];
    }
    if (m_rect.Height() < 0) {
        static const int down[] = {hitBottomLeft, hitBottomRight, hitTopRight, hitTopLeft, hitBottom, hitRight, hitTop, hitLeft};
        nHandle = down[nHandle];
    }
    return nHandle;
}

wxStockCursor CRectTracker::HitCursor(int nHit) {
    switch (nHit) {
    case hitTopLeft:
    case hitBottomRight: return wxCURSOR_SIZENWSE;
    case hitTopRight:
    case hitBottomLeft: return wxCURSOR_SIZENESW;
    case hitTop:
    case hitBottom: return wxCURSOR_SIZENS;
    case hitRight:
    case hitLeft: return wxCURSOR_SIZEWE;
    case hitMiddle: return wxCURSOR_SIZING;
    default: return wxCURSOR_NONE;
    }
}

BOOL CRectTracker::SetCursor(wxWindow* pWnd, CPoint point) const {
    const int nHit = HitTest(point);
    if (nHit == hitNothing) return FALSE;
    pWnd->SetCursor(wxCursor(HitCursor(nHit)));
    return TRUE;
}

// GetHandleMask is passed so that an override hides the same handles here as in HitTest.
void CRectTracker::Draw(CDC* pDC) const { DrawTracker(*pDC, m_rect, m_nStyle, GetHandleMask(), m_nHandleSize); }

void CRectTracker::DrawTrackerRect(const RECT* lpRect, wxWindow* pWndClipTo, CDC* pDC, wxWindow* pWnd) {
    if (!pDC) return;
    // Exclusive-or: removing an outline that is not there would draw one.
    if (m_bErase && !m_bOutlineShown) return;
    m_bOutlineShown = !m_bErase;
    const int nSaved = pDC->SaveDC();
    DeviceUnits(*pDC);
    CRgn clip;
    if (pWndClipTo && pWnd) {
        // This is pWndClipTo's client origin in pWnd's client pixels: with the clip window's
        // client at screen (100,50) and pWnd's at (90,40), o is (10,10).
        const wxPoint o = pWnd->ScreenToClient(pWndClipTo->ClientToScreen(wxPoint(0, 0)));
        const wxSize s = pWndClipTo->GetClientSize();
        clip.CreateRectRgn(o.x, o.y, o.x + s.x, o.y + s.y);
        pDC->SelectClipRgn(&clip);
    }
    const CRect r = Normalized(*lpRect);
    pDC->DrawFocusRect(&r);
    if (pWndClipTo && pWnd) pDC->SelectClipRgn(nullptr);
    pDC->RestoreDC(nSaved);
}

void CRectTracker::AdjustRect(int nHandle, RECT* lpRect) {
    const Edges e = EdgesOf(nHandle);
    if (nHandle == hitMiddle) return;
    // The dragged edge gives way, on the side it lies now.
    auto keep = [](LONG& moved, LONG fixed, LONG nMin) {
        const LONG d = moved - fixed;
        // An edge nearer than nMin to the fixed one is put nMin away on its own side. With
        // m_sizeMin.cx 10 and right at 100, left dragged to 95 becomes 90, and left dragged to 103
        // becomes 110.
        if (std::abs(d) < nMin) moved = fixed + (d < 0 ? -nMin : nMin);
    };
    if (e.left) keep(lpRect->left, lpRect->right, m_sizeMin.cx);
    if (e.right) keep(lpRect->right, lpRect->left, m_sizeMin.cx);
    if (e.top) keep(lpRect->top, lpRect->bottom, m_sizeMin.cy);
    if (e.bottom) keep(lpRect->bottom, lpRect->top, m_sizeMin.cy);
}

void CRectTracker::OnChangedRect(const CRect&) {}

BOOL CRectTracker::Track(wxWindow* pWnd, CPoint point, BOOL bAllowInvert, wxWindow* pWndClipTo) {
    const int nHit = HitTest(point);
    if (nHit == hitNothing || !pWnd) return FALSE;
    // The handles are shown on the normalised rectangle, but the edges that move must be m_rect's
    // own fields.
    const int nHandle = NormalizeHit(nHit);
    const Edges edges = EdgesOf(nHandle);
    const CRect rectSave = m_rect;
    CRect rectLast = m_rect;  // what the last drawing call drew
    auto* frame = dynamic_cast<CFrameWnd*>(wxGetTopLevelParent(pWnd));
    // No outline is on the window yet, so the first erase draws nothing.
    m_bOutlineShown = FALSE;

    TrackLoop loop(pWnd, [&](CPoint pt) {
        // Each move starts again from rectSave with the whole offset, so AdjustRect's clamping
        // never accumulates. Pressing (98,50) on the right handle of {0,0,100,100} and moving to
        // (118,60) gives rc {0,0,120,100}.
        const CSize d = pt - point;
        CRect rc = rectSave;
        if (edges.left) rc.left += d.cx;
        if (edges.right) rc.right += d.cx;
        if (edges.top) rc.top += d.cy;
        if (edges.bottom) rc.bottom += d.cy;
        const CRect rectOld = m_rect;
        m_rect = rc;
        AdjustRect(nHandle, &m_rect);
        {
            CClientDC dc(pWnd);
            m_bErase = TRUE;
            // Erases rectLast, the rectangle actually drawn, which AdjustRect may have moved away
            // from rc.
            DrawTrackerRect(&rectLast, pWndClipTo, &dc, pWnd);
            m_bErase = FALSE;
            DrawTrackerRect(&m_rect, pWndClipTo, &dc, pWnd);
        }
        rectLast = m_rect;
        if (m_rect != rectOld) OnChangedRect(rectOld);
        // The status panes follow the drag, as they would at idle time.
        if (frame) frame->UpdateStatusPanes();
    });
    const TrackLoop::End end = loop.Run();

    {
        CClientDC dc(pWnd);
        // Runs on every end; if no move drew an outline, this erase draws nothing.
        m_bErase = m_bFinalErase = TRUE;
        DrawTrackerRect(&rectLast, pWndClipTo, &dc, pWnd);
        m_bErase = m_bFinalErase = FALSE;
    }
    if (end != TrackLoop::End::released) {
        m_rect = rectSave;
        return FALSE;
    }
    if (!bAllowInvert) m_rect.NormalizeRect();
    return m_rect != rectSave ? TRUE : FALSE;
}
