#include "platform/ui/dialogs/CPropertyPage.h"

#include <wx/panel.h>

#include "platform/ui/framework/CResources.h"

// The page's window. The page object is pushed as its event handler, so the page's bound
// handlers see the controls' notifications first; the window lets the page go when wx destroys it.
class CPageWnd : public wxPanel {
public:
    CPageWnd(wxWindow* parent, CPropertyPage* page) : wxPanel(parent, wxID_ANY), m_pPage(page) {
        SetSize(parent->GetClientSize());
        // The page fills its tab area whatever size the sheet is given. A method bound with this
        // window as the sink is unbound by wx when the window goes.
        parent->Bind(wxEVT_SIZE, &CPageWnd::OnTabAreaSize, this);
        PushEventHandler(page);
    }
    ~CPageWnd() override {
        if (m_pPage) {
            PopEventHandler(false);
            m_pPage->WindowGone();
        }
    }
    CPropertyPage* m_pPage;

private:
    void OnTabAreaSize(wxSizeEvent& e) {
        e.Skip();
        SetSize(GetParent()->GetClientSize());
    }
};

CPropertyPage::CPropertyPage(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CPropertyPage::~CPropertyPage() {
    // Pages are usually members of the sheet's class and go before the sheet's window does.
    if (auto* wnd = static_cast<CPageWnd*>(m_pPageWnd)) {
        wnd->PopEventHandler(false);
        wnd->m_pPage = nullptr;
        WindowGone();
        wnd->Destroy();
    }
}

CString CPropertyPage::GetCaption() const {
    const DialogRes* res = resources::FindDialog(m_nIDTemplate);
    return res && res->caption ? CString::FromUtf8(res->caption) : CString();
}

void CPropertyPage::CreatePage(wxWindow* pTabArea) {
    auto* wnd = new CPageWnd(pTabArea, this);
    m_pPageWnd = wnd;
    if (const DialogRes* res = resources::FindDialog(m_nIDTemplate)) CreateControls(wnd, *res);
    m_bFirstSetActive = true;
    OnInitDialog();
    ApplyCtlColors();
}

void CPropertyPage::WindowGone() {
    m_pPageWnd = nullptr;
    DetachControls();
}

BOOL CPropertyPage::OnInitDialog() { return UpdateData(FALSE); }

BOOL CPropertyPage::OnSetActive() {
    if (m_bFirstSetActive)
        m_bFirstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }
