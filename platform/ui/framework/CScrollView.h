#pragma once
// A scrolled view that paints through a back buffer: an image of the client that is drawn again
// (erase, OnPrepareDC, OnDraw) only when the view was invalidated, resized or scrolled, and is
// otherwise only shown. Drawing outside a paint goes through a CClientDC over the same buffer, so
// exclusive-or feedback is true pixel XOR and only the rectangle it changed is shown.

#include <functional>
#include <memory>

#include <wx/scrolwin.h>

#include "platform/base/Geometry.h"
#include "platform/ui/framework/CViewWnd.h"

class CDC;
class CImageSurface;

class CScrollView : public CViewWnd<wxScrolledCanvas> {
public:
    explicit CScrollView(wxWindow* parent);
    ~CScrollView() override;

    void Invalidate() override;
    // The view's drawing, not the scrolled window's own hook of the same name.
    using CView::OnDraw;
    using wxScrolledCanvas::OnDraw;

    // The scrollable size: MM_TEXT in device pixels, MM_LOMETRIC in 0.1 mm of the screen. A line
    // is a hundredth of the whole, a page the client.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal);
    CSize GetTotalSize() const { return m_sizeTotal; }
    // The client's top-left corner in the scrolled picture, in device pixels.
    CPoint GetScrollPosition() const;

    // The screen: the viewport origin follows the scroll position; printing: (0, 0).
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // The erase before each drawing of the buffer; the default fills the clip box white. TRUE
    // when it erased.
    virtual BOOL OnEraseBkgnd(CDC* pDC);

    // Brings the back buffer up to date with the client size, the scroll position and the
    // view's drawing; the paint shows it. Null while the client is empty.
    const CImageSurface* UpdateBackBuffer();
    // The buffer as a client DC draws on it, brought up to date first; null while the client is
    // empty. Shared, so that a DC still drawing survives a resize.
    std::shared_ptr<CImageSurface> GetBackBuffer();
    // Shows rc (device pixels) of pBuffer on the window at once, while it is still the view's
    // buffer (a resize makes a new one, which the next paint shows whole).
    void Present(const CImageSurface* pBuffer, const CRect& rc);

    // Draws outside a paint: f runs on a client DC prepared with OnPrepareDC, and what it
    // changed is shown on the window when it returns.
    void WithClientDC(const std::function<void(CDC&)>& f);

protected:
    void OnPaint(CDC* pDC) override;

private:
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    std::shared_ptr<CImageSurface> m_buffer;
    bool m_bStale = true;  // the buffer no longer shows the view
    CSize m_sizeTotal;
};
