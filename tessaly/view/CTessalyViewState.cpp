/*
 * Keeps the zoom index in the application profile between runs and formats the two status-pane
 * texts from logical coordinates that count tenths of a millimetre, so each is scaled by 0.1 into
 * mm.
 */
#include "tessaly/view/CTessalyViewState.h"

#include "platform/base/CProfile.h"

void CTessalyViewState::LoadZoom() {
    const int n = CProfile::App().GetProfileInt("DY", "BN", 1);
    // A stored 7 or -1 falls back to index 1, the same guard Zoom() applies.
    nZoom = n >= 0 && n <= 4 ? n : 1;
}

void CTessalyViewState::SaveZoom() const { CProfile::App().WriteProfileInt("DY", "BN", nZoom); }

void CTessalyViewState::SetCursorPosText(BOOL bMouseInside) {
    if (!bMouseInside) {
        strCursorPos = CString::FromUtf8("カーソルの現在座標");
        return;
    }
    // For example, ptSnap (35, -120) shows as X = 3.5mm, Y = 12.0mm.
    strCursorPos.Format("X = %.1fmm, Y = %.1fmm", ptSnap.x * 0.1, -(ptSnap.y * 0.1));
}

void CTessalyViewState::SetAreaPosText(BOOL bPicked, const CRect& rcSnap) {
    if (!bPicked) {
        strAreaPos = CString::FromUtf8("選択されている文字列編集領域");
        return;
    }
    // The sheet's y axis points up; the pane shows positive Y downwards and the height as top - bottom.
    const CString fmt = CString::FromUtf8("X = %.1fmm, Y = %.1fmm, 縦 = %.1fmm, 横 = %.1fmm");
    strAreaPos.Format(fmt.GetString(), rcSnap.left * 0.1, -(rcSnap.top * 0.1), (rcSnap.top - rcSnap.bottom) * 0.1,
                      (rcSnap.right - rcSnap.left) * 0.1);
}
