#pragma once
// Dialog data exchange and validation: each DDX_ call moves one member to its control
// (m_bSaveAndValidate FALSE) or back (TRUE). A value that fails shows its message, focuses the
// control and stops the exchange; UpdateData then returns FALSE: a dialog stays open, a property
// page stays the active page. Members after the failing one keep their values.

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CControlHost;
class wxWindow;

class CDataExchange {
public:
    CDataExchange(CControlHost* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // The control about to be exchanged: the one a failure focuses.
    wxWindow* PrepareCtrl(int nIDC);
    wxWindow* PrepareEditCtrl(int nIDC);
    // Focuses the last prepared control and stops the exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CControlHost* m_pDlgWnd;  // the dialog, form or page whose controls are exchanged

private:
    wxWindow* m_pLastControl = nullptr;
    bool m_bEditLastControl = false;
};

// Thrown by Fail, caught by UpdateData; it never leaves the host.
struct CDataExchangeFailure {};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// value is the index of the checked radio in the group that starts with nIDC, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Show: selects the first item that begins with value (any case; an empty value selects the
// first item); when none does, an editable combo box shows value in its edit part and a fixed
// list shows no selection. Take: the text shown.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// The selected index, CB_ERR (-1) for none.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
// Binds a member pointer to the control (once, on either direction).
void DDX_Control(CDataExchange* pDX, int nIDC, wxWindow*& rControl);
template <class T>
void DDX_Control(CDataExchange* pDX, int nIDC, T*& rControl) {
    wxWindow* w = rControl;
    DDX_Control(pDX, nIDC, w);
    rControl = dynamic_cast<T*>(w);
}
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
