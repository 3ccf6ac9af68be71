#include "platform/ui/controls/Statics.h"

#include <cstdlib>
#include <map>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/statbmp.h>

#include "platform/gdi/CDC.h"
#include "platform/ui/framework/CResources.h"

namespace {

// The drawing of each window that has a paint through CDC; an entry lives as long as its window.
std::map<const wxWindow*, std::function<void(CDC&)>>& Painters() {
    static std::map<const wxWindow*, std::function<void(CDC&)>> painters;
    return painters;
}

void Paint(wxWindow& wnd) {
    wxPaintDC wxdc(&wnd);
    auto* cr = static_cast<cairo_t*>(wxdc.GetHandle());
    if (!cr) return;
    const wxSize client = wnd.GetClientSize();
    CDC dc(cr, CSize(client.x, client.y), 96, 96, FALSE);
    PaintWindow(wnd, dc);
}

// Makes wnd paint through CDC (once); the entry goes with the window.
std::function<void(CDC&)>& Attach(wxWindow& wnd) {
    auto [it, inserted] = Painters().try_emplace(&wnd);
    if (inserted) {
        wnd.Bind(wxEVT_PAINT, [&wnd](wxPaintEvent&) { Paint(wnd); });
        wnd.Bind(wxEVT_DESTROY, [&wnd](wxWindowDestroyEvent& e) {
            if (e.GetEventObject() == &wnd) Painters().erase(&wnd);
            e.Skip();
        });
    }
    return it->second;
}

}  // namespace

void PaintWindow(wxWindow& wnd, CDC& dc) {
    const auto it = Painters().find(&wnd);
    if (it != Painters().end() && it->second) {
        const int saved = dc.SaveDC();
        it->second(dc);
        dc.RestoreDC(saved);
    }
    for (const wxWindow* child : wnd.GetChildren())
        if (const auto* frame = dynamic_cast<const CStaticFrame*>(child); frame && frame->IsVisibleFrame())
            frame->DrawFrame(dc);
}

CStaticFrame::CStaticFrame(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size, Style style)
    : wxWindow(pParent, nID, pos, size), m_style(style), m_bVisible(style != invisible) {
    wxWindow::Show(false);
    if (m_style != invisible) Attach(*pParent);
}

bool CStaticFrame::Show(bool show) {
    if (m_style == invisible || show == m_bVisible) return false;
    m_bVisible = show;
    GetParent()->RefreshRect(GetRect());
    return true;
}

void CStaticFrame::DrawFrame(CDC& dc) const {
    const wxRect r = GetRect();
    CRect rc(r.x, r.y, r.x + r.width, r.y + r.height);
    const int saved = dc.SaveDC();
    dc.SelectStockObject(NULL_BRUSH);
    if (m_style == black) {
        CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
        dc.SelectObject(&pen);
        dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
    } else {
        // Etched: a shadow line with a highlight line one pixel below and to the right of it.
        CPen shadow(PS_SOLID, 0, RGB(160, 160, 160));
        CPen highlight(PS_SOLID, 0, RGB(255, 255, 255));
        dc.SelectObject(&shadow);
        dc.Rectangle(rc.left, rc.top, rc.right - 1, rc.bottom - 1);
        dc.SelectObject(&highlight);
        dc.Rectangle(rc.left + 1, rc.top + 1, rc.right, rc.bottom);
    }
    dc.RestoreDC(saved);
}

wxWindow* CreateStatic(wxWindow* pParent, const DlgControlRes& c, const wxPoint& pos, const wxSize& size) {
    const int id = c.id < 0 ? wxID_ANY : c.id;
    switch (c.kind) {
    case DlgControlRes::bitmap: {
        const BitmapRes* res = resources::FindBitmap(static_cast<UINT>(std::atoi(c.text ? c.text : "0")));
        const wxBitmap bmp = res ? resources::BitmapImage(*res, size.x, size.y) : wxBitmap();
        return new wxStaticBitmap(pParent, id, bmp.IsOk() ? bmp : wxBitmap(1, 1), pos,
                                  bmp.IsOk() ? bmp.GetSize() : size);
    }
    case DlgControlRes::etchedframe: return new CStaticFrame(pParent, id, pos, size, CStaticFrame::etched);
    case DlgControlRes::blackframe: return new CStaticFrame(pParent, id, pos, size, CStaticFrame::black);
    default: return new CStaticFrame(pParent, id, pos, size, CStaticFrame::invisible);
    }
}

void SetPaintHandler(wxWindow& wnd, std::function<void(CDC&)> onPaint) {
    Attach(wnd) = std::move(onPaint);
    // A dialog may set its drawing before its window exists.
    if (wnd.GetHandle()) wnd.Refresh(false);
}

CRect GetItemRect(const wxWindow& host, const wxWindow& item) {
    // Summed positions rather than screen coordinates: a dialog run by a test driver is never
    // shown, and a hidden window has no screen position.
    wxPoint pt = item.GetPosition();
    for (const wxWindow* p = item.GetParent(); p && p != &host; p = p->GetParent())
        pt += p->GetPosition() + p->GetClientAreaOrigin();
    const wxSize size = item.GetSize();
    return CRect(pt.x, pt.y, pt.x + size.x, pt.y + size.y);
}
