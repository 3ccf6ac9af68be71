/*
 * Helpers shared by the dialogs: fitting and drawing a picture in a preview, swatches drawn over a
 * placeholder control's rectangle, the colour dialog, and small control utilities that work
 * through a CControlHost.
 */
#include "tessaly/dialogs/DialogParts.h"

#include <wx/window.h>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CPicture.h"
#include "platform/ui/controls/CControlHost.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/CColorDialog.h"

namespace tessaly {

CRect FitPictureRect(int nWidth, int nHeight, const CRect& rcPreview) {
    CRect rc = rcPreview;
    const int w = rcPreview.Width(), h = rcPreview.Height();
    // With no usable picture size, the whole preview is returned.
    if (nWidth <= 0 || nHeight <= 0) return rc;
    if (w < nWidth || h < nHeight) {
        // wH is the width the picture would have at the preview's height, and hW the height it
        // would have at the preview's width.
        const int wH = static_cast<int>(static_cast<double>(h) * nWidth / nHeight);
        const int hW = static_cast<int>(static_cast<double>(w) * nHeight / nWidth);
        // Example: a 200 x 50 picture in a 100 x 50 preview gives wH 200 and hW 25. Since 100 <
        // 200, it fills the full width at 25 high, with top moved down by 12.
        if (w < wH) {
            rc.top += (h - hW) / 2;
            rc.bottom = rc.top + hW;
        } else {
            rc.left += (w - wH) / 2;
            rc.right = rc.left + wH;
        }
    } else {
        // Example: a 40 x 20 picture in a 100 x 50 preview keeps its size, with left moved by 30
        // and top by 15.
        rc.top += (h - nHeight) / 2;
        rc.left += (w - nWidth) / 2;
        rc.right = rc.left + nWidth;
        rc.bottom = rc.top + nHeight;
    }
    return rc;
}

void DrawPicturePreview(CDC& dc, const CString& strPath, const CRect& rcPreview, int nTransparency,
                        const COLORREF* pKey) {
    if (strPath.IsEmpty()) return;
    CPicture picture;
    if (!picture.Load(strPath)) return;
    if (pKey) picture.SetColorKey(*pKey);
    const CRect rc = FitPictureRect(picture.GetWidth(), picture.GetHeight(), rcPreview);
    // A transparency of 30 draws the picture at an opacity of 0.7.
    dc.DrawPicture(picture, rc, (100 - nTransparency) / 100.0);
}

CRect ItemRect(const CControlHost& host, int nID) {
    const wxWindow* item = host.GetDlgItem(nID);
    // A missing control, or a host without a window, gives an empty rectangle.
    if (!item || !host.GetHostWnd()) return {};
    return GetItemRect(*host.GetHostWnd(), *item);
}

void DrawSwatch(CDC& dc, const CControlHost& host, int nID, const CBrush& brush) {
    // The brush is copied because it must be selected through a non-const pointer.
    CBrush fill = brush;
    CBrush* old = dc.SelectObject(&fill);
    const CRect rc = ItemRect(host, nID);
    dc.Rectangle(&rc);
    dc.SelectObject(old);
}

BOOL ChooseColor(COLORREF& clr, wxWindow* pParent) {
    CColorDialog dlg(clr, CC_RGBINIT | CC_FULLOPEN, pParent);
    // On cancel, clr keeps its old value.
    if (dlg.DoModal() != IDOK) return FALSE;
    clr = dlg.GetColor();
    return TRUE;
}

void SetDlgItemInt(CControlHost& host, int nID, int nValue) {
    CString text;
    text.Format("%d", nValue);
    host.SetDlgItemText(nID, text);
}

void EnableItem(CControlHost& host, int nID, bool bEnable) {
    if (wxWindow* w = host.GetDlgItem(nID)) w->Enable(bEnable);
}

void RepaintNow(CControlHost& host) {
    wxWindow* wnd = host.GetHostWnd();
    if (!wnd) return;
    wnd->Refresh(false);
    // Update paints at once, but only when the window is shown.
    if (wnd->IsShown()) wnd->Update();
}

}  // namespace tessaly
