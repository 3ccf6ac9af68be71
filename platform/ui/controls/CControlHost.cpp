#include "platform/ui/controls/CControlHost.h"

#include <algorithm>
#include <cstdlib>

#include <gtk/gtk.h>
#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcscreen.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include "platform/gdi/FontSetup.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CDateTimeCtrl.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CMemoCtrl.h"
#include "platform/ui/controls/CSliderCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/DDX.h"
#include "platform/ui/framework/CResources.h"

namespace {

// The face the templates name, drawn with what the font configuration gives it (a face of the
// same design: a full-width character and a line both one em), else any installed Japanese sans.
wxString DialogFace() {
    static const wxString face = [] {
        const std::string configured = gdi::ResolveFontFamily(CString("MS UI Gothic"));
        if (!configured.empty() && wxFontEnumerator::IsValidFacename(wxString::FromUTF8(configured)))
            return wxString::FromUTF8(configured);
        for (const char* name : {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP"})
            if (wxFontEnumerator::IsValidFacename(wxString::FromUTF8(name))) return wxString::FromUTF8(name);
        return wxString();
    }();
    return face;
}

// The font's full-width advance and line in pixels, eight dialog units each way. The line is the
// face's own line spacing: GTK's text box is a pixel taller, each end rounded up, with no ink in
// that pixel.
const gdi::FaceMetrics& UnitBase() {
    static const gdi::FaceMetrics base = [] {
        const wxFont font = DialogFont();
        const double pixels = font.GetFractionalPointSize() * wxScreenDC().GetPPI().y / 72.0;
        gdi::FaceMetrics m = gdi::MeasureFace(font.GetFaceName().utf8_string(), pixels);
        if (m.fullWidth <= 0) m.fullWidth = 12;
        if (m.line <= 0) m.line = 12;
        return m;
    }();
    return base;
}

// units × base / 8, to the nearest pixel, halves away from zero.
int UnitsToPixels(int units, int base) {
    const long long n = static_cast<long long>(units) * base;
    return static_cast<int>(n >= 0 ? (n + 4) / 8 : -((-n + 4) / 8));
}

// GTK's theme pads entries, buttons and check boxes for touch (34-pixel buttons), far beyond
// a template's 12- and 14-unit controls. Within a template host they keep a classic desktop's
// frames, so each control shows its text in the room its template gives it.
void UseTemplateMetrics(wxWindow* wnd) {
    static GtkCssProvider* css = [] {
        GtkCssProvider* p = gtk_css_provider_new();
        gtk_css_provider_load_from_data(
            p,
            ".ostrela-template entry { min-height: 0; padding: 0 2px; }"
            ".ostrela-template button { min-height: 0; min-width: 0; padding: 0 3px; }"
            ".ostrela-template combobox button { padding: 0 2px; }"
            ".ostrela-template checkbutton, .ostrela-template radiobutton { min-height: 0; padding: 0; }"
            ".ostrela-template check, .ostrela-template radio { min-width: 13px; min-height: 13px; margin: 0 4px 0 0; }"
            ".ostrela-template scale { padding: 2px 0; }"
            ".ostrela-template notebook tab { padding: 2px 6px; min-height: 0; }",
            -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(p),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        return p;
    }();
    (void)css;
    if (GtkWidget* widget = wnd->GetHandle()) gtk_style_context_add_class(gtk_widget_get_style_context(widget), "ostrela-template");
}

// GTK rounds each end of a line up to whole pixels and snaps glyphs to them: a 12-pixel line
// of the face takes 13 and its lowest ink falls out of an 8-unit static. Template controls lay
// their text out in the face's own metrics, so a line takes the 8 units its template gives it.
void UseFaceMetrics(GtkWidget* widget) {
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
        return o;
    }();
    gtk_widget_set_font_options(widget, options);
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), [](GtkWidget* child, gpointer) { UseFaceMetrics(child); }, nullptr);
}

}  // namespace

wxFont DialogFont() {
    wxFontInfo info(9);
    info.Family(wxFONTFAMILY_SWISS);
    if (const wxString face = DialogFace(); !face.empty()) info.FaceName(face);
    return wxFont(info);
}

wxPoint DialogUnitsToPixels(const wxPoint& pt) {
    return wxPoint(UnitsToPixels(pt.x, UnitBase().fullWidth), UnitsToPixels(pt.y, UnitBase().line));
}

wxSize DialogUnitsToPixels(const wxSize& size) {
    return wxSize(UnitsToPixels(size.x, UnitBase().fullWidth), UnitsToPixels(size.y, UnitBase().line));
}

int DlgItemWxId(int id) {
    if (id == IDOK) return wxID_OK;
    if (id == IDCANCEL) return wxID_CANCEL;
    return id < 0 ? wxID_ANY : id;
}

COLORREF CCtlColorDC::SetTextColor(COLORREF crColor) {
    const COLORREF previous = m_crText;
    m_bTextColor = true;
    m_crText = crColor;
    return previous;
}

int CCtlColorDC::SetBkMode(int nBkMode) {
    const int previous = m_nBkMode;
    m_nBkMode = nBkMode;
    return previous;
}

namespace {

wxWindow* CreateStaticText(wxWindow* parent, int id, const wxString& text, const wxPoint& pos, const wxSize& size,
                           DlgControlRes::Kind kind) {
    const long align = kind == DlgControlRes::ltext ? wxALIGN_LEFT
                       : kind == DlgControlRes::ctext ? wxALIGN_CENTRE_HORIZONTAL : wxALIGN_RIGHT;
    return new wxStaticText(parent, id, text, pos, size, align | wxST_NO_AUTORESIZE);
}

wxWindow* CreateEdit(wxWindow* parent, int id, const wxString& text, const wxPoint& pos, const wxSize& size,
                     DWORD style) {
    long wxStyle = 0;
    if (style & ES_RIGHT) wxStyle |= wxTE_RIGHT;
    if (style & ES_CENTER) wxStyle |= wxTE_CENTRE;
    if (style & ES_READONLY) wxStyle |= wxTE_READONLY;
    if (style & ES_MULTILINE) {
        wxStyle |= wxTE_MULTILINE;
        // A multi-line edit wraps its lines unless it scrolls sideways.
        if (style & ES_AUTOHSCROLL) wxStyle |= wxTE_DONTWRAP;
        if (!(style & WS_VSCROLL)) wxStyle |= wxTE_NO_VSCROLL;
    }
    auto* edit = new wxTextCtrl(parent, id, text, pos, size, wxStyle);
    if (style & ES_NUMBER)
        // Only what is typed is filtered: the program may still set any text, a negative number too.
        edit->Bind(wxEVT_CHAR, [](wxKeyEvent& e) {
            const wxChar c = e.GetUnicodeKey();
            if (c == WXK_NONE || c < 32 || (c >= '0' && c <= '9') || e.ControlDown() || e.AltDown()) e.Skip();
        });
    return edit;
}

wxWindow* CreateButton(wxWindow* parent, int id, const wxString& text, const wxPoint& pos, const wxSize& size,
                       bool bDefault) {
    auto* b = new wxButton(parent, id, text, pos, size);
    if (bDefault) b->SetDefault();
    return b;
}

wxWindow* CreateComboBox(wxWindow* parent, int id, const DlgControlRes& c, const wxPoint& pos, const wxSize& size) {
    const wxArrayString items = c.text && *c.text ? wxStringTokenize(wxString::FromUTF8(c.text), "\n", wxTOKEN_RET_EMPTY)
                                                  : wxArrayString();
    return new CComboBox(parent, id, pos, size.x, c.kind == DlgControlRes::droplist, items);
}

wxWindow* CreateIcon(wxWindow* parent, int id, const char* text, const wxPoint& pos) {
    const IconRes* icon = resources::FindIcon(static_cast<UINT>(std::atoi(text ? text : "0")));
    return new wxStaticBitmap(parent, id, icon ? resources::IconImage(*icon, 32) : wxBitmapBundle(wxBitmap(32, 32)), pos);
}

// One control of a template on parent; positions and sizes in pixels. Each kind is one case.
wxWindow* CreateControl(wxWindow* parent, const DlgControlRes& c) {
    // Both corners in pixels, so that controls that meet in units meet on the screen.
    const wxPoint pos = DialogUnitsToPixels(wxPoint(c.x, c.y));
    const wxPoint end = DialogUnitsToPixels(wxPoint(c.x + c.cx, c.y + c.cy));
    const wxSize size(end.x - pos.x, end.y - pos.y);
    const wxString text = wxString::FromUTF8(c.text ? c.text : "");
    const int id = DlgItemWxId(c.id);
    switch (c.kind) {
    case DlgControlRes::ltext:
    case DlgControlRes::ctext:
    case DlgControlRes::rtext: return CreateStaticText(parent, id, text, pos, size, c.kind);
    case DlgControlRes::edit: return CreateEdit(parent, id, text, pos, size, c.style);
    case DlgControlRes::pushbutton:
    case DlgControlRes::defpushbutton:
        return CreateButton(parent, id, text, pos, size, c.kind == DlgControlRes::defpushbutton);
    case DlgControlRes::checkbox: return new wxCheckBox(parent, id, text, pos, size);
    case DlgControlRes::radio: return new wxRadioButton(parent, id, text, pos, size, c.group ? wxRB_GROUP : 0);
    case DlgControlRes::combobox:
    case DlgControlRes::droplist: return CreateComboBox(parent, id, c, pos, size);
    case DlgControlRes::listbox: return new wxListBox(parent, id, pos, size);
    case DlgControlRes::slider: return new wxSlider(parent, id, 0, 0, 100, pos, size);
    case DlgControlRes::icon: return CreateIcon(parent, id, c.text, pos);
    case DlgControlRes::groupbox: return new wxStaticBox(parent, id, text, pos, size);
    case DlgControlRes::updown: return CreateSpinButtonFromTemplate(parent, id, pos, size, c.style);
    case DlgControlRes::trackbar: return CreateSliderFromTemplate(parent, id, pos, size);
    case DlgControlRes::datetimepicker: return CreateDateTimeFromTemplate(parent, id, pos, size, c.style);
    case DlgControlRes::listview: return CreateListCtrl(parent, c, pos, size);
    case DlgControlRes::bitmap:
    case DlgControlRes::etchedframe:
    case DlgControlRes::blackframe:
    case DlgControlRes::placeholder: return CreateStatic(parent, c, pos, size);
    case DlgControlRes::memo: return new CMemoCtrl(parent, id, pos, size);
    }
    return nullptr;
}

// The colour request a control makes, 0 for controls that make none (buttons keep the theme's
// look; lists and other complex controls colour themselves).
UINT CtlColorKind(wxWindow* w) {
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w))
        return edit->IsEditable() && edit->IsEnabled() ? CTLCOLOR_EDIT : CTLCOLOR_STATIC;
    if (dynamic_cast<wxComboBox*>(w)) return CTLCOLOR_EDIT;
    if (dynamic_cast<wxListBox*>(w)) return CTLCOLOR_LISTBOX;
    if (dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxStaticBitmap*>(w) || dynamic_cast<wxStaticBox*>(w) ||
        dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxRadioButton*>(w) || dynamic_cast<wxSlider*>(w))
        return CTLCOLOR_STATIC;
    return 0;
}

wxColour WxColour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Sets each colour only when it changed: a change restyles and repaints the control. An invalid
// colour gives the theme's back.
void ApplyColours(wxWindow* w, HBRUSH brush, const CCtlColorDC& dc, bool withText) {
    const wxColour back = brush && !brush->m_bNull ? WxColour(brush->m_color) : wxNullColour;
    if (back.IsOk() ? !w->UseBackgroundColour() || w->GetBackgroundColour() != back : w->UseBackgroundColour())
        w->SetBackgroundColour(back);
    if (!withText) return;
    const wxColour fore = dc.m_bTextColor ? WxColour(dc.m_crText) : wxNullColour;
    if (fore.IsOk() ? !w->UseForegroundColour() || w->GetForegroundColour() != fore : w->UseForegroundColour())
        w->SetForegroundColour(fore);
}

}  // namespace

void CControlHost::CreateControls(wxWindow* wnd, const DialogRes& res) {
    m_pHostWnd = wnd;
    m_controls.clear();
    wnd->SetFont(DialogFont());
    UseTemplateMetrics(wnd);
    for (const DlgControlRes& c : res.controls) {
        wxWindow* control = CreateControl(wnd, c);
        if (control && control->GetHandle()) UseFaceMetrics(control->GetHandle());
        m_controls.push_back({c.id, c.group, c.kind == DlgControlRes::radio, control});
    }
    wnd->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        const wxSize client = m_pHostWnd->GetClientSize();
        OnSize(SIZE_RESTORED, client.x, client.y);
    });
    ApplyCtlColors();
}

void CControlHost::DetachControls() {
    m_pHostWnd = nullptr;
    m_controls.clear();
}

BOOL CControlHost::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

wxWindow* CControlHost::GetDlgItem(int nID) const {
    for (const Control& c : m_controls)
        if (c.id == nID && nID >= 0) return c.wnd;
    return nullptr;
}

std::vector<wxWindow*> CControlHost::RadioGroup(int nID) const {
    std::vector<wxWindow*> group;
    bool in = false;
    for (const Control& c : m_controls) {
        if (in && (c.group || !c.radio)) break;
        if (c.id == nID) in = true;
        if (in) group.push_back(c.wnd);
    }
    return group;
}

void CControlHost::SetDlgItemText(int nID, const CString& text) {
    wxWindow* w = GetDlgItem(nID);
    if (!w) return;
    if (auto* entry = dynamic_cast<wxTextEntry*>(w))
        entry->SetValue(ToWx(text));  // not ChangeValue: the change notification fires
    else
        w->SetLabel(ToWx(text));
}

CString CControlHost::GetDlgItemText(int nID) const {
    wxWindow* w = GetDlgItem(nID);
    if (!w) return {};
    if (auto* entry = dynamic_cast<wxTextEntry*>(w)) return FromWx(entry->GetValue());
    return FromWx(w->GetLabel());
}

int CControlHost::GetDlgItemInt(int nID) const {
    return static_cast<int>(std::strtol(GetDlgItemText(nID).GetString(), nullptr, 10));
}

HBRUSH CControlHost::OnCtlColor(CCtlColorDC* pDC, wxWindow* pWnd, UINT nCtlColor) {
    (void)pDC;
    (void)pWnd;
    (void)nCtlColor;
    return nullptr;
}

void CControlHost::ApplyCtlColors() {
    if (!m_pHostWnd) return;
    {
        CCtlColorDC dc;
        ApplyColours(m_pHostWnd, OnCtlColor(&dc, m_pHostWnd, CTLCOLOR_DLG), dc, false);
    }
    for (const Control& c : m_controls) {
        const UINT kind = c.wnd ? CtlColorKind(c.wnd) : 0;
        if (!kind) continue;
        CCtlColorDC dc;
        const HBRUSH brush = OnCtlColor(&dc, c.wnd, kind);
        ApplyColours(c.wnd, brush, dc, true);
    }
}

void CControlHost::OnSize(UINT nType, int cx, int cy) {
    (void)nType;
    (void)cx;
    (void)cy;
}

void CControlHost::SetItemText(int nID, const CString& text) {
    wxWindow* w = GetDlgItem(nID);
    if (!w) return;
    const wxString t = ToWx(text);
    if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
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
        edit->SetValue(t);  // fires the text change, as typing does
    } else if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
        check->SetValue(text == "1");
        wxCommandEvent e(wxEVT_CHECKBOX, check->GetId());
        e.SetEventObject(check);
        e.SetInt(check->GetValue());
        check->ProcessWindowEvent(e);
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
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
        w->SetLabel(t);
    }
}

void CControlHost::PressButton(int nID) {
    wxWindow* w = GetDlgItem(nID);
    wxCommandEvent e(wxEVT_BUTTON, DlgItemWxId(nID));
    e.SetEventObject(w ? w : m_pHostWnd);
    if (w)
        w->ProcessWindowEvent(e);
    else if (m_pHostWnd)
        m_pHostWnd->GetEventHandler()->ProcessEvent(e);
}
