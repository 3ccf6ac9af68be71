/*
 * Checks the tape and content time arithmetic of CRecordingTime against hand-worked cases. Each
 * helper builds a fresh CCorvaneDoc with AddTape and AddContent, or calls a static conversion
 * directly, and turns the result into a string. The table test compares these strings with the
 * expected text and prints each case's reason when one fails. The other tests follow a tape mode
 * change from start to finish and check the six mode texts against their indexes. The expected
 * values show integer division truncating, so whether a step multiplies or divides first decides
 * the result.
 */
#include "corvane/document/CRecordingTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CatalogueTestUtil.h"

namespace {

// Used minutes of a tape of mode `tapeMode` holding these (minutes, mode text) contents; a content
// of another tape stands between them and must not count.
int UsedMinutes(const char* tapeMode, std::vector<std::pair<int, const char*>> contents) {
    // A fresh document per call keeps the cases apart. The tape "other" comes first, so the tested
    // tape is not at index 0. Its 1000-minute contents are interleaved with T's, so counting any
    // of them would push the result far off.
    CCorvaneDoc doc;
    AddTape(doc, {.manageNo = "other"});
    // useTime starts at 999 so the check below shows that RecalcUseTime writes its result into
    // arTapeUseTime and does not only return it.
    const int t = AddTape(doc, {.manageNo = "T", .recMode = tapeMode, .useTime = 999});
    for (const auto& [time, mode] : contents) {
        AddContent(doc, {.manageNo = "T", .time = time, .recMode = mode});
        AddContent(doc, {.manageNo = "other", .time = 1000, .recMode = "標準"});
    }
    const int got = CRecordingTime::RecalcUseTime(doc, t);
    EXPECT_EQ(doc.arTapeUseTime[t], got);
    return got;
}

// Returns the remaining minutes at standard, 3x and 5x, separated by spaces; an empty field gives
// an empty token.
std::string Recordable(const char* tapeMode, int rec, int use) {
    CCorvaneDoc doc;
    const int t = AddTape(doc, {.manageNo = "T", .recMode = tapeMode, .recTime = rec, .useTime = use});
    const auto r = CRecordingTime::UpdateRecordableTime(doc, t);
    return r.strRecTimeStd.str() + " " + r.strRecTime3x.str() + " " + r.strRecTime5x.str();
}

// Returns the dialog maximum and the entered time clamped to it; for example, (40 + 20) free
// standard minutes give 60, 180 or 300 for modes 0, 1 and 2.
std::string MaxTime(int remainStd, int ownStd, int mode, int time) {
    const auto m = CRecordingTime::UpdateMaxTime(remainStd, ownStd, mode, time);
    return std::to_string(m.nMaxTime) + " " + std::to_string(m.nTime);
}

// Returns the used minutes converted to the chosen mode and the resulting tape total; the modes
// here are tape mode indexes 0 to 5.
std::string Converted(int use, int startMode, int chosenMode, int total) {
    const auto c = CRecordingTime::ConvertUseTime(use, startMode, chosenMode, total);
    return std::to_string(c.nUseTimeConverted) + " " + std::to_string(c.nRecTime);
}

struct Case {
    const char* reason;
    std::function<std::string()> run;
    std::string expected;
};

TEST(CRecordingTime, EdgeCases) {
    // Worked examples: on a 3x tape, 10 standard minutes count 30 and 10 minutes at 5x count
    // 10*3/5 = 6, giving 36. A 3x tape with 200 total and 100 used leaves 100, which is 33
    // standard and 33*5 = 165 at 5x.
    const std::vector<Case> cases = {
        {"no contents: 0 used", [] { return std::to_string(UsedMinutes("3倍", {})); }, "0"},
        {"standard tape: 10/3 + 7/5, each truncated",
         [] { return std::to_string(UsedMinutes("標準", {{10, "3倍"}, {7, "5倍"}})); }, "4"},
        {"5x tape, 3x content of 100: multiply first",
         [] { return std::to_string(UsedMinutes("5倍", {{100, "3倍"}})); }, "166"},
        {"mixed 5x main behaves as 5x",
         [] { return std::to_string(UsedMinutes("混在（5倍メイン）", {{100, "3倍"}})); }, "166"},
        {"3x tape: standard x3, 5x content x3/5",
         [] { return std::to_string(UsedMinutes("3倍", {{10, "標準"}, {10, "5倍"}})); }, "36"},
        {"unknown content mode takes the previous known one",
         [] { return std::to_string(UsedMinutes("3倍", {{10, "5倍"}, {10, "??"}})); }, "12"},
        {"unknown content mode without a previous one counts standard",
         [] { return std::to_string(UsedMinutes("3倍", {{10, "??"}})); }, "30"},
        {"unknown tape mode counts standard",
         [] { return std::to_string(UsedMinutes("VHS", {{9, "3倍"}})); }, "3"},
        {"mode texts compare exactly: half-width parentheses are unknown",
         [] { return std::to_string(UsedMinutes("混在(5倍メイン)", {{9, "3倍"}})); }, "3"},

        {"3x tape with 100 left: 33, 100, 33*5 (not 166)", [] { return Recordable("3倍", 200, 100); },
         "33 100 165"},
        {"negative remaining truncates toward zero", [] { return Recordable("3倍", 100, 104); }, "-1 -4 -5"},
        {"standard tape multiplies", [] { return Recordable("混在（標準メイン）", 40, 30); }, "10 30 50"},
        {"5x tape divides first", [] { return Recordable("混在（5倍メイン）", 12, 0); }, "2 6 12"},
        {"no tape selected: empty fields",
         [] {
             CCorvaneDoc doc;
             const auto r = CRecordingTime::UpdateRecordableTime(doc, -1);
             return "[" + r.strRecTimeStd.str() + r.strRecTime3x.str() + r.strRecTime5x.str() + "]";
         },
         "[]"},

        {"standard minutes of every index",
         [] {
             std::string s;
             // Indexes 0 to 5 are the six tape modes, and each mixed mode uses its main mode's
             // factor: 91/3 = 30 and 91/5 = 18. The indexes -1 and 6 lie outside this range and
             // give 0.
             for (int m = -1; m <= 6; ++m) s += std::to_string(CRecordingTime::ToStandardTime(91, m)) + " ";
             return s;
         },
         "0 91 30 18 91 30 18 0 "},

        {"content dialog maximum, standard", [] { return MaxTime(40, 20, 0, 10); }, "60 10"},
        {"content dialog maximum, 3x", [] { return MaxTime(40, 20, 1, 10); }, "180 10"},
        {"content dialog maximum, 5x", [] { return MaxTime(40, 20, 2, 10); }, "300 10"},
        {"250 entered drops to the 3x maximum", [] { return MaxTime(40, 20, 1, 250); }, "180 180"},
        {"full tape: nothing fits", [] { return MaxTime(0, 0, 0, 5); }, "0 0"},
        {"a changed content's own length is free room", [] { return MaxTime(0, 60, 1, 180); }, "180 180"},

        {"new tape keeps the lower bound 0", [] { return Converted(0, 0, 2, 0); }, "0 0"},
        {"standard to 5x multiplies and raises the total", [] { return Converted(33, 0, 2, 100); }, "165 165"},
        {"3x to 5x divides first", [] { return Converted(100, 1, 2, 300); }, "165 300"},
        {"5x to 3x divides first", [] { return Converted(166, 5, 4, 0); }, "99 99"},
        {"same main mode keeps the minutes", [] { return Converted(77, 1, 4, 50); }, "77 77"},
        {"3x to standard", [] { return Converted(100, 4, 0, 500); }, "33 500"},
    };
    // Each run joins its values into one string, so a failure shows all of them next to the
    // reason.
    for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.reason;
}

TEST(CRecordingTime, ModeChangeCanLeaveUsedAboveTotal) {
    // A standard tape holding a 3x content of 100 minutes has 33 used minutes; switched to 5x the
    // dialog allows a total of 165, and the recomputation then gives 166.
    CCorvaneDoc doc;
    const int t = AddTape(doc, {.manageNo = "T", .recMode = "標準", .recTime = 120});
    AddContent(doc, {.manageNo = "T", .time = 100, .recMode = "3倍"});
    ASSERT_EQ(CRecordingTime::RecalcUseTime(doc, t), 33);
    const auto c = CRecordingTime::ConvertUseTime(33, 0, 2, 0);
    doc.arTapeRecMode[t] = J("5倍");
    doc.arTapeRecTime[t] = c.nRecTime;
    EXPECT_EQ(c.nRecTime, 165);
    EXPECT_EQ(CRecordingTime::RecalcUseTime(doc, t), 166);
    // A total of 165 minus 166 used leaves -1, and this is what the 5x field shows.
    EXPECT_EQ(CRecordingTime::UpdateRecordableTime(doc, t).strRecTime5x, CString("-1"));
}

TEST(CRecordingTime, ModeTextsAndLookup) {
    const char* texts[] = {"標準", "3倍", "5倍", "混在（標準メイン）", "混在（3倍メイン）", "混在（5倍メイン）"};
    for (int i = 0; i < CRecordingTime::kTapeModes; ++i) {
        EXPECT_EQ(CRecordingTime::TapeModeText(i), J(texts[i]));
        EXPECT_EQ(CRecordingTime::TapeModeIndex(J(texts[i])), i);
        // Only the three plain modes are content modes; a mixed text gives -1 for a content.
        EXPECT_EQ(CRecordingTime::ContentsModeIndex(J(texts[i])), i < 3 ? i : -1);
    }
    // An empty mode text maps to the standard index instead of failing.
    EXPECT_EQ(CRecordingTime::TapeModeIndex(CString("")), 0);
    // "標準" is 95 57 8F 80; the full-width parenthesis is 81 69.
    EXPECT_EQ(CRecordingTime::TapeModeText(3).str().substr(4, 2), std::string("\x81\x69"));
}

}  // namespace
