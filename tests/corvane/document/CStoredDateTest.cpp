/*
 * Checks that CStoredDate handles yyyy/mm/dd texts. Read must accept only a zero-padded valid
 * calendar date in the first ten characters. Format must pad the month and day to two digits.
 * DayNumber must count days from 1970/01/01 in both directions.
 */
#include "corvane/document/CStoredDate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CStoredDate, ReadsOnlyWhatIsADate) {
    struct Row {
        const char* text;
        bool ok;
        int y, m, d;
    };
    const std::vector<Row> rows = {
        {"2024/03/10", true, 2024, 3, 10},
        {"2024/03/10 and more", true, 2024, 3, 10},  // characters after the tenth are not read
        {"2000/02/29", true, 2000, 2, 29},
        {"1900/02/29", false, 0, 0, 0},  // no leap day in 1900
        {"2024/04/31", false, 0, 0, 0},
        {"2024/00/10", false, 0, 0, 0},
        {"2024/13/10", false, 0, 0, 0},
        {"2024/3/10", false, 0, 0, 0},  // shorter: never read past its end
        {"2024/03/1", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"2024-03-10", false, 0, 0, 0},
        {"20a4/03/10", false, 0, 0, 0},
        {"2024/+3/10", false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        // Starting each output at -1 shows that Read sets all three even when it fails, to 0 as
        // the table expects.
        int y = -1, m = -1, d = -1;
        EXPECT_EQ(CStoredDate::Read(CString(r.text), y, m, d), r.ok) << r.text;
        EXPECT_EQ(std::vector<int>({y, m, d}), std::vector<int>({r.y, r.m, r.d})) << r.text;
    }
}

TEST(CStoredDate, FormatsWithTwoDigitMonthAndDay) {
    EXPECT_EQ(CStoredDate::Format(2003, 4, 5), CString("2003/04/05"));
    EXPECT_EQ(CStoredDate::Format(1999, 12, 31), CString("1999/12/31"));
}

TEST(CStoredDate, DayNumbersCountDays) {
    long a, b, c, d;
    ASSERT_TRUE(CStoredDate::DayNumber(1970, 1, 1, a));
    EXPECT_EQ(a, 0);
    ASSERT_TRUE(CStoredDate::DayNumber(2000, 2, 29, b));
    ASSERT_TRUE(CStoredDate::DayNumber(2000, 3, 1, c));
    EXPECT_EQ(c - b, 1);
    EXPECT_EQ(b, 11016);  // 30 years of 365 days, 7 leap days, 31 + 28 more
    // Dates before 1970/01/01 give negative day numbers.
    ASSERT_TRUE(CStoredDate::DayNumber(1969, 12, 31, d));
    EXPECT_EQ(d, -1);
    // The text overload rejects an unpadded month, just as Read does.
    EXPECT_FALSE(CStoredDate::DayNumber(CString("2024/3/1"), d));
}

}  // namespace
