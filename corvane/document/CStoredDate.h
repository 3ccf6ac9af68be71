#pragma once
// Dates as the catalogue stores them: "YYYY/MM/DD", written with "%02d/%02d/%02d" from the
// four-digit year, the month and the day, and read back by character positions (year 0-3,
// month 5-6, day 8-9).
//
// A stored text that is shorter than ten characters, has no digits and slashes in those places,
// or names no calendar day (possible only in a file written elsewhere) is no date: it is never
// read past its end, matches no date condition, and shows as no date.

#include <string_view>

#include "platform/base/CString.h"

class CStoredDate {
public:
    static CString Format(int year, int month, int day);

    // The year, month and day of a stored date; false, with all three 0, when it is no date.
    static bool Read(const CString& text, int& year, int& month, int& day) { return Read(text.view(), year, month, day); }
    static bool Read(std::string_view text, int& year, int& month, int& day);

    // Days from 1970-01-01 of a calendar day (earlier days negative); false when it is none.
    static bool DayNumber(int year, int month, int day, long& out);
    static bool DayNumber(const CString& text, long& out) { return DayNumber(text.view(), out); }
    static bool DayNumber(std::string_view text, long& out);
};
