/*
 * Asks for the edit mode and the default row and column counts of both label kinds. Data exchange
 * carries the radio choice and the four counts, and rejects a count outside its range. The spin
 * buttons get the same ranges when the dialog opens. The layout controls start disabled, and the
 * two radio buttons switch them, so the counts can be edited only while all-label mode is chosen.
 */
#include "tessaly/panes/CEditModeDialog.h"

#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/tessaly/TessalyIds.h"

namespace tessaly {

namespace {
// The row and column fields with their spin buttons, enabled or disabled together.
constexpr int kLayoutControls[] = {IDC_ROWS_TITLE,    IDC_ROWS_TITLE_SPIN,    IDC_COLS_TITLE,    IDC_COLS_TITLE_SPIN,
                                   IDC_ROWS_CONTENTS, IDC_ROWS_CONTENTS_SPIN, IDC_COLS_CONTENTS, IDC_COLS_CONTENTS_SPIN};
}  // namespace

CEditModeDialog::CEditModeDialog() : CDialog(IDD_EDIT_MODE) {
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnStandardMode(); }, IDC_EDIT_MODE_STANDARD);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnAllLabelMode(); }, IDC_EDIT_MODE_ALL_LABEL);
}

void CEditModeDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_EDIT_MODE_STANDARD, nEditMode);
    DDX_Text(pDX, IDC_ROWS_TITLE, nRowsTitle);
    // Title labels take 1 to 3 rows and 1 to 5 columns, content labels 5 to 10 rows and 1 to 4
    // columns; OnInitDialog repeats these bounds for the spins.
    DDV_MinMaxInt(pDX, nRowsTitle, 1, 3);
    DDX_Text(pDX, IDC_COLS_TITLE, nColsTitle);
    DDV_MinMaxInt(pDX, nColsTitle, 1, 5);
    DDX_Text(pDX, IDC_ROWS_CONTENTS, nRowsContents);
    DDV_MinMaxInt(pDX, nRowsContents, 5, 10);
    DDX_Text(pDX, IDC_COLS_CONTENTS, nColsContents);
    DDV_MinMaxInt(pDX, nColsContents, 1, 4);
}

BOOL CEditModeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    const struct {
        int id, lower, upper;
    } ranges[] = {{IDC_ROWS_TITLE_SPIN, 1, 3},
                  {IDC_COLS_TITLE_SPIN, 1, 5},
                  {IDC_ROWS_CONTENTS_SPIN, 5, 10},
                  {IDC_COLS_CONTENTS_SPIN, 1, 4}};
    for (const auto& r : ranges)
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange(r.lower, r.upper);
    EnableLayoutControls(false);
    return TRUE;
}

void CEditModeDialog::EnableLayoutControls(bool bEnable) {
    for (int id : kLayoutControls)
        if (wxWindow* w = GetDlgItem(id)) w->Enable(bEnable);
}

void CEditModeDialog::OnStandardMode() { EnableLayoutControls(false); }
void CEditModeDialog::OnAllLabelMode() { EnableLayoutControls(true); }

}  // namespace tessaly
