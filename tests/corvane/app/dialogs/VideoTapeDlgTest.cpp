// The tape dialog: what it shows of a new and of a stored tape, the refusals of OK, the total
// following the mode, the picker's days, and what OK and Cancel leave in the members.

#include <optional>

#include "DialogsFixture.h"
#include "corvane/app/CVideoTapeDlg.h"
#include "corvane/document/CCorvaneDoc.h"
#include "resources/corvane/CorvaneIds.h"

namespace dialogs {
namespace {

using namespace corvane;

// Two tapes, so that a number can repeat another tape's.
struct TwoTapes {
    // Only the management number column is filled. Index 0 holds "V-001" and index 1 holds
    // "V-002", so nEditIndex 0 edits the tape whose number is "V-001".
    TwoTapes() {
        for (const char* no : {"V-001", "V-002"}) {
            doc.arTapeManageNo.Add(J(no));
        }
    }
    CCorvaneDoc doc;
};

TEST_F(DialogsTest, ANewTapeShowsTodayStandardAndTheFirstEntryOfEachList) {
    CVideoTapeDlg dlg;
    // nEditIndex -1 marks a tape that is not yet in the catalogue.
    dlg.nEditIndex = -1;
    uitest::DialogScript script([&](CDialog& d) {
        EXPECT_EQ(Picker(d, IDC_DATE).GetValue().utf8_string(), Today());
        EXPECT_EQ(Shown(d, IDC_REC_MODE), "標準");
        EXPECT_EQ(Shown(d, IDC_RATING), "最高");
        EXPECT_EQ(Shown(d, IDC_GENRE), "映画");
        EXPECT_EQ(Shown(d, IDC_KIND), "VHS");
        EXPECT_EQ(Shown(d, IDC_GRADE), "スタンダード");
        EXPECT_EQ(Shown(d, IDC_MAKER), "AXIA");
        EXPECT_EQ(Shown(d, IDC_MINUTES), "0");
        // With no used minutes, the spin's lower bound is 0.
        EXPECT_EQ(Range(d, IDC_MINUTES_SPIN), std::make_pair(0, 3000));
        EXPECT_EQ(Combo(d, IDC_GENRE).GetCount(), 12u) << "教養 stands twice";
        EXPECT_EQ(Combo(d, IDC_RATING).GetCount(), 20u);
        EXPECT_TRUE(Combo(d, IDC_REC_MODE).IsDropList());
        EXPECT_FALSE(Combo(d, IDC_MAKER).IsDropList());
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(DialogsTest, AStoredTapeShowsItsTextsDateAndTheListsByPrefix) {
    CVideoTapeDlg dlg;
    dlg.strManageNo = J("V-001");
    dlg.strTitle = J("夏の旅");
    dlg.strRating = J("良");
    dlg.strGenre = J("ドキュ");
    dlg.strMaker = J("sony");
    dlg.strKind = J("Hi8");
    dlg.strRecMode = J("混在（3倍メイン）");
    dlg.nRecTime = 360;
    dlg.nYear = 2023, dlg.nMonth = 7, dlg.nDay = 15;
    // nStartMode picks the mode list's entry by position: 4 is the one checked against GetCurSel
    // below, while strRecMode holds its text.
    dlg.nStartMode = 4;
    dlg.nUseTime = 90;
    uitest::DialogScript script([&](CDialog& d) {
        EXPECT_EQ(Shown(d, IDC_TITLE), "夏の旅");
        EXPECT_EQ(Shown(d, IDC_RATING), "良い");
        EXPECT_EQ(Shown(d, IDC_GENRE), "ドキュメンタリー");
        EXPECT_EQ(Shown(d, IDC_MAKER), "SONY") << "the prefix matches whatever its case";
        EXPECT_EQ(Shown(d, IDC_KIND), "Hi8") << "no entry begins with it: the text stands in the edit part";
        EXPECT_EQ(Combo(d, IDC_REC_MODE).GetCurSel(), 4);
        EXPECT_EQ(Picker(d, IDC_DATE).GetValue().utf8_string(), "2023/07/15");
        // The spin's lower bound is the tape's used minutes (90), not 0.
        EXPECT_EQ(Range(d, IDC_MINUTES_SPIN), std::make_pair(90, 3000));
        d.PressButton(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.strRating, J("良い")) << "the text shown becomes the member";
    EXPECT_EQ(dlg.strKind, J("Hi8"));
    EXPECT_EQ(dlg.strRecMode, J("混在（3倍メイン）"));
    EXPECT_EQ(Day(dlg.timeDate), "2023/07/15");
    // timeDate holds the picked day at its start, with no time of day.
    EXPECT_EQ(dlg.timeDate.GetHour(), 0);
}

struct OkCase {
    const char* why;
    const char* manageNo;
    const char* total;
    // -1 means a new tape; 0 means editing "V-001" among TwoTapes.
    int nEditIndex;
    int nUseTime;
    const char* message;  // nullptr: accepted
    // These are the expected icon bits of the message box flags; 0 means no icon bit is set.
    UINT flags;
};

class TapeOkTest : public DialogsTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(TapeOkTest, OkRefusesWhatTheCatalogueCannotTake) {
    const OkCase c = GetParam();
    TwoTapes tapes;
    CVideoTapeDlg dlg;
    dlg.pDoc = &tapes.doc;
    dlg.nEditIndex = c.nEditIndex;
    dlg.nUseTime = c.nUseTime;
    bool stayed = false;
    uitest::DialogScript script([&](CDialog& d) {
        d.SetItemText(IDC_MANAGE_NO, J(c.manageNo));
        d.SetItemText(IDC_MINUTES, J(c.total));
        d.PressButton(IDOK);
        // A refused OK leaves the dialog open. Cancel then ends it so that DoModal can return.
        stayed = !d.IsEnded();
        if (stayed) d.PressButton(IDCANCEL);
    });
    const int result = dlg.DoModal();
    if (!c.message) {
        EXPECT_EQ(result, IDOK) << c.why;
        EXPECT_TRUE(Messages().empty()) << c.why;
        EXPECT_EQ(dlg.strManageNo, J(c.manageNo));
        return;
    }
    EXPECT_TRUE(stayed) << c.why;
    ASSERT_EQ(Messages(), std::vector<std::string>{c.message}) << c.why;
    // MB_ICON* values share the 0xF0 bits, so the mask keeps only the icon to compare.
    EXPECT_EQ(driver.messages[0].flags & 0xF0, c.flags) << c.why;
}

// Cases 3 and 4 differ only in nEditIndex: a new tape may not take "V-001", but tape 0 may keep
// it. A lone blank or a number in another case counts as a new number. The used-minutes refusal
// expects flags 0, so its box carries no icon.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapeOkTest,
    ::testing::Values(
        OkCase{"an empty number", "", "120", -1, 0, "管理No.を入力してください。", MB_ICONEXCLAMATION},
        OkCase{"another tape's number", "V-002", "120", 0, 0, "管理No.が重複しています。違う管理No.を入力してください。",
               MB_ICONEXCLAMATION},
        OkCase{"a new tape repeating a number", "V-001", "120", -1, 0,
               "管理No.が重複しています。違う管理No.を入力してください。", MB_ICONEXCLAMATION},
        OkCase{"the tape's own number", "V-001", "120", 0, 0, nullptr, 0},
        OkCase{"one blank is a number", " ", "120", -1, 0, nullptr, 0},
        OkCase{"case makes another number", "v-002", "120", -1, 0, nullptr, 0},
        OkCase{"a total of 0", "V-003", "0", -1, 0, nullptr, 0},
        OkCase{"a total of 3001", "V-003", "3001", -1, 0, "0 から 3000 までの整数を入力してください。", MB_ICONEXCLAMATION},
        OkCase{"a total below the used minutes", "V-001", "90", 0, 100, "録画時間が使用時間より短くなっています。", 0},
        OkCase{"a total equal to the used minutes", "V-001", "100", 0, 100, nullptr, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(DialogsTest, TheTotalFollowsTheUsedMinutesIntoTheChosenMode) {
    CVideoTapeDlg dlg;
    dlg.strManageNo = J("V-1");
    dlg.nRecTime = 120;
    dlg.nUseTime = 100;
    // The tape starts in mode 0 ("標準"), where 100 of the 120 minutes are used.
    dlg.nStartMode = 0;
    std::vector<std::string> totals;
    std::vector<std::pair<int, int>> ranges;
    uitest::DialogScript script([&](CDialog& d) {
        for (const char* mode : {"3倍", "混在（5倍メイン）", "標準"}) {
            d.SetItemText(IDC_REC_MODE, J(mode));
            totals.push_back(Shown(d, IDC_MINUTES));
            ranges.push_back(Range(d, IDC_MINUTES_SPIN));
        }
        d.PressButton(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Worked through: "3倍" needs 100 × 3 = 300, which is more than 120, so the total becomes 300.
    // The 5× mix needs 500. Back in "標準", 100 is needed, and the total stays at 500.
    EXPECT_EQ(totals, (std::vector<std::string>{"300", "500", "500"})) << "the total rises, never falls";
    // The lower bound is the used minutes in the chosen mode: 300, then 500, then 100 again in
    // "標準". It does not follow the shown total.
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{300, 3000}, {500, 3000}, {100, 3000}}));
    EXPECT_EQ(dlg.nRecTime, 500);
    EXPECT_EQ(dlg.strRecMode, J("標準"));
}

TEST_F(DialogsTest, AThreeTimesTapeSwitchedToStandardDividesFirst) {
    CVideoTapeDlg dlg;
    dlg.strRecMode = J("3倍");
    dlg.nStartMode = 1;
    dlg.nUseTime = 100;
    dlg.nRecTime = 120;
    std::pair<int, int> range;
    uitest::DialogScript script([&](CDialog& d) {
        d.SetItemText(IDC_REC_MODE, J("5倍"));
        range = Range(d, IDC_MINUTES_SPIN);
    });
    dlg.DoModal();
    // With integer division, 100 / 3 = 33, and 33 × 5 = 165; the result is not 166.
    EXPECT_EQ(range, std::make_pair(165, 3000)) << "100 / 3 * 5";
}

struct DateCase {
    const char* why;
    int year, month, day;  // handed to the dialog
    // When this is false, the picker must show the given day itself, formatted below as Day does.
    bool today;            // shown instead
};

class TapeDateTest : public DialogsTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(TapeDateTest, ADayThePickerCannotShowOpensOnToday) {
    const DateCase c = GetParam();
    CVideoTapeDlg dlg;
    dlg.nYear = c.year, dlg.nMonth = c.month, dlg.nDay = c.day;
    std::string shown;
    uitest::DialogScript script([&](CDialog& d) { shown = Picker(d, IDC_DATE).GetValue().utf8_string(); });
    dlg.DoModal();
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", c.year, c.month, c.day);
    EXPECT_EQ(shown, c.today ? Today() : std::string(text)) << c.why;
}

// Taken together, the cases bound the picker to days from 1970/01/01 through 3000/12/31. A day
// outside that range, or a date that does not exist, falls back to today.
INSTANTIATE_TEST_SUITE_P(Cases, TapeDateTest,
                         ::testing::Values(DateCase{"30 February", 2023, 2, 30, true},
                                           DateCase{"before 1970", 1969, 12, 31, true},
                                           DateCase{"the first day", 1970, 1, 1, false},
                                           DateCase{"the last day", 3000, 12, 31, false},
                                           DateCase{"after 3000", 3001, 1, 1, true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(DialogsTest, PickedDaysOutsideTheRangeAreRefused) {
    CVideoTapeDlg dlg;
    std::vector<bool> picked;
    std::string shown;
    uitest::DialogScript script([&](CDialog& d) {
        CDateTimeCtrl& picker = Picker(d, IDC_DATE);
        // PickDate reports whether the picker took the day. Both days out of range return false,
        // and 1970/01/01 is then taken.
        picked.push_back(uitest::PickDate(picker, 1969, 12, 31));
        picked.push_back(uitest::PickDate(picker, 3001, 1, 1));
        picked.push_back(uitest::PickDate(picker, 1970, 1, 1));
        shown = picker.GetValue().utf8_string();
        d.PressButton(IDOK);
    });
    dlg.strManageNo = J("V-9");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(picked, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shown, "1970/01/01");
    EXPECT_EQ(Day(dlg.timeDate), "1970/01/01");
}

TEST_F(DialogsTest, OkWritesTheMembersAndCancelLeavesThem) {
    // Each button gets a fresh dialog. The same edits are made in both runs, so only the button
    // decides what reaches the members.
    for (const int button : {IDOK, IDCANCEL}) {
        CVideoTapeDlg dlg;
        dlg.strManageNo = J("V-1");
        dlg.nYear = 2020, dlg.nMonth = 1, dlg.nDay = 2;
        // Each run queues one file for its Browse press, so the picker in each run answers with
        // this path.
        driver.files.push_back(std::string("/tmp/ラベル.kzl"));
        uitest::DialogScript script([&](CDialog& d) {
            d.SetItemText(IDC_TITLE, J("新しい題"));
            d.SetItemText(IDC_GENRE, J("アニメ"));
            d.SetItemText(IDC_MINUTES, J("240"));
            // 2024 is a leap year, so 29 February is a day the picker must take.
            uitest::PickDate(Picker(d, IDC_DATE), 2024, 2, 29);
            d.PressButton(IDC_LABEL_FILE_BROWSE);
            EXPECT_EQ(Shown(d, IDC_LABEL_FILE), "/tmp/ラベル.kzl");
            d.PressButton(button);
        });
        ASSERT_EQ(dlg.DoModal(), button);
        if (button == IDOK) {
            EXPECT_EQ(dlg.strTitle, J("新しい題"));
            EXPECT_EQ(dlg.strGenre, J("アニメ"));
            EXPECT_EQ(dlg.nRecTime, 240);
            EXPECT_EQ(Day(dlg.timeDate), "2024/02/29");
            EXPECT_EQ(dlg.strLabelFile, J("/tmp/ラベル.kzl"));
        } else {
            // Cancel leaves the members as they were constructed: an empty title and 0 minutes.
            // The typed values are not written.
            EXPECT_EQ(dlg.strTitle, CString());
            EXPECT_EQ(dlg.nRecTime, 0);
        }
    }
    // Each run opened one file picker, so two filters are recorded; the first must offer "*.kzl".
    ASSERT_EQ(driver.filters.size(), 2u);
    EXPECT_NE(driver.filters[0].find("*.kzl"), std::string::npos);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace dialogs
