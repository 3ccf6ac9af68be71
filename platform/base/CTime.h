#pragma once
// A point in time in seconds since 1970 (UTC), made from and read as local calendar fields. The
// catalogue's dates are days: a picked day is that day at 00:00:00 local time, and two days are
// compared as such points.

#include <compare>
#include <ctime>

class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t time) : m_time(time) {}
    // Local time. Fields that name no moment of the calendar (month 13, 30 February, year 0 or
    // 10000, hour 24) give an invalid time, which a date picker refuses. A local time that the
    // clock skips (a summer-time change at midnight) becomes the first moment after the gap.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);

    static CTime GetCurrentTime();

    bool IsValid() const { return m_bValid; }
    std::time_t GetTime() const { return m_time; }
    // Local calendar fields; month 1..12, day 1..31.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;

    bool operator==(const CTime& other) const { return m_time == other.m_time; }
    std::strong_ordering operator<=>(const CTime& other) const { return m_time <=> other.m_time; }

private:
    std::tm Local() const;

    std::time_t m_time = 0;
    bool m_bValid = true;
};

// Days in a month of the Gregorian calendar (month 1..12), 0 for a month outside it.
int DaysInMonth(int nYear, int nMonth);
