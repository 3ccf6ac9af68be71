#include "platform/ui/desktop/CKeyTracker.h"

#include <utility>

#include <wx/utils.h>
#include <wx/window.h>

namespace {

KeyStateSource& Source() {
    static KeyStateSource source;
    return source;
}

// wx asks the server's keymap (XQueryKeymap on X11), not the focused window's events.
bool KeyboardHolds(int nVirtKey) {
    const bool bKeypad = !wxGetKeyState(WXK_NUMLOCK);
    auto held = [&](wxKeyCode key, wxKeyCode keypad) { return wxGetKeyState(key) || (bKeypad && wxGetKeyState(keypad)); };
    switch (nVirtKey) {
    case VK_HOME: return held(WXK_HOME, WXK_NUMPAD_HOME);
    case VK_LEFT: return held(WXK_LEFT, WXK_NUMPAD_LEFT);
    case VK_END: return held(WXK_END, WXK_NUMPAD_END);
    case VK_RIGHT: return held(WXK_RIGHT, WXK_NUMPAD_RIGHT);
    case VK_CONTROL: return wxGetKeyState(WXK_CONTROL);
    case VK_SHIFT: return wxGetKeyState(WXK_SHIFT);
    default: return false;
    }
}

}  // namespace

short GetAsyncKeyState(int nVirtKey) {
    const bool bHeld = Source() ? Source()(nVirtKey) : KeyboardHolds(nVirtKey);
    return bHeld ? static_cast<short>(0x8000) : 0;
}

KeyStateSource InstallKeyStateSource(KeyStateSource source) { return std::exchange(Source(), std::move(source)); }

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

CKeyTracker::~CKeyTracker() { m_wnd.RemoveEventHandler(this); }

BOOL CKeyTracker::IsKeyDown(int nVirtKey) const {
    switch (nVirtKey) {
    case VK_CONTROL: return m_bCtrl;
    case VK_SHIFT: return m_bShift;
    // A record of the view's own key events would miss a key pressed while another window had
    // the focus, and one whose release went elsewhere.
    default: return (GetAsyncKeyState(nVirtKey) & 0x8000) != 0;
    }
}

void CKeyTracker::OnKey(wxKeyEvent& e) {
    const bool down = e.GetEventType() == wxEVT_KEY_DOWN;
    switch (e.GetKeyCode()) {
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
    m_bCtrl = e.ControlDown();
    m_bShift = e.ShiftDown();
    // A window off the screen cannot take the focus; asking GTK for it then can stall.
    if (e.ButtonDown() && m_wnd.IsShownOnScreen() && !m_wnd.HasFocus()) m_wnd.SetFocus();
    e.Skip();
}

void CKeyTracker::OnKillFocus(wxFocusEvent& e) {
    m_bCtrl = m_bShift = false;
    e.Skip();
}
