#pragma once
// Mouse cursors as the programs set them: the system's arrow, wait, size and move cursors, the
// programs' own cursors from their resources, and SetCursor with its meaning in a mouse handler:
// the cursor shows at once and stays until the next mouse move, which brings the window's own
// cursor (the arrow) back unless its handler sets one again.

#include <wx/cursor.h>
#include <wx/event.h>

#include "platform/base/Types.h"

class wxWindow;

// The system cursors by the ids the programs name them with.
enum : int {
    IDC_ARROW = 32512,
    IDC_WAIT = 32514,
    IDC_CROSS = 32515,
    IDC_SIZENWSE = 32642,
    IDC_SIZENESW = 32643,
    IDC_SIZEWE = 32644,
    IDC_SIZENS = 32645,
    IDC_SIZEALL = 32646,
};

wxCursor LoadStandardCursor(int nIDCursor);
// A cursor of the program's resources with its hot spot; the arrow when there is none.
wxCursor LoadCursor(UINT nIDResource);

// Shows cursor in the window whose mouse event is being handled (one that installed a
// CMouseCursor) and returns the cursor it showed before. Inside a window class call it as
// ::SetCursor: wx's member of that name sets a cursor that stays.
wxCursor SetCursor(const wxCursor& cursor);

// Installed by a window (a member of it) for the cursor's meaning above. It sees each mouse
// event before the window's own handlers, whatever order they were bound in.
class CMouseCursor : public wxEvtHandler {
public:
    explicit CMouseCursor(wxWindow& wnd);
    ~CMouseCursor() override;
    CMouseCursor(const CMouseCursor&) = delete;
    CMouseCursor& operator=(const CMouseCursor&) = delete;

private:
    void OnMouse(wxMouseEvent& e);
    wxWindow& m_wnd;
};

// The wait cursor over every window for the object's lifetime.
class CWaitCursor {
public:
    CWaitCursor() { wxBeginBusyCursor(); }
    ~CWaitCursor() { wxEndBusyCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
