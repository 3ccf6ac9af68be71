#pragma once
// The search dialog, "ビデオテープの検索": three keywords, the rating, genre, mode and state
// choices, a minutes and a date comparison, AND or OR. OK ("検索") refuses a search with nothing
// to look for; Conditions() hands the accepted values to the engine.

#include "corvane/view/CCatalogueSearch.h"
#include "platform/base/CString.h"
#include "platform/base/CTime.h"
#include "platform/ui/dialogs/CDialog.h"

class CComboBox;
class CDateTimeCtrl;

class CVideoTapeSearchDialog : public CDialog {
public:
    explicit CVideoTapeSearchDialog(wxWindow* pParent = nullptr);

    CString strKeyword1;
    CComboBox* cbKeyField1 = nullptr;
    int nKeyField1 = 0;
    CComboBox* cbKeyField2 = nullptr;
    CComboBox* cbKeyField3 = nullptr;
    CString strKeyword2, strKeyword3;
    int nKeyField2 = 0, nKeyField3 = 0;
    int nRatingTarget = 0, nGenreTarget = 0, nModeTarget = 0;  // 0 tape, 1 content
    int nAndOr = 0;                                            // 0 AND, 1 OR
    CComboBox* cbRatingTarget = nullptr;
    CComboBox* cbGenreTarget = nullptr;
    CComboBox* cbModeTarget = nullptr;
    CString strRating, strGenre, strRecMode;
    CComboBox* cbTimeTarget = nullptr;
    int nMinutes = 0;  // 0 to 3000
    CComboBox* cbTimeCompare = nullptr;
    int nTimeTarget = 0, nTimeCompare = 0;
    CComboBox* cbDateTarget = nullptr;
    CDateTimeCtrl* ctrlDate = nullptr;
    CComboBox* cbDateRelation = nullptr;
    int nDateTarget = 0, nDateRelation = 0;
    CTime timeDate;
    int nStateTarget = 0;
    CComboBox* cbStateTarget = nullptr;
    CString strState;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The accepted values as the engine takes them; the date as the calendar day of timeDate.
    CSearchConditions Conditions() const;
};
