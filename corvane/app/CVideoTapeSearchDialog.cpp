/*
 * Collects the search criteria for tapes and contents and hands them on as a CSearchConditions.
 * DoDataExchange binds the keyword, choice and minutes values and the combo and date controls.
 * OnInitDialog puts every combo on its first entry and limits the spin and the date picker. OnOK
 * copies the combo selections into the int fields, refuses criteria that select nothing and reads
 * the picked date. Conditions() copies those fields, so it belongs after the dialog has ended with
 * IDOK.
 */
#include "corvane/app/CVideoTapeSearchDialog.h"

#include "corvane/app/RecordDialogs.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CDateTimeCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/corvane/CorvaneIds.h"

using namespace corvane;

namespace {
const char* const kNotSet = "指定なし";
}

CVideoTapeSearchDialog::CVideoTapeSearchDialog(wxWindow* pParent) : CDialog(IDD_VIDEOTAPE_SEARCH, pParent) {}

void CVideoTapeSearchDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_KEYWORD1, strKeyword1);
    DDX_Control(pDX, IDC_KEY_FIELD1, cbKeyField1);
    DDX_Control(pDX, IDC_KEY_FIELD2, cbKeyField2);
    DDX_Control(pDX, IDC_KEY_FIELD3, cbKeyField3);
    DDX_Text(pDX, IDC_KEYWORD2, strKeyword2);
    DDX_Text(pDX, IDC_KEYWORD3, strKeyword3);
    // DDX_Radio gives the position of the checked button in the group that starts at IDC_AND, so 0
    // is AND and 1 is OR, as Run reads nAndOr.
    DDX_Radio(pDX, IDC_AND, nAndOr);
    DDX_Control(pDX, IDC_RATING_TARGET, cbRatingTarget);
    DDX_Control(pDX, IDC_GENRE_TARGET, cbGenreTarget);
    DDX_Control(pDX, IDC_MODE_TARGET, cbModeTarget);
    DDX_CBString(pDX, IDC_RATING, strRating);
    DDX_CBString(pDX, IDC_GENRE, strGenre);
    DDX_CBString(pDX, IDC_REC_MODE, strRecMode);
    DDX_Control(pDX, IDC_TIME_TARGET, cbTimeTarget);
    DDX_Text(pDX, IDC_MINUTES, nMinutes);
    // This is the same bound as the spin range set in OnInitDialog. A value outside 0 to 3000
    // makes UpdateData(TRUE) fail, and OnOK then returns with the dialog still open.
    DDV_MinMaxInt(pDX, nMinutes, 0, 3000);
    DDX_Control(pDX, IDC_TIME_COMPARE, cbTimeCompare);
    DDX_Control(pDX, IDC_DATE_TARGET, cbDateTarget);
    DDX_Control(pDX, IDC_DATE, ctrlDate);
    DDX_Control(pDX, IDC_DATE_RELATION, cbDateRelation);
    DDX_Control(pDX, IDC_STATE_TARGET, cbStateTarget);
    DDX_CBString(pDX, IDC_STATE, strState);
}

BOOL CVideoTapeSearchDialog::OnInitDialog() {
    // The base call runs the data exchange that fills ctrlDate and the combo pointers, so it has
    // to come before LimitDateRange dereferences ctrlDate.
    CDialog::OnInitDialog();
    for (int id : {IDC_KEY_FIELD1, IDC_KEY_FIELD2, IDC_KEY_FIELD3, IDC_RATING_TARGET, IDC_GENRE_TARGET, IDC_MODE_TARGET,
                   IDC_RATING, IDC_GENRE, IDC_REC_MODE, IDC_TIME_TARGET, IDC_TIME_COMPARE, IDC_DATE_TARGET,
                   IDC_DATE_RELATION, IDC_STATE_TARGET, IDC_STATE})
        if (auto* combo = GetDlgItem<CComboBox>(id)) combo->SetCurSel(0);
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(IDC_MINUTES_SPIN)) spin->SetRange32(0, 3000);
    LimitDateRange(*ctrlDate);
    return TRUE;
}

void CVideoTapeSearchDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    // The selections are read here rather than through DDX. GetCurSel gives -1 when a combo has
    // nothing selected, and the loop below rejects that.
    nKeyField1 = cbKeyField1->GetCurSel();
    nKeyField2 = cbKeyField2->GetCurSel();
    nKeyField3 = cbKeyField3->GetCurSel();
    nRatingTarget = cbRatingTarget->GetCurSel();
    nGenreTarget = cbGenreTarget->GetCurSel();
    nModeTarget = cbModeTarget->GetCurSel();
    nTimeTarget = cbTimeTarget->GetCurSel();
    nDateTarget = cbDateTarget->GetCurSel();
    nStateTarget = cbStateTarget->GetCurSel();
    nTimeCompare = cbTimeCompare->GetCurSel();
    nDateRelation = cbDateRelation->GetCurSel();
    for (int sel : {nKeyField1, nKeyField2, nKeyField3, nRatingTarget, nGenreTarget, nModeTarget, nTimeTarget,
                    nDateTarget, nStateTarget, nTimeCompare, nDateRelation})
        if (sel < 0) {
            AfxMessageBox(CString::FromUtf8("検索条件を選択してください。"), MB_ICONEXCLAMATION);
            return;
        }
    // Without a keyword, another criterion must be set. Empty choice strings are caught first.
    // Then comes the case where every choice shows the not-set text and both comparisons are on
    // entry 0, which Run treats as off.
    if (strKeyword1.IsEmpty() && strKeyword2.IsEmpty() && strKeyword3.IsEmpty()) {
        const CString notSet = CString::FromUtf8(kNotSet);
        if (strRating.IsEmpty() && strGenre.IsEmpty() && strRecMode.IsEmpty()) {
            AfxMessageBox(CString::FromUtf8("キーワードを入力してください。"), MB_ICONEXCLAMATION);
            return;
        }
        if (strRating == notSet && strGenre == notSet && strRecMode == notSet && nTimeCompare == 0 &&
            nDateRelation == 0 && strState == notSet) {
            AfxMessageBox(CString::FromUtf8("検索条件を指定してください。"), MB_ICONEXCLAMATION);
            return;
        }
    }
    // The date is read only on acceptance, so a cancelled dialog leaves timeDate as it was.
    ctrlDate->GetTime(timeDate);
    EndDialog(IDOK);
}

CSearchConditions CVideoTapeSearchDialog::Conditions() const {
    CSearchConditions c;
    c.strKeyword1 = strKeyword1;
    c.strKeyword2 = strKeyword2;
    c.strKeyword3 = strKeyword3;
    c.nKeyField1 = nKeyField1;
    c.nKeyField2 = nKeyField2;
    c.nKeyField3 = nKeyField3;
    c.nAndOr = nAndOr;
    c.nRatingTarget = nRatingTarget;
    c.nGenreTarget = nGenreTarget;
    c.nModeTarget = nModeTarget;
    c.nStateTarget = nStateTarget;
    c.strRating = strRating;
    c.strGenre = strGenre;
    c.strRecMode = strRecMode;
    c.strState = strState;
    c.nTimeTarget = nTimeTarget;
    c.nMinutes = nMinutes;
    c.nTimeCompare = nTimeCompare;
    c.nDateTarget = nDateTarget;
    c.nYear = timeDate.GetYear();
    c.nMonth = timeDate.GetMonth();
    c.nDay = timeDate.GetDay();
    c.nDateRelation = nDateRelation;
    return c;
}
