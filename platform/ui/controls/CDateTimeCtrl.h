#pragma once
// A date picker: the short date as YYYY/MM/DD whatever the user's locale (the catalogue stores
// dates in that form), a drop-down month calendar with Japanese month and weekday names, today
// as its first value. It holds a day, not a time of day: GetTime gives that day at 00:00:00 local
// time.
//
// It takes the keyboard as a date picker does: Tab stops on it, one of its three fields (year,
// month, day) is current and highlighted, Left and Right change the current field, Up and Down
// step its value (a month or day wraps within its own range), digits type it, and Alt+Down or
// F4 opens the calendar. A click on a field makes it current; the button opens the calendar.
//
// A user's change of the day (a pick, a key) tells the parent as DTN_DATETIMECHANGE does: the
// parent binds wx's wxEVT_DATE_CHANGED (a wxDateEvent) by the picker's id and reads the new day
// with GetTime. SetTime from code tells nobody.

#include <string>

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

    // The field that keys change: 0 year, 1 month, 2 day.

    bool AcceptsFocus() const override { return IsShown() && IsEnabled(); }
    bool AcceptsFocusFromKeyboard() const override { return AcceptsFocus(); }
    // The combo turns its focus off when it is shown without an edit; the picker keeps it.
    void SetCanFocus(bool) override { wxComboCtrl::SetCanFocus(true); }
    void OnButtonClick() override;

private:
    void Show(int nYear, int nMonth, int nDay);
    void OnPick(int nYear, int nMonth, int nDay);
    // A day the user chose, by key or pick: shown and told to the parent when it is another.
    void UserSets(int nYear, int nMonth, int nDay);
    void DrawField(wxDC& dc, const wxRect& rect);
    void OnFieldKey(wxKeyEvent& e);
    void OnFieldChar(wxKeyEvent& e);
    void OnLeftDown(wxMouseEvent& e);
    void Step(int nDelta);
    // Takes the digits typed into the current field, when they make a day in range.
    void CommitTyped();
    void SetField(int nField);
    // Where each field's text starts and ends, in pixels from the text's left edge.
    int FieldEdge(int nChars) const;

    CCalendarPopup* m_pCalendar;
    int m_nYear = 0, m_nMonth = 0, m_nDay = 0;
    int m_nField = 0;
    std::string m_typed;  // the digits typed into the current field so far
};

wxWindow* CreateDateTimeFromTemplate(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size,
                                     DWORD dwStyle);
