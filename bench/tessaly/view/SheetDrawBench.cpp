// Repaints and printed pages of the label sheet, each reported with its ratio to a plain fill of
// the same surface ("x_fill").

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

#include "platform/gdi/CSurface.h"
#include "tessaly/view/CSheetPainter.h"
#include "tests/tessaly/view/DenseDoc.h"

namespace {

using sheets::DefaultDoc;
using sheets::DenseDoc;

// The time of one plain fill of a surface this size, measured once per size.
double FillSeconds(CImageSurface& img) {
    static std::map<std::pair<int, int>, double> cache;
    const auto key = std::make_pair(img.GetSize().cx, img.GetSize().cy);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    CDC dc(img.GetContext(), img.GetSize(), 96, 96, FALSE);
    const RECT all{0, 0, img.GetSize().cx, img.GetSize().cy};
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) dc.FillSolidRect(&all, RGB(i, 128, 200));
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 20;
    cache.emplace(key, s);
    return s;
}

void Report(benchmark::State& state, CImageSurface& img, double seconds) {
    state.counters["x_fill"] = seconds / static_cast<double>(state.iterations()) / FillSeconds(img);
}

// A pane that shows the whole sheet at zoom 1 (800 × 1131 pixels).
void Repaint(benchmark::State& state, bool dense, int nViewMode) {
    auto doc = dense ? DenseDoc() : DefaultDoc();
    CTessalyViewState st;
    st.nViewMode = nViewMode;
    st.nZoom = static_cast<int>(state.range(0));
    st.sizeClient = CSize(800, 1131);
    // The window's back buffer is the client's size; a zoomed repaint draws the whole sheet
    // into it, the scroll position choosing the part shown.
    CImageSurface img(800, 1131);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        CSheetPainter::PaintScreen(img.GetContext(), *doc, st);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    Report(state, img, total);
}

void BM_EditRepaintDefault(benchmark::State& s) { Repaint(s, false, 0); }
void BM_PreviewRepaintDefault(benchmark::State& s) { Repaint(s, false, 1); }
void BM_EditRepaintDense(benchmark::State& s) { Repaint(s, true, 0); }
void BM_PreviewRepaintDense(benchmark::State& s) { Repaint(s, true, 1); }
BENCHMARK(BM_EditRepaintDefault)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewRepaintDefault)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditRepaintDense)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewRepaintDense)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void PrintedPage(benchmark::State& state, bool dense) {
    auto doc = dense ? DenseDoc() : DefaultDoc();
    CTessalyViewState st;
    const CSize page(4961, 7016);  // A4 at 600 dpi
    CImageSurface img(page.cx, page.cy);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        CSheetPainter::PrintPage(img.GetContext(), page, 600, 600, *doc, st);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    Report(state, img, total);
}

void BM_PrintedPage600Default(benchmark::State& s) { PrintedPage(s, false); }
void BM_PrintedPage600Dense(benchmark::State& s) { PrintedPage(s, true); }
BENCHMARK(BM_PrintedPage600Default)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintedPage600Dense)->Unit(benchmark::kMillisecond)->Iterations(3);

// One area's text on paper at 600 dpi with a 25-unit outline against the same without.
void Outline(benchmark::State& state) {
    auto doc = DefaultDoc();
    doc->arTextTitle[0] = CString::FromUtf8("縁取りのテキスト");
    doc->arHuchidoriThicknessTitle[0] = static_cast<int>(state.range(0));
    CImageSurface img(4000, 700);
    CDC dc(img.GetContext(), img.GetSize(), 600, 600, TRUE);
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetWindowOrg(doc->arTextRectTitle[0].left, doc->arTextRectTitle[0].top + 20);
    for (auto _ : state) CSheetPainter::DrawAreaText(&dc, *doc, CSheetPainter::Kind::title, 0);
}
BENCHMARK(Outline)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
