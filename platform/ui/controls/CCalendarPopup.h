#pragma once
// The drop-down month calendar of CDateTimeCtrl, drawn here rather than by wx's calendars, which
// take their month and weekday names from the user's locale: this one always reads "2024年2月"
// and 日 月 火 水 木 金 土, whatever the locale. A click on a day picks it; the single arrows in the
// header change the month, the double ones the year; the line at the bottom picks today. From the
// keyboard, Left and Right move the highlight by a day, Up and Down by a week, Page Up and Page
// Down by a month (with Ctrl by a year), and Enter picks the highlighted day.

#include <functional>

#include <wx/combo.h>
#include <wx/window.h>

class CCalendarPopup : public wxWindow, public wxComboPopup {
public:
    // The calendar's days: the date picker refuses any outside them.
    static constexpr int nFirstYear = 1601;
    static constexpr int nLastYear = 9999;

    // Narrows the days that can be picked to first..last (each year * 10000 + month * 100 + day);
    // days outside show grey, and months wholly outside cannot be shown.
    void SetRange(int nFirst, int nLast);
    bool InRange(int nYear, int nMonth, int nDay) const;

    // Called with the picked day (year, month 1..12, day) after the calendar has closed.
    std::function<void(int, int, int)> onPick;
    // Draws the closed picker's text area.
    std::function<void(wxDC&, const wxRect&)> onPaintCombo;

    void SetDate(int nYear, int nMonth, int nDay);
    void ShowMonth(int nYear, int nMonth);
    int ShownYear() const { return m_nShownYear; }
    int ShownMonth() const { return m_nShownMonth; }

    // Where a user clicks: a day of the shown month (empty when it is not shown), the month
    // arrows, the year arrows, the today line.
    wxRect DayRect(int nDay) const;
    wxRect PrevRect() const;
    wxRect NextRect() const;
    wxRect PrevYearRect() const;
    wxRect NextYearRect() const;
    wxRect TodayRect() const;

    // The month as the popup shows it.
    void Draw(wxDC& dc) const;

    // wxComboPopup
    bool Create(wxWindow* parent) override;
    wxWindow* GetControl() override { return this; }
    void SetStringValue(const wxString& value) override;
    wxString GetStringValue() const override;
    void OnPopup() override;
    wxSize GetAdjustedSize(int minWidth, int prefHeight, int maxHeight) override;
    void PaintComboControl(wxDC& dc, const wxRect& rect) override;

private:
    void Measure();
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent& e);
    void OnKeyDown(wxKeyEvent& e);
    void MoveHighlight(int nDays, int nMonths);
    void Pick(int nYear, int nMonth, int nDay);
    // Shows the month nMonths after the shown one, when the range lets it show.
    void MoveShown(int nMonths);

    int m_nYear = 2000, m_nMonth = 1, m_nDay = 1;  // the picker's date
    int m_nShownYear = 2000, m_nShownMonth = 1;
    int m_nHighYear = 2000, m_nHighMonth = 1, m_nHighDay = 1;  // the highlighted day
    int m_cellW = 24, m_cellH = 18;
    int m_nFirst = nFirstYear * 10000 + 101, m_nLast = nLastYear * 10000 + 1231;
};
