#include "platform/ui/DirectPrint.h"

#include <optional>
#include <string>

#include "platform/base/Paths.h"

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

// The job's PDF, page by page: each page's DC goes before the next page starts, leaving no clip
// behind on the surface's context, which outlives them.
class CPdfPages final : public CPrintPages {
public:
    CPdfPages() : surface_(&pdf_, kPage, kDpi) {}
    CDC& NextPage() override {
        EndPage();
        if (pages_++ > 0) surface_.NextPage();
        return dc_.emplace(surface_.GetContext(), kPage, kDpi, kDpi, TRUE);
    }
    // A DC on the page in hand that starts no page: the view's calls before and after the pages.
    CDC& ThisPage() {
        EndPage();
        return dc_.emplace(surface_.GetContext(), kPage, kDpi, kDpi, TRUE);
    }
    std::string Finish() {
        EndPage();
        surface_.Finish();
        return std::move(pdf_);
    }

private:
    void EndPage() {
        if (!dc_) return;
        dc_->SelectClipRgn(nullptr);
        dc_.reset();
    }
    std::string pdf_;
    CPdfSurface surface_;
    std::optional<CDC> dc_;
    int pages_ = 0;
};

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

    CPdfPages pages;
    view.OnBeginPrinting(&pages.ThisPage(), &info);
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage(); ++page) {
        CDC& dc = pages.NextPage();
        info.m_nCurPage = page;
        view.OnPrepareDC(&dc, &info);
        view.OnPrint(&dc, &info);
    }
    view.OnEndPrinting(&pages.ThisPage(), &info);
    if (!spooler.Submit(printer, title.ToUtf8(), pages.Finish())) {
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

BOOL PrintFileWithoutToolkit(CWinApp& app, const CCommandLineInfo& info) {
    std::string printer = info.m_nShellCommand == CCommandLineInfo::FilePrintTo ? info.m_strPrinterName.ToUtf8() : std::string();
    CPrintSpooler& spooler = CPrintSpooler::Current();
    if (!spooler.FindPrinter(printer)) return FALSE;
    CPdfPages pages;
    if (!app.DrawFileForPrinting(info.m_strFileName, pages)) return FALSE;
    // The document's title, as the view's job would have it.
    const CString title = FromFsPath(ToFsPath(info.m_strFileName).filename());
    return spooler.Submit(printer, title.ToUtf8(), pages.Finish()) ? TRUE : FALSE;
}
