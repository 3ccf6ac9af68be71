/*
 * Default behaviour for a view: updates and the initial update only repaint, printing draws each
 * page with OnDraw, and the other hooks do nothing.
 */
#include "platform/ui/core/CView.h"

#include "platform/ui/core/CDocument.h"

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(); }

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnDraw(CDC*) {}

BOOL CView::OnPreparePrinting(CPrintInfo*) { return TRUE; }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
