/*
 * Tests CCatalogueSearch, the management-number index CManageNoIndex and the row helpers of
 * CCatalogueRows. Each kind of search (keyword, minutes, date) appends the indices of hit tapes to
 * arFindTapeWork and of hit contents to arFindContents. Run combines the set conditions in AND or
 * OR mode into arFindTape and removes repeats, keeping each value's last place. Hand-written cases
 * pin the code page 932 byte rules, the comparisons and the date reading. An Oracle restates the
 * rules as a literal walk and is compared with Run on a generated catalogue.
 */
#include "corvane/view/CCatalogueSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "corvane/view/CCatalogueRows.h"
#include "tests/corvane/document/CatalogueTestUtil.h"

namespace {

// A std::vector lets EXPECT_EQ compare the result and print both sides when they differ.
std::vector<int> V(const CIntArray& a) { return a.vec(); }

// Tapes 0..3: titles and genres for the combination cases.
void FillFour(CCorvaneDoc& doc) {
    AddTape(doc, {.manageNo = "A", .title = "Xの旅", .genre = "映画"});
    AddTape(doc, {.manageNo = "B", .title = "海", .genre = "ドラマ"});
    AddTape(doc, {.manageNo = "C", .title = "続X", .genre = "ドラマ"});
    AddTape(doc, {.manageNo = "D", .title = "X", .genre = "アニメ"});
}

TEST(CCatalogueSearch, OrShowsKeywordOnlyTapesFirstThenTheGenreTapes) {
    CCorvaneDoc doc;
    FillFour(doc);
    CSearchConditions c;
    // nAndOr 1 selects OR; left at 0, as in the next test, the conditions combine as AND. Key
    // field 1 is the tape title, as the Oracle's column table also has it.
    c.nAndOr = 1;
    c.strKeyword1 = CString("X");
    c.nKeyField1 = 1;
    c.strGenre = J("ドラマ");
    CCatalogueSearch s(doc);
    s.Run(c);
    // Hits: 0, 2, 3 by title, then 1, 2 by genre; the repeated 2 keeps its last place.
    EXPECT_EQ(V(s.arFindTape), (std::vector<int>{0, 3, 1, 2}));
}

TEST(CCatalogueSearch, AndKeepsOnlyTapesHitByEveryCondition) {
    CCorvaneDoc doc;
    FillFour(doc);
    CSearchConditions c;
    c.strKeyword1 = CString("X");
    c.nKeyField1 = 1;
    c.strGenre = J("ドラマ");
    CCatalogueSearch s(doc);
    s.Run(c);
    EXPECT_EQ(V(s.arFindTape), (std::vector<int>{2}));

    c.strKeyword1 = CString("Q");  // no title holds it: nothing, whatever the genre hits
    s.Run(c);
    EXPECT_TRUE(s.arFindTape.IsEmpty());
}

TEST(CCatalogueSearch, KeywordWordsAndBytes) {
    CCorvaneDoc doc;
    AddTape(doc, {.manageNo = "0", .title = "表示"});        // 95 5C: a trail byte equal to '\'
    AddTape(doc, {.manageNo = "1", .title = "a\\b"});
    AddTape(doc, {.manageNo = "2", .title = "赤　青"});      // ideographic space inside
    AddTape(doc, {.manageNo = "3", .title = "青"});
    AddTape(doc, {.manageNo = "4", .title = "ソフト"});      // 83 5C
    struct Row {
        const char* keyword;
        std::vector<int> work;  // arFindTapeWork in hit order
        const char* reason;
    };
    // Each row searches the titles once. The work list records hits word by word, in column order,
    // without removing repeats.
    const std::vector<Row> rows = {
        {"\\", {1}, "a backslash never matches the second byte of 表 or ソ"},
        {"表", {0}, "a double-byte keyword"},
        {"赤 青", {2, 2, 3}, "ASCII space splits; a tape hit by two words is added twice"},
        {"赤　青", {2}, "the ideographic space does not split"},
        {"青 ", {2, 3, 0, 1, 2, 3, 4}, "a trailing space adds an empty word that hits every tape"},
        {"zz  zz", {0, 1, 2, 3, 4}, "two spaces make an empty word between them"},
        {"\x5C\x83", {}, "bytes across a character boundary"},
    };
    for (const Row& r : rows) {
        // A new search object for each row, so hits of an earlier row do not pile up in its work
        // list.
        CCatalogueSearch s(doc);
        s.SearchKeyword(CCatalogueSearch::kTapeTitle, J(r.keyword));
        EXPECT_EQ(V(s.arFindTapeWork), r.work) << r.reason;
    }
}

TEST(CCatalogueSearch, ContentHitsAddTheirTapesOnce) {
    CCorvaneDoc doc;
    AddTape(doc, {.manageNo = "A"});
    AddTape(doc, {.manageNo = "B"});
    AddTape(doc, {.manageNo = "A"});  // a second tape with the same number, from a foreign file
    AddContent(doc, {.manageNo = "B", .name = "猫の日"});
    AddContent(doc, {.manageNo = "A", .name = "猫"});
    AddContent(doc, {.manageNo = "B", .name = "猫2"});
    AddContent(doc, {.manageNo = "none", .name = "猫"});
    CCatalogueSearch s(doc);
    s.SearchKeyword(CCatalogueSearch::kContentsName, J("猫"));
    // Every content named 猫 hits, in column order, including the one whose number names no tape.
    EXPECT_EQ(V(s.arFindContents), (std::vector<int>{0, 1, 2, 3}));
    // Tapes come in the order the content hits reach them. Content 0 brings B (1), content 1
    // brings both tapes numbered A (0 and 2), and content 2 adds nothing because B is already
    // there.
    EXPECT_EQ(V(s.arFindTapeWork), (std::vector<int>{1, 0, 2}));
}

TEST(CCatalogueSearch, AndKeepsTheContentsOfSurvivingTapes) {
    CCorvaneDoc doc;
    AddTape(doc, {.manageNo = "A", .genre = "ドラマ"});
    AddTape(doc, {.manageNo = "B", .genre = "映画"});
    AddContent(doc, {.manageNo = "B", .name = "第1話"});
    AddContent(doc, {.manageNo = "A", .name = "第1話"});
    AddContent(doc, {.manageNo = "A", .name = "第2話"});
    CSearchConditions c;
    c.strKeyword1 = J("第1");
    c.nKeyField1 = 2;
    c.strGenre = J("ドラマ");
    CCatalogueSearch s(doc);
    s.Run(c);
    // Only tape A passes both conditions. Content 0 hit the keyword, but its tape B did not
    // survive, so it is dropped.
    EXPECT_EQ(V(s.arFindTape), (std::vector<int>{0}));
    EXPECT_EQ(V(s.arFindContents), (std::vector<int>{1}));
    c.nAndOr = 1;  // OR keeps every content hit
    s.Run(c);
    // The work list is B, A (from the content hits), then A again from the genre. Keeping last
    // places gives {1, 0}.
    EXPECT_EQ(V(s.arFindTape), (std::vector<int>{1, 0}));
    EXPECT_EQ(V(s.arFindContents), (std::vector<int>{0, 1}));
}

TEST(CCatalogueSearch, MinutesConditions) {
    CCorvaneDoc doc;
    AddTape(doc, {.manageNo = "A", .recTime = 120, .useTime = 30});
    AddTape(doc, {.manageNo = "B", .recTime = 60, .useTime = 64});  // 4 minutes over
    AddContent(doc, {.manageNo = "B", .time = 31});
    AddContent(doc, {.manageNo = "A", .time = 30});
    AddContent(doc, {.manageNo = "B", .time = 45});
    struct Row {
        // target: 0 used time, 1 remaining time (recorded minus used), 2 recorded time, 3 content
        // time. compare 1 to 5 means >, >=, ==, <=, <, as the Oracle's Holds spells out.
        int target, minutes, compare;
        std::vector<int> tapes, contents;
    };
    const std::vector<Row> rows = {
        {0, 30, 1, {1}, {}},     {0, 30, 2, {0, 1}, {}}, {0, 30, 3, {0}, {}},
        {0, 30, 4, {0}, {}},     {0, 64, 5, {0}, {}},    {1, 0, 5, {1}, {}},  // remaining -4
        {2, 60, 3, {1}, {}},     {3, 30, 1, {1}, {0, 2}}, {3, 30, 4, {0}, {1}},
    };
    for (const Row& r : rows) {
        CCatalogueSearch s(doc);
        s.SearchTime(r.target, r.minutes, r.compare);
        EXPECT_EQ(V(s.arFindTapeWork), r.tapes) << r.target << " " << r.compare;
        EXPECT_EQ(V(s.arFindContents), r.contents) << r.target << " " << r.compare;
    }
}

TEST(CCatalogueSearch, DateConditionsReadTheStoredDay) {
    CCorvaneDoc doc;
    const char* dates[] = {"2024/03/09", "2024/03/10", "2024/03/11", "2024/3/10", "2024/03/1",
                           "", "abcd/ef/gh", "2024/02/30", "2024/03/10 extra"};
    for (const char* d : dates) AddTape(doc, {.manageNo = "x", .date = d});
    struct Row {
        int relation;
        std::vector<int> hits;
    };
    // Only 0, 1, 2 and 8 are read: the others are short, not digits, or no calendar day, and
    // match nothing. Characters after the tenth are not read.
    const std::vector<Row> rows = {{1, {2}}, {2, {1, 2, 8}}, {3, {1, 8}}, {4, {0, 1, 8}}, {5, {0}}};
    for (const Row& r : rows) {
        CCatalogueSearch s(doc);
        s.SearchDate(0, 2024, 3, 10, r.relation);
        EXPECT_EQ(V(s.arFindTapeWork), r.hits) << r.relation;
    }
    CCatalogueSearch s(doc);
    s.SearchDate(0, 2024, 2, 30, 2);  // not a day
    EXPECT_TRUE(s.arFindTapeWork.IsEmpty());
}

TEST(CCatalogueSearch, RepeatsKeepTheirLastOccurrence) {
    struct Row {
        std::vector<int> in, out;
    };
    // Each value stays at its last place: in {1, 2, 1, 3, 2}, 1 last stands at 2, 3 at 3 and 2 at
    // 4, giving {1, 3, 2}.
    const std::vector<Row> rows = {{{}, {}},
                                   {{1, 2, 1, 3, 2}, {1, 3, 2}},
                                   {{5, 5, 5}, {5}},
                                   {{3, 1, 2}, {3, 1, 2}},
                                   {{0, 2000000000, 0, -7, 2000000000, -7}, {0, 2000000000, -7}}};  // any values
    for (const Row& r : rows) {
        CIntArray a;
        for (int x : r.in) a.Add(x);
        RemoveRepeatsKeepingLast(a);
        EXPECT_EQ(V(a), r.out);
    }
}

TEST(CCatalogueSearch, FoundFirstOrder) {
    CCorvaneDoc doc;
    for (const char* no : {"0", "1", "2", "3", "4"}) AddTape(doc, {.manageNo = no});
    CIntArray found;
    found.Add(3);
    found.Add(1);
    // Found tapes come first, in the found list's order, then the rest in stored order.
    // FillTapeList below keeps stored order and only sets the marks.
    const auto rows = CCatalogueRows::FillTapeListFoundFirst(doc, found);
    std::vector<std::pair<int, int>> got;
    for (const auto& r : rows) got.emplace_back(r.nTape, r.bFound);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{3, 1}, {1, 1}, {0, 0}, {2, 0}, {4, 0}}));
    const auto stored = CCatalogueRows::FillTapeList(doc, found);
    got.clear();
    for (const auto& r : stored) got.emplace_back(r.nTape, r.bFound);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}}));
}

// ---- The same searches by a plain, literal walk of the rules, on a generated catalogue.

bool LiteralContains(const std::string& text, const std::string& word) {
    // Try every position where a character starts.
    for (std::size_t p = 0; p + word.size() <= text.size();) {
        if (text.compare(p, word.size(), word) == 0) return true;
        const unsigned char b = static_cast<unsigned char>(text[p]);
        // A lead byte in 0x81 to 0x9F or 0xE0 to 0xFC steps over its trail byte, so a match is
        // tried only where a character starts. For 表 (95 5C), the 5C is never tried as '\'. A lead
        // byte that is the text's last byte steps one.
        p += ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) && p + 1 < text.size() ? 2 : 1;
    }
    return false;
}

// tape is the final tape result, work the working hit list and contents the content hits,
// mirroring arFindTape, arFindTapeWork and arFindContents.
struct Oracle {
    const CCorvaneDoc& doc;
    std::vector<int> tape, work, contents;

    bool InWork(int t) const { return std::find(work.begin(), work.end(), t) != work.end(); }
    // Each tape whose number equals the content's is added, unless work already holds it. Tapes
    // sharing a number are all added, and a content of no tape adds none.
    void ContentHit(int j) {
        contents.push_back(j);
        for (int t = 0; t < doc.GetTapeCount(); ++t)
            if (doc.arTapeManageNo[t] == doc.arContentsManageNo[j] && !InWork(t)) work.push_back(t);
    }
    void Keyword(int kind, const std::string& text) {
        std::vector<std::string> words;
        std::string cur;
        for (char ch : text) {
            // Only the ASCII space splits. Two spaces in a row, or a trailing space, give an empty
            // word, and LiteralContains finds an empty word in every text.
            if (ch == ' ') {
                words.push_back(cur);
                cur.clear();
            } else {
                cur += ch;
            }
        }
        words.push_back(cur);
        // The index is the field kind. 0 to 3 are the keyword fields; then come pairs for tape and
        // content: rating 4/5, genre 6/7 and recording mode 8/9. 10/11 are watch and capture. Run
        // adds each condition's target to the pair's base.
        const CStringColumn* cols[] = {&doc.arTapeManageNo, &doc.arTapeTitle, &doc.arContentsName,
                                      &doc.arContentsMemo, &doc.arTapeRating, &doc.arContentsRating,
                                      &doc.arTapeGenre, &doc.arContentsGenre, &doc.arTapeRecMode,
                                      &doc.arContentsRecMode, &doc.arContentsWatch, &doc.arContentsCapture};
        const bool isTape = kind == 0 || kind == 1 || kind == 4 || kind == 6 || kind == 8;
        for (const std::string& w : words)
            for (int i = 0; i < cols[kind]->GetSize(); ++i)
                if (LiteralContains((*cols[kind])[i].str(), w)) {
                    if (isTape) work.push_back(i);
                    else ContentHit(i);
                }
    }
    static bool Holds(long long v, long long m, int c) {
        // Any c outside 1 to 5 matches nothing.
        return (c == 1 && v > m) || (c == 2 && v >= m) || (c == 3 && v == m) || (c == 4 && v <= m) || (c == 5 && v < m);
    }
    void Time(int target, int m, int c) {
        if (target == 3) {
            for (int j = 0; j < doc.GetContentsCount(); ++j)
                if (Holds(doc.arContentsTime[j], m, c)) ContentHit(j);
            return;
        }
        for (int i = 0; i < doc.GetTapeCount(); ++i) {
            // The remaining time may be negative when a tape's used minutes exceed its recorded
            // ones.
            const int v = target == 0 ? doc.arTapeUseTime[i]
                        : target == 1 ? doc.arTapeRecTime[i] - doc.arTapeUseTime[i]
                                      : doc.arTapeRecTime[i];
            if (Holds(v, m, c)) work.push_back(i);
        }
    }
    // Generated dates are either "YYYY/MM/DD" with days up to 28 or plainly no date (shorter
    // than ten characters), so comparing the texts orders the days.
    void Date(int target, const std::string& picked, int r) {
        const CStringColumn& col = target == 0 ? doc.arTapeDate : doc.arContentsDate;
        for (int i = 0; i < col.GetSize(); ++i) {
            const std::string& s = col[i].str();
            // Texts not exactly ten long, such as "2024/1/5", never match. The comparison's sign
            // is then tested against 0 with the relation, so relation 1 keeps days after the
            // picked one.
            if (s.size() != 10) continue;
            const int c = s.compare(picked);
            if (Holds(c < 0 ? -1 : c > 0 ? 1 : 0, 0, r)) {
                if (target == 0) work.push_back(i);
                else ContentHit(i);
            }
        }
    }
    // For each element, it checks whether an equal one comes later and keeps only the last, as
    // RemoveRepeatsKeepingLast does.
    static void Dedupe(std::vector<int>& v) {
        std::vector<int> out;
        for (std::size_t i = 0; i < v.size(); ++i) {
            bool later = false;
            for (std::size_t k = i + 1; k < v.size(); ++k) later = later || v[k] == v[i];
            if (!later) out.push_back(v[i]);
        }
        v = out;
    }
    void Run(const CSearchConditions& c, const std::string& picked) {
        const bool orMode = c.nAndOr == 1;
        bool first = true;
        auto cond = [&](auto f) {
            // In AND mode each condition starts from an empty work list, and tape becomes the
            // tapes of the earlier result that this condition hit, in their earlier order. In OR
            // mode work keeps growing across conditions. Content hits add up in both modes.
            if (!orMode) work.clear();
            f();
            if (orMode) return;
            if (first) {
                tape = work;
            } else {
                std::vector<int> kept;
                for (int t : tape)
                    if (InWork(t)) kept.push_back(t);
                tape = kept;
            }
            first = false;
        };
        const std::string notSet = J("指定なし").str();
        // An empty selection, or one equal to the placeholder 指定なし, sets no condition.
        auto set = [&](const CString& s) { return !s.IsEmpty() && s.str() != notSet; };
        if (!c.strKeyword1.IsEmpty()) cond([&] { Keyword(c.nKeyField1, c.strKeyword1.str()); });
        if (!c.strKeyword2.IsEmpty()) cond([&] { Keyword(c.nKeyField2, c.strKeyword2.str()); });
        if (!c.strKeyword3.IsEmpty()) cond([&] { Keyword(c.nKeyField3, c.strKeyword3.str()); });
        if (set(c.strRating)) cond([&] { Keyword(4 + c.nRatingTarget, c.strRating.str()); });
        if (set(c.strGenre)) cond([&] { Keyword(6 + c.nGenreTarget, c.strGenre.str()); });
        if (set(c.strRecMode)) cond([&] { Keyword(8 + c.nModeTarget, c.strRecMode.str()); });
        if (set(c.strState)) cond([&] { Keyword(10 + c.nStateTarget, c.strState.str()); });
        // A compare of 0 means no time condition, and a date relation of 0 means no date
        // condition.
        if (c.nTimeCompare > 0) cond([&] { Time(c.nTimeTarget, c.nMinutes, c.nTimeCompare); });
        if (c.nDateRelation > 0) cond([&] { Date(c.nDateTarget, picked, c.nDateRelation); });
        if (orMode) {
            tape = work;
        } else {
            std::vector<int> kept;
            for (int j : contents) {
                bool linked = false;
                // A content stays only when its number equals that of a surviving tape. A content
                // of no tape never survives AND.
                for (int t : tape) linked = linked || doc.arTapeManageNo[t] == doc.arContentsManageNo[j];
                if (linked) kept.push_back(j);
            }
            contents = kept;
        }
        Dedupe(tape);
        Dedupe(contents);
    }
};

// The words include '\' and ソ, whose trail byte equals it, and the ideographic space, which must
// not split words.
const char* const kWords[] = {"表", "\\", "ソ", "猫", "ドラマ", "a", "b", "ab", "第1話", "標準", "3倍", "未", "済", "　"};

std::string RandomText(std::mt19937& rng, int maxPieces) {
    std::string s;
    // From 0 to maxPieces pieces. Each piece is one of the 14 words (14 chances in 16), a space or
    // "x".
    const int n = static_cast<int>(rng() % static_cast<unsigned>(maxPieces + 1));
    for (int i = 0; i < n; ++i) {
        const unsigned pick = rng() % 16;
        s += pick < 14 ? J(kWords[pick]).str() : pick == 14 ? " " : "x";
    }
    return s;
}

std::string RandomDate(std::mt19937& rng) {
    // One date in eight is the short form, which date searches must pass over.
    if (rng() % 8 == 0) return "2024/1/5";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04u/%02u/%02u", static_cast<unsigned>(2023 + rng() % 2),
                  static_cast<unsigned>(1 + rng() % 3), static_cast<unsigned>(1 + rng() % 28));
    return buf;
}

const char* const kModes[] = {"標準", "3倍", "5倍", "混在（標準メイン）", "混在（3倍メイン）", "混在（5倍メイン）"};
const char* const kStates[] = {"指定なし", "未", "済"};

// 300 tapes and 3000 contents of random texts drawn from rng.
void FillGenerated(CCorvaneDoc& doc, std::mt19937& rng) {
    const int tapes = 300;
    for (int t = 0; t < tapes; ++t) {
        // A few numbers repeat, as in a file written elsewhere.
        const std::string no = "N" + std::to_string(t % 285);
        AddTape(doc, {.manageNo = no.c_str(), .recTime = static_cast<int>(rng() % 200), .useTime = static_cast<int>(rng() % 200)});
        doc.arTapeTitle[t] = CString(RandomText(rng, 4));
        doc.arTapeGenre[t] = CString(RandomText(rng, 2));
        doc.arTapeRating[t] = CString(RandomText(rng, 1));
        doc.arTapeRecMode[t] = J(kModes[rng() % 6]);
        doc.arTapeDate[t] = CString(RandomDate(rng));
    }
    for (int j = 0; j < 3000; ++j) {
        // Numbers N285 to N299 belong to no tape, since the tapes only use N0 to N284.
        const std::string no = "N" + std::to_string(rng() % 300);  // some name no tape
        AddContent(doc, {.manageNo = no.c_str(), .time = static_cast<int>(rng() % 120)});
        doc.arContentsName[j] = CString(RandomText(rng, 3));
        doc.arContentsMemo[j] = CString(RandomText(rng, 6));
        doc.arContentsGenre[j] = CString(RandomText(rng, 2));
        doc.arContentsRating[j] = CString(RandomText(rng, 1));
        doc.arContentsRecMode[j] = J(kModes[rng() % 3]);
        doc.arContentsWatch[j] = J(kStates[rng() % 3]);
        doc.arContentsCapture[j] = J(kStates[rng() % 3]);
        doc.arContentsDate[j] = CString(RandomDate(rng));
    }
}

TEST(CCatalogueSearch, MatchesALiteralWalkOnAGeneratedCatalogue) {
    std::mt19937 rng(12345);
    CCorvaneDoc doc;
    FillGenerated(doc, rng);
    // maybe(n) is true with a chance of one in n.
    auto maybe = [&](int oneIn) { return rng() % static_cast<unsigned>(oneIn) == 0; };
    auto keyword = [&]() { return maybe(2) ? CString(RandomText(rng, 2)) : CString(); };
    for (int round = 0; round < 60; ++round) {
        CSearchConditions c;
        c.nAndOr = static_cast<int>(rng() % 2);
        c.strKeyword1 = keyword();
        c.strKeyword2 = keyword();
        c.strKeyword3 = keyword();
        // Only 0 to 3 are drawn for key fields: the tape number, title, content name and memo
        // columns.
        c.nKeyField1 = static_cast<int>(rng() % 4);
        c.nKeyField2 = static_cast<int>(rng() % 4);
        c.nKeyField3 = static_cast<int>(rng() % 4);
        c.nRatingTarget = static_cast<int>(rng() % 2);
        c.nGenreTarget = static_cast<int>(rng() % 2);
        c.nModeTarget = static_cast<int>(rng() % 2);
        c.nStateTarget = static_cast<int>(rng() % 2);
        if (maybe(3)) c.strRating = CString(RandomText(rng, 1));
        // Sometimes the placeholder, which must set no condition at all.
        if (maybe(3)) c.strGenre = maybe(2) ? J("ドラマ") : J("指定なし");
        if (maybe(3)) c.strRecMode = J(kModes[rng() % 6]);
        if (maybe(3)) c.strState = J(kStates[rng() % 3]);
        if (maybe(3)) {
            c.nTimeCompare = static_cast<int>(1 + rng() % 5);
            c.nTimeTarget = static_cast<int>(rng() % 4);
            c.nMinutes = static_cast<int>(rng() % 150);
        }
        // picked is the searched day written like the stored dates. The Oracle compares texts, so
        // both must have the same zero-padded form.
        std::string picked = "2024/02/10";
        if (maybe(3)) {
            c.nDateRelation = static_cast<int>(1 + rng() % 5);
            c.nDateTarget = static_cast<int>(rng() % 2);
            c.nYear = 2023 + static_cast<int>(rng() % 2);
            c.nMonth = 1 + static_cast<int>(rng() % 3);
            c.nDay = 1 + static_cast<int>(rng() % 28);
            char buf[16];
            std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", c.nYear, c.nMonth, c.nDay);
            picked = buf;
        }
        Oracle o{doc, {}, {}, {}};
        o.Run(c, picked);
        CCatalogueSearch s(doc);
        s.Run(c);
        // ASSERT stops at the first round that differs, naming it.
        ASSERT_EQ(V(s.arFindTape), o.tape) << "round " << round;
        ASSERT_EQ(V(s.arFindContents), o.contents) << "round " << round;
    }
}

// The search skips a word equal to the one before it; the results must be those of the literal
// walk, which runs it again, and those of the text without the repeat.
TEST(CCatalogueSearch, ARepeatedWordChangesNoResult) {
    std::mt19937 rng(777);
    CCorvaneDoc doc;
    FillGenerated(doc, rng);
    struct Row {
        int field1;
        const char *text1, *once1;
        int field2;
        const char *text2, *once2;
        const char *rating, *ratingOnce;  // of contents
        const char* reason;               // a null once1: no text says it without the repeat
    };
    const std::vector<Row> rows = {
        {1, "a a", "a", 2, "猫 猫", "猫", "", "", "tapes, then contents whose tapes are partly in the work set"},
        {2, "猫 猫 a", "猫 a", 1, "b", "b", "", "", "contents repeated, then another word on them"},
        {3, "  ", nullptr, 1, "ab ab", "ab", "", "", "empty words, each hitting every content"},
        {1, "a b a", "a b a", 3, "b b  b", "b  b", "", "", "a word repeated not right after itself still runs"},
        {1, "b", "b", 3, "a a", "a", "a a", "a", "contents of two conditions, with the tapes of a third before them"},
    };
    for (const Row& r : rows) {
        for (int andOr : {0, 1}) {
            CSearchConditions c;
            c.nAndOr = andOr;
            c.nKeyField1 = r.field1;
            c.strKeyword1 = J(r.text1);
            c.nKeyField2 = r.field2;
            c.strKeyword2 = J(r.text2);
            c.nRatingTarget = 1;
            c.strRating = J(r.rating);
            Oracle o{doc, {}, {}, {}};
            // An empty picked day: no row sets a date condition.
            o.Run(c, "");
            CCatalogueSearch s(doc);
            s.Run(c);
            EXPECT_EQ(V(s.arFindTape), o.tape) << r.reason << ", mode " << andOr;
            EXPECT_EQ(V(s.arFindContents), o.contents) << r.reason << ", mode " << andOr;
            // Guards each case against being empty, which would make the comparison show nothing.
            EXPECT_FALSE(o.tape.empty()) << r.reason << ", mode " << andOr;

            // The same search written without the repeat must give what the Oracle gave.
            if (!r.once1) continue;
            c.strKeyword1 = J(r.once1);
            c.strKeyword2 = J(r.once2);
            c.strRating = J(r.ratingOnce);
            CCatalogueSearch once(doc);
            once.Run(c);
            EXPECT_EQ(V(once.arFindTape), o.tape) << r.reason << ", mode " << andOr;
            EXPECT_EQ(V(once.arFindContents), o.contents) << r.reason << ", mode " << andOr;
        }
    }
}

}  // namespace

namespace {

TEST(CCatalogueRows, RowsFindTheirTapeAndItsContents) {
    CCorvaneDoc doc;
    // An empty catalogue has no tape to fall back on, so the answer is -1.
    EXPECT_EQ(CCatalogueRows::TapeOfRow(doc, CString("A")), -1);
    AddTape(doc, {.manageNo = "A"});
    AddTape(doc, {.manageNo = "B"});
    AddTape(doc, {.manageNo = "B"});
    AddContent(doc, {.manageNo = "B"});
    AddContent(doc, {.manageNo = "A"});
    AddContent(doc, {.manageNo = "b"});
    AddContent(doc, {.manageNo = "B"});
    EXPECT_EQ(CCatalogueRows::TapeOfRow(doc, CString("B")), 1);  // the first with that number
    // TapeOfRow falls back to tape 0 for an unknown number, while FindTape reports -1.
    EXPECT_EQ(CCatalogueRows::TapeOfRow(doc, CString("Z")), 0);  // none: the first tape
    EXPECT_EQ(CCatalogueRows::FindTape(doc, CString("Z")), -1);
    EXPECT_EQ(CCatalogueRows::ContentsOfTape(doc, 1), (std::vector<int>{0, 3}));  // exact bytes
    const CListRow cells = CCatalogueRows::ContentsCells(doc, 3, 2);
    EXPECT_EQ(cells.GetSize(), CCatalogueRows::kContentsColumns);
    // The row number given as the third argument is the first cell, written as text.
    EXPECT_EQ(cells[0], CString("2"));
}

TEST(CManageNoIndex, ChainsEqualNumbersInAscendingOrder) {
    CStringArray column;
    for (const char* s : {"x", "y", "x", "", "x"}) column.Add(CString(s));
    const CManageNoIndex index(column);
    std::vector<int> xs;
    // First gives the lowest index holding the key and Next the next higher one, ending at -1. The
    // comparison is exact, so "X" finds nothing.
    for (int i = index.First(CString("x")); i >= 0; i = index.Next(i)) xs.push_back(i);
    EXPECT_EQ(xs, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(index.First(CString("")), 3);
    EXPECT_EQ(index.Next(3), -1);
    EXPECT_EQ(index.First(CString("X")), -1);
}

TEST(CManageNoIndex, TellsApartNumbersThatShareTheirFirstBytes) {
    CStringArray column;
    const std::vector<std::string> keys = {"ABCDEFGH", "ABCDEFGHI", "ABCDEFGHJ", "ABCDEFG", std::string("A\0", 2), "A",
                                           "\x95\x5C", "\x95"};
    for (const std::string& k : keys) column.Add(CString(k));
    const CManageNoIndex index(column);
    // Keys that are prefixes of one another, one with an embedded NUL byte and one that is a lone
    // lead byte must each find only their own index.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(index.First(CString(keys[i])), static_cast<int>(i)) << i;
    EXPECT_EQ(index.First(CString("ABCDEFGHK")), -1);
    EXPECT_EQ(index.First(CString(std::string("A\0\0", 3))), -1);
}

}  // namespace

namespace {

TEST(CManageNoIndex, FindsEveryNumberOfALargeColumn) {
    // Enough distinct numbers to make the table start over larger twice.
    constexpr int kDistinct = 300000;
    CStringArray column;
    // Each number appears twice, at k and at k + kDistinct, so every chain has exactly two links.
    for (int i = 0; i < 2 * kDistinct; ++i) column.Add(CString("N" + std::to_string(i % kDistinct)));
    const CManageNoIndex index(column);
    for (int k = 0; k < kDistinct; k += 7) {
        const int first = index.First(CString("N" + std::to_string(k)));
        ASSERT_EQ(first, k);
        ASSERT_EQ(index.Next(first), k + kDistinct);
        ASSERT_EQ(index.Next(k + kDistinct), -1);
    }
    EXPECT_EQ(index.First(CString("N" + std::to_string(kDistinct))), -1);
}

TEST(CManageNoIndex, TellsApartNumbersWhoseHashesAgree) {
    // The same length and first eight bytes, and hashes that agree in every bit a table of 64
    // slots reads (the place and the check), found by a search: only the texts tell them apart.
    CStringArray column;
    column.Add(CString("TAPE-NO-00020558"));
    column.Add(CString("TAPE-NO-00038817"));
    const CManageNoIndex index(column);
    EXPECT_EQ(index.First(CString("TAPE-NO-00020558")), 0);
    EXPECT_EQ(index.First(CString("TAPE-NO-00038817")), 1);
    EXPECT_EQ(index.Next(0), -1);
}

TEST(CManageNoIndex, TellsApartTextsThatDifferInOneByte) {
    // Every short length (read in pieces that overlap), a few past the eight bytes a slot keeps,
    // and lengths around 255, where the slot stops counting. Each text is 'a's with one 'b'.
    std::vector<std::size_t> lengths;
    // Lengths 1 to 17, and 254 to 256 and 300, for each of which every position of the single 'b'
    // becomes a key.
    for (std::size_t n = 1; n <= 17; ++n) lengths.push_back(n);
    for (std::size_t n : {254, 255, 256, 300}) lengths.push_back(n);
    CStringArray column;
    std::vector<std::string> keys;
    for (std::size_t n : lengths) {
        keys.emplace_back(n, 'a');
        for (std::size_t at = 0; at < n; ++at) {
            keys.emplace_back(n, 'a');
            keys.back()[at] = 'b';
        }
    }
    for (const std::string& k : keys) column.Add(CString(k));
    const CManageNoIndex index(column);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ASSERT_EQ(index.First(CString(keys[i])), static_cast<int>(i)) << keys[i].size() << " bytes";
        std::string absent = keys[i];
        // Changing the last byte to 'c' gives a text of the same length that no key holds.
        absent.back() = 'c';
        ASSERT_EQ(index.First(CString(absent)), -1) << absent.size() << " bytes";
    }
}

}  // namespace
