/*
 * Turns cursor ids into wx cursors and lets mouse handlers set the cursor of the window they
 * serve. Each CMouseCursor pushes itself as the first handler of its window. It therefore sees
 * that window's mouse events before the window's own handlers, records the window for SetCursor,
 * and lets the event go on.
 */
#include "platform/ui/Cursors.h"

#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "platform/ui/CResources.h"

namespace {
// The window whose mouse event is being handled now.
wxWindow* mouseWnd = nullptr;
}  // namespace

wxCursor LoadStandardCursor(int nIDCursor) {
    switch (nIDCursor) {
    case IDC_WAIT: return wxCursor(wxCURSOR_WAIT);
    case IDC_CROSS: return wxCursor(wxCURSOR_CROSS);
    case IDC_SIZENWSE: return wxCursor(wxCURSOR_SIZENWSE);
    case IDC_SIZENESW: return wxCursor(wxCURSOR_SIZENESW);
    case IDC_SIZEWE: return wxCursor(wxCURSOR_SIZEWE);
    case IDC_SIZENS: return wxCursor(wxCURSOR_SIZENS);
    case IDC_SIZEALL: return wxCursor(wxCURSOR_SIZING);
    // Unknown ids give the arrow, as LoadCursor does for a missing resource or an image that
    // fails.
    default: return wxCursor(wxCURSOR_ARROW);
    }
}

wxCursor LoadCursor(UINT nIDResource) {
    const CursorRes* res = resources::FindCursor(nIDResource);
    const wxImage image = res ? resources::CursorImage(*res) : wxImage();
    return image.IsOk() ? wxCursor(image) : wxCursor(wxCURSOR_ARROW);
}

wxCursor SetCursor(const wxCursor& cursor) {
    // Until a tracked window has seen a mouse event, nothing changes and an empty cursor is
    // returned.
    if (!mouseWnd) return wxNullCursor;
    const wxCursor previous = mouseWnd->GetCursor();
    mouseWnd->SetCursor(cursor);
    return previous;
}

CMouseCursor::CMouseCursor(wxWindow& wnd) : m_wnd(wnd) {
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_LEFT_DCLICK})
        Bind(type, &CMouseCursor::OnMouse, this);
    m_wnd.PushEventHandler(this);
}

CMouseCursor::~CMouseCursor() {
    m_wnd.RemoveEventHandler(this);
    // Cleared so that SetCursor cannot reach a window whose tracker is gone.
    if (mouseWnd == &m_wnd) mouseWnd = nullptr;
}

void CMouseCursor::OnMouse(wxMouseEvent& e) {
    mouseWnd = &m_wnd;
    // As the system does before every mouse move: the window's own cursor first, so that a
    // handler that sets none leaves the arrow.
    if (e.GetEventType() == wxEVT_MOTION) m_wnd.SetCursor(wxNullCursor);
    e.Skip();
}
