#pragma once
// A view that is a window: the wx window class Wnd joined with the document's CView. Routed
// commands reach its event table; Invalidate repaints it; painting hands the window's cairo
// context to OnPaint, where a drawing view builds its CDC and calls OnDraw.

#include <wx/dcclient.h>
#include <wx/window.h>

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

    // The window's own paint: cr is the window's cairo context in device pixels, clipped to the
    // damaged region. The default paints nothing of its own.
    virtual void OnPaint(cairo_t* cr) { (void)cr; }

    // Draws on the window outside a paint (rubber bands, XOR feedback): f(cairo_t*) runs on a
    // client context that lives only during the call.
    template <class F>
    void WithClientContext(F f) {
        wxClientDC dc(this);
        if (auto* cr = static_cast<cairo_t*>(dc.GetHandle())) f(cr);
    }

private:
    void OnPaintEvent(wxPaintEvent&) {
        wxPaintDC dc(this);
        if (auto* cr = static_cast<cairo_t*>(dc.GetHandle())) OnPaint(cr);
    }
};

#include "platform/ui/CFrameWnd.h"

template <class Wnd>
CFrameWnd* CViewWnd<Wnd>::GetParentFrame() const {
    return dynamic_cast<CFrameWnd*>(wxGetTopLevelParent(const_cast<CViewWnd*>(this)));
}
