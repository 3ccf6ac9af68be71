#include "corvane/app/CCorvaneView.h"

#include "corvane/document/CCorvaneDoc.h"

CCorvaneDoc* CCorvaneView::GetDocument() const { return static_cast<CCorvaneDoc*>(CView::GetDocument()); }

void CCorvaneView::OnInitialUpdate() {
    CViewWnd<wxPanel>::OnInitialUpdate();
    const CFrameWnd* frame = GetParentFrame();
    const char* dir = frame ? frame->GetStartupDir() : nullptr;
    undo.strFolder = dir ? CString(dir) : CString();
    undo.Reset();
}
