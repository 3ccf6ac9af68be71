#include "platform/ui/DirectPrint.h"

#include <string>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/Afx.h"
#include "platform/ui/CPrintSpooler.h"
#include "platform/ui/CPrintout.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/core/CView.h"

namespace {

const char* const kNoSuchPrinter = "プリンタ %1 が見つかりません。";
const char* const kNoDefaultPrinter = "既定のプリンタがありません。プリンタを追加し、既定のプリンタに設定してください。";
const char* const kNotSpooled = "%1 をプリンタ %2 に送れませんでした。";

// A4 in device pixels at 600 dpi: the paper of every sheet the programs print, at the resolution
// of an office printer. The page's pixel (0, 0) is the paper's top-left corner.
constexpr int kDpi = 600;
const CSize kPage(4961, 7016);

BOOL Print(CView& view, const CString& title, const CString& strPrinter) {
    std::string printer = strPrinter.ToUtf8();
    CPrintSpooler& spooler = CPrintSpooler::Current();
    // Before anything is drawn: a printer that is not there prints nothing anywhere.
    if (!spooler.FindPrinter(printer)) {
        AfxMessageBox(strPrinter.IsEmpty() ? CString::FromUtf8(kNoDefaultPrinter) : AfxFormatString(kNoSuchPrinter, strPrinter),
                      MB_ICONEXCLAMATION);
        return FALSE;
    }
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.m_rectDraw = CRect(0, 0, kPage.cx, kPage.cy);
    info.m_nDpiX = info.m_nDpiY = kDpi;
    if (!view.OnPreparePrinting(&info)) return FALSE;

    std::string pdf;
    {
        CPdfSurface surface(&pdf, kPage, kDpi);
        auto pageDC = [&] { return CDC(surface.GetContext(), kPage, kDpi, kDpi, TRUE); };
        {
            CDC dc = pageDC();
            view.OnBeginPrinting(&dc, &info);
        }
        for (UINT page = info.GetMinPage(); page <= info.GetMaxPage(); ++page) {
            if (page > info.GetMinPage()) surface.NextPage();
            CDC dc = pageDC();
            info.m_nCurPage = page;
            view.OnPrepareDC(&dc, &info);
            view.OnPrint(&dc, &info);
            // The surface's context outlives this page's DC: no clip may stay behind on it.
            dc.SelectClipRgn(nullptr);
        }
        {
            CDC dc = pageDC();
            view.OnEndPrinting(&dc, &info);
        }
        surface.Finish();
    }
    if (!spooler.Submit(printer, title.ToUtf8(), pdf)) {
        AfxMessageBox(AfxFormatString(kNotSpooled, title, CString::FromUtf8(printer)), MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL PrintDirect(CView& view, const CString& title) {
    CWinApp* app = AfxGetApp();
    const CCommandLineInfo* cmd = app ? app->m_pCmdInfo : nullptr;
    const CString printer = cmd && cmd->m_nShellCommand == CCommandLineInfo::FilePrintTo ? cmd->m_strPrinterName : CString();
    const BOOL ok = Print(view, title, printer);
    if (cmd) app->m_bShellPrinted = ok;
    return ok;
}
