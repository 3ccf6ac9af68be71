#pragma once
// The sheet-setting pane above the label sheet view: the current label of each kind and the rows
// and columns of its text areas, each stepped by an up-down that changes the document at once;
// and, for a new document, the edit-mode question.

#include "platform/gdi/CGdiObject.h"
#include "platform/ui/framework/CFormView.h"
#include "tessaly/document/CTessalyDoc.h"

class CUpDownEvent;

namespace tessaly {

class CLabelSheetSettingView : public CFormView {
public:
    explicit CLabelSheetSettingView(wxWindow* parent);
    CTessalyDoc* GetDocument() const;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    HBRUSH OnCtlColor(CCtlColorDC* pDC, wxWindow* pWnd, UINT nCtlColor) override;

    void OnDeltaposTitleRows(CUpDownEvent& e);
    void OnDeltaposTitleCols(CUpDownEvent& e);
    void OnDeltaposContentsRows(CUpDownEvent& e);
    void OnDeltaposContentsCols(CUpDownEvent& e);
    void OnDeltaposTitleLabelNo(CUpDownEvent& e);
    void OnDeltaposContentsLabelNo(CUpDownEvent& e);
    // Lays the new document out in the mode the question's answer stored in it.
    void OnApplyEditMode();

    void SetLabelNoRanges();
    void SetLayoutRanges();

    int nRowsTitle = 1;
    int nColsTitle = 1;
    int nRowsContents = 5;
    int nColsContents = 1;
    int nCurLabelTitle = 1;
    int nCurLabelContents = 1;
    int nLabelCountTitle = 0;
    int nLabelCountContents = 0;
    CBrush brushWhite;

private:
    struct LayoutStep;
    // The four layout values in handler order, ended by an empty one.
    static const LayoutStep* Steps();
    void StepLayout(CUpDownEvent& e, const LayoutStep& s);
    void StepLabelNo(CUpDownEvent& e, bool bTitle);
    // Asks the edit-mode question once the new document's views are set up, then applies it.
    void AskEditMode(unsigned nQuestion);
    void EnableControls(const int* ids, int n, bool bEnable);

    unsigned m_nQuestion = 0;  // the latest question asked for; an older queued one is dropped
};

}  // namespace tessaly
