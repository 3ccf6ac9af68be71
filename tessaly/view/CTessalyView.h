#pragma once
// The label sheet view's window, the lower right pane of the main window: it keeps the view's
// display state, paints the sheet through a back buffer, draws outside a paint on that buffer and
// prints the sheet as one page.

#include <functional>
#include <memory>

#include <wx/scrolwin.h>

#include "platform/ui/CPrintout.h"
#include "platform/ui/CViewWnd.h"
#include "tessaly/view/CTessalyViewState.h"

class CDC;
class CImageSurface;
class CTessalyDoc;

// TODO: zoom, display switches, status panes, mouse editing and the sheet commands come with the
// next milestone of the view; this window paints, prints and keeps the zoom.
class CTessalyView : public CViewWnd<wxScrolledCanvas>, public CPrintTarget {
public:
    explicit CTessalyView(wxWindow* parent);
    ~CTessalyView() override;
    CTessalyDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void Invalidate() override;

    // The print loop's side: one page, drawn with its top-left corner at the paper's.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrintPage(cairo_t* cr, CPrintInfo* pInfo) override;

    // Draws outside a paint (XOR feedback, the snap marker): f runs on a DC prepared like the
    // paint's over the back buffer, and what it changed is shown on the window at once.
    void WithClientDC(const std::function<void(CDC&)>& f);

    // Brings the back buffer up to date with the client size, the scroll position and the
    // document; the paint shows it. Null while the client is empty.
    const CImageSurface* UpdateBackBuffer();

    CTessalyViewState st;

private:
    void OnPaint(cairo_t* cr) override;
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;
    void SetScrollSizes(CSize sizeTotal);
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void OnUpdateFilePrint(CCmdUI* pCmdUI);
    CString JobTitle() const;

    std::unique_ptr<CImageSurface> m_buffer;
    bool m_bStale = true;  // the buffer no longer shows the document
    CSize m_sizeScroll;
};
