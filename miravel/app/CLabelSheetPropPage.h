#pragma once
// The first page of the property sheet, "ラベルシート": the sheet size, the margins of each kind and
// the label frames of the kind chosen in the kind list. It edits copies; the form's Apply checks
// them and takes them into the template.

#include "miravel/app/CRectListPage.h"
#include "platform/base/CArray.h"
#include "platform/ui/dialogs/CPropertyPage.h"
#include "platform/ui/framework/Notify.h"

class CListCtrl;
class CMiravelDoc;

namespace miravel {

class CLabelSheetPropPage : public CPropertyPage {
public:
    CLabelSheetPropPage();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnSize(UINT nType, int cx, int cy) override;

    void OnAdd();
    void OnDelete();
    void OnItemchangedList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChange();
    void OnSelchangeKind();
    void OnChangeSheetSize() {}
    void OnChangeMarginTop();
    void OnChangeMarginBottom();
    void OnChangeMarginLeft();
    void OnChangeMarginRight();
    void OnChangeHeight();
    void OnChangeWidth();

    CMiravelDoc* pDoc = nullptr;
    CRectArray arLabelRectTitle;
    CRectArray arLabelRectContents;
    int nSheetHeight = 2970;
    int nSheetWidth = 2100;
    int nX = 1;
    int nY = 1;
    int nHeight = 100;
    int nWidth = 100;
    CListCtrl* listFrames = nullptr;
    int nMarginTopTitle = 1, nMarginBottomTitle = 1, nMarginLeftTitle = 1, nMarginRightTitle = 1;
    int nMarginTopContents = 1, nMarginBottomContents = 1, nMarginLeftContents = 1, nMarginRightContents = 1;
    int nEditMarginTop = 1, nEditMarginBottom = 1, nEditMarginLeft = 1, nEditMarginRight = 1;
    BOOL bKeepSelection = FALSE;

private:
    // 0 title, 1 content: what the kind list shows.
    int Kind() const;
    // The margin of the chosen kind that field nID edits.
    int& KindMargin(int nID);
    void OnChangeMargin(int nID);
    void ShowKind(int nKind);

    // The page's own showing of values fires the edits' change notifications; they are not the
    // user's edits and must not be read back half-way.
    int m_nShowing = 0;
    CRectListPage m_frames;
};

}  // namespace miravel
