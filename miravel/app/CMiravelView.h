#pragma once
// The template sheet view, the right pane of the main window: it keeps the display state, draws
// the template on the screen and the printer, shows the snapped cursor and the picked item in the
// status bar, and edits the template with the mouse in the document's tool mode.

#include "miravel/view/CMiravelViewState.h"
#include "miravel/view/CTemplateEdit.h"
#include "platform/ui/desktop/CKeyTracker.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/framework/CScrollView.h"
#include "platform/ui/printing/CPrintout.h"
#include "shared/ui/CSnapMarker.h"
#include "shared/ui/CSnapRectTracker.h"

class CDC;
class CMiravelDoc;
class CCmdUI;

class CMiravelView : public CScrollView {
public:
    explicit CMiravelView(wxWindow* parent);
    ~CMiravelView() override;
    CMiravelDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;

    // Moves the one-pixel snap marker to the grid point nearest the device point (x, y), which
    // becomes ptSnap.
    void DrawSnapMarker(int x, int y);
    // Euclidean distance, for the line pick.
    static double GetDistance(int x1, int y1, int x2, int y2);

    // Display and snap commands.
    void OnViewGrid();
    void OnViewLabelNumber();
    void OnViewAreaNumber();
    void OnViewKeisennNumber();
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnEditGridNone();
    void OnEditGrid1mm();
    void OnEditGrid5mm();
    void OnEditGrid10mm();
    void OnUpdateViewGrid(CCmdUI* pCmdUI);
    void OnUpdateViewLabelNumber(CCmdUI* pCmdUI);
    void OnUpdateViewAreaNumber(CCmdUI* pCmdUI);
    void OnUpdateViewKeisennNumber(CCmdUI* pCmdUI);
    void OnUpdateViewZoomIn(CCmdUI* pCmdUI);
    void OnUpdateViewZoomOut(CCmdUI* pCmdUI);
    void OnUpdateEditGridNone(CCmdUI* pCmdUI);
    void OnUpdateEditGrid1mm(CCmdUI* pCmdUI);
    void OnUpdateEditGrid5mm(CCmdUI* pCmdUI);
    void OnUpdateEditGrid10mm(CCmdUI* pCmdUI);

    // Tool modes (CMiravelViewMouse.cpp).
    void OnModeAddLabel();
    void OnModeEditLabel();
    void OnModeAddTextRect();
    void OnModeEditTextRect();
    void OnModeDrawKeisenn();
    void OnModeKeisennHyou();
    void OnModeEditKeisenn();
    void OnUpdateModeAddLabel(CCmdUI* pCmdUI);
    void OnUpdateModeEditLabel(CCmdUI* pCmdUI);
    void OnUpdateModeAddTextRect(CCmdUI* pCmdUI);
    void OnUpdateModeEditTextRect(CCmdUI* pCmdUI);
    void OnUpdateModeDrawKeisenn(CCmdUI* pCmdUI);
    void OnUpdateModeKeisennHyou(CCmdUI* pCmdUI);
    void OnUpdateModeEditKeisenn(CCmdUI* pCmdUI);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    // Arrangement, equal spacing and delete (CMiravelViewArrange.cpp).
    void OnAlignLeft();
    void OnAlignCenter();
    void OnAlignRight();
    void OnAlignTop();
    void OnAlignMiddle();
    void OnAlignBottom();
    void OnSameWidth();
    void OnSameHeight();
    void OnSameSize();
    void OnKeisennEqualSpace();
    void OnDelete();
    void OnUpdateLabelArrange(CCmdUI* pCmdUI);
    void OnUpdateTextRectArrange(CCmdUI* pCmdUI);
    void OnUpdateKeisennEqualSpace(CCmdUI* pCmdUI);
    void OnUpdateDelete(CCmdUI* pCmdUI);

    // Status panes 181 (the snapped cursor) and 182 (the picked item, following the drag).
    void OnUpdateIndicatorCursor(CCmdUI* pCmdUI);
    void OnUpdateIndicatorArea(CCmdUI* pCmdUI);

    CSnapRectTracker tracker;
    CMiravelViewState st;
    CPoint ptMouse;  // device units, the last mouse position
    BOOL bMouseRecorded = FALSE;
    CPoint ptDragStart, ptDragEnd;  // logical units
    CSnapMarker marker;             // its ptSnap is the snapped cursor position, logical units
    const CPoint& ptSnap = marker.ptSnap;

private:
    void BindCommands();
    void OnContextMenu();
    void OnFilePrint();
    void OnFilePrintDirect();
    CTemplateSelection Selection() const;
    // The drawing's refresh after a change (hint 0, modified) or of the selection only (hint 1).
    void RefreshAfterChange();
    void RefreshAfterSelection();
    void SetToolMode(int nMode);
    void ArrangeSelection(CTemplateEdit::Arrange op);
    void OnCaptureLost();
    // Mouse handling per mode.
    void PressAdd(BOOL bLabel, CPoint point);
    void PressEdit(BOOL bLabel, CPoint point);
    void PressDrawOrTable(UINT nIDCursor, CPoint point);
    void MoveDrawKeisenn(CPoint point);
    void MoveKeisennHyou();
    void ReleaseKeisennHyou();
    void ReleaseDrawKeisenn();
    void PressEditKeisenn(CPoint point);
    void MoveEditKeisenn(CPoint point);
    // The first ruled line of the kind that passes the line pick at logical point p, -1 if none.
    int PickLine(int nKind, CPoint p, int nOrientation = 0) const;

    CKeyTracker keys;
    CMouseCursor cursor;
};
