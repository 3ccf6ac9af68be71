// Local calendar fields to a point in time and back; fields that name no day are invalid.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/base/CTime.h"

namespace {

// reason labels the case in failure output; valid is whether the six fields should give a real
// time.
struct FieldCase {
    const char* reason;
    int y, m, d, h, mi, s;
    bool valid;
};
// gtest prints a parameter through this, so a failing case shows its reason instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const FieldCase& c) { return os << c.reason; }


// An empty fixture, needed only to carry FieldCase parameters.
class CTimeFieldTest : public ::testing::TestWithParam<FieldCase> {};

// Only valid cases read fields back, and only year, month and day are compared. Hour, minute and
// second are checked solely through IsValid.
TEST_P(CTimeFieldTest, FieldsOutsideTheCalendarGiveAnInvalidTime) {
    const FieldCase c = GetParam();
    const CTime t(c.y, c.m, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.IsValid(), c.valid) << c.reason;
    if (c.valid) {
        EXPECT_EQ(t.GetYear(), c.y) << c.reason;
        EXPECT_EQ(t.GetMonth(), c.m) << c.reason;
        EXPECT_EQ(t.GetDay(), c.d) << c.reason;
    }
}

// The cases test both leap rules: 2000 is divisible by 400 and gets 29 February, while 1900 is
// divisible by 100 and does not. Year 0, year 10000, hour 24, month 13 and day 0 must all be
// invalid. The test names are the case indexes 0 to 11.
INSTANTIATE_TEST_SUITE_P(Cases, CTimeFieldTest,
                         ::testing::Values(FieldCase{"an ordinary day", 2024, 5, 17, 0, 0, 0, true},
                                           FieldCase{"a leap day", 2024, 2, 29, 12, 0, 0, true},
                                           FieldCase{"2000 is a leap year", 2000, 2, 29, 0, 0, 0, true},
                                           FieldCase{"1900 is none", 1900, 2, 29, 0, 0, 0, false},
                                           FieldCase{"30 February", 2024, 2, 30, 0, 0, 0, false},
                                           FieldCase{"31 April", 2024, 4, 31, 0, 0, 0, false},
                                           FieldCase{"month 13", 2024, 13, 1, 0, 0, 0, false},
                                           FieldCase{"day 0", 2024, 1, 0, 0, 0, 0, false},
                                           FieldCase{"year 0", 0, 1, 1, 0, 0, 0, false},
                                           FieldCase{"year 10000", 10000, 1, 1, 0, 0, 0, false},
                                           FieldCase{"hour 24", 2024, 1, 1, 24, 0, 0, false},
                                           FieldCase{"the last second of a day", 2024, 1, 1, 23, 59, 59, true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(CTimeTest, DaysCompareAsPointsInTime) {
    EXPECT_LT(CTime(2024, 1, 31, 0, 0, 0), CTime(2024, 2, 1, 0, 0, 0));
    EXPECT_EQ(CTime(2024, 2, 1, 0, 0, 0), CTime(2024, 2, 1, 0, 0, 0));
    // GetTime counts in seconds: two times one second apart differ by exactly 1.
    EXPECT_EQ(CTime(2024, 2, 1, 0, 0, 1).GetTime() - CTime(2024, 2, 1, 0, 0, 0).GetTime(), 1);
}

}  // namespace
