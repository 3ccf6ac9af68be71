/*
 * Runs a CView's print callbacks under wx printing. wx calls OnPreparePrinting first, which
 * records the page's pixel size and the printer's DPI in m_info and lets the view set the page
 * range or refuse. A refusal marks the job cancelled, so HasPage and OnBeginDocument stop it. Each
 * later callback builds its own CDC on the cairo context behind wx's DC for that call only.
 * PrintView and PreviewView are the entry points.
 */
#include "platform/ui/CPrintout.h"

#include <wx/dc.h>

#include "platform/gdi/CDC.h"
#include "platform/ui/CUiDriver.h"
#include "platform/ui/core/CView.h"

typedef struct _cairo cairo_t;

CPrintout::CPrintout(CView& view, const CString& title, BOOL bPreview, BOOL bDirect)
    : wxPrintout(ToWx(title)), m_view(view) {
    m_info.m_bPreview = bPreview;
    m_info.m_bDirect = bDirect;
}

std::unique_ptr<CDC> CPrintout::CreateDC() {
    // Null when wx has no DC or the DC has no cairo handle; OnBeginPrinting and OnEndPrinting then
    // hand the view a null DC.
    auto* cr = GetDC() ? static_cast<cairo_t*>(GetDC()->GetHandle()) : nullptr;
    if (!cr) return nullptr;
    // The preview's device is scaled by wx, so the page keeps the printer's pixels everywhere.
    return std::make_unique<CDC>(cr, m_info.m_rectDraw.Size(), m_info.m_nDpiX, m_info.m_nDpiY, TRUE);
}

void CPrintout::OnPreparePrinting() {
    int w = 0, h = 0;
    GetPageSizePixels(&w, &h);
    m_info.m_rectDraw = CRect(0, 0, w, h);
    GetPPIPrinter(&m_info.m_nDpiX, &m_info.m_nDpiY);
    m_bCancelled = !m_view.OnPreparePrinting(&m_info);
}

// The job's from and to pages are always the view's whole range.
void CPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *pageFrom = static_cast<int>(m_info.GetMinPage());
    *maxPage = *pageTo = static_cast<int>(m_info.GetMaxPage());
}

bool CPrintout::HasPage(int page) {
    return !m_bCancelled && page >= static_cast<int>(m_info.GetMinPage()) && page <= static_cast<int>(m_info.GetMaxPage());
}

bool CPrintout::OnBeginDocument(int startPage, int endPage) {
    if (m_bCancelled) return false;
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

void CPrintout::OnBeginPrinting() {
    auto dc = CreateDC();
    m_view.OnBeginPrinting(dc.get(), &m_info);
}

bool CPrintout::OnPrintPage(int page) {
    auto dc = CreateDC();
    // Returning false here ends the job in wx.
    if (!dc) return false;
    m_info.m_nCurPage = static_cast<UINT>(page);
    m_view.OnPrepareDC(dc.get(), &m_info);
    m_view.OnPrint(dc.get(), &m_info);
    // The device's context outlives this page's DC: no clip may stay behind on it.
    dc->SelectClipRgn(nullptr);
    return true;
}

void CPrintout::OnEndPrinting() {
    auto dc = CreateDC();
    m_view.OnEndPrinting(dc.get(), &m_info);
}

BOOL PrintView(CView& view, const CString& title, BOOL bDirect) {
    CPrintout printout(view, title, FALSE, bDirect);
    return CUiDriver::Current().Print(printout, !bDirect) ? TRUE : FALSE;
}

BOOL PreviewView(CView& view, wxFrame* parent, const CString& title) {
    // The preview owns both printouts; the second, which is not a preview, is the one printed from
    // the preview window. Deleting a failed preview frees both printouts too.
    auto* preview = new wxPrintPreview(new CPrintout(view, title, TRUE, FALSE), new CPrintout(view, title, FALSE, FALSE));
    if (!preview->IsOk()) {
        delete preview;
        return FALSE;
    }
    auto* frame = new wxPreviewFrame(preview, parent, ToWx(title));
    frame->Initialize();
    frame->Show();
    return TRUE;
}
