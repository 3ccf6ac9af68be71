#pragma once
// A view that is a window: the wx window class Wnd joined with the document's CView. Routed
// commands reach its event table; Invalidate repaints it; a paint builds a CDC over the window
// and hands it to OnPaint, whose default prepares it with OnPrepareDC and draws with OnDraw.

#include <wx/dcclient.h>
#include <wx/window.h>

#include "platform/gdi/CDC.h"
#include "platform/ui/core/CView.h"

typedef struct _cairo cairo_t;

class CFrameWnd;

template <class Wnd>
class CViewWnd : public Wnd, public CView {
public:
    explicit CViewWnd(wxWindow* parent, wxWindowID id = wxID_ANY) : Wnd(parent, id) {
        this->Bind(wxEVT_PAINT, &CViewWnd::OnPaintEvent, this);
    }

    wxEvtHandler* GetCmdTarget() override { return this; }
    void Invalidate() override { this->Refresh(false); }

    // The frame that holds this view (splitters may lie in between).
    CFrameWnd* GetParentFrame() const;

    // The window's own paint on a DC over the window in device pixels (MM_TEXT), clipped by the
    // system to the damaged region.
    virtual void OnPaint(CDC* pDC) {
        OnPrepareDC(pDC, nullptr);
        OnDraw(pDC);
    }

private:
    void OnPaintEvent(wxPaintEvent&) {
        wxPaintDC dc(this);
        auto* cr = static_cast<cairo_t*>(dc.GetHandle());
        if (!cr) return;
        const wxSize client = this->GetClientSize();
        CDC cdc(cr, CSize(client.x, client.y), 96, 96, FALSE);
        OnPaint(&cdc);
        cdc.SelectClipRgn(nullptr);
    }
};

#include "platform/ui/framework/CFrameWnd.h"

template <class Wnd>
CFrameWnd* CViewWnd<Wnd>::GetParentFrame() const {
    return dynamic_cast<CFrameWnd*>(wxGetTopLevelParent(const_cast<CViewWnd*>(this)));
}
