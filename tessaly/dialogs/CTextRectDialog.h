#pragma once
// Position and size of every text area of both kinds, one list per kind. The opening command
// copies the document's text rectangles in (and the selected area of each kind as nSelTitle and
// nSelContents) and, when DoModal returns IDOK, takes both arrays back.

#include "platform/base/CArray.h"
#include "platform/ui/dialogs/CDialog.h"
#include "tessaly/dialogs/CKindRectLists.h"

namespace tessaly {

class CTextRectDialog : public CDialog {
public:
    explicit CTextRectDialog(wxWindow* pParent = nullptr);

    CRectArray arTextRectTitle;
    CRectArray arTextRectContents;
    int nXTitle = 1, nYTitle = 1, nHeightTitle = 100, nWidthTitle = 100;
    int nXContents = 1, nYContents = 1, nHeightContents = 100, nWidthContents = 100;
    int nSelTitle = -1, nSelContents = -1;  // row selected at the start, -1 none

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CKindRectLists m_lists;
};

}  // namespace tessaly
