/*
 * Sets up the sheet view, draws it, runs the display and snap commands and fills the two status
 * panes. Mouse events bound in the constructor go to the press, move and release handlers, and a
 * single table binds each command to its handler and its update handler. Drawing goes through
 * CTemplatePainter with the display state st and a selection copied out of the document; a
 * rectangle the painter returns becomes the tracker's. OnPrepareDC stores the client size in st
 * before the painter uses it and sets the scroll sizes for the screen. RefreshAfterChange and
 * RefreshAfterSelection tell the other views with hints 0 and 1.
 */
#include "miravel/app/CMiravelView.h"

#include <cmath>
#include <cstdio>

#include <wx/event.h>

#include "miravel/document/CMiravelDoc.h"
#include "miravel/view/CTemplatePainter.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/controls/ContextMenu.h"
#include "platform/ui/framework/CClientDC.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/printing/DirectPrint.h"
#include "resources/miravel/MiravelIds.h"

using namespace miravel;

// The zoom is loaded before the first draw and saved again in the destructor.
CMiravelView::CMiravelView(wxWindow* parent) : CScrollView(parent), keys(*this), cursor(*this) {
    // Arrows, Home and End are held to drag ruled lines; they must not scroll the sheet.
    DisableKeyboardScrolling();
    st.LoadZoom();
    BindCommands();
    // Each mouse handler is called with flags 0 and the client position; Skip lets the event go on
    // to the default handling as well.
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
        OnLButtonDown(0, CPoint(e.GetX(), e.GetY()));
        e.Skip();
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
        OnMouseMove(0, CPoint(e.GetX(), e.GetY()));
        e.Skip();
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
        OnLButtonUp(0, CPoint(e.GetX(), e.GetY()));
        e.Skip();
    });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { OnCaptureLost(); });
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { OnContextMenu(); });
}

CMiravelView::~CMiravelView() {
    // The document may already be gone when the program closes.
    if (CMiravelDoc* doc = GetDocument()) doc->arSelRect.RemoveAll();
    // Saves the zoom so the next view starts with it, matching LoadZoom in the constructor.
    st.SaveZoom();
}

void CMiravelView::BindCommands() {
    // Each entry binds a command to its handler and its update handler; the arrangement handlers
    // are shared by the label and area IDs, and only the update handlers tell them apart by tool
    // mode.
    struct Cmd {
        UINT id;
        void (CMiravelView::*fn)();
        void (CMiravelView::*update)(CCmdUI*);
    };
    const Cmd cmds[] = {
        {ID_VIEW_GRID, &CMiravelView::OnViewGrid, &CMiravelView::OnUpdateViewGrid},
        {ID_VIEW_LABEL_NUMBER, &CMiravelView::OnViewLabelNumber, &CMiravelView::OnUpdateViewLabelNumber},
        {ID_VIEW_AREA_NUMBER, &CMiravelView::OnViewAreaNumber, &CMiravelView::OnUpdateViewAreaNumber},
        {ID_VIEW_KEISENN_NUMBER, &CMiravelView::OnViewKeisennNumber, &CMiravelView::OnUpdateViewKeisennNumber},
        {ID_VIEW_ZOOM_IN, &CMiravelView::OnViewZoomIn, &CMiravelView::OnUpdateViewZoomIn},
        {ID_VIEW_ZOOM_OUT, &CMiravelView::OnViewZoomOut, &CMiravelView::OnUpdateViewZoomOut},
        {ID_EDIT_GRID_NONE, &CMiravelView::OnEditGridNone, &CMiravelView::OnUpdateEditGridNone},
        {ID_EDIT_GRID_1MM, &CMiravelView::OnEditGrid1mm, &CMiravelView::OnUpdateEditGrid1mm},
        {ID_EDIT_GRID_5MM, &CMiravelView::OnEditGrid5mm, &CMiravelView::OnUpdateEditGrid5mm},
        {ID_EDIT_GRID_10MM, &CMiravelView::OnEditGrid10mm, &CMiravelView::OnUpdateEditGrid10mm},
        {ID_MODE_ADD_LABEL, &CMiravelView::OnModeAddLabel, &CMiravelView::OnUpdateModeAddLabel},
        {ID_MODE_EDIT_LABEL, &CMiravelView::OnModeEditLabel, &CMiravelView::OnUpdateModeEditLabel},
        {ID_MODE_ADD_TEXTRECT, &CMiravelView::OnModeAddTextRect, &CMiravelView::OnUpdateModeAddTextRect},
        {ID_MODE_EDIT_TEXTRECT, &CMiravelView::OnModeEditTextRect, &CMiravelView::OnUpdateModeEditTextRect},
        {ID_MODE_DRAW_KEISENN, &CMiravelView::OnModeDrawKeisenn, &CMiravelView::OnUpdateModeDrawKeisenn},
        {ID_MODE_KEISENN_HYOU, &CMiravelView::OnModeKeisennHyou, &CMiravelView::OnUpdateModeKeisennHyou},
        {ID_MODE_EDIT_KEISENN, &CMiravelView::OnModeEditKeisenn, &CMiravelView::OnUpdateModeEditKeisenn},
        {ID_LABEL_ALIGN_LEFT, &CMiravelView::OnAlignLeft, &CMiravelView::OnUpdateLabelArrange},
        {ID_LABEL_ALIGN_CENTER, &CMiravelView::OnAlignCenter, &CMiravelView::OnUpdateLabelArrange},
        {ID_LABEL_ALIGN_RIGHT, &CMiravelView::OnAlignRight, &CMiravelView::OnUpdateLabelArrange},
        {ID_LABEL_ALIGN_TOP, &CMiravelView::OnAlignTop, &CMiravelView::OnUpdateLabelArrange},
        {ID_LABEL_ALIGN_MIDDLE, &CMiravelView::OnAlignMiddle, &CMiravelView::OnUpdateLabelArrange},
        {ID_LABEL_ALIGN_BOTTOM, &CMiravelView::OnAlignBottom, &CMiravelView::OnUpdateLabelArrange},
        {ID_LABEL_SAME_WIDTH, &CMiravelView::OnSameWidth, &CMiravelView::OnUpdateLabelArrange},
        {ID_LABEL_SAME_HEIGHT, &CMiravelView::OnSameHeight, &CMiravelView::OnUpdateLabelArrange},
        {ID_LABEL_SAME_SIZE, &CMiravelView::OnSameSize, &CMiravelView::OnUpdateLabelArrange},
        {ID_AREA_ALIGN_LEFT, &CMiravelView::OnAlignLeft, &CMiravelView::OnUpdateTextRectArrange},
        {ID_AREA_ALIGN_CENTER, &CMiravelView::OnAlignCenter, &CMiravelView::OnUpdateTextRectArrange},
        {ID_AREA_ALIGN_RIGHT, &CMiravelView::OnAlignRight, &CMiravelView::OnUpdateTextRectArrange},
        {ID_AREA_ALIGN_TOP, &CMiravelView::OnAlignTop, &CMiravelView::OnUpdateTextRectArrange},
        {ID_AREA_ALIGN_MIDDLE, &CMiravelView::OnAlignMiddle, &CMiravelView::OnUpdateTextRectArrange},
        {ID_AREA_ALIGN_BOTTOM, &CMiravelView::OnAlignBottom, &CMiravelView::OnUpdateTextRectArrange},
        {ID_AREA_SAME_WIDTH, &CMiravelView::OnSameWidth, &CMiravelView::OnUpdateTextRectArrange},
        {ID_AREA_SAME_HEIGHT, &CMiravelView::OnSameHeight, &CMiravelView::OnUpdateTextRectArrange},
        {ID_AREA_SAME_SIZE, &CMiravelView::OnSameSize, &CMiravelView::OnUpdateTextRectArrange},
        {ID_KEISENN_EQUAL_SPACE, &CMiravelView::OnKeisennEqualSpace, &CMiravelView::OnUpdateKeisennEqualSpace},
        {ID_DELETE, &CMiravelView::OnDelete, &CMiravelView::OnUpdateDelete},
    };
    for (const Cmd& c : cmds) {
        OnCommand(*this, c.id, this, c.fn);
        OnUpdateCommand(*this, c.id, this, c.update);
    }
    // The status panes get update handlers only: they show text and are not commands.
    OnUpdateCommand(*this, ID_INDICATOR_XY, this, &CMiravelView::OnUpdateIndicatorCursor);
    OnUpdateCommand(*this, ID_INDICATOR_RECT, this, &CMiravelView::OnUpdateIndicatorArea);
    OnCommand(*this, ID_FILE_PRINT, this, &CMiravelView::OnFilePrint);
    OnCommand(*this, ID_FILE_PRINT_DIRECT, this, &CMiravelView::OnFilePrintDirect);
}

// The cast relies on the document template pairing this view with a CMiravelDoc; the result may be
// null, so callers check it.
CMiravelDoc* CMiravelView::GetDocument() const { return static_cast<CMiravelDoc*>(CView::GetDocument()); }

void CMiravelView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CMiravelDoc* doc = GetDocument();
    if (!doc) return;
    // The tracker takes its drawing style from the saved display state.
    tracker.m_nStyle = static_cast<UINT>(st.nTrackerStyle);
    // A new or opened template has other rectangles: no reference may survive.
    doc->arSelRect.RemoveAll();
    marker.bShown = FALSE;
    Invalidate();
    const CFrameWnd* frame = GetParentFrame();
    // The undo store's folder is the frame's start-up directory, or an empty path when there is no
    // parent frame.
    doc->undo.SetFolder(frame ? frame->GetStartupDir() : std::filesystem::path());
}

// Changes from other views only repaint; sender and hint are ignored.
void CMiravelView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(); }

void CMiravelView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CScrollView::OnPrepareDC(pDC, pInfo);
    // The printer takes the window's client size as its pixels: a small printout, as it always was.
    const wxSize client = GetClientSize();
    // The client size must be in st before the painter computes the total size from it.
    st.sizeClient = CSize(client.x, client.y);
    const CSize sizeTotal = CTemplatePainter::OnPrepareDC(*pDC, st);
    // Scroll sizes change only when drawing to the screen with no print info.
    if (!pDC->IsPrinting() && !pInfo) SetScrollSizes(MM_TEXT, sizeTotal);
}

BOOL CMiravelView::OnEraseBkgnd(CDC* pDC) {
    // Returning TRUE tells the framework the background is done, so only the painter fills it.
    CTemplatePainter::OnEraseBkgnd(*pDC);
    return TRUE;
}

// Copies the document's selection into plain values for the painter: the four single selections,
// both ruled-line lists, and the selected rectangles themselves, looked up from their references.
CTemplateSelection CMiravelView::Selection() const {
    CTemplateSelection sel;
    const CMiravelDoc* doc = GetDocument();
    if (!doc) return sel;
    sel.nSelTextRectTitle = doc->nSelTextRectTitle;
    sel.nSelTextRectContents = doc->nSelTextRectContents;
    sel.nSelLabelRectTitle = doc->nSelLabelRectTitle;
    sel.nSelLabelRectContents = doc->nSelLabelRectContents;
    for (int i = 0; i < doc->arSelKeisennTitle.GetSize(); ++i) sel.arSelKeisennTitle.push_back(doc->arSelKeisennTitle[i]);
    for (int i = 0; i < doc->arSelKeisennContents.GetSize(); ++i) sel.arSelKeisennContents.push_back(doc->arSelKeisennContents[i]);
    const CLabelSheetTemplate& t = doc->labelTemplate;
    // In the order of TemplateRectRef's arrays.
    const CRectArray* arrays[] = {&t.arLabelRectTitle, &t.arLabelRectContents, &t.arTextRectTitle, &t.arTextRectContents};
    for (int i = 0; i < doc->arSelRect.GetSize(); ++i) {
        const TemplateRectRef& ref = doc->arSelRect[i];
        // A reference with an array outside 0 to 3, or an index past its array's end, is skipped;
        // e.g. nArray 1 with nIndex 5 when there are four content labels adds nothing.
        if (ref.nArray < 0 || ref.nArray > 3) continue;
        const CRectArray& ar = *arrays[ref.nArray];
        if (ref.nIndex >= 0 && ref.nIndex < ar.GetSize()) sel.arSelRect.push_back(ar[ref.nIndex]);
    }
    return sel;
}

void CMiravelView::OnDraw(CDC* pDC) {
    CMiravelDoc* doc = GetDocument();
    if (!doc) return;
    // Only when the painter reports a rectangle does the tracker follow it; otherwise it keeps its
    // last one.
    if (const std::optional<CRect> rc = CTemplatePainter::OnDraw(*pDC, doc->labelTemplate, Selection(), st))
        tracker.m_rect = *rc;
    // The paint drew over the marker.
    if (!pDC->IsPrinting()) marker.bShown = FALSE;
}

// ---- Display and snap commands ----

void CMiravelView::OnViewGrid() {
    // Each display toggle flips a flag in st and repaints; the template and the document stay
    // untouched.
    st.bShowGrid = !st.bShowGrid;
    Invalidate();
}
void CMiravelView::OnViewLabelNumber() {
    st.bShowLabelNumber = !st.bShowLabelNumber;
    Invalidate();
}
void CMiravelView::OnViewAreaNumber() {
    st.bShowAreaNumber = !st.bShowAreaNumber;
    Invalidate();
}
void CMiravelView::OnViewKeisennNumber() {
    st.bShowKeisennNumber = !st.bShowKeisennNumber;
    Invalidate();
}
// The update rules keep the zoom in range.
void CMiravelView::OnViewZoomIn() {
    // The range is 0 to 4: zoom in is disabled at 4 and zoom out at 0.
    ++st.nZoom;
    Invalidate();
}
void CMiravelView::OnViewZoomOut() {
    --st.nZoom;
    Invalidate();
}
void CMiravelView::OnEditGridNone() {
    // nSnapGrid is the snap step in millimetres, 0 for no snapping; the snap marker draws with it.
    st.nSnapGrid = 0;
    Invalidate();
}
void CMiravelView::OnEditGrid1mm() {
    st.nSnapGrid = 1;
    Invalidate();
}
void CMiravelView::OnEditGrid5mm() {
    st.nSnapGrid = 5;
    Invalidate();
}
void CMiravelView::OnEditGrid10mm() {
    st.nSnapGrid = 10;
    Invalidate();
}

// The checks mirror st, so menu items and buttons show the current state on each update pass.
void CMiravelView::OnUpdateViewGrid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.bShowGrid ? 1 : 0); }
void CMiravelView::OnUpdateViewLabelNumber(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.bShowLabelNumber ? 1 : 0); }
void CMiravelView::OnUpdateViewAreaNumber(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.bShowAreaNumber ? 1 : 0); }
void CMiravelView::OnUpdateViewKeisennNumber(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.bShowKeisennNumber ? 1 : 0); }
void CMiravelView::OnUpdateViewZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(st.nZoom != 4); }
void CMiravelView::OnUpdateViewZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(st.nZoom != 0); }
void CMiravelView::OnUpdateEditGridNone(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.nSnapGrid == 0); }
void CMiravelView::OnUpdateEditGrid1mm(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.nSnapGrid == 1); }
void CMiravelView::OnUpdateEditGrid5mm(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.nSnapGrid == 5); }
void CMiravelView::OnUpdateEditGrid10mm(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.nSnapGrid == 10); }

// ---- Snap marker and status panes ----

void CMiravelView::DrawSnapMarker(int x, int y) {
    // Draws at once on a client DC, outside the paint cycle; OnDraw later notes that the paint
    // covered it.
    WithClientDC([&](CDC& dc) { marker.Draw(dc, st.nSnapGrid, x, y); });
}

void CMiravelView::OnUpdateIndicatorCursor(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    const wxSize client = GetClientSize();
    // Before any mouse position is recorded, or when the last one lies outside the client area,
    // the pane shows its caption instead of coordinates.
    if (!bMouseRecorded || !CRect(0, 0, client.x, client.y).PtInRect(ptMouse)) {
        pCmdUI->SetText(CString::FromUtf8("カーソルの現在座標"));
        return;
    }
    // The marker is moved on each status update, which also refreshes ptSnap before it is printed.
    DrawSnapMarker(ptMouse.x, ptMouse.y);
    char s[64];
    // Logical units are tenths of a millimetre and y is negated for display: ptSnap (250, -300)
    // prints as X = 25.0mm, Y = 30.0mm.
    std::snprintf(s, sizeof s, "X = %.1fmm, Y = %.1fmm", ptSnap.x * 0.1, -(ptSnap.y * 0.1));
    pCmdUI->SetText(CString(s));
}

void CMiravelView::OnUpdateIndicatorArea(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    const CMiravelDoc* doc = GetDocument();
    // With no document, or none of the four single selections set, the pane shows its caption.
    if (!doc || (doc->nSelTextRectTitle < 0 && doc->nSelTextRectContents < 0 && doc->nSelLabelRectTitle < 0 &&
                 doc->nSelLabelRectContents < 0)) {
        pCmdUI->SetText(CString::FromUtf8("選択されている領域"));
        return;
    }
    // Height is negated like Y: left 200, right 700, top -100, bottom -400 prints X = 20.0mm, Y =
    // 10.0mm, 縦 = 30.0mm, 横 = 50.0mm.
    const CRect& r = tracker.rcSnap;
    char s[128];
    std::snprintf(s, sizeof s, "X = %.1fmm, Y = %.1fmm, 縦 = %.1fmm, 横 = %.1fmm", r.left * 0.1, -(r.top * 0.1),
                  -((r.bottom - r.top) * 0.1), (r.right - r.left) * 0.1);
    // FromUtf8 because this format holds Japanese text, unlike the cursor pane's ASCII string.
    pCmdUI->SetText(CString::FromUtf8(s));
}

// ---- Context menu and printing ----

void CMiravelView::OnContextMenu() { CContextMenu::TrackPopupMenu(IDR_CONTEXTMENU, 0); }

// Both print commands pass the document's title, or an empty string when there is no document.
void CMiravelView::OnFilePrint() { PrintView(*this, GetDocument() ? GetDocument()->GetTitle() : CString(), FALSE); }

void CMiravelView::OnFilePrintDirect() { PrintDirect(*this, GetDocument() ? GetDocument()->GetTitle() : CString()); }

// ---- Refreshing ----

void CMiravelView::RefreshAfterChange() {
    // GetDocument is not checked here, so this must only be called with a document attached.
    Invalidate();
    CMiravelDoc* doc = GetDocument();
    // Hint 0 tells the other views the template changed; this view was already invalidated.
    doc->UpdateAllViews(this, 0);
    doc->SetModifiedFlag(TRUE);
}

void CMiravelView::RefreshAfterSelection() {
    Invalidate();
    // Hint 1 marks a change of selection only; the modified flag is left as it is.
    GetDocument()->UpdateAllViews(this, 1);
}
