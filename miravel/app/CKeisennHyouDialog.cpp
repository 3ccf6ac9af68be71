/*
 * Collects the ruled-line table settings through DDX and paints a preview of the sides that will
 * be ruled. A click on any of the four side checks reads the form and invalidates the preview's
 * rectangle. OnPaint then draws a white box, a dotted rectangle inset by 10 pixels, and a 3-pixel
 * black line on each chosen side of that inset rectangle. The spin buttons get the same limits
 * that DDV applies to rows, columns and gaps.
 */
#include "miravel/app/CKeisennHyouDialog.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/miravel/MiravelIds.h"

namespace miravel {

CKeisennHyouDialog::CKeisennHyouDialog() : CDialog(IDD_KEISENN_HYOU) {
    SetPaintHandler(*this, [this](CDC& dc) { OnPaint(dc); });
    for (int id : {IDC_SIDE_TOP, IDC_SIDE_BOTTOM, IDC_SIDE_LEFT, IDC_SIDE_RIGHT})
        Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnClickSide(); }, id);
}

void CKeisennHyouDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_SIDE_TOP, bTop);
    DDX_Check(pDX, IDC_SIDE_BOTTOM, bBottom);
    DDX_Check(pDX, IDC_SIDE_LEFT, bLeft);
    DDX_Check(pDX, IDC_SIDE_RIGHT, bRight);
    DDX_Control(pDX, IDC_PREVIEW, wndPreview);
    DDX_Text(pDX, IDC_ROWS, nRows);
    // These limits match the spin ranges set in OnInitDialog, so typed and spun values share one
    // range.
    DDV_MinMaxInt(pDX, nRows, 1, 100);
    DDX_Text(pDX, IDC_COLS, nCols);
    DDV_MinMaxInt(pDX, nCols, 1, 100);
    DDX_Check(pDX, IDC_ROW_LABEL, bRowLabel);
    DDX_Check(pDX, IDC_CELL_TEXTRECT, bCellTextRect);
    DDX_Text(pDX, IDC_GAP_V, nGapV);
    DDV_MinMaxInt(pDX, nGapV, 0, 300);
    DDX_Text(pDX, IDC_GAP_H, nGapH);
    DDV_MinMaxInt(pDX, nGapH, 0, 300);
}

BOOL CKeisennHyouDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    const struct {
        int id, lo, hi;
    } ranges[] = {{IDC_ROWS_SPIN, 1, 100}, {IDC_COLS_SPIN, 1, 100}, {IDC_GAP_V_SPIN, 0, 300}, {IDC_GAP_H_SPIN, 0, 300}};
    for (const auto& r : ranges)
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange(r.lo, r.hi);
    // Draws the preview once the controls exist, because all four side flags start TRUE.
    RefreshPreview();
    return TRUE;
}

void CKeisennHyouDialog::OnClickSide() {
    // The form is read first so that OnPaint draws the sides just clicked.
    UpdateData(TRUE);
    RefreshPreview();
}

void CKeisennHyouDialog::RefreshPreview() {
    if (!wndPreview) return;
    const CRect rc = GetItemRect(*this, *wndPreview);
    RefreshRect(wxRect(rc.left, rc.top, rc.Width(), rc.Height()), true);
    // Update paints the invalidated rectangle now rather than at the next paint cycle.
    Update();
}

void CKeisennHyouDialog::OnPaint(CDC& dc) {
    if (!wndPreview) return;
    const CRect r = GetItemRect(*this, *wndPreview);
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CBrush whiteBrush(RGB(255, 255, 255));
    CPen* oldPen = dc.SelectObject(&white);
    CBrush* oldBrush = dc.SelectObject(&whiteBrush);
    dc.Rectangle(&r);
    CPen dots(PS_DOT, 1, RGB(204, 204, 204));
    dc.SelectObject(&dots);
    // Example: a 120 by 80 preview gives a 100 by 60 inner rectangle, and the ruled sides are
    // drawn on its edges.
    const CRect inner(r.left + 10, r.top + 10, r.right - 10, r.bottom - 10);
    dc.Rectangle(&inner);
    CPen thick(PS_SOLID, 3, RGB(0, 0, 0));
    dc.SelectObject(&thick);
    auto line = [&](int x1, int y1, int x2, int y2) {
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    };
    if (bTop) line(inner.left, inner.top, inner.right, inner.top);
    if (bBottom) line(inner.left, inner.bottom, inner.right, inner.bottom);
    if (bLeft) line(inner.left, inner.top, inner.left, inner.bottom);
    if (bRight) line(inner.right, inner.top, inner.right, inner.bottom);
    // The previous pen and brush are selected back before the local pens and brush go out of
    // scope.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

}  // namespace miravel
