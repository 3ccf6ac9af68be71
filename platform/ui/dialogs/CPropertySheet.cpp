#include "platform/ui/dialogs/CPropertySheet.h"

#include <wx/notebook.h>
#include <wx/panel.h>

#include "platform/ui/controls/CControlHost.h"
#include "platform/ui/dialogs/CPropertyPage.h"

// The sheet's window: a notebook whose pages are empty tab areas; each page's own window is made
// inside its tab area when the page is first activated.
class CSheetWnd : public wxNotebook {
public:
    CSheetWnd(wxWindow* parent, CPropertySheet* sheet) : wxNotebook(parent, wxID_ANY), m_pSheet(sheet) {
        Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &CSheetWnd::OnChanging, this);
        Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CSheetWnd::OnChanged, this);
    }
    ~CSheetWnd() override {
        // Removing the tabs while wx tears the notebook down must reach no page.
        Unbind(wxEVT_NOTEBOOK_PAGE_CHANGING, &CSheetWnd::OnChanging, this);
        Unbind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CSheetWnd::OnChanged, this);
        if (m_pSheet) m_pSheet->WindowGone();
    }
    CPropertySheet* m_pSheet;

    // The sheet passes the focus on to the first field of its active page, as a dialog does;
    // the tabs take it only when the page has none.
    void SetFocus() override {
        if (wxWindow* field = m_pSheet ? m_pSheet->FirstTabStop() : nullptr)
            field->SetFocus();
        else
            wxNotebook::SetFocus();
    }

private:
    void OnChanging(wxBookCtrlEvent& e) {
        if (e.GetEventObject() != this) return e.Skip();  // a notebook inside a page
        if (m_pSheet && !m_pSheet->OnPageChanging()) e.Veto();
    }
    void OnChanged(wxBookCtrlEvent& e) {
        if (e.GetEventObject() != this) return e.Skip();
        if (m_pSheet) m_pSheet->OnPageChanged(e.GetSelection());
    }
};

namespace {
bool IsWithin(const wxWindow* w, const wxWindow* ancestor) {
    for (; w; w = w->GetParent())
        if (w == ancestor) return true;
    return false;
}
}  // namespace

CPropertySheet::CPropertySheet(const char* pszCaption, wxWindow*, UINT iSelectPage)
    : m_strCaption(CString::FromUtf8(pszCaption ? pszCaption : "")), m_nActive(static_cast<int>(iSelectPage)) {}

CPropertySheet::~CPropertySheet() {
    // The pages, usually members of the derived sheet, are gone already and have taken their
    // windows with them; only the tab control is left.
    if (m_pSheetWnd) {
        m_pSheetWnd->m_pSheet = nullptr;
        m_pSheetWnd->Destroy();
    }
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    m_pages.push_back(pPage);
    if (m_pSheetWnd) m_pSheetWnd->AddPage(new wxPanel(m_pSheetWnd), ToWx(pPage->GetCaption()));
}

BOOL CPropertySheet::Create(wxWindow* pParentWnd, DWORD, DWORD) {
    if (m_pSheetWnd || !pParentWnd) return FALSE;
    // A window made after its parent's template controls stands first among them, also in the
    // keyboard's order.
    const wxWindowList& siblings = pParentWnd->GetChildren();
    wxWindow* first = siblings.IsEmpty() ? nullptr : siblings.GetFirst()->GetData();
    m_pSheetWnd = new CSheetWnd(pParentWnd, this);
    if (first) m_pSheetWnd->MoveBeforeInTabOrder(first);
    m_pSheetWnd->SetFont(DialogFont());
    for (CPropertyPage* page : m_pages)
        m_pSheetWnd->AddPage(new wxPanel(m_pSheetWnd), ToWx(page->GetCaption()));
    if (m_nActive < 0 || m_nActive >= GetPageCount()) m_nActive = 0;
    if (!m_pages.empty()) {
        m_pSheetWnd->ChangeSelection(static_cast<size_t>(m_nActive));
        Activate(m_nActive);
    }
    return TRUE;
}

BOOL CPropertySheet::DestroyWindow() {
    if (!m_pSheetWnd) return FALSE;
    m_pSheetWnd->Destroy();  // the pages' windows go with it and tell their pages
    return TRUE;
}

void CPropertySheet::WindowGone() { m_pSheetWnd = nullptr; }

wxWindow* CPropertySheet::GetSafeHwnd() const { return m_pSheetWnd; }

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<size_t>(i)] == pPage) return i;
    return -1;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    if (!m_pSheetWnd) {
        m_nActive = nPage;
        return TRUE;
    }
    if (!OnPageChanging()) return FALSE;
    // GTK's notebook hands the focus to the page it selects; a page chosen by the program must
    // leave the keys where the user has them, such as in a view that is dragging.
    wxWindow* focus = wxWindow::FindFocus();
    m_pSheetWnd->ChangeSelection(static_cast<size_t>(nPage));  // no notification: the page is activated here
    Activate(nPage);
    if (focus && !IsWithin(focus, m_pSheetWnd) && wxWindow::FindFocus() != focus) focus->SetFocus();
    return TRUE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

void CPropertySheet::ClickTab(int nPage) {
    if (!m_pSheetWnd || nPage < 0 || nPage >= GetPageCount()) return;
    // The notifications GTK's tab switch sends; wx's own SetSelection would take the new page as
    // selected even when the change is vetoed.
    const int old = m_pSheetWnd->GetSelection();
    wxBookCtrlEvent changing(wxEVT_NOTEBOOK_PAGE_CHANGING, m_pSheetWnd->GetId(), nPage, old);
    changing.SetEventObject(m_pSheetWnd);
    m_pSheetWnd->HandleWindowEvent(changing);
    if (!changing.IsAllowed()) return;
    m_pSheetWnd->ChangeSelection(static_cast<size_t>(nPage));
    wxBookCtrlEvent changed(wxEVT_NOTEBOOK_PAGE_CHANGED, m_pSheetWnd->GetId(), nPage, old);
    changed.SetEventObject(m_pSheetWnd);
    m_pSheetWnd->HandleWindowEvent(changed);
}

bool CPropertySheet::OnPageChanging() {
    CPropertyPage* active = GetActivePage();
    return !active || !active->GetSafeHwnd() || active->OnKillActive();
}

void CPropertySheet::OnPageChanged(int nPage) {
    if (nPage >= 0 && nPage < GetPageCount()) Activate(nPage);
}

wxWindow* CPropertySheet::FirstTabStop() const {
    CPropertyPage* page = GetActivePage();
    wxWindow* wnd = page ? page->GetSafeHwnd() : nullptr;
    if (!wnd) return nullptr;
    for (wxWindowList::compatibility_iterator it = wnd->GetChildren().GetFirst(); it; it = it->GetNext())
        if (wxWindow* child = it->GetData(); child->IsShown() && child->IsEnabled() && child->AcceptsFocusFromKeyboard())
            return child;
    return nullptr;
}

void CPropertySheet::Activate(int nPage) {
    m_nActive = nPage;
    CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
    if (!page->GetSafeHwnd()) page->CreatePage(m_pSheetWnd->GetPage(static_cast<size_t>(nPage)));
    page->OnSetActive();
}
