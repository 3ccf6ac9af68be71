#include "platform/ui/CPrintout.h"

#include "platform/ui/CUiDriver.h"

#include <wx/dc.h>

CPrintout::CPrintout(CPrintTarget& target, const CString& title, BOOL bPreview, BOOL bDirect)
    : wxPrintout(ToWx(title)), m_target(target) {
    m_info.m_bPreview = bPreview;
    m_info.m_bDirect = bDirect;
}

cairo_t* CPrintout::Context() { return GetDC() ? static_cast<cairo_t*>(GetDC()->GetHandle()) : nullptr; }

void CPrintout::OnPreparePrinting() {
    int w = 0, h = 0;
    GetPageSizePixels(&w, &h);
    m_info.m_rectDraw = CRect(0, 0, w, h);
    GetPPIPrinter(&m_info.m_nDpiX, &m_info.m_nDpiY);
    m_bCancelled = !m_target.OnPreparePrinting(&m_info);
}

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

void CPrintout::OnBeginPrinting() { m_target.OnBeginPrinting(Context(), &m_info); }

bool CPrintout::OnPrintPage(int page) {
    cairo_t* cr = Context();
    if (!cr) return false;
    m_info.m_nCurPage = static_cast<UINT>(page);
    m_target.OnPrintPage(cr, &m_info);
    return true;
}

void CPrintout::OnEndPrinting() { m_target.OnEndPrinting(Context(), &m_info); }

BOOL PrintTarget(CPrintTarget& target, const CString& title, BOOL bDirect) {
    CPrintout printout(target, title, FALSE, bDirect);
    return CUiDriver::Current().Print(printout, !bDirect) ? TRUE : FALSE;
}

BOOL PreviewTarget(CPrintTarget& target, wxFrame* parent, const CString& title) {
    auto* preview = new wxPrintPreview(new CPrintout(target, title, TRUE, FALSE), new CPrintout(target, title, FALSE, FALSE));
    if (!preview->IsOk()) {
        delete preview;
        return FALSE;
    }
    auto* frame = new wxPreviewFrame(preview, parent, ToWx(title));
    frame->Initialize();
    frame->Show();
    return TRUE;
}
