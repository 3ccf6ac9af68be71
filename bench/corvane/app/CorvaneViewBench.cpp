// The catalogue's window at the size of a large collection: 100 000 tapes with ten contents
// each. Each step a user waits for, measured in the running program: the tape list filled and
// drawn after Open, a tape selected until its contents show, a column-click sort, and a search
// with its found-first refill (the search itself is the core's and measured beside it). Goal:
// within 0.1 s beyond what the core takes.
//
// Needs a display: run it as
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/corvane/app/bench_corvane_app
#include <benchmark/benchmark.h>

#include <string>

#include "corvane/app/CCorvaneApp.h"
#include "corvane/app/CCorvaneView.h"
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
        view->arFindTape = search.arFindTape;
        view->arFindContents = search.arFindContents;
        view->FillTapeListFoundFirst();
        Drawn(*view);
    }
}
BENCHMARK(BM_SearchWithItsFoundFirstRefill)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete program;
    return 0;
}
