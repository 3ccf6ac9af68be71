#pragma once
// The framework's print loop over wx printing: it asks the view for its pages, then, for each
// page, builds a printing CDC over the printer's (or the preview's) page and has the view
// prepare it and draw on it, in device pixels of that page.

#include <memory>

#include <wx/print.h>

#include "platform/base/Geometry.h"
#include "platform/ui/framework/Afx.h"

class CDC;
class CView;

struct CPrintInfo {
    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;  // printed without the print dialog
    UINT m_nCurPage = 1;
    CRect m_rectDraw;        // the printable page in device pixels
    int m_nDpiX = 0, m_nDpiY = 0;

    void SetMinPage(UINT n) { m_nMinPage = n; }
    void SetMaxPage(UINT n) { m_nMaxPage = n; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 1;
};

// One print job or preview of a view, as wx runs it.
class CPrintout : public wxPrintout {
public:
    CPrintout(CView& view, const CString& title, BOOL bPreview, BOOL bDirect);

    bool OnBeginDocument(int startPage, int endPage) override;
    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    void OnBeginPrinting() override;
    bool OnPrintPage(int page) override;
    void OnEndPrinting() override;

    CPrintInfo m_info;

private:
    // A printing DC over the current device's page; null while wx gives no device.
    std::unique_ptr<CDC> CreateDC();
    CView& m_view;
    bool m_bCancelled = false;
};

// Prints through the print dialog (bDirect: without it, on the default printer); FALSE when
// cancelled or failed.
BOOL PrintView(CView& view, const CString& title, BOOL bDirect);
// Opens the print preview window of the view over parent.
BOOL PreviewView(CView& view, wxFrame* parent, const CString& title);
