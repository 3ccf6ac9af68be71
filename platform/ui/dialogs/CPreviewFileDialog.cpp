/*
 * Builds and runs an open dialog with a preview. Create lays out a wx file chooser, a painted
 * preview panel and an optional read-only info box, and routes the chooser's selection and
 * activation events to OnSelection and the buttons and close box to PressButton. OnSelection
 * tracks the UTF-8 path the chooser last reported, and it sets the stored path only when that path
 * has an exact code page 932 form. PressButton turns OK on a folder into entering that folder and
 * refuses a file it cannot store, showing a message. DoModal builds a fresh window for each run,
 * resets this state, lets the installed driver run the dialog, then destroys the window and
 * restores the earlier path unless OK ended the run.
 */
#include "platform/ui/dialogs/CPreviewFileDialog.h"

#include <filesystem>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/filectrl.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "platform/base/Paths.h"
#include "platform/ui/dialogs/CDialog.h"
#include "platform/ui/framework/Afx.h"

namespace {

const char* const kUnusableName = "このファイル名またはフォルダー名には使用できない文字が含まれています。\n別の名前を選んでください。";

// The pictures and templates chosen here are named in the label file in code page 932: a path
// without that form selects nothing (a '?' in its place would name another file).
bool ToStoredPath(const std::string& utf8, std::filesystem::path& path) {
    const std::filesystem::path chosen(utf8);
    // An empty result from FromFsPathExact means the path has no exact form; path is then left
    // untouched, so in OnSelection it stays as it was cleared.
    if (FromFsPathExact(chosen).IsEmpty()) return false;
    path = chosen;
    return true;
}

// Runs the same test as ToStoredPath but also shows the refusal message; only the OK path calls
// it, so a mere selection never raises a message.
bool TakePath(const std::string& utf8, std::filesystem::path& path) {
    if (ToStoredPath(utf8, path)) return true;
    AfxMessageBox(CString::FromUtf8(kUnusableName), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

}  // namespace

CPreviewFileDialog::CPreviewFileDialog(BOOL bOpenFileDialog, const CString& defExt, const std::filesystem::path& fileName,
                                       DWORD dwFlags, const CString& filter, wxWindow* pParentWnd)
    : CFileDialog(bOpenFileDialog, defExt, fileName, dwFlags, filter, pParentWnd) {}

CPreviewFileDialog::~CPreviewFileDialog() { delete m_pDlg; }  // only left by an exception in DoModal

void CPreviewFileDialog::Create() {
    // An explicit parent wins; otherwise the top-level window of the focused window is used, else
    // the application's top window.
    wxWindow* parent = m_pParentWnd ? m_pParentWnd : CUiDriver::DialogParent();
    m_pDlg = new wxDialog(parent, wxID_ANY, m_strTitle.IsEmpty() ? Utf8ToWx("開く") : ToWx(m_strTitle),
                          wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    m_pDlg->SetFont(DialogFont());

    // The chooser starts where the last file dialog of the run ended, else in the current folder.
    const wxFileName initial(wxString::FromUTF8(InitialPath().native()));
    // A remembered path with no folder part falls back to the current folder, and its name part
    // preselects that file in the chooser.
    const wxString dir = initial.GetPath().empty() ? wxGetCwd() : initial.GetPath();
    const wxString wildcard = m_strFilter.IsEmpty() ? wxString(wxFileSelectorDefaultWildcardStr) : ToWx(m_strFilter);
    m_pFileCtrl = new wxFileCtrl(m_pDlg, wxID_ANY, dir, initial.GetFullName(), wildcard,
                                 m_bOpenFileDialog ? wxFC_OPEN : wxFC_SAVE);
    m_pFileCtrl->SetMinSize(DialogUnitsToPixels(wxSize(300, 164)));
    m_pFileCtrl->Bind(wxEVT_FILECTRL_SELECTIONCHANGED,
                      [this](wxFileCtrlEvent&) { OnSelection(m_pFileCtrl->GetPath().utf8_string()); });
    // Activation first records the path as a selection and then acts as OK, so a folder is entered
    // and a file that cannot be stored is refused, just as with the button.
    m_pFileCtrl->Bind(wxEVT_FILECTRL_FILEACTIVATED, [this](wxFileCtrlEvent&) {
        OnSelection(m_pFileCtrl->GetPath().utf8_string());
        PressButton(IDOK);
    });

    // m_sizePreview and m_sizeInfo are in dialog units; the minimum size keeps the sizer from
    // shrinking the panel below the converted size.
    const wxSize previewSize = DialogUnitsToPixels(wxSize(m_sizePreview.cx, m_sizePreview.cy));
    m_pPreview = new wxWindow(m_pDlg, wxID_ANY, wxDefaultPosition, previewSize, wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE);
    m_pPreview->SetMinSize(previewSize);
    m_pPreview->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(m_pPreview);
        const wxSize size = m_pPreview->GetClientSize();
        // The paint DC's handle is used as a cairo context; when it yields none, nothing is
        // painted. rc is the whole client area with its origin at 0,0.
        if (auto* cr = static_cast<cairo_t*>(dc.GetHandle())) OnPaintPreview(cr, CRect(0, 0, size.x, size.y));
    });

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(m_pFileCtrl, 1, wxEXPAND);
    if (m_bInfoText) {
        m_pInfo = new wxTextCtrl(m_pDlg, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 DialogUnitsToPixels(wxSize(m_sizeInfo.cx, m_sizeInfo.cy)),
                                 wxTE_MULTILINE | wxTE_READONLY);
        left->Add(m_pInfo, 0, wxEXPAND | wxTOP, 6);
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, 1, wxEXPAND);
    row->Add(m_pPreview, 0, wxLEFT | wxALIGN_TOP, 8);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(m_pDlg, wxID_OK, Utf8ToWx("開く(&O)"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(m_pDlg, wxID_CANCEL, Utf8ToWx("キャンセル")));
    buttons->Realize();
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(row, 1, wxEXPAND | wxALL, 8);
    all->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    m_pDlg->SetSizerAndFit(all);

    // OK, Cancel and the close box all go through PressButton, whose checks decide whether the
    // dialog ends; m_bEnded and m_nResult record the outcome.
    m_pDlg->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressButton(IDOK); }, wxID_OK);
    m_pDlg->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressButton(IDCANCEL); }, wxID_CANCEL);
    m_pDlg->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { PressButton(IDCANCEL); });
}

int CPreviewFileDialog::DoModal() {
    // The caller's path is set aside because m_strPathName is cleared below and then follows the
    // selection, so a cancelled run must put it back.
    const std::filesystem::path initial = m_strPathName;
    delete m_pDlg;
    Create();
    m_strPathName.clear();
    m_selected.clear();
    m_bEnded = false;
    m_nResult = IDCANCEL;
    OnInitDialog();
    CUiDriver::Current().PreviewFileDialog(*this);
    // If the driver returned without any button ending the dialog, the run counts as IDCANCEL
    // whatever m_nResult holds.
    const int result = m_bEnded ? m_nResult : IDCANCEL;
    // The chooser may report a last selection while GTK takes it down.
    m_pFileCtrl->SetEvtHandlerEnabled(false);
    // Deleting the dialog also deletes its child controls, so the control pointers are cleared as
    // well; InvalidatePreview and SetInfoText then do nothing.
    delete m_pDlg;
    m_pDlg = nullptr;
    m_pFileCtrl = nullptr;
    m_pPreview = nullptr;
    m_pInfo = nullptr;
    // Only a confirmed file is remembered as the starting folder for the next dialog.
    if (result != IDOK) m_strPathName = initial;
    else RememberFolder(m_strPathName);
    return result;
}

void CPreviewFileDialog::RunModal() {
    m_pDlg->CentreOnParent();
    m_pDlg->ShowModal();
}

void CPreviewFileDialog::OnSelection(const std::string& utf8Path) {
    // The chooser reports some selections twice (once more when a folder has loaded).
    if (utf8Path == m_selected) return;
    m_selected = utf8Path;
    // A path without an exact code page 932 form selects nothing; OK then says why.
    m_strPathName.clear();
    if (!utf8Path.empty()) ToStoredPath(utf8Path, m_strPathName);
    // Runs on every distinct report, including a refused path, in which case GetPathName() is
    // empty.
    OnFileNameChange();
}

void CPreviewFileDialog::ChooseFile(const std::string& utf8Path) {
    m_pFileCtrl->SetPath(wxString::FromUTF8(utf8Path));
    // Called directly so the selection counts at once; if the chooser also reports it, the
    // duplicate check drops that second report.
    OnSelection(utf8Path);
}

void CPreviewFileDialog::PressButton(int nID) {
    // Once the dialog has ended, later presses (such as a close event after EndModal) are ignored,
    // so the result cannot change.
    if (m_bEnded) return;
    if (nID == IDOK) {
        // A name typed into the shown chooser's location bar selects without an event. Not
        // asked of a hidden chooser: it applies SetPath only once its folder has loaded.
        if (m_pDlg->IsModal())
            if (const std::string typed = m_pFileCtrl->GetPath().utf8_string(); !typed.empty()) OnSelection(typed);
        if (m_selected.empty()) return;
        std::error_code ec;
        // The UTF-8 bytes go in as a u8string so they are read as UTF-8; an error from the check
        // counts as not a folder.
        if (std::filesystem::is_directory(std::filesystem::path(std::u8string(m_selected.begin(), m_selected.end())), ec)) {
            m_pFileCtrl->SetDirectory(wxString::FromUTF8(m_selected));
            // Clearing the selection means a second OK does nothing until a file in the new folder
            // is chosen.
            OnSelection({});
            return;
        }
        std::filesystem::path path;
        if (!TakePath(m_selected, path)) return;
        m_strPathName = path;
    }
    // Any ID other than IDOK ends the dialog as a cancel.
    m_nResult = nID == IDOK ? IDOK : IDCANCEL;
    m_bEnded = true;
    // Under a driver that never shows the dialog modally, only the flags record that the dialog
    // ended.
    if (m_pDlg->IsModal()) m_pDlg->EndModal(nID == IDOK ? wxID_OK : wxID_CANCEL);
}

void CPreviewFileDialog::InvalidatePreview() {
    if (!m_pPreview) return;
    m_pPreview->Refresh(false);
    m_pPreview->Update();
}

void CPreviewFileDialog::SetInfoText(const CString& text) {
    if (!m_pInfo) return;
    wxString shown = ToWx(text);
    shown.Replace("\r\n", "\n");
    // ChangeValue, unlike SetValue, sends no text-change event.
    m_pInfo->ChangeValue(shown);
}

CString CPreviewFileDialog::GetInfoText() const {
    if (!m_pInfo) return {};
    // The control keeps "\n"; the programs' texts break lines with "\r\n".
    wxString text = m_pInfo->GetValue();
    // An existing "\r\n" is first folded to "\n", so the next replace cannot turn it into
    // "\r\r\n".
    text.Replace("\r\n", "\n");
    text.Replace("\n", "\r\n");
    return FromWx(text);
}
