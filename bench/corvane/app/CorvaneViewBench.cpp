// The catalogue's window at the size of a large collection: 100 000 tapes with ten contents
// each. Each step a user waits for, measured in the running program: the tape list filled and
// drawn after Open, a tape selected until its contents show, a column-click sort, and a search
// with its found-first refill (the search itself is the core's and measured beside it). Goal:
// within 0.1 s beyond what the core takes.
//
// The all-tapes listing is measured whole, from the command to the viewer started, at 10 000 and
// 100 000 tapes of a catalogue like a real one (Japanese texts, a memo on every third content,
// the contents of a tape added over time and so spread over the columns). Goal: within 2 s at
// 100 000 tapes, linear in the data, and a peak of resident memory, measured in a fresh process
// per size, within twice the listing's size above the open catalogue.
//
// Needs a display: run it as
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/corvane/app/bench_corvane_app
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "corvane/app/CCorvaneApp.h"
#include "corvane/app/CCorvaneView.h"
#include "corvane/document/CCatalogueListing.h"
#include "corvane/document/CCatalogueSearch.h"
#include "corvane/document/CCorvaneDoc.h"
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
    }
    ~Program() { program.Stop(); }
    uitest::StartedProgram program;
    CFrameWnd* frame = nullptr;
    CCorvaneView* view = nullptr;
};

// Made on first use and ended before the program exits, while wx still runs.
Program* program = nullptr;
Program& Get() {
    if (!program) program = new Program;
    return *program;
}

void Drawn(CCorvaneView& view) {
    view.listTape->Update();
    view.listContents->Update();
}

void BM_OpenFillsAndDrawsTheTapeList(benchmark::State& state) {
    CCorvaneView* view = Get().view;
    if (!view) return state.SkipWithError("no display");
    for (auto _ : state) {
        view->OnInitialUpdate();
        Drawn(*view);
    }
}
BENCHMARK(BM_OpenFillsAndDrawsTheTapeList)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SelectATapeUntilItsContentsShow(benchmark::State& state) {
    CCorvaneView* view = Get().view;
    if (!view) return state.SkipWithError("no display");
    int row = 0;
    for (auto _ : state) {
        view->SelectTapeRow(row);
        Drawn(*view);
        row = (row + 33331) % kTapes;
    }
}
BENCHMARK(BM_SelectATapeUntilItsContentsShow)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ColumnClickSort(benchmark::State& state) {
    CCorvaneView* view = Get().view;
    if (!view) return state.SkipWithError("no display");
    int column = 2;
    for (auto _ : state) {
        view->listTape->ClickColumn(column);
        Drawn(*view);
        column = column == 2 ? 7 : 2;
    }
}
BENCHMARK(BM_ColumnClickSort)->Unit(benchmark::kMillisecond)->Iterations(6);

CSearchConditions TitleSearch() {
    CSearchConditions c;
    c.strKeyword1 = CString::FromUtf8("特集");
    c.nKeyField1 = 1;
    return c;
}

void BM_SearchInTheCoreOnly(benchmark::State& state) {
    CCorvaneView* view = Get().view;
    if (!view) return state.SkipWithError("no display");
    for (auto _ : state) {
        CCatalogueSearch search(*view->GetDocument());
        search.Run(TitleSearch());
        benchmark::DoNotOptimize(search.arFindTape.GetSize());
    }
}
BENCHMARK(BM_SearchInTheCoreOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SearchWithItsFoundFirstRefill(benchmark::State& state) {
    CCorvaneView* view = Get().view;
    if (!view) return state.SkipWithError("no display");
    for (auto _ : state) {
        CCatalogueSearch search(*view->GetDocument());
        search.Run(TitleSearch());
        view->state.arFindTape = search.arFindTape;
        view->state.arFindContents = search.arFindContents;
        view->FillTapeListFoundFirst();
        Drawn(*view);
    }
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
        state.counters["above_catalogue_MB"] = static_cast<double>(hwm - base) / 1024;
        state.counters["above_per_listing"] = static_cast<double>(hwm - base) / 1024 / listingMb;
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
