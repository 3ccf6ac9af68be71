/*
 * A read-only combo box with a calendar popup. The control keeps the shown year, month and day,
 * and every change goes through Show, which updates the popup and takes the combo's text from it.
 * Picks in the popup come back through OnPick, which raises wxEVT_DATE_CHANGED only for a
 * different day. SetTime and SetRange check their input before touching the popup.
 */
#include "platform/ui/CDateTimeCtrl.h"

#include <wx/dateevt.h>

#include "platform/ui/CCalendarPopup.h"

CDateTimeCtrl::CDateTimeCtrl(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size, DWORD dwStyle)
    : wxComboCtrl(pParent, nID, wxEmptyString, pos, size, wxCB_READONLY) {
    if (dwStyle & DTS_RIGHTALIGN) SetPopupAnchor(wxRIGHT);
    m_pCalendar = new CCalendarPopup;
    SetPopupControl(m_pCalendar);  // the combo owns it from here
    m_pCalendar->onPick = [this](int y, int m, int d) { OnPick(y, m, d); };
    const CTime today = CTime::GetCurrentTime();
    Show(today.GetYear(), today.GetMonth(), today.GetDay());
}

void CDateTimeCtrl::Show(int nYear, int nMonth, int nDay) {
    m_nYear = nYear;
    m_nMonth = nMonth;
    m_nDay = nDay;
    m_pCalendar->SetDate(nYear, nMonth, nDay);
    // The text is the popup's own formatting of the day, so the combo and the calendar always
    // agree.
    SetText(m_pCalendar->GetStringValue());
}

BOOL CDateTimeCtrl::SetTime(const CTime& time) {
    if (!time.IsValid()) return FALSE;
    const int year = time.GetYear();
    if (year < CCalendarPopup::nFirstYear || year > CCalendarPopup::nLastYear) return FALSE;
    // The popup's InRange has the last word. A refused day leaves the stored day and the text as
    // they were.
    if (!m_pCalendar->InRange(year, time.GetMonth(), time.GetDay())) return FALSE;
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
        // A day is packed as YYYYMMDD so that days compare as integers. The fallbacks are January
        // 1 of nFirstYear (…0101) and December 31 of nLastYear (…1231).
        out = t->GetYear() * 10000 + t->GetMonth() * 100 + t->GetDay();
        return true;
    };
    int first = 0, last = 0;
    // If either end is invalid, the call fails before the popup's SetRange, so neither end
    // changes.
    if (!day(pMinRange, CCalendarPopup::nFirstYear * 10000 + 101, first) ||
        !day(pMaxRange, CCalendarPopup::nLastYear * 10000 + 1231, last))
        return FALSE;
    m_pCalendar->SetRange(first, last);
    return TRUE;
}

void CDateTimeCtrl::GetTime(CTime& time) const { time = CTime(m_nYear, m_nMonth, m_nDay, 0, 0, 0); }

void CDateTimeCtrl::OnPick(int nYear, int nMonth, int nDay) {
    // Picking the day already shown sends no event.
    if (nYear == m_nYear && nMonth == m_nMonth && nDay == m_nDay) return;
    Show(nYear, nMonth, nDay);
    // wx months count from 0, so month 1..12 is shifted down by one.
    const wxDateTime day(static_cast<wxDateTime::wxDateTime_t>(nDay), static_cast<wxDateTime::Month>(nMonth - 1), nYear);
    wxDateEvent e(this, day, wxEVT_DATE_CHANGED);
    ProcessWindowEvent(e);  // a command event: it travels up to the parent
}

wxWindow* CreateDateTimeFromTemplate(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size,
                                     DWORD dwStyle) {
    return new CDateTimeCtrl(pParent, nID, pos, size, dwStyle);
}
