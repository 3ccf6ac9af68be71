#pragma once
// Which keys are held at the moment of a mouse press, as the views ask: Home, Left, End and Right
// (the window system answers no such question for them), Ctrl and Shift. A view installs one as a
// member: it follows the view's key presses and releases, forgets the four keys when the view
// loses the focus (their releases then go elsewhere), takes Ctrl and Shift from each mouse event
// too, and gives the view the focus on a click so that the keys reach it.

#include <wx/event.h>

#include "platform/base/Types.h"

class wxWindow;

enum : int {
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_RIGHT = 0x27,
};

class CKeyTracker : public wxEvtHandler {
public:
    explicit CKeyTracker(wxWindow& wnd);
    ~CKeyTracker() override;
    CKeyTracker(const CKeyTracker&) = delete;
    CKeyTracker& operator=(const CKeyTracker&) = delete;

    // TRUE while nVirtKey (one of the VK_ keys above) is held.
    BOOL IsKeyDown(int nVirtKey) const;

private:
    void OnKey(wxKeyEvent& e);
    void OnMouse(wxMouseEvent& e);
    void OnKillFocus(wxFocusEvent& e);

    wxWindow& m_wnd;
    bool m_bHome = false, m_bLeft = false, m_bEnd = false, m_bRight = false;
    bool m_bCtrl = false, m_bShift = false;
};
