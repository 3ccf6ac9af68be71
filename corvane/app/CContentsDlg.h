#pragma once
// The content dialog, "コンテンツの追加・変更": edits one content. OK refuses a length longer
// than the room left on the tape, counted with the content's own length as free room and
// converted to the mode now chosen. A right click inside the memo opens the memo's menu.

#include "platform/base/CString.h"
#include "platform/base/CTime.h"
#include "platform/ui/dialogs/CDialog.h"

class CDateTimeCtrl;
class CMemoCtrl;

class CContentsDlg : public CDialog {
public:
    explicit CContentsDlg(wxWindow* pParent = nullptr);

    CString strName;
    CString strRating;
    CString strGenre;
    int nTime = 0;  // minutes in the content's mode
    CString strRecMode;
    CDateTimeCtrl* ctrlDate = nullptr;
    CString strRemarks;
    CTime timeDate;
    CString strMemo;  // CR LF line breaks
    int nYear = 0, nMonth = 0, nDay = 0;  // the day to show; 0: today
    CString strRecMode2;
    CString strSource;
    CString strAudio;
    int nTapeRemain = 0;  // the caller's: in the tape's mode; standard minutes after initialisation
    int nMaxTime = 0;     // the longest length in the mode now chosen
    int nTapeMode = 0;    // the tape's mode index, 0 to 5
    CString strWatch;
    CString strCapture;
    CString strCaptureFile;
    int nOwnTime = 0;  // the content's own length when the dialog opened, standard minutes

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void UpdateMaxTime();
    void OnBrowseCaptureFile();
    // ptScreen: where the mouse is; the menu opens only inside the memo.
    void OnContextMenu(const wxPoint& ptScreen);

private:
    CMemoCtrl* Memo() const;
    void OnMemoCommand(int nID);
};
