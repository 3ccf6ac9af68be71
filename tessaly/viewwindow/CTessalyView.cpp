/*
 * Runs the label sheet view's window. The constructor binds the print, view and sheet commands and
 * the mouse events. Each paint first records the client size and scroll position in st, then has
 * CSheetPainter prepare the DC, and the size it returns becomes the scroll size. The view's
 * commands change only st, and then repaint. The status panes are refilled at idle time from st,
 * the tracker and the document. Printing is always one page.
 */
#include "tessaly/viewwindow/CTessalyView.h"

#include <wx/toplevel.h>

#include "platform/gdi/CDC.h"
#include "platform/ui/controls/ContextMenu.h"
#include "platform/ui/desktop/Programs.h"
#include "platform/ui/framework/CClientDC.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/printing/DirectPrint.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/CSheetPainter.h"

using namespace tessaly;

CTessalyView::CTessalyView(wxWindow* parent) : CScrollView(parent) {
    // Arrows, Home and End are held to modify mouse presses; they must not scroll the sheet.
    DisableKeyboardScrolling();
    // The zoom is loaded here and saved again in the destructor, so the setting carries over to
    // the next view.
    st.LoadZoom();
    // The same style is set again in OnInitialUpdate.
    tracker.m_nStyle = CRectTracker::dottedLine | CRectTracker::resizeInside;
    OnCommand(*this, ID_FILE_PRINT, this, &CTessalyView::OnFilePrint);
    OnCommand(*this, ID_FILE_PRINT_DIRECT, this, &CTessalyView::OnFilePrintDirect);
    OnCommand(*this, ID_FILE_PRINT_PREVIEW, this, &CTessalyView::OnFilePrintPreview);
    // The three print commands share one update handler, which always enables them.
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        OnUpdateCommand(*this, id, this, &CTessalyView::OnUpdateFilePrint);
    BindViewCommands();
    BindSheetCommands();

    // The left press is not skipped, so no further handler sees it. Motion and the right press are
    // passed on.
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { OnLButtonDown(0, CPoint(e.GetX(), e.GetY())); });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
        OnMouseMove(0, CPoint(e.GetX(), e.GetY()));
        e.Skip();
    });
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& e) {
        OnRButtonDown(0, CPoint(e.GetX(), e.GetY()));
        e.Skip();  // the toolkit's context-menu request follows
    });
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { OnContextMenu(); });
}

// The selection references are dropped because they point into the document's rectangles.
CTessalyView::~CTessalyView() {
    // The document may already be gone when the program closes.
    if (CTessalyDoc* doc = GetDocument()) doc->arSelRect.RemoveAll();
    st.SaveZoom();
}

CTessalyDoc* CTessalyView::GetDocument() const { return static_cast<CTessalyDoc*>(CView::GetDocument()); }

void CTessalyView::BindViewCommands() {
    OnCommand(*this, ID_FILE_CREATE_TEMPLATE, this, &CTessalyView::OnFileCreateTemplate);
    // NONE through 10MM form one id range; GridOf maps each id to millimetres, and NONE maps to 0.
    OnCommandRange(*this, ID_EDIT_GRID_NONE, ID_EDIT_GRID_10MM, this, &CTessalyView::OnEditGrid);
    for (UINT id = ID_EDIT_GRID_NONE; id <= ID_EDIT_GRID_10MM; ++id)
        OnUpdateCommand(*this, id, this, &CTessalyView::OnUpdateEditGrid);
    OnCommand(*this, ID_VIEW_EDIT_MODE, this, &CTessalyView::OnViewEditMode);
    OnUpdateCommand(*this, ID_VIEW_EDIT_MODE, this, &CTessalyView::OnUpdateViewEditMode);
    OnCommand(*this, ID_VIEW_PREVIEW_MODE, this, &CTessalyView::OnViewPreviewMode);
    OnUpdateCommand(*this, ID_VIEW_PREVIEW_MODE, this, &CTessalyView::OnUpdateViewPreviewMode);
    // Each switch is bound as a one-id range so that OnViewSwitch receives the id and can find the
    // flag through SwitchOf.
    for (UINT id : {ID_VIEW_GRID, ID_VIEW_LABEL_NUMBER, ID_VIEW_AREA_NUMBER, ID_VIEW_KEISENN_NUMBER}) {
        OnCommandRange(*this, id, id, this, &CTessalyView::OnViewSwitch);
        OnUpdateCommand(*this, id, this, &CTessalyView::OnUpdateViewSwitch);
    }
    OnCommand(*this, ID_VIEW_ZOOM_IN, this, &CTessalyView::OnViewZoomIn);
    OnUpdateCommand(*this, ID_VIEW_ZOOM_IN, this, &CTessalyView::OnUpdateViewZoomIn);
    OnCommand(*this, ID_VIEW_ZOOM_OUT, this, &CTessalyView::OnViewZoomOut);
    OnUpdateCommand(*this, ID_VIEW_ZOOM_OUT, this, &CTessalyView::OnUpdateViewZoomOut);
    OnUpdateCommand(*this, ID_INDICATOR_XY, this, &CTessalyView::OnUpdateIndicatorXY);
    OnUpdateCommand(*this, ID_INDICATOR_RECT, this, &CTessalyView::OnUpdateIndicatorRect);
    OnUpdateCommand(*this, ID_INDICATOR_TEMPLATE, this, &CTessalyView::OnUpdateIndicatorTemplate);
}

void CTessalyView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // This mapping and size stand until the next screen OnPrepareDC, which sets MM_TEXT with the
    // size the painter computes.
    SetScrollSizes(MM_LOMETRIC, CSize(2100, 2970));
    tracker.m_nStyle = CRectTracker::dottedLine | CRectTracker::resizeInside;
    CTessalyDoc* doc = GetDocument();
    if (!doc) return;
    // A new or opened document has other rectangles: no reference may survive.
    doc->arSelRect.RemoveAll();
    const CFrameWnd* frame = GetParentFrame();
    // Without a frame the undo folder is an empty path.
    doc->undo.SetFolder(frame ? frame->GetStartupDir() : std::filesystem::path());
    Invalidate();
}

// Any change reported by another view or by the document repaints the whole client.
void CTessalyView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(); }

void CTessalyView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CScrollView::OnPrepareDC(pDC, pInfo);
    const CTessalyDoc* doc = GetDocument();
    if (!doc) return;
    // For the printer or preview, only the painter prepares the DC; the scroll sizes belong to the
    // screen and stay unchanged.
    if (pDC->IsPrinting()) {
        CSheetPainter::OnPrepareDC(*pDC, *doc, st);
        return;
    }
    // The client size and scroll position must be in st before the painter runs, because it
    // computes the mapping and the returned scroll size from them.
    const wxSize client = GetClientSize();
    st.sizeClient = CSize(client.x, client.y);
    st.ptScrollPos = GetScrollPosition();
    SetScrollSizes(MM_TEXT, CSheetPainter::OnPrepareDC(*pDC, *doc, st));
}

BOOL CTessalyView::OnEraseBkgnd(CDC* pDC) {
    CSheetPainter::OnEraseBkgnd(*pDC);
    // Returning TRUE tells the framework the background is done; the painter has already filled
    // it.
    return TRUE;
}

void CTessalyView::OnDraw(CDC* pDC) {
    CTessalyDoc* doc = GetDocument();
    if (!doc) return;
    CSheetPainter::OnDraw(*pDC, *doc, st);
    // The test page leaves its flag set until the screen is drawn again.
    if (pDC->IsPrinting()) Invalidate();
    // A fresh picture of the screen holds no marker: the next one only draws.
    else marker.bShown = FALSE;
}

// The back buffer is drawn again whole, so the sheet's rectangle and the whole client are one.
void CTessalyView::InvalidateSheet() { Invalidate(); }

// ---- The view's own commands ----

void CTessalyView::OnFileCreateTemplate() {
    // The template editor shares the start-up directory as its working directory; a program
    // that cannot be started is not reported.
    const CFrameWnd* frame = GetParentFrame();
    StartSiblingProgram("miravel", frame ? frame->GetStartupDir() : std::filesystem::path());
}

namespace {
// The snap grid in millimetres for a grid command; ID_EDIT_GRID_NONE and any other id give 0,
// which the update handler shows as the "none" item checked.
int GridOf(UINT nID) {
    switch (nID) {
    case ID_EDIT_GRID_1MM: return 1;
    case ID_EDIT_GRID_5MM: return 5;
    case ID_EDIT_GRID_10MM: return 10;
    default: return 0;
    }
}
}  // namespace

void CTessalyView::OnEditGrid(UINT nID) {
    st.nSnapGrid = GridOf(nID);
    Invalidate();
}

// Exactly one grid item is checked, the one whose millimetres equal st.nSnapGrid.
void CTessalyView::OnUpdateEditGrid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.nSnapGrid == GridOf(pCmdUI->m_nID)); }

void CTessalyView::OnViewEditMode() {
    st.nViewMode = 0;
    InvalidateSheet();
}

void CTessalyView::OnUpdateViewEditMode(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.nViewMode == 0); }

void CTessalyView::OnViewPreviewMode() {
    st.nViewMode = 1;
    InvalidateSheet();
}

// Any view mode other than 0 counts as preview, so exactly one of the two items is checked.
void CTessalyView::OnUpdateViewPreviewMode(CCmdUI* pCmdUI) { pCmdUI->SetCheck(st.nViewMode != 0); }

// Points into st, so toggling through the pointer changes the view's own flag; null for any id
// that is not one of the four switches.
BOOL* CTessalyView::SwitchOf(UINT nID) {
    switch (nID) {
    case ID_VIEW_GRID: return &st.bShowGrid;
    case ID_VIEW_LABEL_NUMBER: return &st.bShowLabelNumber;
    case ID_VIEW_AREA_NUMBER: return &st.bShowAreaNumber;
    case ID_VIEW_KEISENN_NUMBER: return &st.bShowKeisennNumber;
    default: return nullptr;
    }
}

void CTessalyView::OnViewSwitch(UINT nID) {
    // An unknown id toggles nothing but still repaints.
    if (BOOL* b = SwitchOf(nID)) *b = !*b;
    // Both branches come to a full repaint, because InvalidateSheet invalidates the whole client.
    if (nID == ID_VIEW_KEISENN_NUMBER) Invalidate();
    else InvalidateSheet();
}

void CTessalyView::OnUpdateViewSwitch(CCmdUI* pCmdUI) {
    const BOOL* b = SwitchOf(pCmdUI->m_nID);
    pCmdUI->SetCheck(b && *b);
}

void CTessalyView::OnViewZoomIn() {
    // Disabled there by its update handler; the index must never leave the zoom table.
    if (st.nZoom >= 4) return;
    ++st.nZoom;
    Invalidate();
}

// The index stays in 0 to 4: the handlers refuse to step past either end, and the update handlers
// disable the items there.
void CTessalyView::OnUpdateViewZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(st.nZoom < 4); }

void CTessalyView::OnViewZoomOut() {
    if (st.nZoom <= 0) return;
    --st.nZoom;
    Invalidate();
}

void CTessalyView::OnUpdateViewZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(st.nZoom > 0); }

// ---- Status panes, updated at idle time ----

void CTessalyView::DrawSnapMarker(int x, int y) {
    // The marker is drawn on a client DC over the current screen, and the point it snapped to is
    // copied into st for the status text.
    WithClientDC([&](CDC& dc) {
        marker.Draw(dc, st.nSnapGrid, x, y);
        st.ptSnap = marker.ptSnap;
    });
}

void CTessalyView::OnUpdateIndicatorXY(CCmdUI* pCmdUI) {
    const wxSize client = GetClientSize();
    // The mouse point is in client pixels; the marker moves only while it lies inside the client
    // rectangle, but the text is updated either way.
    const BOOL bInside = CRect(0, 0, client.x, client.y).PtInRect(st.ptMouse);
    if (bInside) DrawSnapMarker(st.ptMouse.x, st.ptMouse.y);
    st.SetCursorPosText(bInside);
    pCmdUI->SetText(st.strCursorPos);
    pCmdUI->Enable(TRUE);
}

void CTessalyView::OnUpdateIndicatorRect(CCmdUI* pCmdUI) {
    const CTessalyDoc* doc = GetDocument();
    // A rectangle counts as picked when either kind's pick index is not -1; the tracker's snapped
    // rectangle is the one shown.
    st.SetAreaPosText(doc && (doc->nPickTitle != -1 || doc->nPickContents != -1), tracker.rcSnap);
    pCmdUI->SetText(st.strAreaPos);
    pCmdUI->Enable(TRUE);
}

void CTessalyView::OnUpdateIndicatorTemplate(CCmdUI* pCmdUI) {
    const CTessalyDoc* doc = GetDocument();
    // Without a document the pane is emptied.
    pCmdUI->SetText(doc ? doc->strTemplateName : CString());
    pCmdUI->Enable(TRUE);
}

// ---- Context menu ----

void CTessalyView::OnContextMenu() {
    // The top-level window is raised first so that the menu opens over it.
    if (wxWindow* top = wxGetTopLevelParent(this)) top->Raise();
    // Owned by the main window: its commands go through the frame's routing, which offers them to
    // this view even while another pane has the focus.
    CContextMenu::TrackPopupMenu(IDR_CONTEXT_MENU, 0);
}

// ---- Printing: always one page ----

BOOL CTessalyView::OnPreparePrinting(CPrintInfo* pInfo) {
    // Minimum and maximum are both 1, so the print dialog offers exactly one page.
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(1);
    return TRUE;
}

// Without a document the job title is empty.
CString CTessalyView::JobTitle() const { return GetDocument() ? GetDocument()->GetTitle() : CString(); }

void CTessalyView::OnFilePrint() { PrintView(*this, JobTitle(), FALSE); }

void CTessalyView::OnFilePrintDirect() { PrintDirect(*this, JobTitle()); }

void CTessalyView::OnFilePrintPreview() { PreviewView(*this, GetParentFrame(), JobTitle()); }

void CTessalyView::OnUpdateFilePrint(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
