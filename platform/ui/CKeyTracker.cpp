/*
 * An event handler pushed onto a window that tracks whether Home, Left, End, Right, Ctrl and Shift
 * are held, answering IsKeyDown by virtual-key code. It sees key and mouse events before the
 * window's own handlers, and skips each one so they still arrive there. Losing focus clears every
 * flag.
 */
#include "platform/ui/CKeyTracker.h"

#include <wx/window.h>

CKeyTracker::CKeyTracker(wxWindow& wnd) : m_wnd(wnd) {
    Bind(wxEVT_KEY_DOWN, &CKeyTracker::OnKey, this);
    Bind(wxEVT_KEY_UP, &CKeyTracker::OnKey, this);
    Bind(wxEVT_KILL_FOCUS, &CKeyTracker::OnKillFocus, this);
    for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                                                     wxEVT_MIDDLE_DOWN, wxEVT_MOTION, wxEVT_LEFT_DCLICK})
        Bind(type, &CKeyTracker::OnMouse, this);
    // Pushed, so that it sees each event before the window's own handlers.
    m_wnd.PushEventHandler(this);
}

// The tracker must be destroyed while its window still lives, so that it can unhook itself from
// the window's handler chain.
CKeyTracker::~CKeyTracker() { m_wnd.RemoveEventHandler(this); }

BOOL CKeyTracker::IsKeyDown(int nVirtKey) const {
    switch (nVirtKey) {
    case VK_HOME: return m_bHome;
    case VK_LEFT: return m_bLeft;
    case VK_END: return m_bEnd;
    case VK_RIGHT: return m_bRight;
    case VK_CONTROL: return m_bCtrl;
    case VK_SHIFT: return m_bShift;
    // Every other key reads as up.
    default: return FALSE;
    }
}

void CKeyTracker::OnKey(wxKeyEvent& e) {
    const bool down = e.GetEventType() == wxEVT_KEY_DOWN;
    switch (e.GetKeyCode()) {
    // The numpad keys set the same flags as the main keys.
    case WXK_HOME: case WXK_NUMPAD_HOME: m_bHome = down; break;
    case WXK_LEFT: case WXK_NUMPAD_LEFT: m_bLeft = down; break;
    case WXK_END: case WXK_NUMPAD_END: m_bEnd = down; break;
    case WXK_RIGHT: case WXK_NUMPAD_RIGHT: m_bRight = down; break;
    case WXK_CONTROL: m_bCtrl = down; break;
    case WXK_SHIFT: m_bShift = down; break;
    default:
        // Any other key tells the modifiers as they are.
        m_bCtrl = e.ControlDown();
        m_bShift = e.ShiftDown();
        break;
    }
    e.Skip();
}

void CKeyTracker::OnMouse(wxMouseEvent& e) {
    // Mouse events carry the modifier state too, so the flags are refreshed on clicks and motion.
    m_bCtrl = e.ControlDown();
    m_bShift = e.ShiftDown();
    // A window off the screen cannot take the focus; asking GTK for it then can stall.
    if (e.ButtonDown() && m_wnd.IsShownOnScreen() && !m_wnd.HasFocus()) m_wnd.SetFocus();
    e.Skip();
}

void CKeyTracker::OnKillFocus(wxFocusEvent& e) {
    // Key-ups after focus loss reach another window, so without this reset the flags would stay
    // stuck down.
    m_bHome = m_bLeft = m_bEnd = m_bRight = false;
    m_bCtrl = m_bShift = false;
    e.Skip();
}
