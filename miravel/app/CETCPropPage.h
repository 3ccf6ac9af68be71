#pragma once
// The last page of the property sheet, "印刷設定": the template's six print options. A round-corner
// check is available only while its kind's frames are printed.

#include "platform/ui/dialogs/CPropertyPage.h"

namespace miravel {

class CETCPropPage : public CPropertyPage {
public:
    CETCPropPage();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnPrintFrameTitle();
    void OnPrintFrameContents();
    // Each round-corner check is enabled exactly while its print-frame flag is set; also when
    // the form shows the template's flags again.
    void EnableRoundCorners();

    BOOL bPrintFrameTitle = FALSE;
    BOOL bPrintFrameContents = FALSE;
    BOOL bRoundCornerTitle = FALSE;
    BOOL bRoundCornerContents = FALSE;
    BOOL bPrintKeisennTitle = FALSE;
    BOOL bPrintKeisennContents = FALSE;
};

}  // namespace miravel
