/*
 * A month calendar drawn by hand as the popup of a wx combo control. Dates are held as year, month
 * and day and compared as yyyymmdd numbers against m_nFirst and m_nLast. Three dates are tracked:
 * the picked one, the keyboard highlight and the shown month. SetDate sets all three, arrow clicks
 * move only the shown month, keys move the highlight, and Pick commits a date, closes the popup
 * and calls onPick. Every layout rectangle comes from m_cellW and m_cellH, so Measure must run
 * before painting or hit tests.
 */
#include "platform/ui/controls/CCalendarPopup.h"

#include <algorithm>
#include <cstdio>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "platform/base/CTime.h"
#include "platform/ui/dialogs/CDialog.h"

namespace {

const char* const kWeekDays[7] = {"日", "月", "火", "水", "木", "金", "土"};
constexpr int kHeaderRows = 2;  // the month line and the weekday line
constexpr int kWeekRows = 6;    // enough for a month that starts on Saturday and has 31 days
constexpr int kMargin = 4;

// 0 for Sunday. Gregorian calendar throughout, as the picker shows it.
int WeekDay(int y, int m, int d) {
    static const int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as months of the previous year. For 1 January 2024, y is 2023:
    // 2023 + 505 - 20 + 5 + 0 + 1 = 2514, and 2514 % 7 is 1, a Monday.
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

void Today(int& y, int& m, int& d) {
    const CTime now = CTime::GetCurrentTime();
    y = now.GetYear();
    m = now.GetMonth();
    d = now.GetDay();
}

}  // namespace

bool CCalendarPopup::Create(wxWindow* parent) {
    if (!wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE)) return false;
    SetFont(DialogFont());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Measured after SetFont, because the cell size comes from the dialog font.
    Measure();
    Bind(wxEVT_PAINT, &CCalendarPopup::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CCalendarPopup::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &CCalendarPopup::OnKeyDown, this);
    return true;
}

void CCalendarPopup::Measure() {
    // From the font alone: the popup is not on screen yet.
    const wxSize digits = GetTextExtent("00");
    const wxSize kanji = GetTextExtent(wxString::FromUTF8("日"));
    // A cell fits two digits or one kanji, whichever is larger, with room around it.
    m_cellW = std::max(digits.x, kanji.x) + 10;
    m_cellH = std::max(digits.y, kanji.y) + 6;
    // The month line keeps three cells between its arrows.
    const wxSize month = GetTextExtent(wxString::FromUTF8("9999年12月"));
    m_cellW = std::max(m_cellW, (month.x + 8 + 2) / 3);
}

wxSize CCalendarPopup::GetAdjustedSize(int, int, int) {
    // Seven columns and nine rows: the two header rows, six week rows and the today line.
    return wxSize(7 * m_cellW + 2 * kMargin + 2, (kHeaderRows + kWeekRows + 1) * m_cellH + 2 * kMargin + 2);
}

void CCalendarPopup::SetDate(int nYear, int nMonth, int nDay) {
    m_nYear = nYear;
    m_nMonth = nMonth;
    m_nDay = nDay;
    m_nHighYear = nYear;
    m_nHighMonth = nMonth;
    m_nHighDay = nDay;
    ShowMonth(nYear, nMonth);
}

void CCalendarPopup::SetRange(int nFirst, int nLast) {
    // Clamped to the years the picker supports; 1 January of nFirstYear is nFirstYear * 10000 +
    // 101, for 2024 that is 20240101.
    m_nFirst = std::max(nFirst, nFirstYear * 10000 + 101);
    m_nLast = std::min(nLast, nLastYear * 10000 + 1231);
    // Refreshes only once the window exists, so this may be called before Create.
    if (GetHandle()) Refresh();
}

bool CCalendarPopup::InRange(int nYear, int nMonth, int nDay) const {
    // 15 March 2024 becomes 20240315, so plain integer comparison orders dates as the calendar
    // does.
    const int day = nYear * 10000 + nMonth * 100 + nDay;
    return day >= m_nFirst && day <= m_nLast;
}

// Months are compared as yyyymm: with m_nFirst 20240215 the bound is 202402, so February 2024
// shows and January does not. A refused month leaves the shown one unchanged.
void CCalendarPopup::ShowMonth(int nYear, int nMonth) {
    // A month that straddles an end of the range shows; its days outside are refused.
    if (nMonth < 1 || nMonth > 12 || nYear * 100 + nMonth < m_nFirst / 100 || nYear * 100 + nMonth > m_nLast / 100)
        return;
    m_nShownYear = nYear;
    m_nShownMonth = nMonth;
    if (GetHandle()) Refresh();
}

void CCalendarPopup::SetStringValue(const wxString& value) {
    int y = 0, m = 0, d = 0;
    // Anything that is not three numbers forming a real date leaves the current date untouched.
    if (std::sscanf(value.utf8_string().c_str(), "%d/%d/%d", &y, &m, &d) == 3 && CTime(y, m, d, 0, 0, 0).IsValid())
        SetDate(y, m, d);
}

wxString CCalendarPopup::GetStringValue() const {
    return wxString::Format("%04d/%02d/%02d", m_nYear, m_nMonth, m_nDay);
}

// Each opening drops the previous opening's highlight and browsing and returns to the picked date.
void CCalendarPopup::OnPopup() { SetDate(m_nYear, m_nMonth, m_nDay); }

wxRect CCalendarPopup::PrevYearRect() const { return wxRect(kMargin, kMargin, m_cellW, m_cellH); }
wxRect CCalendarPopup::PrevRect() const { return wxRect(kMargin + m_cellW, kMargin, m_cellW, m_cellH); }
wxRect CCalendarPopup::NextRect() const { return wxRect(kMargin + 5 * m_cellW, kMargin, m_cellW, m_cellH); }
wxRect CCalendarPopup::NextYearRect() const { return wxRect(kMargin + 6 * m_cellW, kMargin, m_cellW, m_cellH); }

void CCalendarPopup::PaintComboControl(wxDC& dc, const wxRect& rect) {
    // onPaintCombo, when set, replaces wx's own painting of the combo's value area.
    if (onPaintCombo)
        onPaintCombo(dc, rect);
    else
        wxComboPopup::PaintComboControl(dc, rect);
}

void CCalendarPopup::MoveShown(int nMonths) {
    // Months are counted from year 0: March 2024 is 2024 * 12 + 2 = 24290, and minus 12 gives
    // 24278, which is back to 2023, month 3.
    const int months = m_nShownYear * 12 + m_nShownMonth - 1 + nMonths;
    // A year on from a month near an end of the range shows that end's month.
    const int first = (m_nFirst / 10000) * 12 + (m_nFirst / 100) % 100 - 1;
    const int last = (m_nLast / 10000) * 12 + (m_nLast / 100) % 100 - 1;
    // With m_nLast 20240515, September 2023 plus 12 months lands on May 2024.
    const int target = std::clamp(months, first, last);
    ShowMonth(target / 12, target % 12 + 1);
}

wxRect CCalendarPopup::DayRect(int nDay) const {
    // Days outside the shown month get an empty rectangle.
    if (nDay < 1 || nDay > DaysInMonth(m_nShownYear, m_nShownMonth)) return wxRect();
    // Cells are numbered from the first week row's Sunday: February 2024 begins on a Thursday (4),
    // so day 29 is cell 32, in column 4 of the fifth week row.
    const int cell = WeekDay(m_nShownYear, m_nShownMonth, 1) + nDay - 1;
    return wxRect(kMargin + (cell % 7) * m_cellW, kMargin + (kHeaderRows + cell / 7) * m_cellH, m_cellW, m_cellH);
}

wxRect CCalendarPopup::TodayRect() const {
    return wxRect(kMargin, kMargin + (kHeaderRows + kWeekRows) * m_cellH, 7 * m_cellW, m_cellH);
}

void CCalendarPopup::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Draw(dc);
}

void CCalendarPopup::Draw(wxDC& dc) const {
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    dc.SetFont(GetFont());
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    dc.SetTextForeground(text);
    auto centred = [&](const wxString& s, const wxRect& r) {
        const wxSize ext = dc.GetTextExtent(s);
        dc.DrawText(s, r.x + (r.width - ext.x) / 2, r.y + (r.height - ext.y) / 2);
    };

    // The month line: the year's and the month's arrows at both ends, "2024年2月" between them.
    centred(wxString::FromUTF8("≪"), PrevYearRect());
    centred(wxString::FromUTF8("◀"), PrevRect());
    centred(wxString::FromUTF8("▶"), NextRect());
    centred(wxString::FromUTF8("≫"), NextYearRect());
    centred(wxString::FromUTF8(std::to_string(m_nShownYear) + "年" + std::to_string(m_nShownMonth) + "月"),
            wxRect(kMargin + 2 * m_cellW, kMargin, 3 * m_cellW, m_cellH));

    for (int wd = 0; wd < 7; ++wd) {
        dc.SetTextForeground(wd == 0 ? wxColour(192, 0, 0) : wd == 6 ? wxColour(0, 0, 192) : text);
        centred(wxString::FromUTF8(kWeekDays[wd]), wxRect(kMargin + wd * m_cellW, kMargin + m_cellH, m_cellW, m_cellH));
    }
    dc.SetPen(wxPen(grey));
    const int lineY = kMargin + kHeaderRows * m_cellH - 1;
    dc.DrawLine(kMargin, lineY, kMargin + 7 * m_cellW, lineY);

    int ty = 0, tm = 0, td = 0;
    Today(ty, tm, td);
    const int days = DaysInMonth(m_nShownYear, m_nShownMonth);
    for (int d = 1; d <= days; ++d) {
        const wxRect r = DayRect(d);
        // The highlight, not the picked date, is filled, so the keyboard's position shows.
        const bool picked = m_nShownYear == m_nHighYear && m_nShownMonth == m_nHighMonth && d == m_nHighDay;
        if (picked) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
            dc.DrawRectangle(r);
        }
        // Today's outline is drawn after the fill, so a highlighted today shows both.
        if (m_nShownYear == ty && m_nShownMonth == tm && d == td) {
            dc.SetPen(wxPen(wxColour(192, 0, 0)));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(r);
        }
        // Highlighted text wins over the grey of days outside the range.
        dc.SetTextForeground(picked ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                             : InRange(m_nShownYear, m_nShownMonth, d) ? text : grey);
        centred(wxString::Format("%d", d), r);
    }

    dc.SetTextForeground(text);
    centred(wxString::FromUTF8("今日: ") + wxString::Format("%04d/%02d/%02d", ty, tm, td), TodayRect());
}

void CCalendarPopup::OnLeftDown(wxMouseEvent& e) {
    const wxPoint p = e.GetPosition();
    const struct {
        wxRect rect;
        int months;
    } arrows[] = {{PrevYearRect(), -12}, {PrevRect(), -1}, {NextRect(), 1}, {NextYearRect(), 12}};
    // The tests run in order: arrows, then the today line, then the day cells. A click on the
    // weekday line or the margins does nothing.
    for (const auto& a : arrows)
        if (a.rect.Contains(p)) {
            MoveShown(a.months);
            return;
        }
    if (TodayRect().Contains(p)) {
        int y = 0, m = 0, d = 0;
        Today(y, m, d);
        // Pick refuses a date outside the range, so clicking today or a grey day then does
        // nothing.
        Pick(y, m, d);
        return;
    }
    for (int d = 1; d <= DaysInMonth(m_nShownYear, m_nShownMonth); ++d)
        if (DayRect(d).Contains(p)) {
            Pick(m_nShownYear, m_nShownMonth, d);
            return;
        }
}

void CCalendarPopup::OnKeyDown(wxKeyEvent& e) {
    switch (e.GetKeyCode()) {
    case WXK_LEFT: MoveHighlight(-1, 0); break;
    case WXK_RIGHT: MoveHighlight(1, 0); break;
    case WXK_UP: MoveHighlight(-7, 0); break;
    case WXK_DOWN: MoveHighlight(7, 0); break;
    // Page keys move a month, or a year with Ctrl.
    case WXK_PAGEUP: MoveHighlight(0, e.ControlDown() ? -12 : -1); break;
    case WXK_PAGEDOWN: MoveHighlight(0, e.ControlDown() ? 12 : 1); break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: Pick(m_nHighYear, m_nHighMonth, m_nHighDay); break;
    default: e.Skip(); break;
    }
}

void CCalendarPopup::MoveHighlight(int nDays, int nMonths) {
    int y = m_nHighYear, m = m_nHighMonth, d = m_nHighDay;
    // Months are applied first, with the day clamped to the new month, then days, with carry
    // across month and year ends.
    m += nMonths;
    while (m < 1) m += 12, --y;
    while (m > 12) m -= 12, ++y;
    d = std::min(d, DaysInMonth(y, m));  // 31 January a month on is the last day of February
    d += nDays;
    // 1 March 2024 minus one day gives d 0, so the month becomes February and d becomes 29.
    while (d < 1) {
        if (--m < 1) m = 12, --y;
        d += DaysInMonth(y, m);
    }
    while (d > DaysInMonth(y, m)) {
        d -= DaysInMonth(y, m);
        if (++m > 12) m = 1, ++y;
    }
    // A target outside the range leaves the highlight where it was.
    if (!InRange(y, m, d)) return;
    m_nHighYear = y;
    m_nHighMonth = m;
    m_nHighDay = d;
    ShowMonth(y, m);
}

void CCalendarPopup::Pick(int nYear, int nMonth, int nDay) {
    if (!InRange(nYear, nMonth, nDay)) return;
    // SetDate also moves the highlight and the shown month to the picked date.
    SetDate(nYear, nMonth, nDay);
    // Closed first, so that whatever the parent does on the change (a message box) is not
    // stacked under the calendar.
    if (m_combo && m_combo->IsPopupShown()) Dismiss();
    if (onPick) onPick(nYear, nMonth, nDay);
}
