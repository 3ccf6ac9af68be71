/*
 * Converts recording minutes between three speeds with factors 1, 3 and 5, and finds a mode from
 * its text by exact match against one table. From a catalogue it sums a tape's contents in the
 * tape's main mode and spreads the tape's remaining time over each speed, all in wrapping 32-bit
 * arithmetic.
 */
#include "corvane/document/CRecordingTime.h"

#include <cstdint>
#include <string_view>

namespace {

// The files may hold any 32-bit value; the arithmetic wraps as 32-bit integers do instead of
// overflowing into undefined behaviour.
int Mul(int a, int b) {
    // Unsigned multiplication wraps modulo 2^32 by rule; converting back gives the wrapped signed
    // value.
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
int Add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
int Sub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// INT_MIN / -1 cannot arise: the divisors are 3 and 5.

constexpr int kFactor[3] = {1, 3, 5};

// Built once, on the first call; indices 0 to 2 of the table are the ones kFactor is indexed by.
const CString* TapeTable() {
    static const CString table[CRecordingTime::kTapeModes] = {
        CString::FromUtf8("標準"), CString::FromUtf8("3倍"), CString::FromUtf8("5倍"),
        CString::FromUtf8("混在（標準メイン）"), CString::FromUtf8("混在（3倍メイン）"),
        CString::FromUtf8("混在（5倍メイン）")};
    return table;
}

// Minutes of speed `from` (0 to 2) in speed `to`, multiplying before dividing.
int MultiplyFirst(int t, int from, int to) {
    if (from == to) return t;
    return Mul(t, kFactor[to]) / kFactor[from];
}

// The same, dividing before multiplying.
int DivideFirst(int t, int from, int to) {
    // Truncates before scaling: 100 minutes from index 1 to index 2 give 100 / 3 = 33, then 165,
    // one less than MultiplyFirst's 166.
    if (from == to) return t;
    return Mul(t / kFactor[from], kFactor[to]);
}

}  // namespace

const CString& CRecordingTime::TapeModeText(int index) { return TapeTable()[index]; }

const CString& CRecordingTime::ContentsModeText(int index) { return TapeTable()[index]; }

namespace {

// Index of the first of the first modes texts equal to text byte for byte, or none when none is.
int ModeIndex(std::string_view text, int modes, int none) {
    for (int i = 0; i < modes; ++i)
        if (TapeTable()[i].view() == text) return i;
    return none;
}

}  // namespace

int CRecordingTime::TapeModeIndex(const CString& text) { return ModeIndex(text.view(), kTapeModes, 0); }

int CRecordingTime::ContentsModeIndex(const CString& text) { return ModeIndex(text.view(), kContentsModes, -1); }

// Contents come in column order where the link matches; one with an unknown mode text takes the
// mode of the previous known one, or index 0 before any.
std::vector<int> CRecordingTime::ContentsTimesInTapeMode(const CCorvaneDoc& doc, int tape) {
    std::vector<int> out;
    if (tape < 0) return out;
    const std::string_view no = doc.arTapeManageNo.View(tape);
    const int e = MainMode(ModeIndex(doc.arTapeRecMode.View(tape), kTapeModes, 0));
    int d = 0;  // mode of the previous content with a known text
    doc.arContentsManageNo.ForEachCell([&](int j, std::string_view link) {
        if (link != no) return;
        const int known = ModeIndex(doc.arContentsRecMode.View(j), kContentsModes, -1);
        if (known >= 0) d = known;
        // Each content on its own: a 5x tape counts a 3x content of 100 minutes as 166.
        out.push_back(MultiplyFirst(doc.arContentsTime[j], d, e));
    });
    return out;
}

int CRecordingTime::RecalcUseTime(CCorvaneDoc& doc, int tape) {
    if (tape < 0) return 0;  // no tape selected: nothing to recompute
    int used = 0;
    for (int t : ContentsTimesInTapeMode(doc, tape)) used = Add(used, t);
    doc.arTapeUseTime[tape] = used;
    return used;
}

// With a main mode of index 2 and 122 minutes left: standard shows 122 / 5 = 24, 3x shows 72, 5x
// keeps 122.
CRecordingTime::RecordableTime CRecordingTime::UpdateRecordableTime(const CCorvaneDoc& doc, int tape) {
    RecordableTime out;
    if (tape < 0) return out;
    const int j = MainMode(ModeIndex(doc.arTapeRecMode.View(tape), kTapeModes, 0));
    const int r = Sub(doc.arTapeRecTime[tape], doc.arTapeUseTime[tape]);
    out.strRecTimeStd.Format("%d", DivideFirst(r, j, 0));
    out.strRecTime3x.Format("%d", DivideFirst(r, j, 1));
    out.strRecTime5x.Format("%d", DivideFirst(r, j, 2));
    return out;
}

int CRecordingTime::ToStandardTime(int minutes, int mode) {
    if (mode < 0 || mode >= kTapeModes) return 0;
    return minutes / kFactor[MainMode(mode)];
}

CRecordingTime::MaxTime CRecordingTime::UpdateMaxTime(int tapeRemainStd, int ownTimeStd, int chosenMode,
                                                      int nTime) {
    // An out-of-range chosen mode scales by 1: remaining 20 plus own 10 at index 1 give 90, and
    // the limit is the smaller of 90 and nTime.
    const int factor = chosenMode >= 0 && chosenMode < kContentsModes ? kFactor[chosenMode] : 1;
    const int max = Mul(Add(tapeRemainStd, ownTimeStd), factor);
    return {max, max < nTime ? max : nTime};
}

CRecordingTime::ConvertedUseTime CRecordingTime::ConvertUseTime(int useTime, int startMode, int chosenMode,
                                                                int nRecTime) {
    // Divides first; the second value never falls below the converted time.
    const int converted = DivideFirst(useTime, MainMode(startMode), MainMode(chosenMode));
    return {converted, nRecTime < converted ? converted : nRecTime};
}
