/*
 * Runs the tape dialog. The constructor defaults the mode to 標準 and binds the date picker, the
 * mode list and the browse button. OnInitDialog shows the stored day or today and converts the
 * used minutes to the chosen mode. OK checks the fields and ends the dialog; the caller then reads
 * the members back.
 */
#include "corvane/app/CVideoTapeDlg.h"

#include <algorithm>

#include <wx/dateevt.h>

#include "corvane/app/RecordDialogs.h"
#include "corvane/document/CCorvaneDoc.h"
#include "corvane/document/CRecordingTime.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CDateTimeCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/CFileDialog.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/corvane/CorvaneIds.h"

using namespace corvane;

CVideoTapeDlg::CVideoTapeDlg(wxWindow* pParent) : CDialog(IDD_VIDEOTAPE, pParent) {
    strRecMode = CString::FromUtf8("標準");
    // timeDate follows each change of the picker, not only the read at OK.
    Bind(wxEVT_DATE_CHANGED, [this](wxDateEvent&) { ctrlDate->GetTime(timeDate); }, IDC_DATE);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ConvertUseTime(); }, IDC_REC_MODE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseLabelFile(); }, IDC_LABEL_FILE_BROWSE);
}

void CVideoTapeDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TITLE, strTitle);
    DDX_CBString(pDX, IDC_RATING, strRating);
    DDX_Text(pDX, IDC_MINUTES, nRecTime);
    // A total outside 0 to 3000 fails the exchange, so UpdateData in OnOK returns false and the
    // dialog stays open.
    DDV_MinMaxInt(pDX, nRecTime, 0, 3000);
    DDX_Control(pDX, IDC_DATE, ctrlDate);
    DDX_Text(pDX, IDC_REMARKS, strRemarks);
    DDX_CBString(pDX, IDC_REC_MODE, strRecMode);
    DDX_Text(pDX, IDC_MANAGE_NO, strManageNo);
    DDX_CBString(pDX, IDC_GRADE, strGrade);
    DDX_CBString(pDX, IDC_MAKER, strMaker);
    DDX_Text(pDX, IDC_PRODUCT, strProduct);
    DDX_CBString(pDX, IDC_KIND, strKind);
    DDX_CBString(pDX, IDC_GENRE, strGenre);
    DDX_Text(pDX, IDC_LABEL_FILE, strLabelFile);
}

BOOL CVideoTapeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LimitDateRange(*ctrlDate);
    // timeDate starts as the picker's day, which stays today when no stored day is given.
    ctrlDate->GetTime(timeDate);
    // A day the picker cannot show (a damaged stored date) leaves today.
    if (nYear != 0) ctrlDate->SetTime(CTime(nYear, nMonth, nDay, 0, 0, 0));
    // Run once on open so nUseTimeConverted and the up-down's lower bound are set before any mode
    // change; without it OK would compare the total with 0.
    ConvertUseTime();
    return TRUE;
}

void CVideoTapeDlg::ConvertUseTime() {
    // Only the mode and the total are read: a half-typed field elsewhere is no reason for a
    // message while the user picks a mode.
    const int chosen = std::max(GetDlgItem<CComboBox>(IDC_REC_MODE)->GetCurSel(), 0);
    const CRecordingTime::ConvertedUseTime c =
        CRecordingTime::ConvertUseTime(nUseTime, nStartMode, chosen, GetDlgItemInt(IDC_MINUTES));
    nUseTimeConverted = c.nUseTimeConverted;
    // The field is rewritten only when the conversion raised the total, for example to the used
    // minutes.
    if (c.nRecTime != GetDlgItemInt(IDC_MINUTES)) {
        nRecTime = c.nRecTime;
        SetDlgItemText(IDC_MINUTES, Number(nRecTime));
    }
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(IDC_MINUTES_SPIN)) spin->SetRange32(nUseTimeConverted, 3000);
}

void CVideoTapeDlg::OnBrowseLabelFile() {
    CFileDialog dlg(TRUE, CString(), {}, OFN_HIDEREADONLY, CString::FromUtf8("ラベルエディタファイル(*.kzl)|*.kzl||"),
                    this);
    if (dlg.DoModal() != IDOK) return;
    // An empty result leaves the field and strLabelFile as they were.
    const CString linked = LinkedPath(dlg.GetPathName());
    if (linked.IsEmpty()) return;
    strLabelFile = linked;
    SetDlgItemText(IDC_LABEL_FILE, strLabelFile);
}

void CVideoTapeDlg::OnOK() {
    // The members take the typed values first; a failing exchange keeps the dialog open.
    if (!UpdateData(TRUE)) return;
    if (!LinkFieldStorable(*this, IDC_LABEL_FILE)) return;
    if (strManageNo.IsEmpty()) {
        AfxMessageBox(CString::FromUtf8("管理No.を入力してください。"), MB_ICONEXCLAMATION);
        return;
    }
    // Byte for byte: numbers that differ only in case or blanks are different numbers.
    for (int k = 0; pDoc && k < pDoc->GetTapeCount(); ++k)
        if (k != nEditIndex && pDoc->arTapeManageNo.View(k) == strManageNo.view()) {
            AfxMessageBox(CString::FromUtf8("管理No.が重複しています。違う管理No.を入力してください。"), MB_ICONEXCLAMATION);
            return;
        }
    // The bound comes from the last ConvertUseTime, for example 120 used minutes refuse a total of
    // 100.
    if (nRecTime < nUseTimeConverted) {
        AfxMessageBox(CString::FromUtf8("録画時間が使用時間より短くなっています。"), MB_OK);
        return;
    }
    // Read once more so timeDate holds the day shown when the dialog closes.
    ctrlDate->GetTime(timeDate);
    EndDialog(IDOK);
}
