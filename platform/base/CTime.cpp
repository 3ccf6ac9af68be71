/*
 * Builds a CTime from local calendar fields with mktime once each field is in range, and reads
 * fields back by converting the stored seconds to local time with localtime_r on every getter
 * call. Fields out of range leave m_time at -1 and m_bValid false.
 */
#include "platform/base/CTime.h"

int DaysInMonth(int nYear, int nMonth) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nMonth < 1 || nMonth > 12) return 0;
    // Gregorian rule: 2024 is a leap year, 1900 is not (divisible by 100 but not 400), 2000 is
    // (divisible by 400).
    const bool leap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return days[nMonth - 1] + (nMonth == 2 && leap ? 1 : 0);
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
    // A month outside 1..12 makes DaysInMonth return 0, so the day test fails for any day and
    // month 13 needs no check of its own.
    if (nYear < 1 || nYear > 9999 || nDay < 1 || nDay > DaysInMonth(nYear, nMonth) || nHour < 0 || nHour > 23 ||
        nMin < 0 || nMin > 59 || nSec < 0 || nSec > 59) {
        m_time = -1;
        m_bValid = false;
        return;
    }
    std::tm tm{};
    tm.tm_year = nYear - 1900;
    tm.tm_mon = nMonth - 1;
    tm.tm_mday = nDay;
    tm.tm_hour = nHour;
    tm.tm_min = nMin;
    tm.tm_sec = nSec;
    tm.tm_isdst = -1;  // the zone's own rule for that day, not the rule in force today
    m_time = std::mktime(&tm);
}

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

std::tm CTime::Local() const {
    std::tm tm{};
    localtime_r(&m_time, &tm);
    return tm;
}

int CTime::GetYear() const { return Local().tm_year + 1900; }
int CTime::GetMonth() const { return Local().tm_mon + 1; }
int CTime::GetDay() const { return Local().tm_mday; }
int CTime::GetHour() const { return Local().tm_hour; }
int CTime::GetMinute() const { return Local().tm_min; }
