#pragma once
// The second page of the property sheet, "文字列編集領域": the default text areas of the kind chosen
// in the kind list, the two vertical-layout checks, and the automatic grid of text areas inside
// the kind's first label frame. It edits copies; the form's Apply takes them into the template.

#include "miravel/app/CRectListPage.h"
#include "platform/base/CArray.h"
#include "platform/ui/dialogs/CPropertyPage.h"
#include "platform/ui/framework/Notify.h"

class CComboBox;
class CListCtrl;
class CMiravelDoc;

namespace miravel {

class CTextRectPropPage : public CPropertyPage {
public:
    CTextRectPropPage();

    // The kind's text areas on the page become nRows × nCols cells of its first frame's inner
    // rectangle, column by column; the division remainders stay free at the right and bottom.
    void AutoAddTitle(int nRows, int nCols);
    void AutoAddContents(int nRows, int nCols);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnSize(UINT nType, int cx, int cy) override;

    void OnAdd();
    void OnDelete();
    void OnItemchangedList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChange();
    void OnSelchangeKind();
    void OnAutoAdd();
    void OnChangeHeight();
    void OnChangeWidth();

    CMiravelDoc* pDoc = nullptr;
    CRectArray arTextRectTitle;
    CRectArray arTextRectContents;
    // The template's frames and margins as last applied: the automatic grid's frame.
    CRectArray arLabelRectTitle;
    CRectArray arLabelRectContents;
    int nMarginTopTitle = 0, nMarginBottomTitle = 0, nMarginLeftTitle = 0, nMarginRightTitle = 0;
    int nMarginTopContents = 0, nMarginBottomContents = 0, nMarginLeftContents = 0, nMarginRightContents = 0;
    int nX = 1;
    int nY = 1;
    int nHeight = 100;
    int nWidth = 100;
    CListCtrl* listAreas = nullptr;
    CComboBox* comboKind = nullptr;
    BOOL bVerticalTitle = FALSE;
    BOOL bVerticalContents = FALSE;
    BOOL bKeepSelection = FALSE;

private:
    int Kind() const;

    int m_nShowing = 0;  // the page is showing values: the edits' changes are not the user's
    CRectListPage m_areas;
};

}  // namespace miravel
