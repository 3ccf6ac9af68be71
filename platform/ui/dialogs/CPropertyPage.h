#pragma once
// One page of a property sheet: the controls of its dialog template, made when the sheet first
// shows the page and gone with the sheet's window; the page object (members and bound handlers)
// outlives both. Handlers bound on the page receive its controls' notifications.

#include <wx/event.h>

#include "platform/ui/controls/CControlHost.h"

class CPropertySheet;
class wxWindow;

class CPropertyPage : public wxEvtHandler, public CControlHost {
public:
    explicit CPropertyPage(UINT nIDTemplate);
    ~CPropertyPage() override;

    // Runs once the page's controls exist; the default fills them from the members.
    virtual BOOL OnInitDialog();
    // The page becomes the active one. The default does nothing on the first activation after
    // the page's window was made (OnInitDialog has just shown the members) and shows the
    // members on every later one.
    virtual BOOL OnSetActive();
    // The page is about to stop being the active one; FALSE keeps it active. The default takes
    // the controls into the members, so a value that fails keeps the page.
    virtual BOOL OnKillActive();

    // The page's window, null until the page was first shown.
    wxWindow* GetSafeHwnd() const { return GetHostWnd(); }
    // The tab text: the template's caption.
    CString GetCaption() const;

    UINT m_nIDTemplate;

private:
    friend class CPropertySheet;
    friend class CPageWnd;
    // Makes the page's window inside the sheet's tab area and runs OnInitDialog.
    void CreatePage(wxWindow* pTabArea);
    void WindowGone();

    wxWindow* m_pPageWnd = nullptr;
    bool m_bFirstSetActive = true;
};
