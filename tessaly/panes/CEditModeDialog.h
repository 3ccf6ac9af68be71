#pragma once
// The question a new label document asks first: standard mode, or all-label edit mode with the
// default layouts of both label kinds.

#include "platform/ui/dialogs/CDialog.h"

namespace tessaly {

class CEditModeDialog : public CDialog {
public:
    CEditModeDialog();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnStandardMode();
    void OnAllLabelMode();

    int nEditMode = 0;  // 0 standard, 1 all-label
    int nRowsTitle = 1;
    int nColsTitle = 1;
    int nRowsContents = 5;
    int nColsContents = 1;

private:
    void EnableLayoutControls(bool bEnable);
};

}  // namespace tessaly
