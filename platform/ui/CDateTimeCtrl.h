#pragma once
// A date picker: the short date as YYYY/MM/DD whatever the user's locale (the catalogue stores
// dates in that form), a drop-down month calendar with Japanese month and weekday names, today
// as its first value. It holds a day, not a time of day: GetTime gives that day at 00:00:00 local
// time.
//
// A user's pick of another day tells the parent as DTN_DATETIMECHANGE does: the parent binds
// wx's wxEVT_DATE_CHANGED (a wxDateEvent) by the picker's id and reads the new day with
// GetTime. SetTime from code tells nobody.

#include <wx/combo.h>

#include "platform/base/CTime.h"
#include "platform/base/Types.h"

class CCalendarPopup;

// Date picker styles, as dialog templates give them (DlgControlRes::style).
enum : DWORD {
    DTS_RIGHTALIGN = 0x0001,  // the calendar opens aligned to the picker's right edge
};

class CDateTimeCtrl : public wxComboCtrl {
public:
    CDateTimeCtrl(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size, DWORD dwStyle);

    // Takes the local day of time. A time that names no day of the calendar (invalid, or a year
    // outside 1601..9999) is refused: FALSE, and the shown day stays.
    BOOL SetTime(const CTime& time);
    // The shown day at 00:00:00 local time.
    void GetTime(CTime& time) const;
    // The days that can be picked or set: from the local day of *pMinRange to that of
    // *pMaxRange; a null end keeps the calendar's own. The shown day stays as it is. FALSE when
    // an end names no day of the calendar.
    BOOL SetRange(const CTime* pMinRange, const CTime* pMaxRange);

    CCalendarPopup* Calendar() const { return m_pCalendar; }

private:
    void Show(int nYear, int nMonth, int nDay);
    void OnPick(int nYear, int nMonth, int nDay);

    CCalendarPopup* m_pCalendar;
    int m_nYear = 0, m_nMonth = 0, m_nDay = 0;
};

wxWindow* CreateDateTimeFromTemplate(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size,
                                     DWORD dwStyle);
