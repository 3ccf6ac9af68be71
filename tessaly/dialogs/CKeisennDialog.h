#pragma once
// The frame lines on the sides of a text area: which sides, their width and colour. The opening
// command fills the members from the selected area (the flags in the order of its frame-side
// record: top, bottom, left, right) and copies them back when DoModal returns IDOK.

#include "platform/gdi/CGdiObject.h"
#include "platform/ui/dialogs/CDialog.h"

class CDC;

namespace tessaly {

class CKeisennDialog : public CDialog {
public:
    explicit CKeisennDialog(wxWindow* pParent = nullptr);

    BOOL bTop = 0, bBottom = 0, bLeft = 0, bRight = 0;
    int nThickness = 0;  // 0.1 mm, 0..50
    COLORREF clrColor = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPaint(CDC& dc);
    void OnChangeColor();
    void OnSideChanged();

private:
    CBrush m_brColor;
};

}  // namespace tessaly
