/*
 * Routes the program's modal dialogs through a replaceable driver. A file-scope wx driver is the
 * default, and Install swaps in another driver and returns the one it replaced. The wx driver
 * converts between the program's values (COLORREF, tenths of a point, LOGFONT weights) and wx's
 * dialogs, opening each one over DialogParent(). Page setup and printing share a single set-up
 * record that lasts for the whole run.
 */
#include "platform/ui/dialogs/CUiDriver.h"

#include <cmath>

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/fontdlg.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include "platform/ui/dialogs/CPreviewFileDialog.h"
#include "platform/ui/dialogs/MessageBox.h"
#include "platform/ui/framework/Afx.h"

namespace {

// Buttons are labelled in Japanese whatever the user's locale: the rest of the program is.
class CWxUiDriver : public CUiDriver {
public:
    int MessageBox(const CString& text, const CString& caption, UINT flags) override {
        return RunMessageBox(DialogParent(), ToWx(text), ToWx(caption), flags);
    }

    // path is both input and output: it comes in as the proposed name and goes out as the chosen
    // UTF-8 path, and a cancel leaves it unchanged.
    bool FileDialog(const FileRequest& request, std::string& path) override {
        // The picker starts in the proposed name's folder, else in the current one.
        const wxFileName proposed(wxString::FromUTF8(path));
        // An explicit title wins; otherwise the title depends on whether the dialog opens or
        // saves.
        const wxString title = !request.title.IsEmpty() ? ToWx(request.title)
                               : request.bOpen         ? wxString::FromUTF8("開く")
                                                       : wxString::FromUTF8("名前を付けて保存");
        wxFileDialog dlg(DialogParent(), title, proposed.GetPath().empty() ? wxGetCwd() : proposed.GetPath(),
                         proposed.GetFullName(),
                         request.filter.IsEmpty() ? wxString(wxFileSelectorDefaultWildcardStr) : ToWx(request.filter),
                         request.bOpen ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE);
        if (dlg.ShowModal() != wxID_OK) return false;
        path = dlg.GetPath().utf8_string();
        return true;
    }

    void PreviewFileDialog(CPreviewFileDialog& dlg) override { dlg.RunModal(); }

    // custColors must point at 16 entries, because all 16 are read here and any of them may be
    // written below.
    bool ColorDialog(COLORREF& color, COLORREF* custColors, bool bFullOpen) override {
        wxColourData data;
        data.SetChooseFull(bFullOpen);
        data.SetColour(wxColour(GetRValue(color), GetGValue(color), GetBValue(color)));
        for (int i = 0; i < 16; ++i)
            data.SetCustomColour(i, wxColour(GetRValue(custColors[i]), GetGValue(custColors[i]), GetBValue(custColors[i])));
        wxColourDialog dlg(DialogParent(), &data);
        dlg.SetTitle(wxString::FromUTF8("色の設定"));
        const bool ok = dlg.ShowModal() == wxID_OK;
        // Custom colours the person set stay, whichever button closed the picker.
        const wxColourData& out = dlg.GetColourData();
        for (int i = 0; i < 16; ++i)
            if (const wxColour c = out.GetCustomColour(i); c.IsOk()) custColors[i] = RGB(c.Red(), c.Green(), c.Blue());
        if (!ok) return false;
        const wxColour c = out.GetColour();
        color = RGB(c.Red(), c.Green(), c.Blue());
        return true;
    }

    bool FontDialog(FontChoice& font) override {
        // With no size selected the picker shows the dialogs' own 10 points.
        wxFont initial(wxFontInfo(font.nPointSize > 0 ? font.nPointSize / 10.0 : 10.0)
                           .FaceName(wxString::FromUTF8(font.face))
                           .Italic(font.bItalic));
        // A weight of 0 opens as normal weight; other values pass through unchanged, since wx's
        // numeric weights share LOGFONT's scale with 400 as normal.
        initial.SetNumericWeight(font.lfWeight > 0 ? font.lfWeight : wxFONTWEIGHT_NORMAL);
        wxFontData data;
        data.SetInitialFont(initial);
        // The effects options are turned off because FontChoice carries none of them.
        data.EnableEffects(false);
        wxFontDialog dlg(DialogParent(), data);
        dlg.SetTitle(wxString::FromUTF8("フォント"));
        if (dlg.ShowModal() != wxID_OK) return false;
        const wxFont chosen = dlg.GetFontData().GetChosenFont();
        if (!chosen.IsOk()) return false;
        font.face = chosen.GetFaceName().utf8_string();
        // Converts back to tenths of a point: a 10.5-point font gives lround(105.0) = 105.
        font.nPointSize = static_cast<int>(std::lround(chosen.GetFractionalPointSize() * 10));
        font.lfWeight = chosen.GetNumericWeight();
        // Any style other than normal, slanted included, counts as italic.
        font.bItalic = chosen.GetStyle() != wxFONTSTYLE_NORMAL;
        return true;
    }

    bool PrintSetup() override {
        wxPageSetupDialog dlg(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, &Setup());
        if (dlg.ShowModal() != wxID_OK) return false;
        // The dialog's result is copied back only on OK, so a cancel leaves the shared set-up as
        // it was.
        Setup() = dlg.GetPageSetupDialogData();
        return true;
    }

    bool Print(wxPrintout& printout, bool bPrompt) override {
        // The printer and paper of the set-up are the job's; what the print dialog chooses is
        // kept for the next job.
        wxPrintDialogData data(Setup().GetPrintData());
        wxPrinter printer(&data);
        // On a cancel or a failure the set-up keeps its earlier printer data.
        if (!printer.Print(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, &printout, bPrompt)) return false;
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

// The default driver lives for the whole program, and current points at it until Install replaces
// it.
CWxUiDriver wxDriver;
CUiDriver* current = &wxDriver;

}  // namespace

CUiDriver* CUiDriver::Install(CUiDriver* driver) {
    // The default driver is never handed back: Install(&test) returns null, and a later
    // Install(nullptr) returns &test and puts the wx driver back.
    CUiDriver* previous = current == &wxDriver ? nullptr : current;
    current = driver ? driver : &wxDriver;
    return previous;
}

CUiDriver& CUiDriver::Current() { return *current; }

wxWindow* CUiDriver::DialogParent() {
    // The top-level window that holds the focus becomes the parent, so a dialog opens over the
    // active window; with no focus, the parent is the application's top window, or null when there
    // is no application.
    if (wxWindow* focus = wxWindow::FindFocus())
        if (wxWindow* top = wxGetTopLevelParent(focus)) return top;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}
