#pragma once
// A view that is a form: the controls of a dialog template on a scrolled window, exchanged with
// the view's members. The window scrolls when it is smaller than the template; OnSize (of the
// control host) lets the program move its controls when the pane changes size.

#include <wx/scrolwin.h>

#include "platform/ui/controls/CControlHost.h"
#include "platform/ui/framework/CViewWnd.h"

class CFormView : public CViewWnd<wxScrolledWindow>, public CControlHost {
public:
    // The controls exist when the constructor returns; the members reach them at the initial update.
    CFormView(UINT nIDTemplate, wxWindow* pParent);

    // Fills the controls from the members (UpdateData(FALSE)), then the view's default (OnUpdate
    // with hint 0). The colour requests are asked again once the program's own initial update
    // has run, so brushes it makes there show.
    void OnInitialUpdate() override;
    using CControlHost::OnSize;

    UINT m_nIDTemplate;
};
