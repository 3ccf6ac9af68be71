/*
 * Edits the print offset and, for each kind, whether frames, rounded corners and ruled lines are
 * printed. The data exchange checks both offsets against -1000..1000, the same range the spins
 * get. A rounded-corner check goes with its frame check: OnInitDialog enables it from the loaded
 * value, and each click on a frame check runs FollowFrameCheck.
 */
#include "tessaly/dialogs/CPrintSettingDialog.h"

#include <wx/checkbox.h>

#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/dialogs/DialogParts.h"

namespace tessaly {

CPrintSettingDialog::CPrintSettingDialog(wxWindow* pParent) : CDialog(IDD_PRINT_SETTING, pParent) {
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPrintFrameTitle(); }, IDC_PRINT_FRAME_TITLE);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPrintFrameContents(); }, IDC_PRINT_FRAME_CONTENTS);
}

void CPrintSettingDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_POS_X, nPosX);
    // An offset outside -1000..1000 fails the exchange when the values are read back, so OK keeps
    // the dialog open.
    DDV_MinMaxInt(pDX, nPosX, -1000, 1000);
    DDX_Text(pDX, IDC_POS_Y, nPosY);
    DDV_MinMaxInt(pDX, nPosY, -1000, 1000);
    DDX_Check(pDX, IDC_PRINT_FRAME_TITLE, bPrintFrameTitle);
    DDX_Check(pDX, IDC_PRINT_FRAME_CONTENTS, bPrintFrameContents);
    DDX_Check(pDX, IDC_ROUND_CORNER_TITLE, bRoundCornerTitle);
    DDX_Check(pDX, IDC_ROUND_CORNER_CONTENTS, bRoundCornerContents);
    DDX_Check(pDX, IDC_PRINT_KEISENN_TITLE, bPrintKeisennTitle);
    DDX_Check(pDX, IDC_PRINT_KEISENN_CONTENTS, bPrintKeisennContents);
}

BOOL CPrintSettingDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int id : {IDC_POS_X_SPIN, IDC_POS_Y_SPIN})
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(id)) spin->SetRange32(-1000, 1000);
    // Enabled from the loaded members; a rounded check loaded as set under a cleared frame stays
    // set but disabled.
    EnableItem(*this, IDC_ROUND_CORNER_TITLE, bPrintFrameTitle != 0);
    EnableItem(*this, IDC_ROUND_CORNER_CONTENTS, bPrintFrameContents != 0);
    return TRUE;
}

void CPrintSettingDialog::OnPrintFrameTitle() { FollowFrameCheck(IDC_PRINT_FRAME_TITLE, IDC_ROUND_CORNER_TITLE); }

void CPrintSettingDialog::OnPrintFrameContents() {
    FollowFrameCheck(IDC_PRINT_FRAME_CONTENTS, IDC_ROUND_CORNER_CONTENTS);
}

void CPrintSettingDialog::FollowFrameCheck(int nFrameID, int nRoundID) {
    // Only the checks are read here: an offset being typed is checked on OK.
    auto* frame = GetDlgItem<wxCheckBox>(nFrameID);
    auto* round = GetDlgItem<wxCheckBox>(nRoundID);
    if (!frame || !round) return;
    // Clearing the frame also clears the rounded corner, and setting the frame again enables it
    // without restoring its earlier check.
    if (!frame->GetValue()) round->SetValue(false);
    round->Enable(frame->GetValue());
}

}  // namespace tessaly
