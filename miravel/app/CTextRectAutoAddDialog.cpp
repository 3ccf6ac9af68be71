/*
 * Asks for the rows and columns of an automatic text-area grid. LimitsFor gives the start values
 * and ranges for the kind and its text direction. OnInitDialog shows these values and sets the
 * spin ranges, and OnOK keeps the dialog open until both numbers lie within the ranges.
 */
#include "miravel/app/CTextRectAutoAddDialog.h"

#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/miravel/MiravelIds.h"

namespace miravel {

CTextRectAutoAddDialog::CTextRectAutoAddDialog() : CDialog(IDD_TEXTRECT_AUTO_ADD) {}

CTextRectAutoAddDialog::Limits CTextRectAutoAddDialog::LimitsFor(int nKind, bool bVertical) {
    // Title: one row and one column to start. Vertical allows up to 5 rows and 3 columns;
    // horizontal allows the reverse.
    if (nKind == 0) return bVertical ? Limits{1, 1, 5, 1, 1, 3} : Limits{1, 1, 3, 1, 1, 5};
    // Any kind but 0 counts as content. Vertical starts at 5 columns (5 to 10) with 1 to 4 rows;
    // horizontal swaps rows and columns.
    return bVertical ? Limits{1, 1, 4, 5, 5, 10} : Limits{5, 5, 10, 1, 1, 4};
}

void CTextRectAutoAddDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_ROWS, nRows);
    DDX_Text(pDX, IDC_COLS, nCols);
}

BOOL CTextRectAutoAddDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    const Limits l = Current();
    // The start values replace anything the caller put in nRows and nCols.
    nRows = l.nRows;
    nCols = l.nCols;
    UpdateData(FALSE);
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(IDC_ROWS_SPIN)) spin->SetRange(l.nRowsMin, l.nRowsMax);
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(IDC_COLS_SPIN)) spin->SetRange(l.nColsMin, l.nColsMax);
    return TRUE;
}

void CTextRectAutoAddDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    const Limits l = Current();
    // Typed numbers can lie outside the spin ranges, so both are checked here.
    if (nRows < l.nRowsMin || nRows > l.nRowsMax) {
        AfxMessageBox(CString::FromUtf8("行数を変更してください。"), MB_OK);
        return;
    }
    if (nCols < l.nColsMin || nCols > l.nColsMax) {
        AfxMessageBox(CString::FromUtf8("列数を変更してください。"), MB_OK);
        return;
    }
    EndDialog(IDOK);
}

}  // namespace miravel
