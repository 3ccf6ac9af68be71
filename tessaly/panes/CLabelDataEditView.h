#pragma once
// The label text pane on the left of the main window: the texts of all text areas of one label
// kind with their layer and label, adding, changing and deleting a text, the display layer, the
// selection shared with the sheet view, and receiving a tape's texts from the catalogue.

#include "platform/base/CString.h"
#include "platform/ui/controls/CImageList.h"
#include "platform/ui/framework/CFormView.h"
#include "platform/ui/framework/Notify.h"
#include "tessaly/document/CTessalyDoc.h"

class CComboBox;
class CListCtrl;

namespace tessaly {

class CLabelDataEditView : public CFormView {
public:
    explicit CLabelDataEditView(wxWindow* parent);
    CTessalyDoc* GetDocument() const;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnSize(UINT nType, int cx, int cy) override;

    void OnAddText();
    void OnDeleteText();
    void OnChangeText();
    void OnReceiveDatabaseData();
    void OnTextReceiveDatabaseData();
    void OnItemchangedTextList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClickTextList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchangeLabelKind();
    void OnSelchangeDisplayLayer();

    void FillTitleList();
    void FillContentsList();
    void EnableEditButtons();

    // The transfer file of the start-up directory.
    std::filesystem::path TransferFilePath() const;

    CListCtrl* listText = nullptr;
    CString strText;
    int nLayer = 1;
    CImageList imageList;
    CComboBox* comboLayer = nullptr;

private:
    // The kind chosen in the kind combo: the title kind for index 0.
    bool ShowsTitle() const;
    CTessalyDoc::Kind ShownKind();
    void FillList(CTessalyDoc::Kind k);
    // The row's columns 1 to 3: text, layer, label number.
    void SetRowTexts(CTessalyDoc::Kind& k, int nRow);
    void ClearEditFields();
    void DeleteStaleTransferFile();

    bool m_bShowingViewSelection = false;  // the list follows a selection of another view
};

}  // namespace tessaly
