#pragma once
// A modal dialog built from a dialog template (positions and sizes in dialog units of the one
// Japanese UI font), with dialog data exchange. DoModal returns IDOK or IDCANCEL. A test installs
// a driver that sets the controls and presses the buttons instead of a person.

#include <functional>

#include <wx/dialog.h>

#include "platform/ui/controls/CControlHost.h"
#include "platform/ui/framework/Afx.h"

class CDialog : public wxDialog, public CControlHost {
public:
    explicit CDialog(UINT nIDTemplate, wxWindow* pParent = nullptr);

    virtual int DoModal();
    // The default fills the controls from the members (UpdateData(FALSE)).
    virtual BOOL OnInitDialog();
    // The default takes the controls into the members and ends with IDOK when that succeeded.
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);
    bool IsEnded() const { return m_bEnded; }
    using CControlHost::OnSize;

    // Drives DoModal without showing the dialog: called after OnInitDialog; when it returns
    // without ending the dialog, DoModal returns IDCANCEL. Returns the previous driver.
    using Driver = std::function<void(CDialog&)>;
    static Driver SetDriver(Driver driver);

    UINT m_nIDTemplate;

private:
    BOOL CreateFromTemplate();

    wxWindow* m_pParentWnd;
    bool m_bCreated = false;
    bool m_bEnded = false;
    int m_nResult = IDCANCEL;
};
