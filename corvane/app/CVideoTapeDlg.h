#pragma once
// The tape dialog, "ビデオテープの追加・変更": edits one tape. The commands fill the members,
// run it and copy the members back on OK. OK refuses an empty or repeated management number and
// a total below the used minutes, converted to the mode now chosen.

#include "platform/base/CString.h"
#include "platform/base/CTime.h"
#include "platform/ui/dialogs/CDialog.h"

class CCorvaneDoc;
class CDateTimeCtrl;

class CVideoTapeDlg : public CDialog {
public:
    explicit CVideoTapeDlg(wxWindow* pParent = nullptr);

    CString strTitle;
    CString strRating;
    int nRecTime = 0;  // total minutes in the tape's mode, 0 to 3000
    CDateTimeCtrl* ctrlDate = nullptr;
    CString strRemarks;
    CString strRecMode;
    CTime timeDate;  // the picked day; the caller formats it
    CString strManageNo;
    int nYear = 0, nMonth = 0, nDay = 0;  // the day to show; 0: today
    CString strGrade;
    CString strMaker;
    CString strProduct;
    const CCorvaneDoc* pDoc = nullptr;  // for the uniqueness of the management number
    CString strKind;
    int nEditIndex = 0;  // the tape being changed, -1 for a new one
    CString strGenre;
    CString strLabelFile;
    int nUseTime = 0;           // used minutes when the dialog opened
    int nUseTimeConverted = 0;  // the same in the mode now chosen
    int nStartMode = 0;         // the tape's mode index when the dialog opened

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The used minutes in the mode now chosen; the total rises to them and the up-down starts there.
    void ConvertUseTime();
    void OnBrowseLabelFile();
};
