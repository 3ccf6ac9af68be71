/*
 * Creates a form view's controls from its dialog template, sizes the scroll area to the template
 * in pixels, and fills the controls at the initial update.
 */
#include "platform/ui/framework/CFormView.h"

#include "platform/ui/framework/CResources.h"

CFormView::CFormView(UINT nIDTemplate, wxWindow* pParent)
    : CViewWnd<wxScrolledWindow>(pParent), m_nIDTemplate(nIDTemplate) {
    if (const DialogRes* res = resources::FindDialog(nIDTemplate)) {
        CreateControls(this, *res);
        SetVirtualSize(DialogUnitsToPixels(wxSize(res->cx, res->cy)));
    }
    SetScrollRate(10, 10);
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CView::OnInitialUpdate();
    CallAfter([this] { ApplyCtlColors(); });
}
