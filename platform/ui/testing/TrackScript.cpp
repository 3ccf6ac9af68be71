#include "platform/ui/testing/TrackScript.h"

#include <wx/evtloop.h>
#include <wx/window.h>

namespace uitest {

TrackScript::TrackScript(wxWindow* wnd) : m_wnd(wnd) {
    m_watchdog.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        m_bTimedOut = true;
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->ScheduleExit();
    });
}

TrackScript::~TrackScript() { m_watchdog.Stop(); }

TrackScript& TrackScript::Mouse(wxEventType type, int x, int y, bool bLeftDown) {
    auto e = std::make_unique<wxMouseEvent>(type);
    e->m_x = x;
    e->m_y = y;
    e->m_leftDown = bLeftDown;
    e->SetEventObject(m_wnd);
    e->SetId(m_wnd->GetId());
    m_steps.push_back({m_wnd, std::move(e)});
    return *this;
}

TrackScript& TrackScript::Move(int x, int y) { return Mouse(wxEVT_MOTION, x, y, true); }

TrackScript& TrackScript::Release(int x, int y) { return Mouse(wxEVT_LEFT_UP, x, y, false); }

TrackScript& TrackScript::RightPress(int x, int y) { return Mouse(wxEVT_RIGHT_DOWN, x, y, true); }

TrackScript& TrackScript::Key(int nKeyCode) {
    auto e = std::make_unique<wxKeyEvent>(wxEVT_KEY_DOWN);
    e->m_keyCode = nKeyCode;
    e->SetEventObject(m_wnd);
    m_steps.push_back({m_wnd, std::move(e)});
    return *this;
}

TrackScript& TrackScript::KeyTo(wxWindow* target, int nKeyCode) {
    // A key first reaches the top-level window as a hook event, from the focused window upwards.
    auto e = std::make_unique<wxKeyEvent>(wxEVT_CHAR_HOOK);
    e->m_keyCode = nKeyCode;
    e->SetEventObject(target);
    m_steps.push_back({target, std::move(e)});
    return *this;
}

void TrackScript::Queue() {
    for (Step& s : m_steps) {
        wxWindow* target = s.target;
        std::shared_ptr<wxEvent> e(std::move(s.event));
        // Delivered as the system delivers them: to the handler on top of the window's stack
        // when the event comes, not when it was queued.
        target->CallAfter([target, e] { target->HandleWindowEvent(*e); });
    }
    m_steps.clear();
    m_watchdog.StartOnce(5000);
}

}  // namespace uitest
