/*
 * Runs the content dialog for one content. The constructor sets default texts and binds events.
 * OnInitDialog converts the tape's remaining time and the content's own length to standard
 * minutes, then UpdateMaxTime works out the longest length that fits in the chosen recording mode
 * and lowers the minutes field to it. A change of mode runs UpdateMaxTime again, and OnOK refuses
 * any length above the last nMaxTime. A right click goes to OnContextMenu, which opens the memo
 * menu only over the memo, and the menu's commands reach the memo through OnMemoCommand.
 */
#include "corvane/app/CContentsDlg.h"

#include <algorithm>

#include <wx/dateevt.h>
#include <wx/utils.h>

#include "corvane/app/RecordDialogs.h"
#include "corvane/document/CRecordingTime.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CDateTimeCtrl.h"
#include "platform/ui/controls/CMemoCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/controls/ContextMenu.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/CFileDialog.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/corvane/CorvaneIds.h"

using namespace corvane;

// These defaults stand unless the caller sets the members before the dialog opens. A date change
// copies the control's value into timeDate at once, not only on OK.
CContentsDlg::CContentsDlg(wxWindow* pParent) : CDialog(IDD_CONTENTS, pParent) {
    strRecMode = CString::FromUtf8("標準");
    strWatch = CString::FromUtf8("指定なし");
    strCapture = CString::FromUtf8("指定なし");
    Bind(wxEVT_DATE_CHANGED, [this](wxDateEvent&) { ctrlDate->GetTime(timeDate); }, IDC_DATE);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { UpdateMaxTime(); }, IDC_REC_MODE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseCaptureFile(); }, IDC_CAPTURE_FILE_BROWSE);
    // A context menu opened from the keyboard carries wxDefaultPosition, so the mouse position is
    // used in its place.
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& e) {
        OnContextMenu(e.GetPosition() == wxDefaultPosition ? wxGetMousePosition() : e.GetPosition());
    });
    // Each memo menu item is bound with its own id captured, so one handler serves all six.
    for (int id : {ID_MEMO_UNDO, ID_MEMO_CUT, ID_MEMO_COPY, ID_MEMO_PASTE, ID_MEMO_DELETE, ID_MEMO_SELECT_ALL})
        Bind(wxEVT_MENU, [this, id](wxCommandEvent&) { OnMemoCommand(id); }, id);
}

// The recording-mode combo IDC_REC_MODE is not exchanged here; its index is read and written by
// hand in OnInitDialog, UpdateMaxTime and OnOK. DDX_Control fills ctrlDate.
void CContentsDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TITLE, strName);
    DDX_CBString(pDX, IDC_RATING, strRating);
    DDX_CBString(pDX, IDC_GENRE, strGenre);
    DDX_Text(pDX, IDC_MINUTES, nTime);
    DDX_Control(pDX, IDC_DATE, ctrlDate);
    DDX_Text(pDX, IDC_REMARKS, strRemarks);
    DDX_Text(pDX, IDC_MEMO, strMemo);
    DDX_CBString(pDX, IDC_REC_MODE2, strRecMode2);
    DDX_CBString(pDX, IDC_SOURCE, strSource);
    DDX_CBString(pDX, IDC_AUDIO, strAudio);
    DDX_CBString(pDX, IDC_WATCH, strWatch);
    DDX_CBString(pDX, IDC_CAPTURE, strCapture);
    DDX_Text(pDX, IDC_CAPTURE_FILE, strCaptureFile);
}

CMemoCtrl* CContentsDlg::Memo() const { return GetDlgItem<CMemoCtrl>(IDC_MEMO); }

BOOL CContentsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LimitDateRange(*ctrlDate);
    // timeDate first takes the control's own value, so it holds a date even when nYear is 0.
    ctrlDate->GetTime(timeDate);
    if (nYear != 0) ctrlDate->SetTime(CTime(nYear, nMonth, nDay, 0, 0, 0));
    // A mode text the table does not know gives a negative index, which is clamped to the first
    // mode.
    const int mode = std::max(CRecordingTime::ContentsModeIndex(strRecMode), 0);
    GetDlgItem<CComboBox>(IDC_REC_MODE)->SetCurSel(mode);
    // The conversion is done in place, so nTapeRemain holds standard minutes from here on, and
    // running this a second time would convert it again.
    nTapeRemain = CRecordingTime::ToStandardTime(nTapeRemain, nTapeMode);
    // The content's own length, converted from the mode it was opened in, is later counted as free
    // room on the tape.
    nOwnTime = CRecordingTime::ToStandardTime(nTime, mode);
    // The memo's own menu stays shut: a right click on it is the dialog's (bound last, heard first).
    if (CMemoCtrl* memo = Memo())
        memo->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& e) {
            OnContextMenu(e.GetPosition() == wxDefaultPosition ? wxGetMousePosition() : e.GetPosition());
        });
    UpdateMaxTime();
    // This pushes the members into the controls after UpdateMaxTime may have lowered nTime.
    UpdateData(FALSE);
    return TRUE;
}

void CContentsDlg::UpdateMaxTime() {
    // Only the mode and the minutes are read, as in the tape dialog.
    auto* modes = GetDlgItem<CComboBox>(IDC_REC_MODE);
    // With no selection GetCurSel gives -1, which is treated as the first mode.
    const int chosen = std::max(modes->GetCurSel(), 0);
    strRecMode = CRecordingTime::ContentsModeText(chosen);
    const int typed = GetDlgItemInt(IDC_MINUTES);
    const CRecordingTime::MaxTime m = CRecordingTime::UpdateMaxTime(nTapeRemain, nOwnTime, chosen, typed);
    // A tape whose contents overran its total by a rounding has no room left, not a negative
    // one: the length would otherwise drop below 0 and be accepted.
    nMaxTime = std::max(m.nMaxTime, 0);
    // The field is rewritten only when it must change: if m.nTime is 150 and nMaxTime is 120,
    // fitted is 120, nTime becomes 120 and the field shows 120.
    const int fitted = std::min(m.nTime, nMaxTime);
    if (fitted != typed) {
        nTime = fitted;
        SetDlgItemText(IDC_MINUTES, Number(nTime));
    }
    // The spin button is bounded to 0..nMaxTime when it exists.
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(IDC_MINUTES_SPIN)) spin->SetRange32(0, nMaxTime);
}

void CContentsDlg::OnBrowseCaptureFile() {
    CFileDialog dlg(TRUE, CString(), {}, OFN_HIDEREADONLY, CString::FromUtf8("すべてのファイル(*.*)|*.*||"), this);
    if (dlg.DoModal() != IDOK) return;
    // If LinkedPath gives an empty path, the field and strCaptureFile keep their old value.
    const CString linked = LinkedPath(dlg.GetPathName());
    if (linked.IsEmpty()) return;
    strCaptureFile = linked;
    SetDlgItemText(IDC_CAPTURE_FILE, strCaptureFile);
}

void CContentsDlg::OnContextMenu(const wxPoint& ptScreen) {
    CMemoCtrl* memo = Memo();
    // The screen point is turned into client coordinates and tested against the memo's rectangle,
    // and a click anywhere else opens nothing.
    if (!memo || !GetItemRect(*this, *memo).PtInRect(CPoint(ScreenToClient(ptScreen).x, ScreenToClient(ptScreen).y)))
        return;
    Raise();
    CContextMenu::TrackPopupMenu(IDR_MEMO_MENU, 0, this);
}

// Undo and paste run only when the memo can do them. An id that is not listed is ignored.
void CContentsDlg::OnMemoCommand(int nID) {
    CMemoCtrl* memo = Memo();
    if (!memo) return;
    switch (nID) {
    case ID_MEMO_UNDO:
        if (memo->CanUndo()) memo->Undo();
        break;
    case ID_MEMO_CUT: memo->Cut(); break;
    case ID_MEMO_COPY: memo->Copy(); break;
    case ID_MEMO_PASTE:
        if (memo->CanPasteText()) memo->Paste();
        break;
    case ID_MEMO_DELETE: memo->DeleteSelection(); break;
    case ID_MEMO_SELECT_ALL: memo->SelectAll(); break;
    default: break;
    }
}

void CContentsDlg::OnOK() {
    // If validation fails or the capture path cannot be stored, the dialog stays open.
    if (!UpdateData(TRUE)) return;
    if (!LinkFieldStorable(*this, IDC_CAPTURE_FILE)) return;
    // strRecMode is not exchanged by DDX, so it is refreshed from the combo here.
    strRecMode = CRecordingTime::ContentsModeText(std::max(GetDlgItem<CComboBox>(IDC_REC_MODE)->GetCurSel(), 0));
    // nTime comes from UpdateData, and nMaxTime from the last UpdateMaxTime: 130 against 120 shows
    // the message and keeps the dialog open.
    if (nMaxTime < nTime) {
        AfxMessageBox(CString::FromUtf8("ビデオテープの残り時間より長い時間は指定できません。"), MB_OK);
        return;
    }
    // The date is read last, so timeDate matches the control when the dialog closes with OK.
    ctrlDate->GetTime(timeDate);
    EndDialog(IDOK);
}
