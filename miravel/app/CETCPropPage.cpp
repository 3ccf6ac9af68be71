/*
 * Exchanges the six print-option checks with the page's BOOL fields and keeps each round-corner
 * check enabled only while its print-frame flag is set. Clicking a print-frame check reads the
 * form, clears that kind's round-corner flag when frames are turned off and writes it back, then
 * re-enables. DoDataExchange re-enables whenever it shows the fields, so a template shown again
 * gets the matching enabled state.
 */
#include "miravel/app/CETCPropPage.h"

#include <wx/window.h>

#include "platform/ui/dialogs/DDX.h"
#include "resources/miravel/MiravelIds.h"

namespace miravel {

CETCPropPage::CETCPropPage() : CPropertyPage(IDD_ETC_PAGE) {
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPrintFrameTitle(); }, IDC_PRINT_FRAME_TITLE);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPrintFrameContents(); }, IDC_PRINT_FRAME_CONTENTS);
}

void CETCPropPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_PRINT_FRAME_TITLE, bPrintFrameTitle);
    DDX_Check(pDX, IDC_PRINT_FRAME_CONTENTS, bPrintFrameContents);
    DDX_Check(pDX, IDC_ROUND_CORNER_TITLE, bRoundCornerTitle);
    DDX_Check(pDX, IDC_ROUND_CORNER_CONTENTS, bRoundCornerContents);
    DDX_Check(pDX, IDC_PRINT_KEISENN_TITLE, bPrintKeisennTitle);
    DDX_Check(pDX, IDC_PRINT_KEISENN_CONTENTS, bPrintKeisennContents);
    if (!pDX->m_bSaveAndValidate) EnableRoundCorners();
}

BOOL CETCPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    EnableRoundCorners();
    return TRUE;
}

void CETCPropPage::EnableRoundCorners() {
    if (wxWindow* w = GetDlgItem(IDC_ROUND_CORNER_TITLE)) w->Enable(bPrintFrameTitle != FALSE);
    if (wxWindow* w = GetDlgItem(IDC_ROUND_CORNER_CONTENTS)) w->Enable(bPrintFrameContents != FALSE);
}

void CETCPropPage::OnPrintFrameTitle() {
    UpdateData(TRUE);
    // With frames off the round corner is cleared too, and UpdateData(FALSE) writes that back so
    // the greyed check shows unchecked.
    if (!bPrintFrameTitle) {
        bRoundCornerTitle = FALSE;
        UpdateData(FALSE);
    }
    EnableRoundCorners();
}

void CETCPropPage::OnPrintFrameContents() {
    UpdateData(TRUE);
    if (!bPrintFrameContents) {
        bRoundCornerContents = FALSE;
        UpdateData(FALSE);
    }
    EnableRoundCorners();
}

}  // namespace miravel
