#include "corvane/view/CCatalogueSearch.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>

#include "corvane/document/CStoredDate.h"
#include "platform/base/Cp932.h"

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

const CStringColumn& KindColumn(const CCorvaneDoc& d, int kind) {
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

// Whether word occurs in text starting where a character starts, as CString::Find matches: "\"
// is not in "表". The bytes are searched first, and a match is checked for its place only then.
bool Contains(std::string_view text, std::string_view word) {
    std::size_t walked = 0;  // a character start at or before every match still to be checked
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        while (walked < at) walked = cp932::CharNext(text, walked);
        if (walked == at) return true;
    }
    return false;
}

// Splits at every ASCII space; 0x20 is never a trail byte, so the bytes can be cut there.
std::vector<CString> Words(const CString& text) {
    std::vector<CString> words;
    std::string_view rest = text.view();
    for (;;) {
        const std::size_t sp = rest.find(' ');
        words.emplace_back(rest.substr(0, sp));
        if (sp == std::string_view::npos) break;
        rest.remove_prefix(sp + 1);
    }
    return words;
}

}  // namespace

void RemoveRepeatsKeepingLast(CIntArray& values) {
    std::vector<int>& v = values.vec();
    if (v.empty()) return;
    // Walk from the end keeping first sightings, packed towards the end in place: a value is
    // written only where one already read stood. The values are record indexes, so a flag per
    // index is cheaper than a hash set, whose every entry is an allocation, even when they are
    // spread over many times more records than there are of them (the contents of a few tapes
    // found by AND); anything else falls back to one.
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    std::size_t kept = v.size();
    if (*lo >= 0 && static_cast<std::size_t>(*hi) <= 64 * v.size() + 4096) {
        std::vector<char> seen(static_cast<std::size_t>(*hi) + 1, 0);
        for (std::size_t r = v.size(); r-- > 0;) {
            char& s = seen[static_cast<std::size_t>(v[r])];
            if (!s) v[--kept] = v[r];
            s = 1;
        }
    } else {
        std::unordered_set<int> seen;
        seen.reserve(v.size());
        for (std::size_t r = v.size(); r-- > 0;)
            if (seen.insert(v[r]).second) v[--kept] = v[r];
    }
    v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(kept));
}

CCatalogueSearch::CCatalogueSearch(const CCorvaneDoc& doc)
    : doc_(doc), tapesByNo_(doc.arTapeManageNo), inWork_(static_cast<std::size_t>(doc.GetTapeCount()), 0) {}

void CCatalogueSearch::AddTapeHit(int tape) {
    arFindTapeWork.Add(tape);
    inWork_[static_cast<std::size_t>(tape)] = 1;
}

std::size_t CCatalogueSearch::StartContentsHits() {
    if (contentsFirstTape_.empty()) {
        const std::size_t contents = static_cast<std::size_t>(doc_.GetContentsCount());
        contentsFirstTape_.assign(contents, kNotLookedUp);
        // Room for a hit on every content, so a search that hits them all never copies its
        // results while they grow; room not used is never touched.
        arFindContents.vec().reserve(contents);
        contentsTape_.reserve(contents);
    }
    return arFindContents.vec().size();
}

void CCatalogueSearch::AddTapesOfContents(std::size_t from) {
    // What a hit reads at random (the slot of its link, then where its tapes chain and whether
    // they are in the work set) is asked for a few hits ahead: the hits then wait for memory side
    // by side instead of one after the other.
    constexpr std::size_t kAhead = 16;
    const std::vector<int>& contents = arFindContents.vec();
    const std::size_t end = contents.size();
    auto firstTape = [&](std::size_t k) -> int& { return contentsFirstTape_[static_cast<std::size_t>(contents[k])]; };

    // Each content's first tape, once however many words or conditions hit it. The hits of one
    // walk come in ascending order, so their links are read forward. Hit k's lookup waits in
    // pending[k % kAhead] from kAhead hits before it.
    CStringColumn::Reader links(doc_.arContentsManageNo);
    std::array<CManageNoIndex::Lookup, kAhead> pending;
    auto start = [&](std::size_t k) {
        if (k < end && firstTape(k) == kNotLookedUp) pending[k % kAhead] = tapesByNo_.Start(links.View(contents[k]));
    };
    for (std::size_t k = from; k < from + kAhead; ++k) start(k);
    for (std::size_t k = from; k < end; ++k) {
        int& first = firstTape(k);
        if (first == kNotLookedUp) first = tapesByNo_.First(pending[k % kAhead]);
        start(k + kAhead);
    }

    for (std::size_t k = from; k < end; ++k) {
        if (k + kAhead < end) {
            const int ahead = firstTape(k + kAhead);
            if (ahead >= 0) {
                tapesByNo_.StartNext(ahead);
                __builtin_prefetch(&inWork_[static_cast<std::size_t>(ahead)]);
            }
        }
        const int first = firstTape(k);
        contentsTape_.push_back(first);
        for (int t = first; t >= 0; t = tapesByNo_.Next(t))
            if (!inWork_[static_cast<std::size_t>(t)]) AddTapeHit(t);
    }
}

void CCatalogueSearch::EmptyWork() {
    for (int t : arFindTapeWork) inWork_[static_cast<std::size_t>(t)] = 0;
    arFindTapeWork.RemoveAll();
}

void CCatalogueSearch::SearchKeyword(int kind, const CString& text) { SearchWords(kind, Words(text)); }

void CCatalogueSearch::SearchWords(int kind, const std::vector<CString>& words) {
    if (kind < 0 || kind >= kKinds) return;
    const CStringColumn& column = KindColumn(doc_, kind);
    const bool tapes = IsTapeKind(kind);
    const std::size_t from = tapes ? 0 : StartContentsHits();
    for (const CString& word : words) {
        column.ForEachCell([&](int i, std::string_view cell) {
            // Byte for byte, never starting on a trail byte: "\" does not hit "表".
            if (!Contains(cell, word.view())) return;
            if (tapes) AddTapeHit(i);
            else arFindContents.Add(i);
        });
    }
    if (!tapes) AddTapesOfContents(from);
}

void CCatalogueSearch::SearchTime(int target, int minutes, int compare) {
    if (target == 3) {
        const std::size_t from = StartContentsHits();
        for (int j = 0; j < doc_.GetContentsCount(); ++j)
            if (Compare(doc_.arContentsTime[j], minutes, compare)) arFindContents.Add(j);
        AddTapesOfContents(from);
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
    if ((target != 0 && target != 1) || !CStoredDate::DayNumber(year, month, day, picked)) return;
    const CStringColumn& column = target == 0 ? doc_.arTapeDate : doc_.arContentsDate;
    const std::size_t from = target == 0 ? 0 : StartContentsHits();
    column.ForEachCell([&](int i, std::string_view cell) {
        long stored;
        if (!CStoredDate::DayNumber(cell, stored) || !Compare(stored, picked, relation)) return;
        if (target == 0) AddTapeHit(i);
        else arFindContents.Add(i);
    });
    if (target == 1) AddTapesOfContents(from);
}

void CCatalogueSearch::IntersectWithWork() {
    std::vector<int>& found = arFindTape.vec();
    std::erase_if(found, [&](int t) { return !inWork_[static_cast<std::size_t>(t)]; });
}

void CCatalogueSearch::DropContentsOfLostTapes() {
    // A content stays when any tape with its link is among the found tapes. Per tape: whether it
    // or a later tape of its chain is found; chains ascend, so a walk down meets the later ones
    // first. A content then asks the first tape with its link, looked up when it was hit.
    std::vector<char> chainFound(inWork_.size(), 0);
    for (int t : arFindTape) chainFound[static_cast<std::size_t>(t)] = 1;
    for (int t = static_cast<int>(chainFound.size()) - 1; t >= 0; --t) {
        const int next = tapesByNo_.Next(t);
        if (next >= 0 && chainFound[static_cast<std::size_t>(next)]) chainFound[static_cast<std::size_t>(t)] = 1;
    }
    std::vector<int>& contents = arFindContents.vec();
    std::size_t kept = 0;
    for (std::size_t k = 0; k < contents.size(); ++k)
        if (contentsTape_[k] >= 0 && chainFound[static_cast<std::size_t>(contentsTape_[k])]) contents[kept++] = contents[k];
    contents.resize(kept);
}

void CCatalogueSearch::Run(const CSearchConditions& c) {
    arFindTape.RemoveAll();
    EmptyWork();
    arFindContents.RemoveAll();
    contentsTape_.clear();

    const bool orMode = c.nAndOr == 1;
    bool first = true;
    auto condition = [&](auto&& evaluate) {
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
    // A word equal to the one before it would hit the same records again, right after the same
    // hits: its contents add no tape the second time, the AND steps only ask whether a tape is
    // there, and removing repeats keeps the later copies. Skipping it changes no result.
    auto keyword = [&](int kind, const CString& text) {
        std::vector<CString> words = Words(text);
        words.erase(std::unique(words.begin(), words.end()), words.end());
        SearchWords(kind, words);
    };
    for (int k = 0; k < 3; ++k)
        if (!keywords[k]->IsEmpty()) condition([&] { keyword(fields[k], *keywords[k]); });
    if (choice(c.strRating)) condition([&] { keyword(kTapeRating + c.nRatingTarget, c.strRating); });
    if (choice(c.strGenre)) condition([&] { keyword(kTapeGenre + c.nGenreTarget, c.strGenre); });
    if (choice(c.strRecMode)) condition([&] { keyword(kTapeRecMode + c.nModeTarget, c.strRecMode); });
    if (choice(c.strState)) condition([&] { keyword(kContentsWatch + c.nStateTarget, c.strState); });
    if (c.nTimeCompare > 0) condition([&] { SearchTime(c.nTimeTarget, c.nMinutes, c.nTimeCompare); });
    if (c.nDateRelation > 0)
        condition([&] { SearchDate(c.nDateTarget, c.nYear, c.nMonth, c.nDay, c.nDateRelation); });

    if (orMode) arFindTape.Copy(arFindTapeWork);
    else DropContentsOfLostTapes();

    RemoveRepeatsKeepingLast(arFindTape);
    RemoveRepeatsKeepingLast(arFindContents);
}
