#include "miravel/app/CMiravelView.h"

#include "miravel/document/CMiravelDoc.h"

void CMiravelView::OnInitialUpdate() {
    CViewWnd<wxWindow>::OnInitialUpdate();
    auto* doc = dynamic_cast<CMiravelDoc*>(GetDocument());
    if (!doc) return;
    const CFrameWnd* frame = GetParentFrame();
    const char* dir = frame ? frame->GetStartupDir() : nullptr;
    doc->strTmpFolder = dir ? CString(dir) : CString();
}
