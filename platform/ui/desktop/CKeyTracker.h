#pragma once
// Which keys are held at the moment of a mouse press, as the views ask: Home, Left, End and Right
// as the keyboard holds them now, whichever window has the focus and wherever their presses
// went; Ctrl and Shift as the view's events report them. A view installs one as a member: it
// takes Ctrl and Shift from each key and mouse event and gives the view the focus on a click.

#include <functional>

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

// The keyboard's state of nVirtKey (one of the VK_ keys above) at this moment, as the display's
// server knows it: the high bit is set while the key is held. The keypad's keys count while Num
// Lock is off, as they then type the same keys. Other keys read 0.
short GetAsyncKeyState(int nVirtKey);

// Tests on a display that other tests share cannot hold real keys: an installed source answers
// in place of the keyboard (true while the key is held). Returns the previous source; an empty
// one gives the keyboard back.
using KeyStateSource = std::function<bool(int nVirtKey)>;
KeyStateSource InstallKeyStateSource(KeyStateSource source);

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
    bool m_bCtrl = false, m_bShift = false;
};
