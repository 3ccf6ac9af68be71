#pragma once
// "罫線（表）": how the rectangle dragged in the ruled-line table mode becomes a table: which sides
// are ruled, rows and columns, a label frame per row, a text area per cell and the gaps around
// those areas. It only collects the answers; the preview shows the chosen sides.

#include "platform/ui/dialogs/CDialog.h"

class CDC;

namespace miravel {

class CKeisennHyouDialog : public CDialog {
public:
    CKeisennHyouDialog();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnClickSide();
    // Repaints the preview's part of the dialog at once.
    void RefreshPreview();
    // The preview inside the rectangle of control 1098, on dc over the dialog's client area.
    void OnPaint(CDC& dc);

    BOOL bTop = TRUE;
    BOOL bBottom = TRUE;
    BOOL bLeft = TRUE;
    BOOL bRight = TRUE;
    wxWindow* wndPreview = nullptr;
    int nRows = 1;
    int nCols = 1;
    BOOL bRowLabel = FALSE;
    BOOL bCellTextRect = FALSE;
    int nGapV = 0;  // 0.1 mm above and below each cell's text area
    int nGapH = 0;  // 0.1 mm left and right of it
};

}  // namespace miravel
