// The date picker: YYYY/MM/DD whatever the locale, days in and out at local midnight in zones
// with and without summer time, dates the calendar cannot show refused, and a pick told to the
// parent.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>

#include "ControlsFixture.h"
#include "platform/ui/controls/CCalendarPopup.h"

namespace controls {
namespace {

// Sets TZ for its lifetime.
class ZoneScope {
public:
    // TZ is saved only when set, so the destructor can unset it rather than setting it empty.
    // tzset makes the C library reread the zone.
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Left empty when TZ was unset at construction.
    std::optional<std::string> previous_;
};

std::string Shown(CDateTimeCtrl& picker) { return picker.GetValue().utf8_string(); }

TEST_F(ControlsTest, ThePickerOpensOnTodayAtMidnight) {
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        const CTime now = CTime::GetCurrentTime();
        CTime t;
        d.Date().GetTime(t);
        EXPECT_EQ(t, CTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0));
        char text[16];
        std::snprintf(text, sizeof text, "%04d/%02d/%02d", now.GetYear(), now.GetMonth(), now.GetDay());
        EXPECT_EQ(Shown(d.Date()), text);
    });
}

TEST_F(ControlsTest, TheShortDateIsYearMonthDayInEveryLocale) {
    // The current locale name is copied because the pointer setlocale returns may be overwritten
    // by later calls. Locales not installed are skipped when setlocale returns null.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}) {
        if (!std::setlocale(LC_ALL, locale)) continue;  // not installed here
        ControlsDlg dlg;
        Run(dlg, [&](ControlsDlg& d) {
            ASSERT_TRUE(d.Date().SetTime(CTime(2024, 3, 5, 0, 0, 0)));
            EXPECT_EQ(Shown(d.Date()), "2024/03/05") << locale;
            ASSERT_TRUE(d.Date().SetTime(CTime(1999, 12, 31, 0, 0, 0)));
            EXPECT_EQ(Shown(d.Date()), "1999/12/31") << locale;
        });
    }
    std::setlocale(LC_ALL, saved.c_str());
}

// startHour is 1 for the São Paulo case, where the clocks skip midnight, so that day begins at
// 01:00.
struct DayCase {
    const char* reason;
    const char* zone;
    int year, month, day, hour;  // hour: the time of day handed in
    int startHour;               // when the day starts on the clock: 0 but where midnight is skipped
};
// Lets gtest print the reason for a failing case instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const DayCase& c) { return os << c.reason; }


class DayTest : public ControlsTest, public ::testing::WithParamInterface<DayCase> {};

// The time is handed in at hh:30, and GetTime must return the start of that local day. The span to
// the next midnight lies between 23 and 25 hours: New York's 2024-03-10 has 23 and 2024-11-03 has
// 25. The next day rolls over month and year, so 2023/12/31 leads to 2024/01/01.
TEST_P(DayTest, SetTimeTakesTheLocalDayAndGetTimeGivesItsMidnight) {
    const DayCase c = GetParam();
    ZoneScope zone(c.zone);
    ControlsDlg dlg;
    Run(dlg, [&](ControlsDlg& d) {
        ASSERT_TRUE(d.Date().SetTime(CTime(c.year, c.month, c.day, c.hour, 30, 0))) << c.reason;
        char text[16];
        std::snprintf(text, sizeof text, "%04d/%02d/%02d", c.year, c.month, c.day);
        EXPECT_EQ(Shown(d.Date()), text) << c.reason;
        CTime t;
        d.Date().GetTime(t);
        EXPECT_EQ(t.GetYear(), c.year) << c.reason;
        EXPECT_EQ(t.GetMonth(), c.month) << c.reason;
        EXPECT_EQ(t.GetDay(), c.day) << c.reason;
        EXPECT_EQ(t.GetHour(), c.startHour) << c.reason;
        EXPECT_EQ(t.GetMinute(), 0) << c.reason;
        // The day before ends exactly where this one starts, even across a clock change.
        const CTime next = c.day < DaysInMonth(c.year, c.month) ? CTime(c.year, c.month, c.day + 1, 0, 0, 0)
                           : c.month < 12                        ? CTime(c.year, c.month + 1, 1, 0, 0, 0)
                                                                 : CTime(c.year + 1, 1, 1, 0, 0, 0);
        EXPECT_LT(t, next) << c.reason;
        EXPECT_GE(next.GetTime() - t.GetTime(), 23 * 3600) << c.reason;
        EXPECT_LE(next.GetTime() - t.GetTime(), 25 * 3600) << c.reason;
    });
}

// Cases are named by index, because gtest test names cannot contain the spaces in the reasons.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayTest,
    ::testing::Values(DayCase{"a zone without summer time, a leap day at a month's end", "Asia/Tokyo", 2024, 2, 29, 23,
                              0},
                      DayCase{"the last day of a year", "Asia/Tokyo", 2023, 12, 31, 9, 0},
                      DayCase{"the day the clocks go forward", "America/New_York", 2024, 3, 10, 12, 0},
                      DayCase{"the day the clocks go back", "America/New_York", 2024, 11, 3, 1, 0},
                      DayCase{"a month's end in summer time", "America/New_York", 2024, 6, 30, 22, 0},
                      DayCase{"a day whose midnight the clocks skip still reads as that day", "America/Sao_Paulo", 2018,
                              11, 4, 12, 1},
                      DayCase{"UTC", "UTC", 2000, 1, 1, 0, 0}),
    [](const auto& info) { return std::to_string(info.index); });

// The refused list covers years outside 1601..9999, days past a month's end (including 29 February
// in 2023), month 13 and month 0, and day 0. After each refusal the text must still read
// 2024/05/17, and no SetTime call notifies the parent.
TEST_F(ControlsTest, ADateTheCalendarCannotShowIsRefusedAndTheShownDayStays) {
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        ASSERT_TRUE(d.Date().SetTime(CTime(2024, 5, 17, 0, 0, 0)));
        const struct {
            int y, m, d;
        } refused[] = {{0, 1, 1}, {10000, 1, 1}, {2024, 2, 30}, {2023, 2, 29}, {2024, 13, 1}, {2024, 0, 10},
                       {2024, 4, 31}, {1600, 12, 31}, {2024, 1, 0}};
        for (const auto& r : refused) {
            EXPECT_FALSE(d.Date().SetTime(CTime(r.y, r.m, r.d, 0, 0, 0))) << r.y << "/" << r.m << "/" << r.d;
            EXPECT_EQ(Shown(d.Date()), "2024/05/17") << r.y << "/" << r.m << "/" << r.d;
        }
        EXPECT_TRUE(d.Date().SetTime(CTime(1601, 1, 1, 0, 0, 0))) << "the calendar's first day";
        EXPECT_TRUE(d.Date().SetTime(CTime(9999, 12, 31, 0, 0, 0))) << "its last day";
        EXPECT_EQ(Shown(d.Date()), "9999/12/31");
        EXPECT_TRUE(d.dateChanges.empty()) << "SetTime tells nobody";
    });
}

// After SetRange, days outside 1970..3000 fail both through SetTime and through a pick. Only the
// 1970/01/01 pick succeeds and notifies. Narrowing the end to mid-June shows a month that is only
// partly inside the range.
TEST_F(ControlsTest, ARangeRefusesDaysOutsideItBothSetAndPicked) {
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        const CTime first(1970, 1, 1, 0, 0, 0), last(3000, 12, 31, 0, 0, 0);
        ASSERT_TRUE(d.Date().SetTime(CTime(2024, 5, 17, 0, 0, 0)));
        ASSERT_TRUE(d.Date().SetRange(&first, &last));
        EXPECT_EQ(Shown(d.Date()), "2024/05/17") << "the shown day stays";
        EXPECT_FALSE(d.Date().SetTime(CTime(1969, 12, 31, 0, 0, 0)));
        EXPECT_FALSE(d.Date().SetTime(CTime(3001, 1, 1, 0, 0, 0)));
        EXPECT_EQ(Shown(d.Date()), "2024/05/17");
        EXPECT_TRUE(d.Date().SetTime(CTime(3000, 12, 31, 0, 0, 0)));
        EXPECT_FALSE(uitest::PickDate(d.Date(), 3001, 1, 1)) << "the month cannot be shown";
        EXPECT_TRUE(uitest::PickDate(d.Date(), 1970, 1, 1));
        EXPECT_FALSE(uitest::PickDate(d.Date(), 1969, 12, 31));
        EXPECT_EQ(Shown(d.Date()), "1970/01/01");
        ASSERT_EQ(d.dateChanges.size(), 1u) << "only the day in range was picked";

        // A month that straddles an end shows, and its days beyond the end stay refused.
        const CTime mid(2024, 6, 15, 0, 0, 0);
        ASSERT_TRUE(d.Date().SetRange(&first, &mid));
        EXPECT_TRUE(uitest::PickDate(d.Date(), 2024, 6, 15));
        EXPECT_FALSE(uitest::PickDate(d.Date(), 2024, 6, 16));
        EXPECT_EQ(Shown(d.Date()), "2024/06/15");
        const CTime none(2024, 2, 30, 0, 0, 0);
        EXPECT_FALSE(d.Date().SetRange(&none, nullptr)) << "an end that names no day is refused";
    });
}

// A pick notifies with the picker's new value already readable. Picking the day already shown
// sends nothing, and 1998/02/29 does not exist, so it fails without a notification.
TEST_F(ControlsTest, APickedDayReachesTheParentWithThePickersNewValue) {
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        ASSERT_TRUE(d.Date().SetTime(CTime(2024, 5, 17, 0, 0, 0)));
        ASSERT_TRUE(uitest::PickDate(d.Date(), 2024, 7, 1));
        ASSERT_EQ(d.dateChanges.size(), 1u);
        EXPECT_EQ(d.dateChanges[0].id, IDC_DATE);
        EXPECT_EQ(d.dateChanges[0].year, 2024);
        EXPECT_EQ(d.dateChanges[0].month, 7);
        EXPECT_EQ(d.dateChanges[0].day, 1);
        EXPECT_EQ(Shown(d.Date()), "2024/07/01");

        ASSERT_TRUE(uitest::PickDate(d.Date(), 2024, 7, 1));
        EXPECT_EQ(d.dateChanges.size(), 1u) << "the same day again is no change";

        ASSERT_TRUE(uitest::PickDate(d.Date(), 1998, 2, 28));
        ASSERT_EQ(d.dateChanges.size(), 2u);
        EXPECT_EQ(Shown(d.Date()), "1998/02/28");
        EXPECT_FALSE(uitest::PickDate(d.Date(), 1998, 2, 29)) << "no such day in the calendar";
        EXPECT_EQ(d.dateChanges.size(), 2u);
    });
}

// Page Down keeps the day where it can and otherwise clamps to the month's last day, here 29
// February 2024. The keys only move the highlight; the value and the notification wait for Return.
TEST_F(ControlsTest, TheCalendarsKeysMoveTheHighlightAcrossMonthsAndEnterPicksIt) {
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        ASSERT_TRUE(d.Date().SetTime(CTime(2024, 1, 31, 0, 0, 0)));
        CCalendarPopup& calendar = *d.Date().Calendar();
        calendar.OnPopup();
        auto press = [&](int key) {
            wxKeyEvent e(wxEVT_KEY_DOWN);
            e.SetEventObject(&calendar);
            e.m_keyCode = key;
            calendar.ProcessWindowEvent(e);
        };
        press(WXK_PAGEDOWN);  // 31 January: the last day of February 2024
        press(WXK_DOWN);      // a week on: 7 March
        press(WXK_LEFT);      // 6 March
        EXPECT_EQ(calendar.ShownMonth(), 3);
        EXPECT_TRUE(d.dateChanges.empty()) << "moving the highlight picks nothing";
        EXPECT_EQ(Shown(d.Date()), "2024/01/31");
        press(WXK_RETURN);
        ASSERT_EQ(d.dateChanges.size(), 1u);
        EXPECT_EQ(Shown(d.Date()), "2024/03/06");
    });
}

// The column is the cell's offset from the previous-year button's left edge divided by the cell
// width. For example, 2024/09/01 is a Sunday (column 0) and 1601/01/01 a Monday (column 1).
TEST_F(ControlsTest, TheCalendarPutsEachDayUnderItsWeekday) {
    ControlsDlg dlg;
    Run(dlg, [](ControlsDlg& d) {
        CCalendarPopup& calendar = *d.Date().Calendar();
        const struct {
            int y, m, d, column;  // 0 is Sunday, the first column
        } days[] = {{2024, 9, 1, 0}, {2024, 5, 1, 3}, {2000, 2, 29, 2}, {1601, 1, 1, 1}, {9999, 12, 31, 5}};
        for (const auto& c : days) {
            calendar.ShowMonth(c.y, c.m);
            const wxRect cell = calendar.DayRect(c.d);
            ASSERT_FALSE(cell.IsEmpty());
            EXPECT_EQ((cell.x - calendar.PrevYearRect().x) / cell.width, c.column) << c.y << "/" << c.m << "/" << c.d;
        }
    });
}

}  // namespace
}  // namespace controls
