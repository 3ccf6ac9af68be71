#pragma once
// Drives a rectangle tracker's loop without a person: the mouse and key events of a drag, queued
// on a window before Track runs, reach the window in order once the loop runs, through whatever
// handles the window's events at that moment (the tracker's loop). A watchdog ends the running
// loop after a few seconds should the script miss the loop's end, so a fault fails a test instead
// of blocking it.

#include <memory>
#include <vector>

#include <wx/event.h>
#include <wx/timer.h>

class wxWindow;

namespace uitest {

class TrackScript {
public:
    explicit TrackScript(wxWindow* wnd);
    ~TrackScript();

    TrackScript& Move(int x, int y);        // the mouse moved, the left button held
    TrackScript& Release(int x, int y);     // the left button came up
    TrackScript& RightPress(int x, int y);  // the right button went down
    TrackScript& Key(int nKeyCode);         // a key went down on the window
    TrackScript& KeyTo(wxWindow* target, int nKeyCode);  // ... on another window of the frame
    // Queues everything; call it right before Track.
    void Queue();
    // The watchdog had to end the loop.
    bool TimedOut() const { return m_bTimedOut; }

private:
    struct Step {
        wxWindow* target;
        std::unique_ptr<wxEvent> event;
    };
    TrackScript& Mouse(wxEventType type, int x, int y, bool bLeftDown);
    wxWindow* m_wnd;
    std::vector<Step> m_steps;
    wxTimer m_watchdog;
    bool m_bTimedOut = false;
};

}  // namespace uitest
