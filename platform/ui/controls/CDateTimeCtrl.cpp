#include "platform/ui/controls/CDateTimeCtrl.h"

#include <algorithm>

#include <wx/dateevt.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include <gtk/gtk.h>

#include "platform/ui/controls/CCalendarPopup.h"

namespace {
constexpr int kFieldChars[3] = {4, 2, 2};   // YYYY MM DD
constexpr int kFieldStart[3] = {0, 5, 8};   // where each stands in "YYYY/MM/DD"
}  // namespace

CDateTimeCtrl::CDateTimeCtrl(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size, DWORD dwStyle)
    : wxComboCtrl(pParent, nID, wxEmptyString, pos, size, wxCB_READONLY) {
    if (dwStyle & DTS_RIGHTALIGN) SetPopupAnchor(wxRIGHT);
    m_pCalendar = new CCalendarPopup;
    SetPopupControl(m_pCalendar);  // the combo owns it from here
    m_pCalendar->onPick = [this](int y, int m, int d) { OnPick(y, m, d); };
    m_pCalendar->onPaintCombo = [this](wxDC& dc, const wxRect& rect) { DrawField(dc, rect); };
    // The toolkit decided at creation, from the combo's own idea of it, that a combo without an
    // edit takes no focus, and keeps Tab off it with a handler of the focus signal.
    g_signal_handlers_disconnect_matched(GetHandle(), static_cast<GSignalMatchType>(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
                                         g_signal_lookup("focus", GTK_TYPE_WIDGET), 0, nullptr, nullptr, this);
    SetCanFocus(true);
    // Bound here, so they run before the combo's own handlers, which would open the calendar on
    // a click and give the arrows to it.
    Bind(wxEVT_KEY_DOWN, &CDateTimeCtrl::OnFieldKey, this);
    Bind(wxEVT_CHAR, &CDateTimeCtrl::OnFieldChar, this);
    Bind(wxEVT_LEFT_DOWN, &CDateTimeCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CDateTimeCtrl::OnLeftDown, this);
    // Escape closes the open calendar and nothing else: the dialog would take it as Cancel.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE && IsPopupShown())
            HidePopup();
        else
            e.Skip();
    });
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        Refresh();
        e.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        CommitTyped();
        Refresh();
        e.Skip();
    });
    const CTime today = CTime::GetCurrentTime();
    Show(today.GetYear(), today.GetMonth(), today.GetDay());
}

void CDateTimeCtrl::Show(int nYear, int nMonth, int nDay) {
    m_nYear = nYear;
    m_nMonth = nMonth;
    m_nDay = nDay;
    m_pCalendar->SetDate(nYear, nMonth, nDay);
    SetText(m_pCalendar->GetStringValue());
    Refresh();
}

BOOL CDateTimeCtrl::SetTime(const CTime& time) {
    if (!time.IsValid()) return FALSE;
    const int year = time.GetYear();
    if (year < CCalendarPopup::nFirstYear || year > CCalendarPopup::nLastYear) return FALSE;
    if (!m_pCalendar->InRange(year, time.GetMonth(), time.GetDay())) return FALSE;
    m_typed.clear();
    Show(year, time.GetMonth(), time.GetDay());
    return TRUE;
}

BOOL CDateTimeCtrl::SetRange(const CTime* pMinRange, const CTime* pMaxRange) {
    const auto day = [](const CTime* t, int fallback, int& out) {
        if (!t) {
            out = fallback;
            return true;
        }
        if (!t->IsValid()) return false;
        out = t->GetYear() * 10000 + t->GetMonth() * 100 + t->GetDay();
        return true;
    };
    int first = 0, last = 0;
    if (!day(pMinRange, CCalendarPopup::nFirstYear * 10000 + 101, first) ||
        !day(pMaxRange, CCalendarPopup::nLastYear * 10000 + 1231, last))
        return FALSE;
    m_pCalendar->SetRange(first, last);
    return TRUE;
}

void CDateTimeCtrl::GetTime(CTime& time) const { time = CTime(m_nYear, m_nMonth, m_nDay, 0, 0, 0); }

void CDateTimeCtrl::OnButtonClick() {
    // The picker holds the focus while its calendar is open, so the keys come back to it after
    // a pick rather than to whichever field had them before.
    CommitTyped();
    SetFocus();
    wxComboCtrl::OnButtonClick();
}

void CDateTimeCtrl::OnPick(int nYear, int nMonth, int nDay) {
    SetFocus();
    UserSets(nYear, nMonth, nDay);
}

void CDateTimeCtrl::UserSets(int nYear, int nMonth, int nDay) {
    if (nYear == m_nYear && nMonth == m_nMonth && nDay == m_nDay) return;
    Show(nYear, nMonth, nDay);
    const wxDateTime day(static_cast<wxDateTime::wxDateTime_t>(nDay), static_cast<wxDateTime::Month>(nMonth - 1), nYear);
    wxDateEvent e(this, day, wxEVT_DATE_CHANGED);
    ProcessWindowEvent(e);  // a command event: it travels up to the parent
}

int CDateTimeCtrl::FieldEdge(int nChars) const {
    return GetTextExtent(GetValue().Left(static_cast<size_t>(nChars))).x;
}

void CDateTimeCtrl::DrawField(wxDC& dc, const wxRect& rect) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_WINDOW : wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(rect);
    dc.SetFont(GetFont());
    const wxString text = GetValue();
    const int x = rect.x + std::max(m_marginLeft, 0);
    const int y = rect.y + (rect.height - dc.GetCharHeight()) / 2;
    dc.SetTextForeground(wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_WINDOWTEXT : wxSYS_COLOUR_GRAYTEXT));
    if (!HasFocus() || IsPopupShown()) {
        dc.DrawText(text, x, y);
        return;
    }
    // The current field shows what is typed into it so far, highlighted.
    const int start = kFieldStart[m_nField], chars = kFieldChars[m_nField];
    const wxString field = m_typed.empty() ? text.Mid(static_cast<size_t>(start), static_cast<size_t>(chars))
                                           : wxString::FromUTF8(m_typed);
    const wxString before = text.Left(static_cast<size_t>(start));
    const wxString after = text.Mid(static_cast<size_t>(start + chars));
    dc.DrawText(before, x, y);
    const int fx = x + dc.GetTextExtent(before).x;
    const wxSize fsize = dc.GetTextExtent(field);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    dc.DrawRectangle(fx, y, fsize.x, dc.GetCharHeight());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    dc.DrawText(field, fx, y);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.DrawText(after, fx + fsize.x, y);
}

void CDateTimeCtrl::SetField(int nField) {
    CommitTyped();
    m_nField = (nField + 3) % 3;
    Refresh();
}

void CDateTimeCtrl::OnFieldKey(wxKeyEvent& e) {
    if (IsPopupShown() || e.AltDown() || e.ControlDown()) {
        e.Skip();
        return;
    }
    switch (e.GetKeyCode()) {
    case WXK_LEFT: SetField(m_nField - 1); break;
    case WXK_RIGHT: SetField(m_nField + 1); break;
    case WXK_UP: Step(1); break;
    case WXK_DOWN: Step(-1); break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        CommitTyped();
        e.Skip();  // the dialog's default button
        break;
    default: e.Skip(); break;
    }
}

void CDateTimeCtrl::OnFieldChar(wxKeyEvent& e) {
    const int c = e.GetUnicodeKey();
    if (IsPopupShown() || e.AltDown() || e.ControlDown()) {
        e.Skip();
        return;
    }
    if (c == '/') {
        SetField(m_nField + 1);
        return;
    }
    if (c < '0' || c > '9') {
        e.Skip();
        return;
    }
    m_typed += static_cast<char>(c);
    // A field is complete at its width, or when no further digit could make it valid: "3" is
    // March, "4" the fourth day.
    const bool complete = static_cast<int>(m_typed.size()) == kFieldChars[m_nField] ||
                          (m_typed.size() == 1 && ((m_nField == 1 && c > '1') || (m_nField == 2 && c > '3')));
    if (!complete) {
        Refresh();
        return;
    }
    CommitTyped();
    if (m_nField < 2) ++m_nField;
    Refresh();
}

void CDateTimeCtrl::CommitTyped() {
    if (m_typed.empty()) return;
    const int value = std::stoi(m_typed);
    m_typed.clear();
    int y = m_nYear, m = m_nMonth, d = m_nDay;
    if (m_nField == 0) y = value;
    if (m_nField == 1) m = value;
    if (m_nField == 2) d = value;
    if (y < CCalendarPopup::nFirstYear || y > CCalendarPopup::nLastYear || m < 1 || m > 12 || d < 1) {
        Refresh();  // no such day: the field shows its value again
        return;
    }
    if (m_nField == 2 && d > DaysInMonth(y, m)) {
        Refresh();
        return;
    }
    d = std::min(d, DaysInMonth(y, m));  // 31 March made February is its last day
    if (!m_pCalendar->InRange(y, m, d)) {
        Refresh();
        return;
    }
    UserSets(y, m, d);
    Refresh();
}

void CDateTimeCtrl::Step(int nDelta) {
    CommitTyped();
    int y = m_nYear, m = m_nMonth, d = m_nDay;
    if (m_nField == 0) y += nDelta;
    if (m_nField == 1) m = (m - 1 + nDelta + 12) % 12 + 1;
    if (m_nField == 2) {
        const int days = DaysInMonth(y, m);
        d = (d - 1 + nDelta + days) % days + 1;
    }
    if (y < CCalendarPopup::nFirstYear || y > CCalendarPopup::nLastYear) return;
    d = std::min(d, DaysInMonth(y, m));
    if (!m_pCalendar->InRange(y, m, d)) return;
    UserSets(y, m, d);
}

void CDateTimeCtrl::OnLeftDown(wxMouseEvent& e) {
    if (m_btnArea.Contains(e.GetPosition()) || IsPopupShown()) {
        e.Skip();
        return;
    }
    // A click on the text makes the field under it current, as the keys would.
    SetFocus();
    const int x = e.GetX() - m_tcArea.x - std::max(m_marginLeft, 0);
    int field = 0;
    if (x >= FieldEdge(kFieldStart[1] - 1)) field = 1;
    if (x >= FieldEdge(kFieldStart[2] - 1)) field = 2;
    SetField(field);
}

wxWindow* CreateDateTimeFromTemplate(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size,
                                     DWORD dwStyle) {
    return new CDateTimeCtrl(pParent, nID, pos, size, dwStyle);
}
