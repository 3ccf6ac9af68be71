/*
 * Moves values between a dialog's members and its controls in both directions, and stops a save
 * whose integer text does not parse or lies out of range. Each DDX_ call first prepares its
 * control, which looks it up in the host and records it, so that a later Fail focuses that control
 * and, for an edit, selects its text before throwing CDataExchangeFailure. A DDV_MinMaxInt check
 * therefore has to follow the DDX_ call of the same control. Text is read from and written to a
 * text entry where the window is one, else its label.
 */
#include "platform/ui/dialogs/DDX.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CControlHost.h"
#include "platform/ui/controls/CSliderCtrl.h"

namespace {
const char* const kEnterInteger = "整数を入力してください。";
const char* const kEnterRange = "%1 から %2 までの整数を入力してください。";

// Text of an edit, a combo box or a static.
wxString GetText(wxWindow* w) {
    // wxTextEntry covers edits and the edit part of combo boxes; any other window gives its label.
    if (auto* entry = dynamic_cast<wxTextEntry*>(w)) return entry->GetValue();
    return w->GetLabel();
}
void SetText(wxWindow* w, const wxString& text) {
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w))
        edit->SetValue(text);  // not ChangeValue: the change notification fires, as the dialogs rely on
    else if (auto* entry = dynamic_cast<wxTextEntry*>(w))
        entry->SetValue(text);
    else
        w->SetLabel(text);
}

// Accepts leading blanks, an optional sign, decimal digits and trailing spaces or tabs: " -12 "
// gives -12, while "", "12a" and "99999999999" return false and leave value as it was.
bool ParseInt(const wxString& text, int& value) {
    const std::string s = text.utf8_string();
    const char* p = s.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(p, &end, 10);
    // end == p means no digits; ERANGE is overflow of long, and the INT_MIN..INT_MAX test catches
    // values that fit a wider long but not int, such as 3000000000.
    if (end == p || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end) return false;
    value = static_cast<int>(v);
    return true;
}
}  // namespace

// The lookup result is recorded even when null, and the edit flag is cleared, so a failure after a
// non-edit control only focuses it.
wxWindow* CDataExchange::PrepareCtrl(int nIDC) {
    wxWindow* w = m_pDlgWnd->GetDlgItem(nIDC);
    wxASSERT_MSG(w, "no control with that id in the template");
    m_pLastControl = w;
    m_bEditLastControl = false;
    return w;
}

wxWindow* CDataExchange::PrepareEditCtrl(int nIDC) {
    wxWindow* w = PrepareCtrl(nIDC);
    m_bEditLastControl = true;
    return w;
}

// While filling controls nothing is focused; the exchange still stops by the throw.
void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_pLastControl) {
        m_pLastControl->SetFocus();
        if (m_bEditLastControl)
            if (auto* entry = dynamic_cast<wxTextEntry*>(m_pLastControl)) entry->SelectAll();
    }
    throw CDataExchangeFailure{};
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    wxWindow* w = pDX->PrepareEditCtrl(nIDC);
    if (!w) return;
    if (pDX->m_bSaveAndValidate)
        value = FromWx(GetText(w));
    else
        SetText(w, ToWx(value));
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    wxWindow* w = pDX->PrepareEditCtrl(nIDC);
    if (!w) return;
    if (pDX->m_bSaveAndValidate) {
        // On a parse failure value keeps its old content; the message is shown before Fail ends
        // the exchange.
        if (!ParseInt(GetText(w), value)) {
            AfxMessageBox(CString::FromUtf8(kEnterInteger), MB_ICONEXCLAMATION);
            pDX->Fail();
        }
    } else {
        SetText(w, wxString::Format("%d", value));
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    // Only checked when saving. With minVal 1 and maxVal 10, a value of 11 shows "1 から 10
    // までの整数を入力してください。".
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    CString lo, hi;
    lo.Format("%d", minVal);
    hi.Format("%d", maxVal);
    AfxMessageBox(AfxFormatString(kEnterRange, lo, hi), MB_ICONEXCLAMATION);
    pDX->Fail();
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    auto* check = dynamic_cast<wxCheckBox*>(pDX->PrepareCtrl(nIDC));
    if (!check) return;
    // A three-state box gives its wxCheckBoxState as int: 0 unchecked, 1 checked, 2 undetermined;
    // a two-state box gives 0 or 1.
    if (pDX->m_bSaveAndValidate)
        value = check->Is3State() ? static_cast<int>(check->Get3StateValue()) : (check->GetValue() ? 1 : 0);
    else if (check->Is3State())
        check->Set3StateValue(static_cast<wxCheckBoxState>(value));
    else
        check->SetValue(value != 0);
}

// The first button is prepared so a failure focuses it; on save the last checked button's index
// wins, and on show an index outside the group leaves the buttons as they are.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    pDX->PrepareCtrl(nIDC);
    const std::vector<wxWindow*> group = pDX->m_pDlgWnd->RadioGroup(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (auto* r = dynamic_cast<wxRadioButton*>(group[i]); r && r->GetValue()) value = static_cast<int>(i);
    } else if (value >= 0 && static_cast<std::size_t>(value) < group.size()) {
        if (auto* r = dynamic_cast<wxRadioButton*>(group[static_cast<std::size_t>(value)])) r->SetValue(true);
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareEditCtrl(nIDC));
    if (!combo) return;
    if (pDX->m_bSaveAndValidate) {
        value = FromWx(combo->GetValue());
        return;
    }
    // Starting at -1 searches the whole list; a match needs nothing more.
    if (combo->SelectString(-1, value) != CB_ERR) return;
    if (combo->IsDropList())
        combo->SetCurSel(-1);
    else
        combo->SetValue(ToWx(value));  // fires the text change, as setting the edit part does
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    // The index passes straight through; -1 on show clears the selection.
    auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (!combo) return;
    if (pDX->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

// A CSliderCtrl keeps the value in its own range; a plain wxSlider is clamped here, so with range
// 0..100 a value of 150 shows 100.
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
    auto* slider = dynamic_cast<wxSlider*>(pDX->PrepareCtrl(nIDC));
    wxASSERT_MSG(slider, "DDX_Slider on a control that is no trackbar");
    if (!slider) return;
    if (pDX->m_bSaveAndValidate)
        value = slider->GetValue();
    else if (auto* trackbar = dynamic_cast<CSliderCtrl*>(slider))
        trackbar->SetPos(value);  // held inside the range, and no scroll notification
    else
        slider->SetValue(std::clamp(value, slider->GetMin(), slider->GetMax()));
}

void DDX_Control(CDataExchange* pDX, int nIDC, wxWindow*& rControl) {
    // Only a null pointer is bound, so the first exchange's control stays bound in later
    // exchanges.
    if (!rControl) rControl = pDX->PrepareCtrl(nIDC);
}
