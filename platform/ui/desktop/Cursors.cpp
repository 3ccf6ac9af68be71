#include "platform/ui/desktop/Cursors.h"

#include <map>

#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "platform/ui/framework/CResources.h"

namespace {
// The window whose mouse event is being handled now.
wxWindow* mouseWnd = nullptr;
}  // namespace

namespace {
wxStockCursor StockCursor(int nIDCursor) {
    switch (nIDCursor) {
    case IDC_WAIT: return wxCURSOR_WAIT;
    case IDC_CROSS: return wxCURSOR_CROSS;
    case IDC_SIZENWSE: return wxCURSOR_SIZENWSE;
    case IDC_SIZENESW: return wxCURSOR_SIZENESW;
    case IDC_SIZEWE: return wxCURSOR_SIZEWE;
    case IDC_SIZENS: return wxCURSOR_SIZENS;
    case IDC_SIZEALL: return wxCURSOR_SIZING;
    default: return wxCURSOR_ARROW;
    }
}
}  // namespace

// Handlers load a cursor on every mouse move; each is made once, as the system shares one handle
// per cursor.
wxCursor LoadStandardCursor(int nIDCursor) {
    static std::map<wxStockCursor, wxCursor> loaded;
    const wxStockCursor id = StockCursor(nIDCursor);
    auto it = loaded.find(id);
    if (it == loaded.end()) it = loaded.emplace(id, wxCursor(id)).first;
    return it->second;
}

wxCursor LoadCursor(UINT nIDResource) {
    const CursorRes* res = resources::FindCursor(nIDResource);
    if (!res) return LoadStandardCursor(IDC_ARROW);
    static std::map<const CursorRes*, wxCursor> loaded;
    auto it = loaded.find(res);
    if (it == loaded.end()) {
        const wxImage image = resources::CursorImage(*res);
        it = loaded.emplace(res, image.IsOk() ? wxCursor(image) : LoadStandardCursor(IDC_ARROW)).first;
    }
    return it->second;
}

wxCursor SetCursor(const wxCursor& cursor) {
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
    if (mouseWnd == &m_wnd) mouseWnd = nullptr;
}

void CMouseCursor::OnMouse(wxMouseEvent& e) {
    mouseWnd = &m_wnd;
    // As the system does before every mouse move: the window's own cursor first, so that a
    // handler that sets none leaves the arrow.
    if (e.GetEventType() == wxEVT_MOTION) m_wnd.SetCursor(wxNullCursor);
    e.Skip();
}
