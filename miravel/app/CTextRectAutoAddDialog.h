#pragma once
// "文字列編集領域の自動追加": the rows and columns of the automatic text areas, within the limits of
// the label editor's own rows × columns layout for the kind and its text direction.

#include "platform/ui/dialogs/CDialog.h"

namespace miravel {

class CTextRectAutoAddDialog : public CDialog {
public:
    CTextRectAutoAddDialog();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    int nRows = 0;
    int nCols = 0;
    int nKind = 0;  // 0 title, 1 content
    BOOL bVerticalTitle = FALSE;
    BOOL bVerticalContents = FALSE;

    // The kind's start values and ranges.
    struct Limits {
        int nRows, nRowsMin, nRowsMax, nCols, nColsMin, nColsMax;
    };
    static Limits LimitsFor(int nKind, bool bVertical);

private:
    Limits Current() const { return LimitsFor(nKind, (nKind == 0 ? bVerticalTitle : bVerticalContents) != FALSE); }
};

}  // namespace miravel
