#pragma once
// A DC on a window outside a paint, in the window's device pixels (MM_TEXT until its owner
// prepares it). On a CScrollView it draws into the view's back buffer, exclusive-or as true pixel
// XOR, and shows the rectangle it changed on the window when it goes; on any other window it
// draws on the window itself, where XOR draws as the plain pen would and focus rectangles draw
// nothing.

#include <memory>

#include "platform/gdi/CDC.h"

class CImageSurface;
class CScrollView;
class wxClientDC;
class wxWindow;

// Where a client DC draws; a base so that it exists before the CDC that draws on it.
struct CClientTarget {
    explicit CClientTarget(wxWindow* pWnd);
    ~CClientTarget();
    CClientTarget(const CClientTarget&) = delete;
    CClientTarget& operator=(const CClientTarget&) = delete;

    CScrollView* m_pView = nullptr;
    std::shared_ptr<CImageSurface> m_buffer;  // the view's back buffer, or a scratch image
    std::unique_ptr<wxClientDC> m_dc;         // a window without a back buffer
    cairo_t* m_crTarget = nullptr;
    CSize m_sizeTarget;
};

class CClientDC : private CClientTarget, public CDC {
public:
    explicit CClientDC(wxWindow* pWnd);
    ~CClientDC() override;

private:
    CRect m_rcChanged;
    bool m_bChanged = false;
};
