/*
 * The wx implementation of CUiDriver, in place until Install puts another; Current always returns
 * one of them. Each dialog is parented to the application's top window when an application exists.
 * The page set-up data is one shared object: PrintSetup edits it, and Print starts each job from
 * its printer data and stores back what the job's dialog chose.
 */
#include "platform/ui/CUiDriver.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include "platform/ui/Afx.h"

namespace {

// Buttons are labelled in Japanese whatever the user's locale: the rest of the program is.
class CWxUiDriver : public CUiDriver {
public:
    int MessageBox(const CString& text, const CString& caption, UINT flags) override {
        long style = 0;
        // Types other than the three listed, MB_OK included, get a single OK button.
        switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL: style = wxOK | wxCANCEL; break;
        case MB_YESNO: style = wxYES_NO; break;
        case MB_YESNOCANCEL: style = wxYES_NO | wxCANCEL; break;
        default: style = wxOK; break;
        }
        switch (flags & MB_ICONMASK) {
        case MB_ICONHAND: style |= wxICON_ERROR; break;
        case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
        case MB_ICONEXCLAMATION: style |= wxICON_WARNING; break;
        case MB_ICONINFORMATION: style |= wxICON_INFORMATION; break;
        default: break;
        }
        wxMessageDialog dlg(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, ToWx(text), ToWx(caption), style);
        dlg.SetOKCancelLabels(wxString::FromUTF8("OK"), wxString::FromUTF8("キャンセル"));
        dlg.SetYesNoCancelLabels(wxString::FromUTF8("はい(&Y)"), wxString::FromUTF8("いいえ(&N)"),
                                 wxString::FromUTF8("キャンセル"));
        switch (dlg.ShowModal()) {
        case wxID_OK: return IDOK;
        case wxID_YES: return IDYES;
        case wxID_NO: return IDNO;
        // Any other result, wxID_CANCEL or a closed box included, counts as the box's negative
        // answer: IDNO for MB_YESNO, IDOK for MB_OK, and IDCANCEL otherwise.
        default: return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : (flags & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
        }
    }

    bool FileDialog(bool bOpen, const CString& filter, CString& path) override {
        const wxString proposed = ToWx(path);
        wxFileDialog dlg(wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                         bOpen ? wxString::FromUTF8("開く") : wxString::FromUTF8("名前を付けて保存"),
                         wxEmptyString, proposed, ToWx(filter),
                         bOpen ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE);
        // On cancel, path keeps the proposed name.
        if (dlg.ShowModal() != wxID_OK) return false;
        path = FromWx(dlg.GetPath());
        return true;
    }

    bool PrintSetup() override {
        wxPageSetupDialog dlg(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, &Setup());
        if (dlg.ShowModal() != wxID_OK) return false;
        // Written back only on OK, so a cancelled set-up leaves the previous printer and paper.
        Setup() = dlg.GetPageSetupDialogData();
        return true;
    }

    bool Print(wxPrintout& printout, bool bPrompt) override {
        // The printer and paper of the set-up are the job's; what the print dialog chooses is
        // kept for the next job.
        wxPrintDialogData data(Setup().GetPrintData());
        wxPrinter printer(&data);
        if (!printer.Print(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, &printout, bPrompt)) return false;
        // Reached only after a successful job, so a cancelled or failed one leaves the set-up as
        // it was.
        Setup().SetPrintData(printer.GetPrintDialogData().GetPrintData());
        return true;
    }

private:
    // Made on first use: print data needs wx's printing started.
    static wxPageSetupDialogData& Setup() {
        static wxPageSetupDialogData data;
        return data;
    }
};

CWxUiDriver wxDriver;
CUiDriver* current = &wxDriver;

}  // namespace

CUiDriver* CUiDriver::Install(CUiDriver* driver) {
    // nullptr when the wx driver was in place, so installing the returned value puts back whatever
    // came before.
    CUiDriver* previous = current == &wxDriver ? nullptr : current;
    current = driver ? driver : &wxDriver;
    return previous;
}

CUiDriver& CUiDriver::Current() { return *current; }
