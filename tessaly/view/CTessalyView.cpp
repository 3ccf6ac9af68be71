#include "tessaly/view/CTessalyView.h"

#include "platform/gdi/CDC.h"
#include "platform/ui/CmdMap.h"
#include "platform/ui/DirectPrint.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/CSheetPainter.h"

CTessalyView::CTessalyView(wxWindow* parent) : CScrollView(parent) {
    // Arrows, Home and End are held to modify mouse presses; they must not scroll the sheet.
    DisableKeyboardScrolling();
    st.LoadZoom();
    OnCommand(*this, ID_FILE_PRINT, this, &CTessalyView::OnFilePrint);
    OnCommand(*this, ID_FILE_PRINT_DIRECT, this, &CTessalyView::OnFilePrintDirect);
    OnCommand(*this, ID_FILE_PRINT_PREVIEW, this, &CTessalyView::OnFilePrintPreview);
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        OnUpdateCommand(*this, id, this, &CTessalyView::OnUpdateFilePrint);
    BindSheetCommands();
}

CTessalyView::~CTessalyView() {
    // The document may already be gone when the program closes.
    if (CTessalyDoc* doc = GetDocument()) doc->arSelRect.RemoveAll();
    st.SaveZoom();
}

CTessalyDoc* CTessalyView::GetDocument() const { return static_cast<CTessalyDoc*>(CView::GetDocument()); }

void CTessalyView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CTessalyDoc* doc = GetDocument();
    if (!doc) return;
    // A new or opened document has other rectangles: no reference may survive.
    doc->arSelRect.RemoveAll();
    const CFrameWnd* frame = GetParentFrame();
    const char* dir = frame ? frame->GetStartupDir() : nullptr;
    doc->strTmpFolder = dir ? CString(dir) : CString();
    Invalidate();
}

void CTessalyView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(); }

void CTessalyView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CScrollView::OnPrepareDC(pDC, pInfo);
    const CTessalyDoc* doc = GetDocument();
    if (!doc) return;
    if (pDC->IsPrinting()) {
        CSheetPainter::OnPrepareDC(*pDC, *doc, st);
        return;
    }
    const wxSize client = GetClientSize();
    st.sizeClient = CSize(client.x, client.y);
    st.ptScrollPos = GetScrollPosition();
    SetScrollSizes(MM_TEXT, CSheetPainter::OnPrepareDC(*pDC, *doc, st));
}

BOOL CTessalyView::OnEraseBkgnd(CDC* pDC) {
    CSheetPainter::OnEraseBkgnd(*pDC);
    return TRUE;
}

void CTessalyView::OnDraw(CDC* pDC) {
    CTessalyDoc* doc = GetDocument();
    if (!doc) return;
    CSheetPainter::OnDraw(*pDC, *doc, st);
    // The test page leaves its flag set until the screen is drawn again.
    if (pDC->IsPrinting()) Invalidate();
}

// ---- Printing: always one page ----

BOOL CTessalyView::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(1);
    return TRUE;
}

CString CTessalyView::JobTitle() const { return GetDocument() ? GetDocument()->GetTitle() : CString(); }

void CTessalyView::OnFilePrint() { PrintView(*this, JobTitle(), FALSE); }

void CTessalyView::OnFilePrintDirect() { PrintDirect(*this, JobTitle()); }

void CTessalyView::OnFilePrintPreview() { PreviewView(*this, GetParentFrame(), JobTitle()); }

void CTessalyView::OnUpdateFilePrint(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
