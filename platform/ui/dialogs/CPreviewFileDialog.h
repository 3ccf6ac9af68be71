#pragma once
// The open dialog with a preview beside the chooser, for pictures and label sheet templates. The
// system's file dialog cannot host a painted preview, so this one is our own: wx's file chooser
// control (on GTK the native chooser widget) with a preview panel on its right and, when asked
// for, a read-only info text below it. Every change of the selection updates GetPathName() and
// calls OnFileNameChange(); the program paints the preview in OnPaintPreview. DoModal runs
// through the installed CUiDriver, so a test chooses files and presses the buttons instead.

#include <filesystem>
#include <string>

#include <wx/filectrl.h>

#include "platform/base/Geometry.h"
#include "platform/ui/dialogs/CFileDialog.h"
#include "platform/ui/framework/Afx.h"

typedef struct _cairo cairo_t;
class wxDialog;
class wxTextCtrl;
class wxWindow;

class CPreviewFileDialog : public CFileDialog {
public:
    CPreviewFileDialog(BOOL bOpenFileDialog, const CString& defExt, const std::filesystem::path& fileName, DWORD dwFlags,
                       const CString& filter, wxWindow* pParentWnd);
    ~CPreviewFileDialog() override;

    // Builds the dialog, runs OnInitDialog and hands the dialog to the driver; IDOK when a file
    // was opened, IDCANCEL otherwise (also when the driver ended nothing).
    int DoModal() override;

    // Called once the dialog exists, before it is shown. The default returns TRUE.
    virtual BOOL OnInitDialog() { return TRUE; }
    // Called after each change of the selection; GetPathName() holds the new path, empty when
    // nothing is selected (a folder's path when a folder is).
    virtual void OnFileNameChange() {}
    // Paints the preview: cr is the panel's cairo context in device pixels, rc the panel's
    // client rectangle (left and top 0). The default paints nothing.
    virtual void OnPaintPreview(cairo_t* cr, const CRect& rc) { (void)cr, (void)rc; }

    // Repaints the preview at once.
    void InvalidatePreview();
    // The info text below the chooser (only with m_bInfoText); "\r\n" breaks a line.
    void SetInfoText(const CString& text);
    CString GetInfoText() const;

    // What a person does, for the wx driver and for tests: select a file (or folder) of the
    // file system, path in UTF-8, which calls OnFileNameChange; press IDOK or IDCANCEL. OK on a
    // folder opens it, OK with nothing selected does nothing; a path with no code page 932 form
    // is refused with a message, since the files chosen here are named in a document.
    void ChooseFile(const std::string& utf8Path);
    void PressButton(int nID);
    bool IsEnded() const { return m_bEnded; }

    // The wx driver's way to run it: shows the dialog modally until a button ends it.
    void RunModal();
    // The dialog's window and its chooser while DoModal runs; null otherwise.
    wxDialog* GetDialog() const { return m_pDlg; }
    wxFileCtrl* GetFileCtrl() const { return m_pFileCtrl; }

protected:
    // Set by the derived constructor: the preview's size and the info text's, in dialog units.
    CSize m_sizePreview{138, 138};
    bool m_bInfoText = false;
    CSize m_sizeInfo{270, 60};

private:
    void Create();
    void OnSelection(const std::string& utf8Path);

    wxDialog* m_pDlg = nullptr;
    wxFileCtrl* m_pFileCtrl = nullptr;
    wxWindow* m_pPreview = nullptr;
    wxTextCtrl* m_pInfo = nullptr;
    std::string m_selected;  // UTF-8, what the chooser last reported
    bool m_bEnded = false;
    int m_nResult = IDCANCEL;
};
