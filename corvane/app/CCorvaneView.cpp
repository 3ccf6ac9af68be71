#include "corvane/app/CCorvaneView.h"

#include "corvane/document/CCorvaneDoc.h"

CCorvaneDoc* CCorvaneView::GetDocument() const { return static_cast<CCorvaneDoc*>(CView::GetDocument()); }
