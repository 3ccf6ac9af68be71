/*
 * Parses and formats the catalogue's "YYYY/MM/DD" dates and turns a valid calendar day into a
 * count of days from 1970-01-01; Read checks layout, digits and calendar day before filling its
 * outputs.
 */
#include "corvane/document/CStoredDate.h"

#include <string_view>

namespace {

// A non-digit clears ok and nothing sets it back, so one flag covers several fields; at + n must
// lie within s.
int Digits(std::string_view s, std::size_t at, std::size_t n, bool& ok) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') {
            ok = false;
            return 0;
        }
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

bool IsCalendarDay(int y, int m, int d) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || d < 1) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

}  // namespace

CString CStoredDate::Format(int year, int month, int day) {
    CString s;
    s.Format("%02d/%02d/%02d", year, month, day);
    return s;
}

bool CStoredDate::DayNumber(int y, int m, int d, long& out) {
    if (!IsCalendarDay(y, m, d)) return false;
    // Days from civil (proleptic Gregorian): March-based years put the leap day last.
    const long yy = y - (m <= 2 ? 1 : 0);
    // Floor division, so years before 0 fall in the earlier era.
    const long era = (yy >= 0 ? yy : yy - 399) / 400;
    const long yoe = yy - era * 400;
    const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Trace 1970-01-01: yy 1969, era 4, yoe 369, doy 306, doe 135080, giving 584388 + 135080 -
    // 719468 = 0.
    out = era * 146097 + doe - 719468;
    return true;
}

bool CStoredDate::Read(std::string_view s, int& year, int& month, int& day) {
    year = month = day = 0;
    // Checking the size first keeps indices 4 and 7 and the digits up to index 9 inside s.
    if (s.size() < 10 || s[4] != '/' || s[7] != '/') return false;
    bool ok = true;
    const int y = Digits(s, 0, 4, ok);
    const int m = Digits(s, 5, 2, ok);
    const int d = Digits(s, 8, 2, ok);
    if (!ok || !IsCalendarDay(y, m, d)) return false;
    year = y;
    month = m;
    day = d;
    return true;
}

bool CStoredDate::DayNumber(std::string_view text, long& out) {
    int y, m, d;
    return Read(text, y, m, d) && DayNumber(y, m, d, out);
}
