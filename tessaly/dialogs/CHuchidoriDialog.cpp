/*
 * Edits the outline of a text area's string. The width is checked to 0..30 on data exchange, and
 * the colour is chosen through a dialog and shown in a swatch painted with the brush made in
 * OnInitDialog.
 */
#include "tessaly/dialogs/CHuchidoriDialog.h"

#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/dialogs/DialogParts.h"

namespace tessaly {

CHuchidoriDialog::CHuchidoriDialog(wxWindow* pParent) : CDialog(IDD_HUCHIDORI, pParent) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChangeColor(); }, IDC_CHANGE_COLOR);
}

void CHuchidoriDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_HUCHIDORI_THICKNESS, nThickness);
    DDV_MinMaxInt(pDX, nThickness, 0, 30);
}

BOOL CHuchidoriDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // The up-down spans the same 0..30 that the validation accepts.
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(IDC_HUCHIDORI_THICKNESS_SPIN)) spin->SetRange32(0, 30);
    m_brColor.CreateSolidBrush(clrColor);
    SetPaintHandler(*this, [this](CDC& dc) { OnPaint(dc); });
    return TRUE;
}

void CHuchidoriDialog::OnPaint(CDC& dc) { DrawSwatch(dc, *this, IDC_HUCHIDORI_SWATCH, m_brColor); }

void CHuchidoriDialog::OnChangeColor() {
    // A cancelled choice leaves the colour and the brush unchanged.
    if (!ChooseColor(clrColor, this)) return;
    m_brColor.CreateSolidBrush(clrColor);
    RepaintNow(*this);
}

}  // namespace tessaly
