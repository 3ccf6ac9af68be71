#pragma once
// The label sheet view's window, the lower right pane of the main window: it keeps the view's
// display state and prepares and draws the sheet on whatever DC the framework hands it (the back
// buffer of the screen, a client DC over it, the printer or print preview; one page).

#include <functional>

#include "platform/ui/CPrintout.h"
#include "platform/ui/CScrollView.h"
#include "tessaly/view/CTessalyViewState.h"

class CDC;
class CTessalyDoc;

// TODO: zoom, display switches, status panes, mouse editing and the sheet commands come with the
// next milestone of the view; this window paints, prints and keeps the zoom.
class CTessalyView : public CScrollView {
public:
    explicit CTessalyView(wxWindow* parent);
    ~CTessalyView() override;
    CTessalyDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    // Always one page, drawn with its top-left corner at the paper's.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    CTessalyViewState st;

private:
    // The sheet's editing commands (attributes, arrangement, clipboard, label sheet, templates),
    // each enabled by its rule and carried by the file of its group.
    void BindSheetCommands();
    void OnSheetCommand(UINT nID);
    void OnUpdateSheetCommand(CCmdUI* pCmdUI);
    void OnAttributeCommand(UINT nID);
    void OnArrangementCommand(UINT nID);
    void OnTemplateCommand(UINT nID);
    // The one editing pattern: the undo snapshot, the change, the repaint, the other views told
    // when bNotify, the modified mark. Commands that ask first (a dialog, a picture) ask before.
    void EditSheet(bool bNotify, const std::function<void(CTessalyDoc&)>& change);
    void AfterEdit(bool bNotify);

    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void OnUpdateFilePrint(CCmdUI* pCmdUI);
    CString JobTitle() const;
};
