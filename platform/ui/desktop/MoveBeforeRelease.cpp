#include "platform/ui/desktop/MoveBeforeRelease.h"

#include <wx/event.h>

int CMoveBeforeRelease::FilterEvent(wxEvent& e) {
    const wxEventType type = e.GetEventType();
    const bool bUp = type == wxEVT_LEFT_UP || type == wxEVT_MIDDLE_UP || type == wxEVT_RIGHT_UP;
    // A press tells its window where the pointer is as a move does: a release where the button
    // went down needs no move.
    const bool bPress = type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN ||
                        type == wxEVT_LEFT_DCLICK || type == wxEVT_MIDDLE_DCLICK || type == wxEVT_RIGHT_DCLICK;
    if (type != wxEVT_MOTION && !bUp && !bPress) return Event_Skip;
    auto* wnd = wxDynamicCast(e.GetEventObject(), wxWindow);
    if (!wnd) return Event_Skip;
    const auto& mouse = static_cast<const wxMouseEvent&>(e);
    if (bUp && !wnd->IsBeingDeleted() && (m_pLastWnd.get() != wnd || m_ptLast != mouse.GetPosition())) {
        wxMouseEvent move(wxEVT_MOTION);
        move.SetState(mouse);  // position, buttons and modifier keys
        // A move just before the release: the button that comes up is still held.
        if (type == wxEVT_LEFT_UP) move.SetLeftDown(true);
        else if (type == wxEVT_MIDDLE_UP) move.SetMiddleDown(true);
        else move.SetRightDown(true);
        move.SetTimestamp(e.GetTimestamp());
        move.SetEventObject(wnd);
        move.SetId(wnd->GetId());
        // Through the window's whole handler stack, so a pushed handler (a drag's own loop) sees
        // it as it sees real moves; this filter records it on the way.
        wnd->GetEventHandler()->ProcessEvent(move);
    }
    m_pLastWnd = wnd;
    m_ptLast = mouse.GetPosition();
    return Event_Skip;
}

void CMoveBeforeRelease::Install() {
    // Never removed nor destroyed: the toolkit's filter list may outlive any object of ours.
    static CMoveBeforeRelease* const filter = [] {
        auto* f = new CMoveBeforeRelease;
        wxEvtHandler::AddFilter(f);
        return f;
    }();
    (void)filter;
}
