#pragma once
// The framework's print loop over wx printing: a view that prints is a CPrintTarget; the loop
// asks it for its pages, then has it draw each page on the printer's (or the preview's) cairo
// context, in device pixels of that page.

#include <wx/print.h>

#include "platform/base/Geometry.h"
#include "platform/ui/Afx.h"

typedef struct _cairo cairo_t;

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

class CPrintTarget {
public:
    virtual ~CPrintTarget() = default;
    // Sets the page range; FALSE cancels the job.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) { (void)pInfo; return TRUE; }
    virtual void OnBeginPrinting(cairo_t* cr, CPrintInfo* pInfo) { (void)cr; (void)pInfo; }
    // Draws page pInfo->m_nCurPage.
    virtual void OnPrintPage(cairo_t* cr, CPrintInfo* pInfo) = 0;
    virtual void OnEndPrinting(cairo_t* cr, CPrintInfo* pInfo) { (void)cr; (void)pInfo; }
};

// One print job or preview of a target, as wx runs it.
class CPrintout : public wxPrintout {
public:
    CPrintout(CPrintTarget& target, const CString& title, BOOL bPreview, BOOL bDirect);

    bool OnBeginDocument(int startPage, int endPage) override;
    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    void OnBeginPrinting() override;
    bool OnPrintPage(int page) override;
    void OnEndPrinting() override;

    CPrintInfo m_info;

private:
    cairo_t* Context();
    CPrintTarget& m_target;
    bool m_bCancelled = false;
};

// Prints through the print dialog (bDirect: without it, on the default printer); FALSE when
// cancelled or failed.
BOOL PrintTarget(CPrintTarget& target, const CString& title, BOOL bDirect);
// Opens the print preview window of the target over parent.
BOOL PreviewTarget(CPrintTarget& target, wxFrame* parent, const CString& title);
