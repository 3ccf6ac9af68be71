#pragma once
// A text area's background: its colour (or none), its picture with the picture's transparency
// and a colour keyed out of it, previewed together. The opening command fills the members from
// the selected area (clrBG and clrTransparent always) and copies them back when DoModal returns
// IDOK.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/ui/dialogs/CDialog.h"

class CDC;

namespace tessaly {

class CBGColorDialog : public CDialog {
public:
    explicit CBGColorDialog(wxWindow* pParent = nullptr);

    BOOL bNoBGColor = 0;  // 1: no background fill
    COLORREF clrBG = 0;
    CString strBGImage;   // empty: no picture
    int nTransparency = 0;  // percent, 0 opaque .. 100 invisible
    BOOL bUseTransparentColor = 0;
    COLORREF clrTransparent = 0;

    // What the dialog's window shows: the two swatches and the preview.
    void OnPaint(CDC& dc);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeBGColor();
    void OnOpenImage();
    void OnHScroll(int nPos);
    void OnChangeTransparentColor();
    void OnCheckChanged();
    void OnLButtonDown(CPoint point);
    void OnRButtonDown(CPoint point);

private:
    void SetTransparentColor(COLORREF clr);
    void ShowTransparencyText(int nPos);

    CBrush m_brBG;
    CBrush m_brTransparent;
};

}  // namespace tessaly
