#include "platform/ui/printing/CPrintout.h"

#include <wx/dc.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include "platform/gdi/CDC.h"
#include "platform/ui/core/CView.h"
#include "platform/ui/dialogs/CUiDriver.h"

namespace {

// GTK's print operation offers a preview in its dialog, which hands the pages to an outside
// viewer (none here) and reports the job as printed. The programs preview in a window of their
// own, so their print dialogs, that of the print command and that of the preview window's print
// button, have no such button.
gboolean DropPreviewButton(GSignalInvocationHint*, guint nValues, const GValue* values, gpointer) {
    if (nValues > 0)
        if (gpointer object = g_value_get_object(&values[0]); object && GTK_IS_PRINT_UNIX_DIALOG(object)) {
            auto* dialog = GTK_PRINT_UNIX_DIALOG(object);
            const GtkPrintCapabilities caps = gtk_print_unix_dialog_get_manual_capabilities(dialog);
            if (caps & GTK_PRINT_CAPABILITY_PREVIEW)
                gtk_print_unix_dialog_set_manual_capabilities(
                    dialog, static_cast<GtkPrintCapabilities>(caps & ~GTK_PRINT_CAPABILITY_PREVIEW));
        }
    return TRUE;  // stays for the next dialog
}

// The dialog is made inside wx's print job, out of reach: it is caught as it is shown.
void WatchPrintDialogs() {
    static const gulong hook =
        g_signal_add_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), 0, DropPreviewButton, nullptr, nullptr);
    (void)hook;
}

}  // namespace

CPrintout::CPrintout(CView& view, const CString& title, BOOL bPreview, BOOL bDirect)
    : wxPrintout(ToWx(title)), m_view(view) {
    m_info.m_bPreview = bPreview;
    m_info.m_bDirect = bDirect;
}

std::unique_ptr<CDC> CPrintout::CreateDC() {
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
    WatchPrintDialogs();
    CPrintout printout(view, title, FALSE, bDirect);
    return CUiDriver::Current().Print(printout, !bDirect) ? TRUE : FALSE;
}

BOOL PreviewView(CView& view, wxFrame* parent, const CString& title) {
    WatchPrintDialogs();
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
