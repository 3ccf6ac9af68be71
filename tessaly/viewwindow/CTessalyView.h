#pragma once
// The label sheet view's window, the lower right pane of the main window: it keeps the view's
// display state and prepares and draws the sheet on whatever DC the framework hands it (the back
// buffer of the screen, a client DC over it, the printer or print preview; one page). Its own
// commands switch the display, zoom and snapping grid and start the template editor; the mouse
// picks, moves and resizes text rectangles and picks ruled lines (CTessalyViewMouse.cpp).

#include <functional>

#include "platform/ui/desktop/CKeyTracker.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/framework/CScrollView.h"
#include "platform/ui/printing/CPrintout.h"
#include "shared/ui/CSnapMarker.h"
#include "shared/ui/CSnapRectTracker.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/CTessalyViewState.h"

class CDC;
class CTessalyDoc;
class wxContextMenuEvent;
class wxMouseEvent;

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

    // Mouse editing, in device pixels of the client; keys are read as they are held at the
    // moment of the event.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    // Opens context menu 148 at the mouse cursor, wherever the request came from.
    void OnContextMenu();

    // Moves the snap marker to (x, y) (device pixels) on the screen and keeps its point in
    // st.ptSnap.
    void DrawSnapMarker(int x, int y);

    CTessalyViewState st;
    CSnapRectTracker tracker;
    CSnapMarker marker;

private:
    void BindViewCommands();
    void InvalidateSheet();

    void OnFileCreateTemplate();
    void OnEditGrid(UINT nID);
    void OnUpdateEditGrid(CCmdUI* pCmdUI);
    void OnViewEditMode();
    void OnUpdateViewEditMode(CCmdUI* pCmdUI);
    void OnViewPreviewMode();
    void OnUpdateViewPreviewMode(CCmdUI* pCmdUI);
    void OnViewSwitch(UINT nID);
    void OnUpdateViewSwitch(CCmdUI* pCmdUI);
    BOOL* SwitchOf(UINT nID);
    void OnViewZoomIn();
    void OnUpdateViewZoomIn(CCmdUI* pCmdUI);
    void OnViewZoomOut();
    void OnUpdateViewZoomOut(CCmdUI* pCmdUI);
    void OnUpdateIndicatorXY(CCmdUI* pCmdUI);
    void OnUpdateIndicatorRect(CCmdUI* pCmdUI);
    void OnUpdateIndicatorTemplate(CCmdUI* pCmdUI);

    // Mouse editing's steps.
    bool RuledLineKeyHeld() const;
    void PickKeisenn(CDC& dc, CPoint point);
    void DragPicked(CDC& dc, CPoint point);
    void SetTrackerCursor(CPoint point);
    CRect* PickedRect();

    // The sheet's editing commands (attributes, arrangement, clipboard, label sheet, templates),
    // each enabled by its rule and carried by the file of its group.
    void BindSheetCommands();
    void OnSheetCommand(UINT nID);
    void OnUpdateSheetCommand(CCmdUI* pCmdUI);
    void OnAttributeCommand(UINT nID);
    void OnArrangementCommand(UINT nID);
    void OnTemplateCommand(UINT nID);
    // The one editing pattern, the document's: the undo snapshot, the change, the repaint, the
    // other views told, the modified mark. Commands that ask first (a dialog, a picture) ask
    // before; a change may end otherwise by returning an EditEnd.
    enum class Tell { nobody, refill, selection };
    template <class F>
    void EditSheet(Tell tell, F&& change) {
        GetDocument()->EditSheet(this, [&](CTessalyDoc& doc) {
            const EditEnd end = RunChange(change, doc);
            // The back buffer is drawn again whole, erase included, so invalidating the sheet
            // alone and the whole client come to the same.
            if (end != EditEnd::stopped) Invalidate();
            return end;
        }, tell == Tell::nobody ? CTessalyDoc::kTellNobody : tell == Tell::refill ? 0 : 1);
    }

    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void OnUpdateFilePrint(CCmdUI* pCmdUI);
    CString JobTitle() const;

    CKeyTracker keys{*this};
    CMouseCursor cursor{*this};
};
