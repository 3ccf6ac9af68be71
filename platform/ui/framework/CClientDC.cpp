/*
 * Picks the drawing target of a client DC before its CDC base is built from it: a CScrollView's
 * back buffer, another window's wxClientDC cairo context, or a 1×1 scratch image. On a view the DC
 * collects the union of changed rectangles and presents it when destroyed.
 */
#include "platform/ui/framework/CClientDC.h"

#include <wx/dcclient.h>

#include "platform/gdi/CSurface.h"
#include "platform/ui/framework/CScrollView.h"

CClientTarget::CClientTarget(wxWindow* pWnd) {
    m_pView = dynamic_cast<CScrollView*>(pWnd);
    if (m_pView) m_buffer = m_pView->GetBackBuffer();
    // A view without a back buffer gets no window DC, so it falls to the scratch image.
    if (!m_buffer && pWnd && !m_pView) {
        m_dc = std::make_unique<wxClientDC>(pWnd);
        m_crTarget = static_cast<cairo_t*>(m_dc->GetHandle());
        const wxSize client = pWnd->GetClientSize();
        m_sizeTarget = CSize(client.x, client.y);
    }
    if (!m_crTarget && !m_buffer) m_buffer = std::make_shared<CImageSurface>(1, 1);  // draws nowhere
    if (m_buffer) {
        m_crTarget = m_buffer->GetContext();
        m_sizeTarget = m_buffer->GetSize();
    }
}

CClientTarget::~CClientTarget() = default;

// CClientTarget is the first base, so m_crTarget and m_sizeTarget are set before CDC reads them.
CClientDC::CClientDC(wxWindow* pWnd) : CClientTarget(pWnd), CDC(m_crTarget, m_sizeTarget, 96, 96, FALSE) {
    if (!m_pView) return;
    SetChangeListener([this](const CRect& rc) {
        CRect r = rc;
        // Normalising keeps a rectangle given right-to-left from spoiling the union.
        r.NormalizeRect();
        if (m_bChanged) m_rcChanged.UnionRect(m_rcChanged, r);
        else m_rcChanged = r;
        m_bChanged = true;
    });
}

CClientDC::~CClientDC() {
    // The buffer's context outlives this DC: no clip may stay behind on it.
    SelectClipRgn(nullptr);
    // Nothing is presented when nothing was drawn.
    if (m_bChanged) m_pView->Present(m_buffer.get(), m_rcChanged);
}
