#pragma once
// The sheet size, the rectangles of all labels of both kinds and the label margins. The opening
// command copies the document's label rectangles, sheet height and width (top - bottom, right -
// left) and margins in, with the current label of each kind - 1 as nSelLabelTitle and
// nSelLabelContents; when DoModal returns IDOK it takes the rectangles and margins back and makes
// the sheet (0, 0, width, -height).

#include "platform/base/CArray.h"
#include "platform/ui/dialogs/CDialog.h"
#include "tessaly/dialogs/CKindRectLists.h"

namespace tessaly {

class CLabelSheetDialog : public CDialog {
public:
    explicit CLabelSheetDialog(wxWindow* pParent = nullptr);

    CRectArray arLabelRectTitle;
    CRectArray arLabelRectContents;
    int nSheetHeight = 500, nSheetWidth = 500;
    int nXTitle = 1, nYTitle = 1, nHeightTitle = 100, nWidthTitle = 100;
    int nXContents = 1, nYContents = 1, nHeightContents = 100, nWidthContents = 100;
    int nMarginTopTitle = 1, nMarginBottomTitle = 1, nMarginLeftTitle = 1, nMarginRightTitle = 1;
    int nMarginTopContents = 1, nMarginBottomContents = 1, nMarginLeftContents = 1, nMarginRightContents = 1;
    int nSelLabelTitle = -1, nSelLabelContents = -1;  // row selected at the start, -1 none

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CKindRectLists m_lists;
};

}  // namespace tessaly
