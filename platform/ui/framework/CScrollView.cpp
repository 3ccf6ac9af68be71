#include "platform/ui/framework/CScrollView.h"

#include <algorithm>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/framework/CClientDC.h"

namespace {

// The screen's resolution as the DCs of views see it.
constexpr int kScreenDpi = 96;

bool IsMovingKey(int nKeyCode) {
    switch (nKeyCode) {
    case WXK_HOME: case WXK_END: case WXK_LEFT: case WXK_RIGHT: case WXK_UP: case WXK_DOWN:
    case WXK_PAGEUP: case WXK_PAGEDOWN:
    case WXK_NUMPAD_HOME: case WXK_NUMPAD_END: case WXK_NUMPAD_LEFT: case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_UP: case WXK_NUMPAD_DOWN: case WXK_NUMPAD_PAGEUP: case WXK_NUMPAD_PAGEDOWN: return true;
    default: return false;
    }
}

}  // namespace

CScrollView::CScrollView(wxWindow* parent) : CViewWnd<wxScrolledCanvas>(parent) {
    // The paint covers every pixel from the back buffer; an erase first would only flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Invalidate();
        e.Skip();  // the scrolled window adjusts its bars
    });
    // The view takes the keys that would move something itself and does nothing with them: they
    // are held to pick with the mouse, and GTK's scrolled window would scroll the picture under
    // the pointer on Home, End and the page keys, and its window would move the focus to
    // another pane on an arrow.
    Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& e) {
        if (!IsMovingKey(e.GetKeyCode())) e.Skip();
    });
}

CScrollView::~CScrollView() = default;

void CScrollView::Invalidate() {
    m_bStale = true;
    Refresh(false);
}

void CScrollView::ScrollWindow(int, int, const wxRect*) {
    // The picture is drawn again at the new position instead of moving the window's pixels.
    Invalidate();
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal) {
    CSize size(sizeTotal);
    if (nMapMode == MM_LOMETRIC)
        size = CSize(static_cast<LONG>(sizeTotal.cx * kScreenDpi / 254), static_cast<LONG>(sizeTotal.cy * kScreenDpi / 254));
    if (size == m_sizeTotal) return;
    m_sizeTotal = size;
    // Changing the bars may resize the client; not while a paint or a drawing runs.
    CallAfter([this, size] {
        SetScrollRate(std::max(1, static_cast<int>(size.cx / 100)), std::max(1, static_cast<int>(size.cy / 100)));
        SetVirtualSize(size.cx, size.cy);
    });
}

CPoint CScrollView::GetScrollPosition() const {
    int x = 0, y = 0;
    CalcUnscrolledPosition(0, 0, &x, &y);
    return CPoint(x, y);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC->IsPrinting() || pInfo) {
        pDC->SetViewportOrg(0, 0);
        return;
    }
    const CPoint pos = GetScrollPosition();
    pDC->SetViewportOrg(-pos.x, -pos.y);
}

BOOL CScrollView::OnEraseBkgnd(CDC* pDC) {
    CRect rc;
    pDC->GetClipBox(&rc);
    pDC->FillSolidRect(&rc, RGB(255, 255, 255));
    return TRUE;
}

const CImageSurface* CScrollView::UpdateBackBuffer() {
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0) return nullptr;
    if (!m_buffer || m_buffer->GetSize() != CSize(client.x, client.y)) {
        m_buffer = std::make_shared<CImageSurface>(client.x, client.y);
        m_bStale = true;
    }
    if (m_bStale) {
        // Cleared first: a drawing that invalidates the view asks for the next one.
        m_bStale = false;
        CDC dc(m_buffer->GetContext(), m_buffer->GetSize(), kScreenDpi, kScreenDpi, FALSE);
        OnEraseBkgnd(&dc);
        OnPrepareDC(&dc, nullptr);
        OnDraw(&dc);
        // Client DCs draw on the same context later.
        dc.SelectClipRgn(nullptr);
    }
    return m_buffer.get();
}

std::shared_ptr<CImageSurface> CScrollView::GetBackBuffer() {
    return UpdateBackBuffer() ? m_buffer : nullptr;
}

void CScrollView::OnPaint(CDC* pDC) {
    const CImageSurface* buffer = UpdateBackBuffer();
    if (!buffer) return;
    buffer->Present(pDC->GetSafeHdc(), CRect(CPoint(0, 0), buffer->GetSize()));
}

void CScrollView::Present(const CImageSurface* pBuffer, const CRect& rc) {
    if (!m_buffer || m_buffer.get() != pBuffer) return;
    CRect shown;
    if (!shown.IntersectRect(rc, CRect(CPoint(0, 0), m_buffer->GetSize()))) return;
    wxClientDC dc(this);
    if (auto* cr = static_cast<cairo_t*>(dc.GetHandle())) {
        m_buffer->Present(cr, shown);
        return;
    }
    // Without a client context (some displays give none) the next paint shows the buffer.
    RefreshRect(wxRect(shown.left, shown.top, shown.Width(), shown.Height()), false);
}

void CScrollView::WithClientDC(const std::function<void(CDC&)>& f) {
    if (!UpdateBackBuffer()) return;
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    f(dc);
}
