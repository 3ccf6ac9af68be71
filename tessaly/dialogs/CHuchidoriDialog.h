#pragma once
// The outline of a text area's string: its width and colour. The opening command fills the
// members from the selected area, and copies them back when DoModal returns IDOK.

#include "platform/gdi/CGdiObject.h"
#include "platform/ui/dialogs/CDialog.h"

class CDC;

namespace tessaly {

class CHuchidoriDialog : public CDialog {
public:
    explicit CHuchidoriDialog(wxWindow* pParent = nullptr);

    int nThickness = 0;  // 0.1 mm, 0..30; 0 = no outline
    COLORREF clrColor = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPaint(CDC& dc);
    void OnChangeColor();

private:
    CBrush m_brColor;
};

}  // namespace tessaly
