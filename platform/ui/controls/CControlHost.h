#pragma once
// The controls of a dialog template on a window: built in dialog units of the UI font, found by
// id, exchanged with the members (UpdateData and DoDataExchange), coloured on request and driven
// by tests as a user would. CDialog, CFormView and CPropertyPage are hosts.

#include <vector>

#include "platform/gdi/CGdiObject.h"
#include "platform/ui/framework/Afx.h"

class CDataExchange;
class wxWindow;
struct DialogRes;

// What a colour request is asked for: the host's own background or one kind of control.
enum : UINT {
    CTLCOLOR_EDIT = 1,     // an edit that can be typed in, a combo box
    CTLCOLOR_LISTBOX = 2,
    CTLCOLOR_BTN = 3,
    CTLCOLOR_DLG = 4,      // the host window itself
    CTLCOLOR_STATIC = 6,   // static texts, read-only edits, check boxes, radios, group boxes, sliders
};

// The background brush a colour request returns; null keeps the theme's colours.
using HBRUSH = const CBrush*;

// The device side of a colour request: the text colour and background mode a handler sets.
class CCtlColorDC {
public:
    COLORREF SetTextColor(COLORREF crColor);
    // TRANSPARENT or OPAQUE. The control's whole background takes the returned brush either way,
    // so the text background never differs from it.
    int SetBkMode(int nBkMode);

    bool m_bTextColor = false;
    COLORREF m_crText = 0;
    int m_nBkMode = OPAQUE;
};

enum : UINT { SIZE_RESTORED = 0 };

class CControlHost {
public:
    virtual ~CControlHost() = default;

    // FALSE when a value failed (its message shown, its control focused).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX) { (void)pDX; }

    // The control with that template id (IDOK and IDCANCEL included), null when none.
    wxWindow* GetDlgItem(int nID) const;
    // The control with that id as the class the template makes of it; null when there is none
    // or it is another kind of control.
    template <class T>
    T* GetDlgItem(int nID) const {
        return dynamic_cast<T*>(GetDlgItem(nID));
    }
    // The controls of the radio group that starts with nID, in template order.
    std::vector<wxWindow*> RadioGroup(int nID) const;
    // An edit's or combo box's text, a static's label. Setting an edit's text fires its change
    // notification, as a program's own change does.
    void SetDlgItemText(int nID, const CString& text);
    CString GetDlgItemText(int nID) const;
    // The number the control's text begins with, in decimal; text that is no number reads as 0.
    int GetDlgItemInt(int nID) const;

    // The colour request, asked for the host (CTLCOLOR_DLG, pWnd the host window) and for each
    // control that has colours. The default keeps the theme's colours.
    virtual HBRUSH OnCtlColor(CCtlColorDC* pDC, wxWindow* pWnd, UINT nCtlColor);
    // Asks the colour request again for the host and every control and applies the answers. The
    // hosts ask once their controls exist and after their initialisation (OnInitDialog, the
    // form's initial update, a page's creation).
    void ApplyCtlColors();

    // The host window's client area changed to cx × cy pixels.
    virtual void OnSize(UINT nType, int cx, int cy);

    // Sets a control as a user would (an edit's text, a check box by "1" or "0", a radio, a combo
    // box's text or selection, a slider's position); its change notification fires.
    void SetItemText(int nID, const CString& text);
    // Presses a button as a user would; its click reaches the host's handlers.
    void PressButton(int nID);

    // The window the controls live on; null before it exists.
    wxWindow* GetHostWnd() const { return m_pHostWnd; }

protected:
    // Builds the controls of res on wnd, which becomes the host window and takes the UI font.
    // The caller sizes wnd.
    void CreateControls(wxWindow* wnd, const DialogRes& res);
    // The host window is gone, and its controls with it.
    void DetachControls();

private:
    struct Control {
        int id;
        bool group;
        bool radio;
        wxWindow* wnd;
    };
    wxWindow* m_pHostWnd = nullptr;
    std::vector<Control> m_controls;
};

// The templates' font and their dialog units, chosen together: the 9-point face the font
// configuration gives the templates' own face, a unit across an eighth of its full-width
// character and a unit down an eighth of its line. So a template's 8 units hold a full-width
// character across and a line down, as on the desktop the templates were drawn for.
class wxFont;
class wxPoint;
class wxSize;
wxFont DialogFont();
wxPoint DialogUnitsToPixels(const wxPoint& pt);
wxSize DialogUnitsToPixels(const wxSize& size);

// The wx id of a template id: IDOK and IDCANCEL become wx's own, -1 any.
int DlgItemWxId(int id);
