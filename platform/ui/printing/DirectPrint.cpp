/*
 * Prints a view without the toolkit's print dialog: its pages are drawn into PDF pages at
 * kPrintDpi and submitted to the spooler, with a message box for a missing printer or a refused
 * job. PrintDirect takes the printer from a print-to command line while ProcessShellCommand has
 * set m_pCmdInfo, and reports the outcome in m_bShellPrinted; PrintTextDirect sends plain text to
 * the default printer.
 */
#include "platform/ui/printing/DirectPrint.h"

#include <string>

#include "platform/base/FrameworkTexts.h"
#include "platform/base/Paths.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/print/CPrintSpooler.h"
#include "platform/print/PrintPages.h"
#include "platform/ui/core/CView.h"
#include "platform/ui/framework/Afx.h"
#include "platform/ui/framework/CWinApp.h"
#include "platform/ui/printing/CPrintout.h"

namespace {

using namespace framework_texts;

// The printer named (the default one for an empty name), after the message when it is not there.
bool FindPrinter(const CString& strPrinter, std::string& printer) {
    printer = strPrinter.ToUtf8();
    if (CPrintSpooler::Current().FindPrinter(printer)) return true;
    // With no name the message says there is no default printer; otherwise it names the printer
    // asked for.
    AfxMessageBox(strPrinter.IsEmpty() ? CString::FromUtf8(kNoDefaultPrinter) : AfxFormatString(kNoSuchPrinter, strPrinter),
                  MB_ICONEXCLAMATION);
    return false;
}

void ReportNotSpooled(const CString& title, const std::string& printer) {
    AfxMessageBox(AfxFormatString(kNotSpooled, title, CString::FromUtf8(printer)), MB_ICONEXCLAMATION);
}

BOOL Print(CView& view, const CString& title, const CString& strPrinter) {
    std::string printer;
    CPrintSpooler& spooler = CPrintSpooler::Current();
    // Before anything is drawn: a printer that is not there prints nothing anywhere.
    if (!FindPrinter(strPrinter, printer)) return FALSE;
    // The page size comes from that printer's default paper, so the view lays out in that paper's
    // pixels.
    CPdfPages pages(spooler.DefaultPaper(printer));
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.m_rectDraw = CRect(0, 0, pages.PageSize().cx, pages.PageSize().cy);
    info.m_nDpiX = info.m_nDpiY = kPrintDpi;
    if (!view.OnPreparePrinting(&info)) return FALSE;

    // The begin and end calls get the DC the pages currently hold, not a new page.
    view.OnBeginPrinting(&pages.ThisPage(), &info);
    // The view's OnPreparePrinting sets the inclusive range: min 1, max 3 draws three pages, each
    // on its own DC.
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage(); ++page) {
        CDC& dc = pages.NextPage();
        info.m_nCurPage = page;
        view.OnPrepareDC(&dc, &info);
        view.OnPrint(&dc, &info);
    }
    view.OnEndPrinting(&pages.ThisPage(), &info);
    // The job reaches the spooler only after every page is drawn.
    if (!spooler.Submit(printer, title.ToUtf8(), pages.Finish())) {
        ReportNotSpooled(title, printer);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL PrintDirect(CView& view, const CString& title) {
    CWinApp* app = AfxGetApp();
    const CCommandLineInfo* cmd = app ? app->m_pCmdInfo : nullptr;
    // Only a print-to verb names a printer; otherwise the empty name means the default one.
    const CString printer = cmd && cmd->m_nShellCommand == CCommandLineInfo::FilePrintTo ? cmd->m_strPrinterName : CString();
    const BOOL ok = Print(view, title, printer);
    // Written only while a shell print verb runs; ProcessShellCommand turns it into the exit code.
    if (cmd) app->m_bShellPrinted = ok;
    return ok;
}

BOOL PrintTextDirect(const CString& title, const std::string& utf8) {
    std::string printer;
    if (!FindPrinter(CString(), printer)) return FALSE;
    if (!CPrintSpooler::Current().SubmitText(printer, title.ToUtf8(), utf8)) {
        ReportNotSpooled(title, printer);
        return FALSE;
    }
    return TRUE;
}
