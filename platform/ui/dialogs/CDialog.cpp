/*
 * Builds the dialog from its template on the first DoModal. It then either hands the dialog to the
 * process-wide driver or shows it modally. OK, Cancel and closing the window all lead into
 * EndDialog, which records the result.
 */
#include "platform/ui/dialogs/CDialog.h"

#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CWinApp.h"

namespace {

CDialog::Driver& CurrentDriver() {
    // Empty until SetDriver installs one; an empty function tests false in DoModal.
    static CDialog::Driver driver;
    return driver;
}

}  // namespace

CDialog::CDialog(UINT nIDTemplate, wxWindow* pParent) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParent) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
}

CDialog::Driver CDialog::SetDriver(Driver driver) {
    // Hands back the old driver so a test can restore it.
    Driver previous = std::move(CurrentDriver());
    CurrentDriver() = std::move(driver);
    return previous;
}

BOOL CDialog::CreateFromTemplate() {
    const DialogRes* res = resources::FindDialog(m_nIDTemplate);
    if (!res) return FALSE;
    wxWindow* parent = m_pParentWnd;
    // With no parent given, the dialog sits over the application's main window.
    if (!parent)
        if (CWinApp* app = AfxGetApp()) parent = app->m_pMainWnd;
    if (!Create(parent, wxID_ANY, wxString::FromUTF8(res->caption), wxDefaultPosition, wxDefaultSize,
                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX))
        return FALSE;
    CreateControls(this, *res);
    SetClientSize(DialogUnitsToPixels(wxSize(res->cx, res->cy)));
    m_bCreated = true;
    return TRUE;
}

int CDialog::DoModal() {
    // Returns -1 when the template is missing or creation fails; a later DoModal reuses the window
    // already created.
    if (!m_bCreated && !CreateFromTemplate()) return -1;
    m_bEnded = false;
    // The reset lets a dialog run again, and a driver that never ends the dialog gets IDCANCEL.
    m_nResult = IDCANCEL;
    OnInitDialog();
    ApplyCtlColors();
    if (const Driver& driver = CurrentDriver()) {
        driver(*this);
        return m_bEnded ? m_nResult : IDCANCEL;
    }
    CentreOnParent();
    ShowModal();
    return m_nResult;
}

BOOL CDialog::OnInitDialog() { return UpdateData(FALSE); }

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
    m_bEnded = true;
    m_nResult = nResult;
    // Under a driver no modal loop runs, so only the flag and the result are set.
    if (IsModal()) EndModal(nResult == IDOK ? wxID_OK : wxID_CANCEL);
}
