// The catalogue at the size of a large collection: 100 000 tapes with ten contents each, and a
// tenth of that to show the growth. Open, save, Undo and Redo are measured against reading and
// writing the same bytes raw (CheckPerRaw); every interactive step (one search, one sort, one
// refill's data, one edit) should stay within 0.1 s at full size. Peak memory is measured in a
// fresh process per case (the high-water mark of its resident set), against the file's size.
//
// Every case that has a goal reports it beside its figure ("goal_ms", "best_ms", or a ratio and
// its limit) and fails when its best run misses it: the best run, because on a machine shared
// with other work the mean says as much about the others as about the step. What a case worked
// on is in its counters (tapes, contents, found, bytes).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <type_traits>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "corvane/document/CCorvaneDoc.h"
#include "corvane/document/CCorvaneUndo.h"
#include "corvane/document/CRecordingTime.h"
#include "corvane/view/CCatalogueListing.h"
#include "corvane/view/CCatalogueRows.h"
#include "corvane/view/CCatalogueSearch.h"
#include "corvane/view/CCorvaneViewState.h"
#include "corvane/view/CTapeListCsv.h"
#include "corvane/view/CTapeListSort.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/Paths.h"
#include "tests/corvane/document/CatalogueTestUtil.h"

namespace {

std::vector<CString> Texts(std::initializer_list<const char*> utf8) {
    std::vector<CString> out;
    for (const char* s : utf8) out.push_back(J(s));
    return out;
}

void Generate(CCorvaneDoc& doc, int tapes) {
    std::mt19937 rng(7);
    const auto words = Texts({"映画", "ドラマ", "特集", "第", "話", "表", "ソフト", "旅", "海", "山", "夜", "ニュース",
                              "スポーツ", "音楽", "アニメ", "ドキュメンタリー"});
    const auto ratings = Texts({"最高", "良い", "普通", "悪い", "A", "B", "保存版"});
    const auto genres = Texts({"映画", "ドラマ", "スポーツ", "音楽", "バラエティ", "教養", "アニメ"});
    const auto tapeModes = Texts({"標準", "3倍", "5倍", "混在（標準メイン）", "混在（3倍メイン）", "混在（5倍メイン）"});
    const auto states = Texts({"指定なし", "未", "済"});
    auto pick = [&](const std::vector<CString>& v) { return v[rng() % v.size()]; };
    auto text = [&](int pieces) {
        CString s;
        for (int i = 0; i < pieces; ++i) s += pick(words);
        return s;
    };
    auto date = [&] {
        CString s;
        s.Format("%04d/%02d/%02d", static_cast<int>(1990 + rng() % 30), static_cast<int>(1 + rng() % 12),
                 static_cast<int>(1 + rng() % 28));
        return s;
    };
    for (int t = 0; t < tapes; ++t) {
        CString no;
        no.Format("T%06d", t);
        doc.arTapeManageNo.Add(no);
        doc.arTapeTitle.Add(text(3));
        doc.arTapeRating.Add(pick(ratings));
        doc.arTapeGenre.Add(pick(genres));
        doc.arTapeDate.Add(date());
        doc.arTapeUseTime.Add(static_cast<int>(rng() % 400));
        doc.arTapeRecTime.Add(static_cast<int>(120 + rng() % 300));
        doc.arTapeRemarks.Add(t % 5 == 0 ? text(2) : CString());
        doc.arTapeRecMode.Add(pick(tapeModes));
        doc.arTapeKind.Add(CString("VHS"));
        doc.arTapeGrade.Add(J("スタンダード"));
        doc.arTapeMaker.Add(CString("TDK"));
        doc.arTapeProduct.Add(CString("T-120"));
        doc.arTapeLabelFile.Add(CString());
        doc.arTapeContentsCount.Add(10);
        doc.arTapeReserve1.Add(CString());
        doc.arTapeReserve2.Add(CString());
        doc.arTapeReserve3.Add(CString());
    }
    for (int j = 0; j < tapes * 10; ++j) {
        // Contents of a tape are added over time: spread them across the columns.
        doc.arContentsManageNo.Add(doc.arTapeManageNo.GetAt(static_cast<int>(rng() % static_cast<unsigned>(tapes))));
        doc.arContentsName.Add(text(2));
        doc.arContentsRating.Add(pick(ratings));
        doc.arContentsGenre.Add(pick(genres));
        doc.arContentsMemo.Add(j % 3 == 0 ? text(6) : CString());
        doc.arContentsTime.Add(static_cast<int>(rng() % 180));
        doc.arContentsDate.Add(date());
        doc.arContentsRemarks.Add(CString());
        doc.arContentsRecMode.Add(tapeModes[rng() % 3]);
        doc.arContentsRecMode2.Add(CString("VHS"));
        doc.arContentsSource.Add(CString("TV"));
        doc.arContentsAudio.Add(J("ステレオ"));
        doc.arContentsWatch.Add(pick(states));
        doc.arContentsCapture.Add(pick(states));
        doc.arContentsCaptureFile.Add(CString());
        doc.arContentsReserve1.Add(CString());
        doc.arContentsReserve2.Add(CString());
        doc.arContentsReserve3.Add(CString());
    }
}

CCorvaneDoc& Catalogue(int tapes) {
    static std::map<int, std::unique_ptr<CCorvaneDoc>> cache;
    auto& doc = cache[tapes];
    if (!doc) {
        // Through the file, so that the columns lie in memory as after opening a catalogue.
        CMemFile file;
        {
            CCorvaneDoc generated;
            Generate(generated, tapes);
            CArchive ar(&file, CArchive::store);
            generated.Serialize(ar);
            ar.Close();
        }
        file.Seek(0, CFile::begin);
        CArchive ar(&file, CArchive::load);
        doc = std::make_unique<CCorvaneDoc>();
        doc->Serialize(ar);
    }
    return *doc;
}

CListRows TapeRows(const CCorvaneDoc& doc) {
    CListRows rows;
    rows.reserve(static_cast<std::size_t>(doc.GetTapeCount()));
    for (int i = 0; i < doc.GetTapeCount(); ++i) rows.push_back(CCatalogueRows::TapeCells(doc, i, i + 1));
    return rows;
}

std::filesystem::path PathOf(int tapes) {
    return std::filesystem::temp_directory_path() /
           ("corvane-bench-" + std::to_string(::getpid()) + "-" + std::to_string(tapes) + ".kzr");
}

// The catalogue's file, written once and read by the open and raw-read cases.
std::filesystem::path FileOf(int tapes) {
    const auto p = PathOf(tapes);
    if (!std::filesystem::exists(p)) {
        CFile f;
        f.Open(p, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        Catalogue(tapes).Serialize(ar);
        ar.Close();
        f.Flush();  // written back now, not while the reads are timed
        f.Close();
    }
    return p;
}

// The file read into buf in 4096-byte pieces, as the framework's archive asks for them.
void ReadRaw(const std::filesystem::path& path, std::string& buf) {
    CFile f;
    f.Open(path, CFile::modeRead);
    for (std::size_t at = 0; at < buf.size(); at += 4096)
        f.Read(buf.data() + at, static_cast<UINT>(std::min<std::size_t>(4096, buf.size() - at)));
    benchmark::DoNotOptimize(buf.data());
}

void WriteRaw(const std::filesystem::path& out, const std::string& buf) {
    CFile f;
    f.Open(out, CFile::modeCreate | CFile::modeWrite);
    for (std::size_t at = 0; at < buf.size(); at += 4096)
        f.Write(buf.data() + at, static_cast<UINT>(std::min<std::size_t>(4096, buf.size() - at)));
    f.Close();
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double ThreadCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The best times of an interactive step over a case's runs, on the clock and of processor time,
// checked against its goal at the end. The check takes the processor time: on a machine shared
// with other work the clock also counts the waits for a core, which the step does not cost.
class StepClock {
public:
    void Start() {
        cpuStart_ = ThreadCpuSeconds();
        start_ = std::chrono::steady_clock::now();
    }
    void Stop() {
        best_ = std::min(best_, Seconds(start_));
        bestCpu_ = std::min(bestCpu_, ThreadCpuSeconds() - cpuStart_);
    }
    // Reports the step's best times and its goal; the case fails when the goal is missed.
    void Check(benchmark::State& state, double goalSeconds) const {
        state.counters["best_ms"] = best_ * 1000;
        state.counters["best_cpu_ms"] = bestCpu_ * 1000;
        state.counters["goal_ms"] = goalSeconds * 1000;
        if (bestCpu_ > goalSeconds) {
            // The counters of a failed case are not shown: the message carries the figures.
            const std::string why = "slower than its goal: " + std::to_string(bestCpu_ * 1000) +
                                    " ms of processor time, goal " + std::to_string(goalSeconds * 1000) + " ms";
            state.SkipWithError(why.c_str());
        }
    }

private:
    std::chrono::steady_clock::time_point start_;
    double cpuStart_ = 0;
    double best_ = 1e9, bestCpu_ = 1e9;
};

constexpr double kStepGoal = 0.1;  // seconds for one interactive step at 100 000 tapes

// The catalogue's size, in every case's report.
void ReportSize(benchmark::State& state, const CCorvaneDoc& doc) {
    state.counters["tapes"] = doc.GetTapeCount();
    state.counters["contents"] = doc.GetContentsCount();
}

std::filesystem::path OutPath() {
    return std::filesystem::temp_directory_path() / ("corvane-bench-out-" + std::to_string(::getpid()) + ".kzr");
}

// The best of a few raw reads (and writes, when write) of the file, taken right after a case so
// that the ratio of the case's best run to them holds on a loaded machine.
double RawSeconds(const std::filesystem::path& path, bool write) {
    std::string buf(std::filesystem::file_size(path), '\0');
    ReadRaw(path, buf);
    double best = 1e9;
    for (int k = 0; k < 5; ++k) {
        const auto start = std::chrono::steady_clock::now();
        if (write) WriteRaw(OutPath(), buf);
        ReadRaw(path, buf);
        best = std::min(best, Seconds(start));
    }
    if (write) std::filesystem::remove(OutPath());
    return best;
}

// The goal of a step measured against raw passes over the same bytes: three of them, or the
// interactive step's 0.1 s when that is longer. A file of 10 000 tapes (10 MB) sits in the
// processor's cache, where a raw pass is a memory copy of a few milliseconds: three of those
// say nothing a user would notice, and the step is then held to what a user does notice.
// Reports the ratio, the best run and the goal; fails, with the figures, when it is missed.
void CheckPerRaw(benchmark::State& state, const char* counter, double best, double raw, const char* passes) {
    const double goal = std::max(3 * raw, 0.1);
    state.counters[counter] = best / raw;
    state.counters["per_raw_goal"] = 3;
    state.counters["best_ms"] = best * 1000;
    state.counters["goal_ms"] = goal * 1000;
    if (best <= goal) return;
    char why[160];
    std::snprintf(why, sizeof why, "slower than its goal: %.1f ms, %.2f %s of %.1f ms, goal %.1f ms", best * 1000,
                  best / raw, passes, raw * 1000, goal * 1000);
    state.SkipWithError(why);
}

// A fresh catalogue each time: its memory is new to the process, as when a catalogue is
// opened. per_raw_read is the goal's figure (CheckPerRaw).
void Open(benchmark::State& state) {
    const auto path = FileOf(static_cast<int>(state.range(0)));
    double best = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CCorvaneDoc doc;
        CFile f;
        f.Open(path, CFile::modeRead);
        CArchive ar(&f, CArchive::load);
        doc.Serialize(ar);
        benchmark::DoNotOptimize(doc.GetContentsCount());
        best = std::min(best, Seconds(start));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path)));
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    CheckPerRaw(state, "per_raw_read", best, RawSeconds(path, false), "raw reads");
}

void RawRead(benchmark::State& state) {
    const auto path = FileOf(static_cast<int>(state.range(0)));
    std::string buf(std::filesystem::file_size(path), '\0');
    for (auto _ : state) ReadRaw(path, buf);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buf.size()));
}

// per_raw_write is the goal's figure (CheckPerRaw): against a raw write of the same bytes.
void Save(benchmark::State& state) {
    CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    const auto out = OutPath();
    double best = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CFile f;
        f.Open(out, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
        f.Close();
        best = std::min(best, Seconds(start));
    }
    const auto bytes = std::filesystem::file_size(out);
    std::filesystem::remove(out);
    const auto path = FileOf(static_cast<int>(state.range(0)));
    std::string buf(std::filesystem::file_size(path), '\0');
    double raw = 1e9;
    for (int k = 0; k < 5; ++k) {
        const auto start = std::chrono::steady_clock::now();
        WriteRaw(OutPath(), buf);
        raw = std::min(raw, Seconds(start));
    }
    std::filesystem::remove(OutPath());
    ReportSize(state, doc);
    state.counters["file_bytes"] = static_cast<double>(bytes);
    if (bytes != buf.size()) return state.SkipWithError("the saved file differs in size from the catalogue's file");
    CheckPerRaw(state, "per_raw_write", best, raw, "raw writes");
}

void RawWrite(benchmark::State& state) {
    const auto path = FileOf(static_cast<int>(state.range(0)));
    std::string buf(std::filesystem::file_size(path), '\0');
    for (auto _ : state) WriteRaw(OutPath(), buf);
    std::filesystem::remove(OutPath());
}

// One condition of each kind, alone (range 1: 0 AND, 1 OR with a title keyword beside it).
void Search(benchmark::State& state, int which) {
    const CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    CSearchConditions c;
    c.nAndOr = static_cast<int>(state.range(1));
    c.strKeyword2 = J("旅");
    c.nKeyField2 = 1;
    switch (which) {
    case 0: c.strKeyword1 = J("ドラマ 海"); c.nKeyField1 = 1; break;          // tape titles, two words
    case 1: c.strKeyword1 = J("話"); c.nKeyField1 = 2; break;                 // content names
    case 2: c.strKeyword1 = J("ニュース"); c.nKeyField1 = 3; break;           // memos
    case 3: c.strGenre = J("ドラマ"); c.nGenreTarget = 1; break;              // content genre
    case 4: c.strState = J("未"); break;                                     // watched state
    case 5: c.nTimeCompare = 1; c.nTimeTarget = 3; c.nMinutes = 30; break;   // content minutes
    case 6: c.nDateRelation = 4; c.nDateTarget = 1; c.nYear = 2000; c.nMonth = 6; c.nDay = 1; break;
    default: c.strKeyword1 = CString(" "); c.nKeyField1 = 3; break;          // empty words: every memo
    }
    StepClock clock;
    int tapes = -1, contents = -1;
    for (auto _ : state) {
        clock.Start();
        CCatalogueSearch s(doc);
        s.Run(c);
        clock.Stop();
        tapes = s.arFindTape.GetSize();
        contents = s.arFindContents.GetSize();
    }
    ReportSize(state, doc);
    state.counters["found_tapes"] = tapes;
    state.counters["found_contents"] = contents;
    // A search that finds nothing has walked nothing but its first column (AND).
    if (tapes <= 0) return state.SkipWithError("found nothing");
    clock.Check(state, kStepGoal);
}

// The found-first refill after a search that found a third of the tapes, as the view runs it:
// the rows' order and marks, then the cells of the first screenful, which is all the owner-data
// list reads until it is scrolled. The cells of every row are made only by a listing or the CSV
// (measured there), not by a refill.
void FoundFirstRefill(benchmark::State& state) {
    const CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    CIntArray found;
    for (int i = doc.GetTapeCount() - 1; i >= 0; i -= 3) found.Add(i);
    constexpr int kScreenRows = 40;
    CCorvaneViewState view;
    StepClock clock;
    long cells = 0;
    for (auto _ : state) {
        clock.Start();
        view.arFindTape = found;
        view.SetTapeRows(CCatalogueRows::FillTapeListFoundFirst(doc, view.arFindTape));
        cells = 0;
        for (int r = 0; r < kScreenRows && r < view.GetTapeRowCount(); ++r)
            for (int c = 0; c < CCatalogueRows::kTapeColumns; ++c) cells += view.GetTapeCell(doc, r, c).GetLength() > 0;
        clock.Stop();
    }
    ReportSize(state, doc);
    state.counters["found_tapes"] = found.GetSize();
    state.counters["rows"] = view.GetTapeRowCount();
    state.counters["cells_read"] = static_cast<double>(cells);
    if (view.GetTapeRowCount() != doc.GetTapeCount() || !view.IsTapeRowFound(0) ||
        view.IsTapeRowFound(found.GetSize()))
        return state.SkipWithError("the rows are not the found tapes first");
    clock.Check(state, kStepGoal);
}

void Sort(benchmark::State& state, int column) {
    const CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    const CListRows rows = TapeRows(doc);
    StepClock clock;
    std::size_t sorted = 0;
    for (auto _ : state) {
        clock.Start();
        sorted = CTapeListSort::SortTapeRows(rows, column, FALSE).size();
        clock.Stop();
    }
    ReportSize(state, doc);
    state.counters["rows"] = static_cast<double>(sorted);
    if (sorted != rows.size()) return state.SkipWithError("rows lost");
    clock.Check(state, kStepGoal);
}

void SetDefaultOrder(benchmark::State& state) {
    CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    auto reversed = [&] {
        std::vector<CString> numbers;
        for (int i = doc.GetTapeCount() - 1; i >= 0; --i) numbers.push_back(doc.arTapeManageNo.GetAt(i));
        return numbers;
    };
    std::vector<CString> numbers = reversed();
    StepClock clock;
    for (auto _ : state) {
        clock.Start();
        CTapeListSort::SetDefaultOrder(doc, numbers);  // reverses; an even count of runs restores
        clock.Stop();
        state.PauseTiming();
        numbers = reversed();
        state.ResumeTiming();
    }
    ReportSize(state, doc);
    clock.Check(state, kStepGoal);
}

void RecalcUseTime(benchmark::State& state) {
    CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    const int before = doc.arTapeUseTime[7];
    StepClock clock;
    for (auto _ : state) {
        clock.Start();
        benchmark::DoNotOptimize(CRecordingTime::RecalcUseTime(doc, 7));
        clock.Stop();
    }
    doc.arTapeUseTime[7] = before;
    ReportSize(state, doc);
    clock.Check(state, kStepGoal);
}

// A listing and the CSV are files written for another program, not steps the user watches in
// the window: their goal is the whole listing's, 2 s at 100 000 tapes from the command to the
// viewer started (bench_corvane_app measures that whole); here the pieces alone, as the view
// makes them from its rows, without the file.
constexpr double kFileGoal = 2.0;

// The tape list's rows as the view reads them for a listing: in stored order after an open.
struct ShownRows {
    explicit ShownRows(const CCorvaneDoc& doc) : doc(doc) { view.SetTapeRows(CCatalogueRows::FillTapeList(doc, {})); }
    CCatalogueListing::RowReader Reader() const {
        return [this](int r) { return view.TapeRowCells(doc, r); };
    }
    const CCorvaneDoc& doc;
    CCorvaneViewState view;
};

void Listing(benchmark::State& state, bool all) {
    const CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    const ShownRows rows(doc);
    StepClock clock;
    std::size_t bytes = 0;
    const CCatalogueListing::PieceSink count = [&bytes](std::string& piece) { bytes += piece.size(); };
    for (auto _ : state) {
        bytes = 0;
        clock.Start();
        if (all) CCatalogueListing::AllTapes(doc, rows.view.GetTapeRowCount(), rows.Reader(), count);
        else CCatalogueListing::TapeListOnly(rows.view.GetTapeRowCount(), rows.Reader(), count);
        clock.Stop();
    }
    ReportSize(state, doc);
    state.counters["listing_MB"] = static_cast<double>(bytes) / (1 << 20);
    if (bytes == 0) return state.SkipWithError("an empty listing");
    clock.Check(state, kFileGoal);
}

// The CSV export: the rows' cells as the view hands them over, then the file's text.
void Csv(benchmark::State& state) {
    const CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    const ShownRows rows(doc);
    StepClock clock;
    int length = 0;
    for (auto _ : state) {
        clock.Start();
        length = CTapeListCsv::Build(rows.view.TapeRows(doc)).GetLength();
        clock.Stop();
    }
    ReportSize(state, doc);
    state.counters["csv_MB"] = static_cast<double>(length) / (1 << 20);
    if (length == 0) return state.SkipWithError("an empty CSV");
    clock.Check(state, kFileGoal);
}

// The floor of any open on this machine: the same read into memory the process has not touched
// yet, as a catalogue being opened must fill.
void RawReadFresh(benchmark::State& state) {
    const auto path = FileOf(static_cast<int>(state.range(0)));
    const std::size_t size = std::filesystem::file_size(path);
    for (auto _ : state) {
        std::unique_ptr<char[]> buf(new char[size]);
        CFile f;
        f.Open(path, CFile::modeRead);
        for (std::size_t at = 0; at < size; at += 4096)
            f.Read(buf.get() + at, static_cast<UINT>(std::min<std::size_t>(4096, size - at)));
        benchmark::DoNotOptimize(buf.get());
    }
}

std::filesystem::path UndoDir() {
    const auto dir = std::filesystem::temp_directory_path() / ("corvane-bench-undo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Undo writes the redo snapshot and reads the undo one; Redo reads the redo snapshot.
// per_raw is the goal's figure (CheckPerRaw): for Undo against a raw write and a raw read of the
// file, for Redo against a raw read alone.
void UndoRedo(benchmark::State& state, bool redo) {
    CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    CCorvaneUndo undo([&doc]() -> CCorvaneDoc& { return doc; });
    undo.SetFolder(UndoDir());
    undo.SaveUndoSnapshot();
    undo.SaveRedoSnapshot();
    double best = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(redo ? undo.Redo() : undo.Undo());
        best = std::min(best, Seconds(start));
    }
    std::filesystem::remove_all(UndoDir());
    ReportSize(state, doc);
    CheckPerRaw(state, "per_raw", best, RawSeconds(FileOf(static_cast<int>(state.range(0))), !redo),
                redo ? "raw reads" : "raw writes and reads");
}

// One cell changed in the middle of the memo column, as the content dialog does.
void EditCell(benchmark::State& state) {
    CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    const int mid = doc.GetContentsCount() / 2;
    const CString before = doc.arContentsMemo.GetAt(mid);
    const CString edited = CString::FromUtf8("書き換えたメモ");
    bool flip = false;
    StepClock clock;
    for (auto _ : state) {
        clock.Start();
        doc.arContentsMemo.SetAt(mid, (flip = !flip) ? edited : before);
        clock.Stop();
    }
    const bool changed = doc.arContentsMemo.GetAt(mid) == (flip ? edited : before);
    doc.arContentsMemo.SetAt(mid, before);
    ReportSize(state, doc);
    if (!changed) return state.SkipWithError("the cell was not changed");
    clock.Check(state, kStepGoal);
}

// A content inserted in the middle of all eighteen content columns and removed again.
void InsertRemoveRecord(benchmark::State& state) {
    CCorvaneDoc& doc = Catalogue(static_cast<int>(state.range(0)));
    const int mid = doc.GetContentsCount() / 2;
    const int before = doc.GetContentsCount();
    StepClock clock;
    for (auto _ : state) {
        clock.Start();
        doc.ForEachContentsColumn([&](auto& column) {
            if constexpr (std::is_same_v<std::decay_t<decltype(column)>, CIntArray>) column.InsertAt(mid, 0);
            else column.InsertAt(mid, CString("x"));
        });
        doc.ForEachContentsColumn([&](auto& column) { column.RemoveAt(mid); });
        clock.Stop();
    }
    ReportSize(state, doc);
    if (doc.GetContentsCount() != before) return state.SkipWithError("the contents changed in number");
    clock.Check(state, kStepGoal);
}

// The catalogue file at path read into doc, as Open reads it.
void ReadCatalogue(CCorvaneDoc& doc, const std::filesystem::path& path) {
    CFile f;
    f.Open(path, CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    doc.Serialize(ar);
}

// Runs in the fresh process: open the file, and for "undo" also save an undo snapshot and run
// Undo and Redo; prints the resident high-water mark and the resident size before the open.
int PeakChild(const std::string& what, const std::filesystem::path& path) {
    const long base = StatusKb("VmRSS:");
    CCorvaneDoc doc;
    const auto start = std::chrono::steady_clock::now();
    ReadCatalogue(doc, path);
    const double openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (what == "undo") {
        CCorvaneUndo undo([&doc]() -> CCorvaneDoc& { return doc; });
        undo.SetFolder(UndoDir());
        undo.SaveUndoSnapshot();
        undo.Undo();
        undo.Redo();
        std::filesystem::remove_all(UndoDir());
    }
    std::printf("%ld %ld %d %f\n", StatusKb("VmHWM:"), base, doc.GetContentsCount(), openMs);
    return 0;
}

// Runs in the fresh process: open the file, then ten cycles of an edit's snapshot, Undo and
// Redo; prints the resident size before the open, after the first cycle and after the tenth.
int CyclesChild(const std::filesystem::path& path) {
    const long base = StatusKb("VmRSS:");
    CCorvaneDoc doc;
    ReadCatalogue(doc, path);
    CCorvaneUndo undo([&doc]() -> CCorvaneDoc& { return doc; });
    undo.SetFolder(UndoDir());
    long first = -1;
    for (int cycle = 1; cycle <= 10; ++cycle) {
        undo.SaveUndoSnapshot();
        if (!undo.Undo() || !undo.Redo()) return 1;
        if (cycle == 1) first = StatusKb("VmRSS:");
    }
    std::filesystem::remove_all(UndoDir());
    std::printf("%ld %ld %ld %d\n", base, first, StatusKb("VmRSS:"), doc.GetContentsCount());
    return 0;
}

// The resident size that ten Undo and Redo cycles leave: it must not climb from cycle to cycle
// (freed blocks reused, not kept beside new ones).
void UndoCycles(benchmark::State& state) {
    const auto path = FileOf(static_cast<int>(state.range(0)));
    const double fileMb = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        const std::string command = "'" + self + "' --cycles '" + path.string() + "'";
        FILE* child = ::popen(command.c_str(), "r");
        long base = -1, first = -1, tenth = -1;
        int contents = -1;
        if (!child || std::fscanf(child, "%ld %ld %ld %d", &base, &first, &tenth, &contents) != 4)
            state.SkipWithError("no figure");
        if (child) ::pclose(child);
        if (contents <= 0) state.SkipWithError("the catalogue was not read");
        state.counters["contents"] = contents;
        state.counters["file_MB"] = fileMb;
        state.counters["base_MB"] = static_cast<double>(base) / 1024;
        state.counters["first_MB"] = static_cast<double>(first) / 1024;
        state.counters["tenth_MB"] = static_cast<double>(tenth) / 1024;
        state.counters["tenth_above_base_per_file"] = static_cast<double>(tenth - base) / 1024 / fileMb;
        state.counters["tenth_above_first_KB"] = static_cast<double>(tenth - first);
        // The goals: within twice the file above the empty program, and no climb after the
        // first cycle beyond a page or two of the allocator's own.
        if (tenth - base > 2 * static_cast<long>(fileMb * 1024)) state.SkipWithError("more than twice the file");
        if (tenth - first > 64) state.SkipWithError("the cycles climbed");
    }
}

void PeakMemory(benchmark::State& state, const char* what) {
    const auto path = FileOf(static_cast<int>(state.range(0)));
    const double fileMb = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        const std::string command = "'" + self + "' --peak " + what + " '" + path.string() + "'";
        FILE* child = ::popen(command.c_str(), "r");
        long hwm = -1, base = -1;
        int contents = -1;
        double openMs = -1;
        if (!child || std::fscanf(child, "%ld %ld %d %lf", &hwm, &base, &contents, &openMs) != 4)
            state.SkipWithError("no figure");
        if (child) ::pclose(child);
        if (contents <= 0) state.SkipWithError("the catalogue was not read");
        state.counters["contents"] = contents;
        state.counters["file_MB"] = fileMb;
        state.counters["peak_MB"] = static_cast<double>(hwm) / 1024;
        state.counters["base_MB"] = static_cast<double>(base) / 1024;
        state.counters["peak_per_file"] = static_cast<double>(hwm) / 1024 / fileMb;
        state.counters["fresh_open_ms"] = openMs;  // the open alone, into memory never touched
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}
void SizesAndModes(benchmark::internal::Benchmark* b) {
    b->Args({10000, 0})->Args({10000, 1})->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);
}

BENCHMARK(Open)->Apply(Sizes)->MinWarmUpTime(0.5)->MinTime(2.0);
BENCHMARK(RawRead)->Apply(Sizes)->MinWarmUpTime(0.5);
BENCHMARK(RawReadFresh)->Apply(Sizes)->MinWarmUpTime(0.5);
BENCHMARK_CAPTURE(PeakMemory, open, "open")->Apply(Sizes)->Iterations(1);
BENCHMARK_CAPTURE(PeakMemory, undo_redo, "undo")->Apply(Sizes)->Iterations(1);
BENCHMARK(UndoCycles)->Apply(Sizes)->Iterations(1);
BENCHMARK(Save)->Apply(Sizes);
BENCHMARK(RawWrite)->Apply(Sizes);
BENCHMARK_CAPTURE(UndoRedo, undo, false)->Apply(Sizes)->MinTime(2.0);
BENCHMARK_CAPTURE(UndoRedo, redo, true)->Apply(Sizes)->MinTime(2.0);
BENCHMARK(EditCell)->Apply(Sizes);
BENCHMARK(InsertRemoveRecord)->Apply(Sizes);
BENCHMARK_CAPTURE(Search, title_words, 0)->Apply(SizesAndModes);
BENCHMARK_CAPTURE(Search, content_name, 1)->Apply(SizesAndModes);
BENCHMARK_CAPTURE(Search, memo, 2)->Apply(SizesAndModes);
BENCHMARK_CAPTURE(Search, content_genre, 3)->Apply(SizesAndModes);
BENCHMARK_CAPTURE(Search, watched_state, 4)->Apply(SizesAndModes);
BENCHMARK_CAPTURE(Search, content_minutes, 5)->Apply(SizesAndModes);
BENCHMARK_CAPTURE(Search, content_date, 6)->Apply(SizesAndModes);
BENCHMARK_CAPTURE(Search, every_memo, 7)->Apply(SizesAndModes);
BENCHMARK(FoundFirstRefill)->Apply(Sizes);
BENCHMARK_CAPTURE(Sort, title, 2)->Apply(Sizes);
BENCHMARK_CAPTURE(Sort, total_minutes, 7)->Apply(Sizes);
BENCHMARK(SetDefaultOrder)->Apply(Sizes);
BENCHMARK(RecalcUseTime)->Apply(Sizes);
BENCHMARK_CAPTURE(Listing, all_tapes, true)->Apply(Sizes);
BENCHMARK_CAPTURE(Listing, tapes_only, false)->Apply(Sizes);
BENCHMARK(Csv)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) return PeakChild(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--cycles") == 0) return CyclesChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int n : {10000, 100000}) std::filesystem::remove(PathOf(n));
    return 0;
}
