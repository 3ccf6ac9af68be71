/*
 * Runs a catalogue search and leaves the hits in arFindTape and arFindContents. Run evaluates each
 * condition through SearchKeyword, SearchTime or SearchDate into a work set of tapes,
 * arFindTapeWork, with inWork_ flagging its members. A content hit also puts every tape with that
 * content's manage number in the work set. In AND mode each condition starts from an empty work
 * set and arFindTape keeps only the tapes that met every condition. In OR mode the work set grows
 * across all conditions and becomes the result.
 */
#include "corvane/document/CCatalogueSearch.h"

#include <string_view>
#include <unordered_set>

namespace {

const CString& NotSet() {
    static const CString s = CString::FromUtf8("指定なし");
    return s;
}

bool IsTapeKind(int kind) {
    return kind == CCatalogueSearch::kTapeManageNo || kind == CCatalogueSearch::kTapeTitle ||
           kind == CCatalogueSearch::kTapeRating || kind == CCatalogueSearch::kTapeGenre ||
           kind == CCatalogueSearch::kTapeRecMode;
}

const CStringArray& KindColumn(const CCorvaneDoc& d, int kind) {
    switch (kind) {
    case CCatalogueSearch::kTapeManageNo: return d.arTapeManageNo;
    case CCatalogueSearch::kTapeTitle: return d.arTapeTitle;
    case CCatalogueSearch::kContentsName: return d.arContentsName;
    case CCatalogueSearch::kContentsMemo: return d.arContentsMemo;
    case CCatalogueSearch::kTapeRating: return d.arTapeRating;
    case CCatalogueSearch::kContentsRating: return d.arContentsRating;
    case CCatalogueSearch::kTapeGenre: return d.arTapeGenre;
    case CCatalogueSearch::kContentsGenre: return d.arContentsGenre;
    case CCatalogueSearch::kTapeRecMode: return d.arTapeRecMode;
    case CCatalogueSearch::kContentsRecMode: return d.arContentsRecMode;
    case CCatalogueSearch::kContentsWatch: return d.arContentsWatch;
    default: return d.arContentsCapture;
    }
}

// c is the comparison choice: 1 greater, 2 at least, 3 equal, 4 at most, 5 less. v is the stored
// value and m the one asked for; any other c matches nothing.
bool Compare(long long v, long long m, int c) {
    switch (c) {
    case 1: return v > m;
    case 2: return v >= m;
    case 3: return v == m;
    case 4: return v <= m;
    case 5: return v < m;
    default: return false;
    }
}

// Splits at every ASCII space; 0x20 is never a trail byte, so the bytes can be cut there.
std::vector<CString> Words(const CString& text) {
    std::vector<CString> words;
    std::string_view rest = text.view();
    // Text with no space gives one word, the whole text, while two spaces in a row give an empty
    // word between them.
    for (;;) {
        const std::size_t sp = rest.find(' ');
        words.emplace_back(rest.substr(0, sp));
        if (sp == std::string_view::npos) break;
        rest.remove_prefix(sp + 1);
    }
    return words;
}

// Reads n characters starting at at as a decimal number. A non-digit clears ok, but the loop still
// runs to the end.
int Digits(std::string_view s, std::size_t at, std::size_t n, bool& ok) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') ok = false;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

}  // namespace

bool DayNumber(int y, int m, int d, long& out) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || d < 1) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[m - 1] + (m == 2 && leap ? 1 : 0)) return false;
    // Days from civil (proleptic Gregorian), counted from 1970-01-01.
    const int yy = y - (m <= 2 ? 1 : 0);
    const long era = (yy >= 0 ? yy : yy - 399) / 400;
    const long yoe = yy - era * 400;
    const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Example: 2000-03-01 gives yy 2000, era 5, yoe 0, doy 0 and doe 0, so the result is 5 *
    // 146097 - 719468 = 11017 days after 1970-01-01.
    out = era * 146097 + doe - 719468;
    return true;
}

bool ReadStoredDate(const CString& text, long& day) {
    const std::string_view s = text.view();
    // Expects YYYY/MM/DD in the first ten characters; anything after them is not read.
    if (s.size() < 10 || s[4] != '/' || s[7] != '/') return false;
    bool ok = true;
    const int y = Digits(s, 0, 4, ok);
    const int m = Digits(s, 5, 2, ok);
    const int d = Digits(s, 8, 2, ok);
    return ok && DayNumber(y, m, d, day);
}

// Keeps the last occurrence of each value, in the order of those last occurrences: {3, 1, 3, 2}
// becomes {1, 3, 2}.
void RemoveRepeatsKeepingLast(CIntArray& values) {
    std::unordered_set<int> seen;
    seen.reserve(static_cast<std::size_t>(values.GetSize()));
    std::vector<int>& v = values.vec();
    std::vector<int> kept;
    kept.reserve(v.size());
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (seen.insert(*it).second) kept.push_back(*it);
    v.assign(kept.rbegin(), kept.rend());
}

CCatalogueSearch::CCatalogueSearch(const CCorvaneDoc& doc)
    : doc_(doc), tapesByNo_(doc.arTapeManageNo), inWork_(static_cast<std::size_t>(doc.GetTapeCount()), 0) {}

void CCatalogueSearch::AddTapeHit(int tape) {
    arFindTapeWork.Add(tape);
    inWork_[static_cast<std::size_t>(tape)] = 1;
}

void CCatalogueSearch::AddContentsHit(int content) {
    arFindContents.Add(content);
    // Adds every tape bearing the content's manage number, unless it is already in the work set.
    for (int t = tapesByNo_.First(doc_.arContentsManageNo[content]); t >= 0; t = tapesByNo_.Next(t))
        if (!inWork_[static_cast<std::size_t>(t)]) AddTapeHit(t);
}

void CCatalogueSearch::EmptyWork() {
    // Clears only the flags that were set, so the cost follows the size of the work set, not the
    // tape count.
    for (int t : arFindTapeWork) inWork_[static_cast<std::size_t>(t)] = 0;
    arFindTapeWork.RemoveAll();
}

void CCatalogueSearch::SearchKeyword(int kind, const CString& text) {
    if (kind < 0 || kind >= kKinds) return;
    const CStringArray& column = KindColumn(doc_, kind);
    const bool tapes = IsTapeKind(kind);
    // Each word is matched on its own, so within one condition the words act as OR.
    for (const CString& word : Words(text)) {
        for (int i = 0; i < column.GetSize(); ++i) {
            // Byte for byte, never starting on a trail byte: "\" does not hit "表".
            if (column[i].Find(word) < 0) continue;
            if (tapes) AddTapeHit(i);
            else AddContentsHit(i);
        }
    }
}

void CCatalogueSearch::SearchTime(int target, int minutes, int compare) {
    // target 3 compares each content's minutes. Targets 0, 1 and 2 compare a tape's used,
    // remaining and recorded minutes, and any other target adds nothing.
    if (target == 3) {
        for (int j = 0; j < doc_.GetContentsCount(); ++j)
            if (Compare(doc_.arContentsTime[j], minutes, compare)) AddContentsHit(j);
        return;
    }
    for (int i = 0; i < doc_.GetTapeCount(); ++i) {
        const int use = doc_.arTapeUseTime[i];
        const int rec = doc_.arTapeRecTime[i];
        // The remaining minutes as the list shows them: a 32-bit difference.
        const int v = target == 0 ? use
                    : target == 1 ? static_cast<int>(static_cast<unsigned>(rec) - static_cast<unsigned>(use))
                                  : rec;
        if (target >= 0 && target <= 2 && Compare(v, minutes, compare)) AddTapeHit(i);
    }
}

void CCatalogueSearch::SearchDate(int target, int year, int month, int day, int relation) {
    long picked;
    // target 0 compares tape dates and 1 compares content dates. An invalid picked date or any
    // other target adds nothing.
    if ((target != 0 && target != 1) || !DayNumber(year, month, day, picked)) return;
    const CStringArray& column = target == 0 ? doc_.arTapeDate : doc_.arContentsDate;
    for (int i = 0; i < column.GetSize(); ++i) {
        long stored;
        // Stored dates that do not parse are skipped. The stored day is on the left of Compare, so
        // relation 1 means later than the picked day.
        if (!ReadStoredDate(column[i], stored) || !Compare(stored, picked, relation)) continue;
        if (target == 0) AddTapeHit(i);
        else AddContentsHit(i);
    }
}

void CCatalogueSearch::IntersectWithWork() {
    std::vector<int>& found = arFindTape.vec();
    std::erase_if(found, [&](int t) { return !inWork_[static_cast<std::size_t>(t)]; });
}

void CCatalogueSearch::DropContentsOfLostTapes() {
    // Contents survive only if their manage number belongs to a tape still left in arFindTape.
    std::unordered_set<std::string_view> numbers;
    for (int t : arFindTape) numbers.insert(doc_.arTapeManageNo[t].view());
    std::erase_if(arFindContents.vec(),
                  [&](int j) { return !numbers.contains(doc_.arContentsManageNo[j].view()); });
}

void CCatalogueSearch::Run(const CSearchConditions& c) {
    arFindTape.RemoveAll();
    EmptyWork();
    arFindContents.RemoveAll();

    const bool orMode = c.nAndOr == 1;
    bool first = true;
    auto condition = [&](auto&& evaluate) {
        // In AND mode each condition gets its own work set: the first one seeds arFindTape, and
        // later ones cut it down.
        if (!orMode) EmptyWork();
        evaluate();
        if (orMode) return;
        if (first) arFindTape.Copy(arFindTapeWork);
        else IntersectWithWork();
        first = false;
    };
    auto choice = [&](const CString& text) { return !text.IsEmpty() && !(text == NotSet()); };

    const CString* keywords[3] = {&c.strKeyword1, &c.strKeyword2, &c.strKeyword3};
    const int fields[3] = {c.nKeyField1, c.nKeyField2, c.nKeyField3};
    for (int k = 0; k < 3; ++k)
        if (!keywords[k]->IsEmpty()) condition([&] { SearchKeyword(fields[k], *keywords[k]); });
    // The target (0 tape, 1 content) is added to the tape kind to pick the column searched.
    if (choice(c.strRating)) condition([&] { SearchKeyword(kTapeRating + c.nRatingTarget, c.strRating); });
    if (choice(c.strGenre)) condition([&] { SearchKeyword(kTapeGenre + c.nGenreTarget, c.strGenre); });
    if (choice(c.strRecMode)) condition([&] { SearchKeyword(kTapeRecMode + c.nModeTarget, c.strRecMode); });
    if (choice(c.strState)) condition([&] { SearchKeyword(kContentsWatch + c.nStateTarget, c.strState); });
    // A comparison choice of 0 turns the time or date condition off.
    if (c.nTimeCompare > 0) condition([&] { SearchTime(c.nTimeTarget, c.nMinutes, c.nTimeCompare); });
    if (c.nDateRelation > 0)
        condition([&] { SearchDate(c.nDateTarget, c.nYear, c.nMonth, c.nDay, c.nDateRelation); });

    // An OR search makes the accumulated work set the result and keeps every content hit. An AND
    // search drops contents whose tapes did not survive.
    if (orMode) arFindTape.Copy(arFindTapeWork);
    else DropContentsOfLostTapes();

    // Hits can repeat, from several words or conditions, so both sets are cut to one entry per
    // index.
    RemoveRepeatsKeepingLast(arFindTape);
    RemoveRepeatsKeepingLast(arFindContents);
}
