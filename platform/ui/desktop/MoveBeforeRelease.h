#pragma once
// Every button-up comes after a move to where the button came up. The programs' release handlers
// take the end of a drag from the last mouse move; the toolkit may fold the last moves of a quick
// hand into the release, so without this a drag could end where the pointer was some moves before.

#include <wx/eventfilter.h>
#include <wx/gdicmn.h>
#include <wx/weakref.h>
#include <wx/window.h>

// Sees every event before any handler: it remembers the window and point of the last mouse move
// or press, and before a left, middle or right button-up on a window whose last one was elsewhere
// (or that had none since another window's), it hands that window's handlers one move at the
// release point, with the release's modifier keys and the released button still down.
class CMoveBeforeRelease : public wxEventFilter {
public:
    int FilterEvent(wxEvent& e) override;

    // Installs the one filter of the process; again does nothing. The application's start-up and
    // the test programs that stand in for it call it.
    static void Install();

private:
    wxWeakRef<wxWindow> m_pLastWnd;  // the window of the last move or press, null once it is gone
    wxPoint m_ptLast;                // ... in its client pixels
};
