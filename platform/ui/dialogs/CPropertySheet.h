#pragma once
// A property sheet embedded in a window: one tab per page, titled by the page's caption, and no
// buttons. The sheet object and its pages outlive the sheet's window, which a form may destroy and
// make again. A page's window is made when the page is first activated. Changing the page asks
// the active page's OnKillActive first; when it refuses (a value that fails), the page stays.

#include <vector>

#include "platform/base/CString.h"
#include "platform/ui/framework/Afx.h"

class CPropertyPage;
class CSheetWnd;
class wxWindow;

class CPropertySheet {
public:
    // pszCaption is UTF-8; pParentWnd is not used by an embedded sheet (Create names its parent).
    explicit CPropertySheet(const char* pszCaption, wxWindow* pParentWnd = nullptr, UINT iSelectPage = 0);
    virtual ~CPropertySheet();

    // Pages are shown in the order they are added; the sheet does not own them.
    void AddPage(CPropertyPage* pPage);

    // Makes the sheet's window as a child of pParentWnd (its tab control, which the caller moves
    // onto its place) and activates the page chosen at construction. The window stands first in
    // the parent's window order. WS_TABSTOP and WS_EX_CONTROLPARENT are accepted; the tabs take
    // part in the parent's keyboard navigation and pass the focus into the pages anyway, and
    // focusing the sheet's window focuses the first field of the active page (FirstTabStop).
    BOOL Create(wxWindow* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, DWORD dwExStyle = 0);
    // Destroys the sheet's window and the pages' windows; the pages keep their members.
    BOOL DestroyWindow();
    // The sheet's window, null when there is none; the tabs are that same window.
    wxWindow* GetSafeHwnd() const;
    wxWindow* GetTabControl() const { return GetSafeHwnd(); }

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    int GetActiveIndex() const { return m_nActive; }
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    // Makes a page the active one: the active page's OnKillActive first (FALSE keeps it and
    // returns FALSE), then the page's window is made on its first activation and its
    // OnSetActive runs, also when it already was the active page. Before Create, only chooses
    // the page Create will activate. A focus outside the sheet stays where it is.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);

    // The active page's first control, in template order, that takes the focus from the keyboard;
    // null when there is none or the page has no window.
    wxWindow* FirstTabStop() const;

    // For tests: a click on a page's tab, through the tab control's own change notification.
    void ClickTab(int nPage);

    CString m_strCaption;

private:
    friend class CSheetWnd;
    void Activate(int nPage);
    // The tab control's notifications: false vetoes the change.
    bool OnPageChanging();
    void OnPageChanged(int nPage);
    void WindowGone();

    std::vector<CPropertyPage*> m_pages;
    CSheetWnd* m_pSheetWnd = nullptr;
    int m_nActive;
};
