#pragma once
// The print offset of the whole sheet and the print switches of both kinds. The opening command
// fills the members from the document and copies them back when DoModal returns IDOK.

#include "platform/ui/dialogs/CDialog.h"

namespace tessaly {

class CPrintSettingDialog : public CDialog {
public:
    explicit CPrintSettingDialog(wxWindow* pParent = nullptr);

    int nPosX = 0;  // 0.1 mm, -1000..1000, positive to the right
    int nPosY = 0;  // 0.1 mm, -1000..1000, positive downwards
    BOOL bPrintFrameTitle = 0, bPrintFrameContents = 0;
    BOOL bRoundCornerTitle = 0, bRoundCornerContents = 0;
    BOOL bPrintKeisennTitle = 0, bPrintKeisennContents = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPrintFrameTitle();
    void OnPrintFrameContents();

private:
    // A frame that is not printed has no rounded corners to print.
    void FollowFrameCheck(int nFrameID, int nRoundID);
};

}  // namespace tessaly
