#pragma once
// A modal dialog built from a dialog template (positions and sizes in dialog units of the one
// Japanese UI font), with dialog data exchange. DoModal returns IDOK or IDCANCEL. A test installs
// a driver that sets the controls and presses the buttons instead of a person.

#include <functional>
#include <vector>

#include <wx/dialog.h>

#include "platform/ui/Afx.h"

class CDataExchange;
struct DialogRes;

class CDialog : public wxDialog {
public:
    explicit CDialog(UINT nIDTemplate, wxWindow* pParent = nullptr);

    virtual int DoModal();
    // The default fills the controls from the members (UpdateData(FALSE)).
    virtual BOOL OnInitDialog();
    // The default takes the controls into the members and ends with IDOK when that succeeded.
    virtual void OnOK();
    virtual void OnCancel();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    void EndDialog(int nResult);
    virtual void DoDataExchange(CDataExchange* pDX) { (void)pDX; }

    // The control with that template id (IDOK and IDCANCEL included), null when none.
    wxWindow* GetDlgItem(int nID) const;
    // The controls of the radio group that starts with nID, in template order.
    std::vector<wxWindow*> RadioGroup(int nID) const;

    // Sets a control as a user would (an edit's text, a check box, a radio, a combo box's text or
    // selection, a slider's position); its change notification fires.
    void SetItemText(int nID, const CString& text);
    // Presses a button as a user would: IDOK and IDCANCEL run OnOK and OnCancel.
    void PressButton(int nID);
    bool IsEnded() const { return m_bEnded; }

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
    struct Control {
        int id;
        bool group;
        bool radio;
        wxWindow* wnd;
    };
    std::vector<Control> m_controls;
};

// The Japanese UI font the templates' dialog units are measured in.
wxFont DialogFont();
