#pragma once
// The third page of the property sheet, "罫線": the ruled lines of the kind chosen in the kind list
// as start and end points. It edits copies; the form's Apply takes them into the template.

#include "platform/base/CArray.h"
#include "platform/ui/dialogs/CPropertyPage.h"
#include "platform/ui/framework/Notify.h"

class CListCtrl;
class CMiravelDoc;

namespace miravel {

class CKeisennPropPage : public CPropertyPage {
public:
    CKeisennPropPage();

    void FillTitleList();
    void FillContentsList();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnSize(UINT nType, int cx, int cy) override;

    void OnAdd();
    void OnDelete();
    void OnItemchangedList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChange();
    void OnSelchangeKind();

    CMiravelDoc* pDoc = nullptr;
    // The same index in a start and an end array is one line.
    CPointArray arStartPointTitle;
    CPointArray arEndPointTitle;
    CPointArray arStartPointContents;
    CPointArray arEndPointContents;
    int nStartX = 1, nStartY = 1;
    CListCtrl* listLines = nullptr;
    int nEndX = 1, nEndY = 1;
    BOOL bKeepSelection = FALSE;

private:
    int Kind() const;
    CPointArray& KindStarts() { return Kind() == 1 ? arStartPointContents : arStartPointTitle; }
    CPointArray& KindEnds() { return Kind() == 1 ? arEndPointContents : arEndPointTitle; }
    void FillKindList() { Kind() == 1 ? FillContentsList() : FillTitleList(); }
};

}  // namespace miravel
