/*
 * Edits the frame lines on a text area's sides. The constructor binds the four side checks and the
 * colour button. OnPaint draws the colour swatch and a preview: a white box with a dotted inner
 * rectangle and a thick black line on each chosen side. A click on a check reads only the checks
 * back into the members and repaints. The width is validated to 0..50 by data exchange.
 */
#include "tessaly/dialogs/CKeisennDialog.h"

#include <wx/checkbox.h>

#include "platform/gdi/CDC.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/dialogs/DialogParts.h"

namespace tessaly {

CKeisennDialog::CKeisennDialog(wxWindow* pParent) : CDialog(IDD_KEISENN, pParent) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChangeColor(); }, IDC_CHANGE_COLOR);
    for (int id : {IDC_FRAME_TOP, IDC_FRAME_BOTTOM, IDC_FRAME_LEFT, IDC_FRAME_RIGHT})
        Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSideChanged(); }, id);
}

void CKeisennDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_FRAME_TOP, bTop);
    DDX_Check(pDX, IDC_FRAME_BOTTOM, bBottom);
    DDX_Check(pDX, IDC_FRAME_LEFT, bLeft);
    DDX_Check(pDX, IDC_FRAME_RIGHT, bRight);
    DDX_Text(pDX, IDC_FRAME_THICKNESS, nThickness);
    DDV_MinMaxInt(pDX, nThickness, 0, 50);
}

BOOL CKeisennDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(IDC_FRAME_THICKNESS_SPIN)) spin->SetRange32(0, 50);
    m_brColor.CreateSolidBrush(clrColor);
    SetPaintHandler(*this, [this](CDC& dc) { OnPaint(dc); });
    return TRUE;
}

void CKeisennDialog::OnPaint(CDC& dc) {
    DrawSwatch(dc, *this, IDC_FRAME_SWATCH, m_brColor);

    // Which sides are chosen; neither the colour nor the width shows here.
    const CRect rc = ItemRect(*this, IDC_FRAME_PREVIEW);
    // A white pen and fill clear the preview box before the guides are drawn.
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CBrush whiteFill(RGB(255, 255, 255));
    CPen* oldPen = dc.SelectObject(&white);
    CBrush* oldBrush = dc.SelectObject(&whiteFill);
    dc.Rectangle(&rc);
    // Inset by 10 pixels on every side: a box from (0,0) to (100,60) gives an inner rectangle from
    // (10,10) to (90,50).
    const CRect in(rc.left + 10, rc.top + 10, rc.right - 10, rc.bottom - 10);
    CPen dotted(PS_DOT, 1, RGB(0xCC, 0xCC, 0xCC));
    dc.SelectObject(&dotted);
    // The null brush leaves the white fill inside the dotted rectangle untouched.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&in);
    CPen side(PS_SOLID, 3, RGB(0, 0, 0));
    dc.SelectObject(&side);
    auto line = [&](CPoint a, CPoint b) {
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
    };
    if (bTop) line({in.left, in.top}, {in.right, in.top});
    if (bBottom) line({in.left, in.bottom}, {in.right, in.bottom});
    if (bLeft) line({in.left, in.top}, {in.left, in.bottom});
    if (bRight) line({in.right, in.top}, {in.right, in.bottom});
    // The dialog DC's own pen and brush go back before the local ones are destroyed at the end of
    // the scope.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CKeisennDialog::OnChangeColor() {
    if (!ChooseColor(clrColor, this)) return;
    m_brColor.CreateSolidBrush(clrColor);
    RepaintNow(*this);
}

void CKeisennDialog::OnSideChanged() {
    // Only the four checks: the width edit is checked on OK, not on every click.
    auto checked = [this](int id) {
        auto* c = GetDlgItem<wxCheckBox>(id);
        return c && c->GetValue() ? TRUE : FALSE;
    };
    bTop = checked(IDC_FRAME_TOP);
    bBottom = checked(IDC_FRAME_BOTTOM);
    bLeft = checked(IDC_FRAME_LEFT);
    bRight = checked(IDC_FRAME_RIGHT);
    RepaintNow(*this);
}

}  // namespace tessaly
