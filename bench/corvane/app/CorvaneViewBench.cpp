// The catalogue's window at the size of a large collection: 100 000 tapes with ten contents
// each. Each step a user waits for, measured in the running program: the tape list filled and
// drawn after Open, a tape selected until its contents show, a column-click sort, and a search
// with its found-first refill (the search itself is the core's and measured beside it). Goal:
// within 0.1 s beyond what the core takes, checked on the best run's processor time; the lists
// are drawn (their rows painted into an image, as the window would) and a case that drew no row
// fails.
//
// The all-tapes listing is measured whole, from the command to the viewer started, at 10 000 and
// 100 000 tapes of a catalogue like a real one (Japanese texts, a memo on every third content,
// the contents of a tape added over time and so spread over the columns). Goal: within 2 s at
// 100 000 tapes, linear in the data, and a peak of resident memory, measured in a fresh process
// per size, within twice the listing's size above the open catalogue.
//
// Needs a display with a window manager, as the program has: run it as
//   tests/support/own-display.sh build/bench/corvane/app/bench_corvane_app
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/platform/ui/ListPaint.h"
#include "corvane/app/CCorvaneApp.h"
#include "corvane/app/CCorvaneView.h"
#include "corvane/document/CCorvaneDoc.h"
#include "corvane/view/CCatalogueListing.h"
#include "corvane/view/CCatalogueSearch.h"
#include "platform/ui/testing/UiTesting.h"
#include "tests/corvane/document/CatalogueTestUtil.h"

namespace {

constexpr int kTapes = 100000;
constexpr int kContentsPerTape = 10;

struct Program {
    Program() {
        frame = program.Start(theApp, "corvane-bench");
        view = frame ? dynamic_cast<CCorvaneView*>(frame->GetActiveView()) : nullptr;
        if (!view) return;
        frame->SetSize(1280, 1000);
        CCorvaneDoc& doc = *view->GetDocument();
        for (int i = 0; i < kTapes; ++i) {
            const std::string no = "V" + std::to_string(100000 + i);
            const std::string title = (i % 100 == 0 ? "特集 " : "映画 ") + std::to_string(i);
            AddTape(doc, {.manageNo = no.c_str(), .title = title.c_str(), .recTime = 120 + i % 480,
                          .contentsCount = kContentsPerTape});
            for (int k = 0; k < kContentsPerTape; ++k)
                AddContent(doc, {.manageNo = no.c_str(), .name = "番組", .time = 10, .memo = "メモ"});
        }
        view->OnInitialUpdate();
        uitest::RunPendingEvents();
        tapeRows = benchlist::RowWindow(view->listTape);
        contentsRows = benchlist::RowWindow(view->listContents);
        if (!tapeRows || !contentsRows) return;
        tapeRows->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
            ++tapePaints;
            e.Skip();
        });
        // Shown once the window manager has mapped the frame and the main loop painted the list.
        shown = benchlist::RunUntil([this] { return frame->IsShownOnScreen() && tapePaints > 0; }, 20);
        const wxSize size = view->listTape->GetClientSize();
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(size.x, 1), std::max(size.y, 1));
    }
    ~Program() {
        if (surface) cairo_surface_destroy(surface);
        program.Stop();
    }
    uitest::StartedProgram program;
    CFrameWnd* frame = nullptr;
    CCorvaneView* view = nullptr;
    wxWindow* tapeRows = nullptr;
    wxWindow* contentsRows = nullptr;
    long tapePaints = 0;
    bool shown = false;
    cairo_surface_t* surface = nullptr;
};

// Made on first use and ended before the program exits, while wx still runs.
Program* program = nullptr;
Program& Get() {
    if (!program) program = new Program;
    return *program;
}

// The view shown, or null (the case failed) when it never came up.
CCorvaneView* Shown(benchmark::State& state) {
    Program& p = Get();
    if (p.view && p.shown) return p.view;
    state.SkipWithError("the catalogue was never shown and painted (run it under a window manager: tests/support/own-display.sh)");
    return nullptr;
}

// Both lists drawn as the window would after the step: their rows painted at once.
void Drawn(CCorvaneView& view) {
    Program& p = Get();
    view.listTape->Update();
    view.listContents->Update();
    benchlist::Paint(p.tapeRows, p.surface);
    benchlist::Paint(p.contentsRows, p.surface);
}

// What a case drew and its goal: it fails when the tape list was not painted once per step.
void Report(benchmark::State& state, const benchlist::BestCpu& cpu, long paintsBefore, double goalSeconds) {
    Program& p = Get();
    const long paints = p.tapePaints - paintsBefore;
    state.counters["tape_rows"] = p.view->GetTapeRowCount();
    state.counters["contents_rows"] = p.view->GetContentsRowCount();
    state.counters["tape_list_paints"] = static_cast<double>(paints);
    if (paints < static_cast<long>(state.iterations())) return state.SkipWithError("the tape list was not drawn");
    cpu.Check(state, goalSeconds);
}

constexpr double kStepGoal = 0.1;

void BM_OpenFillsAndDrawsTheTapeList(benchmark::State& state) {
    CCorvaneView* view = Shown(state);
    if (!view) return;
    const long before = Get().tapePaints;
    benchlist::BestCpu cpu;
    for (auto _ : state) {
        cpu.Start();
        view->OnInitialUpdate();
        Drawn(*view);
        cpu.Stop();
    }
    Report(state, cpu, before, kStepGoal);
}
BENCHMARK(BM_OpenFillsAndDrawsTheTapeList)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SelectATapeUntilItsContentsShow(benchmark::State& state) {
    CCorvaneView* view = Shown(state);
    if (!view) return;
    const long before = Get().tapePaints;
    benchlist::BestCpu cpu;
    int row = 0;
    bool contentsShown = true;
    for (auto _ : state) {
        cpu.Start();
        view->SelectTapeRow(row);
        Drawn(*view);
        cpu.Stop();
        contentsShown = contentsShown && view->GetContentsRowCount() == kContentsPerTape;
        row = (row + 33331) % kTapes;
    }
    if (!contentsShown) return state.SkipWithError("a selected tape's contents were not shown");
    Report(state, cpu, before, kStepGoal);
}
BENCHMARK(BM_SelectATapeUntilItsContentsShow)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ColumnClickSort(benchmark::State& state) {
    CCorvaneView* view = Shown(state);
    if (!view) return;
    const long before = Get().tapePaints;
    benchlist::BestCpu cpu;
    int column = 2;
    for (auto _ : state) {
        cpu.Start();
        view->listTape->ClickColumn(column);
        Drawn(*view);
        cpu.Stop();
        column = column == 2 ? 7 : 2;
    }
    Report(state, cpu, before, kStepGoal);
}
BENCHMARK(BM_ColumnClickSort)->Unit(benchmark::kMillisecond)->Iterations(6);

CSearchConditions TitleSearch() {
    CSearchConditions c;
    c.strKeyword1 = CString::FromUtf8("特集");
    c.nKeyField1 = 1;
    return c;
}

// The core's best time, for the goal of the search with its refill.
double coreSearchSeconds = -1;

void BM_SearchInTheCoreOnly(benchmark::State& state) {
    CCorvaneView* view = Shown(state);
    if (!view) return;
    benchlist::BestCpu cpu;
    int found = 0;
    for (auto _ : state) {
        cpu.Start();
        CCatalogueSearch search(*view->GetDocument());
        search.Run(TitleSearch());
        cpu.Stop();
        found = search.arFindTape.GetSize();
    }
    coreSearchSeconds = cpu.best;
    state.counters["found_tapes"] = found;
    if (found != kTapes / 100) return state.SkipWithError("not the tapes titled 特集");
    cpu.Check(state, kStepGoal);
}
BENCHMARK(BM_SearchInTheCoreOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SearchWithItsFoundFirstRefill(benchmark::State& state) {
    CCorvaneView* view = Shown(state);
    if (!view) return;
    const long before = Get().tapePaints;
    benchlist::BestCpu cpu;
    for (auto _ : state) {
        cpu.Start();
        CCatalogueSearch search(*view->GetDocument());
        search.Run(TitleSearch());
        view->state.arFindTape = search.arFindTape;
        view->state.arFindContents = search.arFindContents;
        view->FillTapeListFoundFirst();
        Drawn(*view);
        cpu.Stop();
    }
    state.counters["found_tapes"] = view->state.arFindTape.GetSize();
    if (view->GetTapeRowCount() != kTapes || !view->state.IsTapeRowFound(0))
        return state.SkipWithError("the found tapes are not first");
    // Its goal: 0.1 s beyond the core's search, measured just before.
    Report(state, cpu, before, kStepGoal + std::max(coreSearchSeconds, 0.0));
}
BENCHMARK(BM_SearchWithItsFoundFirstRefill)->Unit(benchmark::kMillisecond)->Iterations(5);

// A catalogue of tapes × 10 contents with the texts of a real one.
void Generate(CCorvaneDoc& doc, int tapes) {
    std::mt19937 rng(7);
    const std::vector<std::string> words = {"映画", "ドラマ", "特集", "第", "話", "表", "ソフト", "旅",
                                            "海", "山", "夜", "ニュース", "スポーツ", "音楽", "アニメ"};
    const std::vector<std::string> genres = {"映画", "ドラマ", "スポーツ", "音楽", "バラエティ", "教養"};
    const std::vector<std::string> states = {"指定なし", "未", "済"};
    const auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
    const auto text = [&](int pieces) {
        std::string s;
        for (int i = 0; i < pieces; ++i) s += pick(words);
        return s;
    };
    std::vector<std::string> numbers;
    for (int t = 0; t < tapes; ++t) {
        numbers.push_back("T" + std::to_string(100000 + t));
        const std::string title = text(3), genre = pick(genres);
        AddTape(doc, {.manageNo = numbers.back().c_str(), .title = title.c_str(), .recTime = 120 + t % 300,
                      .useTime = t % 400, .genre = genre.c_str(), .rating = "良い", .contentsCount = 10});
    }
    for (int j = 0; j < tapes * kContentsPerTape; ++j) {
        const std::string name = text(2), memo = j % 3 == 0 ? text(6) : std::string(), genre = pick(genres);
        const std::string watch = pick(states), capture = pick(states);
        AddContent(doc, {.manageNo = numbers[rng() % numbers.size()].c_str(), .name = name.c_str(),
                         .time = static_cast<int>(rng() % 180), .memo = memo.c_str(), .watch = watch.c_str(),
                         .capture = capture.c_str(), .genre = genre.c_str()});
    }
}

// The process's processor time, user and system: on a busy machine it says what the listing
// costs better than the time on the clock.
double CpuSeconds() {
    rusage u {};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The desktop's "open" of the benchmark: takes the listing and ends, as a launcher does.
std::filesystem::path FakeOpener() {
    const auto bin = std::filesystem::temp_directory_path() / ("corvane-bench-bin-" + std::to_string(::getpid()));
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string path = bin.string() + ":" + std::getenv("PATH");
    setenv("PATH", path.c_str(), 1);
    return bin;
}

// Runs in the fresh process: the program with the catalogue open, then one all-tapes listing;
// prints the seconds it took on the clock and of processor time, the listing's size in code page 932, and the resident high-water
// mark and the resident size before the listing, in KiB.
int ListingChild(int tapes) {
    const auto bin = FakeOpener();
    uitest::StartedProgram started;
    CFrameWnd* frame = started.Start(theApp, "corvane-bench-listing");
    auto* view = frame ? dynamic_cast<CCorvaneView*>(frame->GetActiveView()) : nullptr;
    if (!view) return 1;
    Generate(*view->GetDocument(), tapes);
    view->OnInitialUpdate();
    uitest::RunPendingEvents();
    const long base = StatusKb("VmRSS:");
    // The high-water mark from here on only.
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    view->OnOutputTextAll();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = CpuSeconds() - cpuStart;
    const long hwm = StatusKb("VmHWM:");
    std::size_t bytes = 0;
    CCatalogueListing::AllTapes(*view->GetDocument(), view->GetTapeRowCount(), [&](int r) { return view->TapeRowCells(r); },
                                [&](std::string_view piece) { bytes += piece.size(); });
    std::printf("%f %f %zu %ld %ld\n", seconds, cpu, bytes, hwm, base);
    std::fflush(stdout);
    started.Stop();
    std::filesystem::remove_all(bin);
    return 0;
}

// Processor seconds per 100 000 tapes, from the command to the viewer started.
constexpr double kListingGoalPer100k = 2;

void BM_AllTapesListingHandedOver(benchmark::State& state) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        const std::string command = "'" + self + "' --listing " + std::to_string(state.range(0));
        FILE* child = ::popen(command.c_str(), "r");
        double seconds = -1, cpu = -1;
        std::size_t bytes = 0;
        long hwm = -1, base = -1;
        if (!child || std::fscanf(child, "%lf %lf %zu %ld %ld", &seconds, &cpu, &bytes, &hwm, &base) != 5)
            state.SkipWithError("no figure");
        if (child) ::pclose(child);
        const double listingMb = static_cast<double>(bytes) / (1 << 20);
        state.SetIterationTime(seconds);
        state.counters["listing_MB"] = listingMb;
        state.counters["cpu_s"] = cpu;
        const double aboveMb = static_cast<double>(hwm - base) / 1024;
        state.counters["above_catalogue_MB"] = aboveMb;
        state.counters["above_per_listing"] = aboveMb / listingMb;
        const double cpuPer100k = cpu * 100000 / static_cast<double>(state.range(0));
        state.counters["cpu_s_per_100k_tapes"] = cpuPer100k;
        state.counters["cpu_goal_s_per_100k_tapes"] = kListingGoalPer100k;
        // The goals, on the processor time of all its threads (at least the time on the clock
        // of an idle machine): 2 s per 100 000 tapes, and the memory above. The counters of a
        // failed case are not shown: the message carries the figures.
        if (bytes == 0) state.SkipWithError("an empty listing");
        else if (cpuPer100k > kListingGoalPer100k)
            state.SkipWithError(("slower than its goal: " + std::to_string(cpuPer100k) +
                                 " s of processor time per 100 000 tapes (" + std::to_string(cpu) + " s), goal " +
                                 std::to_string(kListingGoalPer100k) + " s")
                                    .c_str());
        else if (hwm - base > 2 * static_cast<long>(listingMb * 1024))
            state.SkipWithError(("more than twice the listing's memory: " + std::to_string(aboveMb) +
                                 " MB above the catalogue, goal " + std::to_string(2 * listingMb) + " MB")
                                    .c_str());
    }
}
BENCHMARK(BM_AllTapesListingHandedOver)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--listing") == 0) return ListingChild(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete program;
    return 0;
}
