#include "tessaly/view/CTessalyView.h"

#include "tessaly/document/CTessalyDoc.h"

CTessalyView::CTessalyView(wxWindow* parent) : CViewWnd<wxWindow>(parent) {
    SetBackgroundColour(*wxWHITE);
}

CTessalyDoc* CTessalyView::GetDocument() const { return static_cast<CTessalyDoc*>(CView::GetDocument()); }
