// The search dialog: its lists at their first items, the three refusals of an empty search, and
// the conditions it hands to the engine.

#include "DialogsFixture.h"
#include "corvane/app/CVideoTapeSearchDialog.h"
#include "corvane/document/CCorvaneDoc.h"
#include "corvane/view/CCatalogueRows.h"
#include "corvane/view/CCatalogueSearch.h"
#include "resources/corvane/CorvaneIds.h"

namespace dialogs {
namespace {

using namespace corvane;

TEST_F(DialogsTest, TheSearchOpensWithEveryListAtItsFirstItem) {
    CVideoTapeSearchDialog dlg;
    uitest::DialogScript script([&](CDialog& d) {
        EXPECT_EQ(Shown(d, IDC_KEY_FIELD1), "管理No.");
        EXPECT_EQ(Shown(d, IDC_RATING), "指定なし");
        EXPECT_EQ(Shown(d, IDC_GENRE), "指定なし");
        EXPECT_EQ(Shown(d, IDC_REC_MODE), "指定なし");
        EXPECT_EQ(Shown(d, IDC_STATE), "指定なし");
        EXPECT_EQ(Shown(d, IDC_STATE_TARGET), "コンテンツの視聴");
        EXPECT_EQ(Shown(d, IDC_TIME_COMPARE), "指定なし");
        EXPECT_EQ(Shown(d, IDC_DATE_RELATION), "指定なし");
        EXPECT_EQ(Shown(d, IDC_TIME_TARGET), "使用時間");
        // The rating list holds one entry more than the tape dialog's 20, and the genre list one
        // more than its 12. Each list's first entry shows "指定なし".
        EXPECT_EQ(Combo(d, IDC_RATING).GetCount(), 21u);
        EXPECT_EQ(Combo(d, IDC_GENRE).GetCount(), 13u);
        EXPECT_EQ(Combo(d, IDC_REC_MODE).GetCount(), 7u);
        EXPECT_EQ(Range(d, IDC_MINUTES_SPIN), std::make_pair(0, 3000));
        EXPECT_EQ(Picker(d, IDC_DATE).GetValue().utf8_string(), Today());
        // The OK button carries the text "検索" here.
        EXPECT_EQ(Shown(d, IDOK), "検索");
    });
    dlg.DoModal();
}

struct EmptyCase {
    const char* why;
    // These texts are set in order before OK is pressed.
    std::vector<std::pair<int, const char*>> set;  // control, text
    const char* message;                           // nullptr: the search runs
};

class SearchOkTest : public DialogsTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(SearchOkTest, OkRefusesASearchForNothing) {
    const EmptyCase c = GetParam();
    CVideoTapeSearchDialog dlg;
    bool stayed = false;
    uitest::DialogScript script([&](CDialog& d) {
        for (const auto& [id, text] : c.set) d.SetItemText(id, J(text));
        d.PressButton(IDOK);
        stayed = !d.IsEnded();
        // If the search was refused, Cancel ends the dialog so that DoModal returns.
        if (stayed) d.PressButton(IDCANCEL);
    });
    const int result = dlg.DoModal();
    if (!c.message) {
        EXPECT_EQ(result, IDOK) << c.why;
        EXPECT_TRUE(Messages().empty()) << c.why;
        return;
    }
    EXPECT_TRUE(stayed) << c.why;
    ASSERT_EQ(Messages(), std::vector<std::string>{c.message}) << c.why;
}

// Leaving everything at its first entry is refused with one message. Emptying the three choices
// gives a different one. Any single condition, even a rating typed in rather than picked, lets the
// search run.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchOkTest,
    ::testing::Values(
        EmptyCase{"everything left unset", {}, "検索条件を指定してください。"},
        EmptyCase{"the three choices cleared",
                  {{IDC_RATING, ""}, {IDC_GENRE, ""}, {IDC_REC_MODE, ""}},
                  "キーワードを入力してください。"},
        EmptyCase{"minutes out of range", {{IDC_MINUTES, "3001"}}, "0 から 3000 までの整数を入力してください。"},
        EmptyCase{"a keyword", {{IDC_KEYWORD2, "海"}}, nullptr},
        EmptyCase{"only a comparison", {{IDC_TIME_COMPARE, "以上"}}, nullptr},
        EmptyCase{"only a date relation", {{IDC_DATE_RELATION, "この日付のみ"}}, nullptr},
        EmptyCase{"only a state", {{IDC_STATE, "済"}}, nullptr},
        EmptyCase{"a rating typed in", {{IDC_RATING, "好"}}, nullptr}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(DialogsTest, AListWithNoSelectionIsRefused) {
    CVideoTapeSearchDialog dlg;
    uitest::DialogScript script([&](CDialog& d) {
        d.SetItemText(IDC_KEYWORD1, J("X"));
        // A keyword is given, so only the lack of a selection in the date target list can cause
        // the refusal.
        Combo(d, IDC_DATE_TARGET).SetCurSel(-1);
        d.PressButton(IDOK);
        if (!d.IsEnded()) d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<std::string>{"検索条件を選択してください。"});
}

TEST_F(DialogsTest, TheChosenConditionsReachTheEngine) {
    CVideoTapeSearchDialog dlg;
    uitest::DialogScript script([&](CDialog& d) {
        d.SetItemText(IDC_KEY_FIELD2, J("コンテンツ名"));
        d.SetItemText(IDC_KEYWORD2, J("旅 海"));
        d.SetItemText(IDC_OR, J("1"));
        d.SetItemText(IDC_GENRE_TARGET, J("コンテンツのジャンル"));
        d.SetItemText(IDC_GENRE, J("ドラマ"));
        d.SetItemText(IDC_STATE_TARGET, J("コンテンツのキャプチャー"));
        d.SetItemText(IDC_STATE, J("未"));
        d.SetItemText(IDC_TIME_TARGET, J("コンテンツの時間"));
        d.SetItemText(IDC_MINUTES, J("30"));
        d.SetItemText(IDC_TIME_COMPARE, J("より長い"));
        d.SetItemText(IDC_DATE_TARGET, J("コンテンツの日付"));
        uitest::PickDate(Picker(d, IDC_DATE), 2024, 5, 6);
        d.SetItemText(IDC_DATE_RELATION, J("以前（この日付も含む）"));
        d.PressButton(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const CSearchConditions c = dlg.Conditions();
    // Only the second keyword was filled, so the first stays empty.
    EXPECT_EQ(c.strKeyword1, CString());
    EXPECT_EQ(c.nKeyField2, 2);
    EXPECT_EQ(c.strKeyword2, J("旅 海"));
    EXPECT_EQ(c.nAndOr, 1);
    EXPECT_EQ(c.nGenreTarget, 1);
    EXPECT_EQ(c.strGenre, J("ドラマ"));
    // An untouched rating reaches the engine as its text "指定なし", not as an empty string.
    EXPECT_EQ(c.strRating, J("指定なし"));
    EXPECT_EQ(c.nStateTarget, 1);
    EXPECT_EQ(c.strState, J("未"));
    EXPECT_EQ(c.nTimeTarget, 3);
    EXPECT_EQ(c.nMinutes, 30);
    EXPECT_EQ(c.nTimeCompare, 1);
    EXPECT_EQ(c.nDateTarget, 1);
    // The day is packed as year × 10000 + month × 100 + day: 2024 × 10000 + 5 × 100 + 6 =
    // 20240506.
    EXPECT_EQ(c.nYear * 10000 + c.nMonth * 100 + c.nDay, 20240506);
    EXPECT_EQ(c.nDateRelation, 4);
}

// AND against OR through the dialog, and the found tapes listed first.
TEST_F(DialogsTest, AndAndOrFindTheirTapesAndTheListShowsThemFirst) {
    CCorvaneDoc doc;
    const char* rows[][3] = {{"A", "Xの旅", "映画"}, {"B", "海", "ドラマ"}, {"C", "続X", "ドラマ"}, {"D", "X", "アニメ"}};
    for (const auto& r : rows) {
        doc.arTapeManageNo.Add(J(r[0]));
        doc.arTapeTitle.Add(J(r[1]));
        doc.arTapeGenre.Add(J(r[2]));
        // The rating and mode columns get one empty text per tape, so they are as long as the
        // other tape columns.
        for (CStringColumn* col : {&doc.arTapeRating, &doc.arTapeRecMode}) col->Add(CString());
    }
    std::vector<std::vector<int>> shown;
    for (const char* andOr : {"AND", "OR"}) {
        CVideoTapeSearchDialog dlg;
        uitest::DialogScript script([&](CDialog& d) {
            d.SetItemText(IDC_KEY_FIELD1, J("タイトル"));
            d.SetItemText(IDC_KEYWORD1, J("X"));
            d.SetItemText(IDC_GENRE, J("ドラマ"));
            // The dialog is the same in both runs except for the connective: the chosen button is
            // set to "1".
            d.SetItemText(std::string(andOr) == "AND" ? IDC_AND : IDC_OR, J("1"));
            d.PressButton(IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        CCatalogueSearch search(doc);
        // The search runs on the four-row doc with the conditions the dialog returned;
        // FillTapeListFoundFirst then orders the rows so that found tapes come first.
        search.Run(dlg.Conditions());
        std::vector<int> order;
        for (const auto& row : CCatalogueRows::FillTapeListFoundFirst(doc, search.arFindTape))
            order.push_back(row.bFound ? row.nTape : -1 - row.nTape);
        shown.push_back(order);
    }
    // Negative: not found, -1 - the tape.
    EXPECT_EQ(shown[0], (std::vector<int>{2, -1, -2, -4})) << "AND: the drama tape with X";
    // Under OR, every tape has X in its title, the drama genre, or both, so all four rows come
    // back as found.
    EXPECT_EQ(shown[1], (std::vector<int>{0, 3, 1, 2})) << "OR: X-only tapes first, then the drama tapes";
}

}  // namespace
}  // namespace dialogs
