#pragma once
// The property sheet pane on the left of the main window. The pages are an editing buffer: they
// keep copies of the template, Apply checks them and takes them into the template as one edit,
// and any other change of the template reloads them (hint 1, a mere change of selection, only
// shows the document's selection).

#include "miravel/app/CLabelTemplatePropSheet.h"
#include "platform/ui/framework/CFormView.h"

class CMiravelDoc;

class CTemplateEditorFormView : public CFormView {
public:
    explicit CTemplateEditorFormView(wxWindow* parent);

    CMiravelDoc* GetDocument() const;

    void DoDataExchange(CDataExchange* pDX) override;
    // After New and Open (and once at start-up): the sheet made again over frame 1101, the
    // pages filled from the template, then the form is ready.
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnSize(UINT nType, int cx, int cy) override;
    // Button 1102 "更新".
    void OnApplyPages();

    // The sheet as a modeless child of pParent, in the parent's keyboard navigation.
    static BOOL CreateSheet(wxWindow* pParent, CPropertySheet* pSheet, DWORD dwStyle, DWORD dwExStyle);
    // Lays the sheet over the rectangle of the host's control nID; nothing when there is none.
    static void FitSheet(CControlHost* pHost, CPropertySheet* pSheet, int nID);

    miravel::CLabelTemplatePropSheet propSheet;
    wxWindow* wndSheetFrame = nullptr;
};
