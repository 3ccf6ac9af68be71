/*
 * Builds a wxDialog from a dialog resource on the first DoModal. Each template control becomes a
 * wx control at positions converted from dialog units, and each is remembered in template order
 * with its template id, group flag and radio flag. DoModal runs OnInitDialog, then either the
 * installed driver or wx's modal loop. OK, Cancel and closing end through EndDialog, which records
 * the result. SetItemText and PressButton imitate a user by setting values and sending the events
 * a user's action would.
 */
#include "platform/ui/CDialog.h"

#include <cstdlib>

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DDX.h"

namespace {

// The driver is a function-local static, so it exists on first use. It is empty until SetDriver is
// called, and while empty DoModal shows the dialog.
CDialog::Driver& CurrentDriver() {
    static CDialog::Driver driver;
    return driver;
}

// IDOK and IDCANCEL become wx's own ids so that the constructor's button bindings and wx's
// default-button handling apply. A negative id such as -1 becomes wxID_ANY, an automatic id.
int WxId(int id) {
    if (id == IDOK) return wxID_OK;
    if (id == IDCANCEL) return wxID_CANCEL;
    return id < 0 ? wxID_ANY : id;
}

}  // namespace

wxFont DialogFont() {
    // The templates are laid out for a 9-point Japanese UI font; use the installed Japanese sans.
    static const wxString face = [] {
        for (const char* name : {"Noto Sans CJK JP", "IPAPGothic", "IPAGothic"})
            if (wxFontEnumerator::IsValidFacename(wxString::FromUTF8(name))) return wxString::FromUTF8(name);
        return wxString();
    }();
    wxFontInfo info(9);
    info.Family(wxFONTFAMILY_SWISS);
    if (!face.empty()) info.FaceName(face);
    return wxFont(info);
}

CDialog::CDialog(UINT nIDTemplate, wxWindow* pParent) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParent) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    // Closing from the title bar acts as Cancel.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
}

CDialog::Driver CDialog::SetDriver(Driver driver) {
    // The previous driver is returned so a test can put it back.
    Driver previous = std::move(CurrentDriver());
    CurrentDriver() = std::move(driver);
    return previous;
}

BOOL CDialog::CreateFromTemplate() {
    const DialogRes* res = resources::FindDialog(m_nIDTemplate);
    if (!res) return FALSE;
    wxWindow* parent = m_pParentWnd;
    // Without a parent, the application's main window is used, and null when there is no
    // application.
    if (!parent)
        if (CWinApp* app = AfxGetApp()) parent = app->m_pMainWnd;
    // The window is created only here, so it exists from the first DoModal on.
    if (!Create(parent, wxID_ANY, wxString::FromUTF8(res->caption), wxDefaultPosition, wxDefaultSize,
                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX))
        return FALSE;
    // The font is set before any ConvertDialogToPixels call because wx derives dialog units from
    // the window's font.
    SetFont(DialogFont());
    SetClientSize(ConvertDialogToPixels(wxSize(res->cx, res->cy)));
    for (const DlgControlRes& c : res->controls) {
        const wxPoint pos = ConvertDialogToPixels(wxPoint(c.x, c.y));
        const wxSize size = ConvertDialogToPixels(wxSize(c.cx, c.cy));
        const wxString text = wxString::FromUTF8(c.text ? c.text : "");
        const int id = WxId(c.id);
        wxWindow* w = nullptr;
        switch (c.kind) {
        case DlgControlRes::ltext:
        case DlgControlRes::ctext:
        case DlgControlRes::rtext: {
            const long align = c.kind == DlgControlRes::ltext ? wxALIGN_LEFT
                               : c.kind == DlgControlRes::ctext ? wxALIGN_CENTRE_HORIZONTAL : wxALIGN_RIGHT;
            w = new wxStaticText(this, id, text, pos, size, align | wxST_NO_AUTORESIZE);
            break;
        }
        case DlgControlRes::edit: w = new wxTextCtrl(this, id, text, pos, size); break;
        case DlgControlRes::pushbutton:
        case DlgControlRes::defpushbutton: {
            auto* b = new wxButton(this, id, text, pos, size);
            if (c.kind == DlgControlRes::defpushbutton) b->SetDefault();
            w = b;
            break;
        }
        case DlgControlRes::checkbox: w = new wxCheckBox(this, id, text, pos, size); break;
        // A control marked group starts a new radio group.
        case DlgControlRes::radio: w = new wxRadioButton(this, id, text, pos, size, c.group ? wxRB_GROUP : 0); break;
        case DlgControlRes::combobox:
        case DlgControlRes::droplist:
            // The template's height is the open list's; the closed box takes its natural height.
            w = new wxComboBox(this, id, wxEmptyString, pos, wxSize(size.x, -1), 0, nullptr,
                               c.kind == DlgControlRes::droplist ? wxCB_READONLY : wxCB_DROPDOWN);
            break;
        case DlgControlRes::listbox: w = new wxListBox(this, id, pos, size); break;
        case DlgControlRes::slider: w = new wxSlider(this, id, 0, 0, 100, pos, size); break;
        case DlgControlRes::icon: {
            // An icon control's text holds its numeric resource id; atoi gives 0 for text that is
            // not a number. A missing icon shows a blank 32x32 bitmap.
            const IconRes* icon = resources::FindIcon(static_cast<UINT>(std::atoi(c.text ? c.text : "0")));
            w = new wxStaticBitmap(this, id, icon ? resources::IconImage(*icon, 32) : wxBitmapBundle(wxBitmap(32, 32)), pos);
            break;
        }
        case DlgControlRes::groupbox: w = new wxStaticBox(this, id, text, pos, size); break;
        case DlgControlRes::updown: w = CreateSpinButtonFromTemplate(this, id, pos, size, c.style); break;
        case DlgControlRes::trackbar: w = CreateSliderFromTemplate(this, id, pos, size); break;
        case DlgControlRes::datetimepicker: w = CreateDateTimeFromTemplate(this, id, pos, size, c.style); break;
        case DlgControlRes::listview: w = CreateListCtrl(this, c, pos, size); break;
        }
        // The template id is stored, not the wx id, so GetDlgItem finds IDOK and IDCANCEL by their
        // template ids.
        m_controls.push_back({c.id, c.group, c.kind == DlgControlRes::radio, w});
    }
    // Later DoModal calls reuse the controls already built.
    m_bCreated = true;
    return TRUE;
}

int CDialog::DoModal() {
    // Returns -1 when the template is missing or the window cannot be created.
    if (!m_bCreated && !CreateFromTemplate()) return -1;
    // These are reset on each call so that a dialog shown again starts fresh.
    m_bEnded = false;
    m_nResult = IDCANCEL;
    OnInitDialog();
    if (const Driver& driver = CurrentDriver()) {
        driver(*this);
        // A driver that never ends the dialog gets IDCANCEL.
        return m_bEnded ? m_nResult : IDCANCEL;
    }
    CentreOnParent();
    // ShowModal's result is ignored. Whatever int was passed to EndDialog is returned, although
    // wx's loop sees only OK or Cancel.
    ShowModal();
    return m_nResult;
}

BOOL CDialog::OnInitDialog() { return UpdateData(FALSE); }

void CDialog::OnOK() {
    // If validation fails, the dialog stays open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    m_bEnded = true;
    m_nResult = nResult;
    // Under a driver the dialog is not modal, so only m_bEnded and m_nResult record the end.
    if (IsModal()) EndModal(nResult == IDOK ? wxID_OK : wxID_CANCEL);
}

wxWindow* CDialog::GetDlgItem(int nID) const {
    for (const Control& c : m_controls)
        if (c.id == nID && nID >= 0) return c.wnd;
    return nullptr;
}

std::vector<wxWindow*> CDialog::RadioGroup(int nID) const {
    std::vector<wxWindow*> group;
    bool in = false;
    for (const Control& c : m_controls) {
        // The group runs from nID up to, but not including, the next control marked group or the
        // first non-radio. For example, radios A (group), B, C followed by a check box give A, B,
        // C for A, and B, C for B. The start's own group flag does not stop it, because the test
        // comes before in is set.
        if (in && (c.group || !c.radio)) break;
        if (c.id == nID) in = true;
        if (in) group.push_back(c.wnd);
    }
    return group;
}

void CDialog::SetItemText(int nID, const CString& text) {
    wxWindow* w = GetDlgItem(nID);
    if (!w) return;
    const wxString t = ToWx(text);
    if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
        // A read-only combo takes the text as a selection. Its event is built by hand because wx's
        // programmatic setters send none; it carries whatever selection results.
        if (combo->HasFlag(wxCB_READONLY)) {
            combo->SetStringSelection(t);
            wxCommandEvent e(wxEVT_COMBOBOX, combo->GetId());
            e.SetEventObject(combo);
            e.SetInt(combo->GetSelection());
            combo->ProcessWindowEvent(e);
        } else {
            combo->SetValue(t);  // fires the text change
        }
    } else if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) {
        edit->SetValue(t);  // fires the text change, as setting a control's text does
    } else if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
        // "1" checks the box; any other text unchecks it.
        check->SetValue(text == "1");
        wxCommandEvent e(wxEVT_CHECKBOX, check->GetId());
        e.SetEventObject(check);
        e.SetInt(check->GetValue());
        check->ProcessWindowEvent(e);
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
        // The radio is selected whatever the text says.
        radio->SetValue(true);
        wxCommandEvent e(wxEVT_RADIOBUTTON, radio->GetId());
        e.SetEventObject(radio);
        e.SetInt(1);
        radio->ProcessWindowEvent(e);
    } else if (auto* slider = dynamic_cast<wxSlider*>(w)) {
        slider->SetValue(std::atoi(text.GetString()));
        wxCommandEvent e(wxEVT_SLIDER, slider->GetId());
        e.SetEventObject(slider);
        e.SetInt(slider->GetValue());
        slider->ProcessWindowEvent(e);
    } else {
        // Any other control, such as static text, just takes the text as its label and sends no
        // event.
        w->SetLabel(t);
    }
}

void CDialog::PressButton(int nID) {
    wxWindow* w = GetDlgItem(nID);
    // WxId maps IDOK and IDCANCEL so the event reaches the constructor's bindings. With no such
    // control, the dialog handles the event itself.
    wxCommandEvent e(wxEVT_BUTTON, WxId(nID));
    e.SetEventObject(w ? w : this);
    if (w)
        w->ProcessWindowEvent(e);
    else
        ProcessWindowEvent(e);
}
