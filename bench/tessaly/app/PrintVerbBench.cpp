// The print verb from start to the job handed to the spooler, against a plain process that draws
// the same page to PDF: a 12-label sheet of 10 Japanese texts each, at 600 dpi. Each run is a
// process of its own, timed from its start to its end, its peak memory taken from the kernel.
// Goals: the verb within 1.2 × the drawing alone ("x_drawing"), below 60 MiB ("peak_MiB").
//
// The verb runs in tessaly_print_front, Tessaly's own main with a spooler that keeps the job
// instead of talking to a print server. Needs no display.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/gdi/CSurface.h"
#include "tessaly/view/CSheetPainter.h"
#include "tests/tessaly/view/DenseDoc.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / ("ostrela-print-bench-" + std::to_string(::getpid()));
        fs::create_directories(d / "out");
        return d;
    }();
    return dir;
}

// The dense sheet's twelve labels × ten areas with Japanese texts only: no pictures, no outlines.
std::string SheetFile() {
    static const std::string path = [] {
        auto doc = sheets::DenseDoc();
        const char* const texts[] = {"録画テープ 第12巻", "ドラマ 最終回", "映画 字幕版", "音楽番組 特集",
                                     "ニュース 特別編", "アニメ 第3話", "旅番組 北海道", "料理 春の献立",
                                     "スポーツ 決勝", "ドキュメンタリー"};
        for (int k = 0; k < 2; ++k) {
            const bool title = k == 0;
            CStringArray& text = title ? doc->arTextTitle : doc->arTextContents;
            for (int i = 0; i < text.GetSize(); ++i) {
                text[i] = CString::FromUtf8(texts[i % 10]);
                (title ? doc->arBGImageTitle : doc->arBGImageContents)[i] = CString();
                (title ? doc->arHuchidoriThicknessTitle : doc->arHuchidoriThicknessContents)[i] = 0;
            }
            CStringArray& img = title ? doc->arLabelBGImageTitle : doc->arLabelBGImageContents;
            for (int i = 0; i < img.GetSize(); ++i) img[i] = CString();
            // The dense sheet gives each label's ten rectangles in label order; a file needs their
            // label numbers too.
            CIntArray& labelNo = title ? doc->arTextRectLabelNoTitle : doc->arTextRectLabelNoContents;
            const CRectArray& rects = title ? doc->arTextRectTitle : doc->arTextRectContents;
            labelNo.RemoveAll();
            for (int i = 0; i < rects.GetSize(); ++i) labelNo.Add(i / 10 + 1);
        }
        if (!doc->TitleKind().Consistent() || !doc->ContentsKind().Consistent()) std::abort();
        const fs::path p = Folder() / "sheet.kzl";
        CFile f;
        if (!f.Open(p, CFile::modeCreate | CFile::modeWrite)) std::abort();
        CArchive ar(&f, CArchive::store);
        doc->Serialize(ar);
        ar.Close();
        f.Close();
        return p.string();
    }();
    return path;
}

// The drawing alone, in a process of its own: read the file, draw the printed page into a PDF in
// memory. Returns the process's exit code.
int DrawOnly(const char* path) {
    CTessalyDoc doc;
    CFile f;
    if (!f.Open(fs::path(path), CFile::modeRead)) return 1;
    CArchive ar(&f, CArchive::load);
    doc.DeleteContents();
    doc.Serialize(ar);
    CTessalyViewState st;
    std::string pdf;
    const CSize page(4961, 7016);  // A4 at 600 dpi
    CPdfSurface surface(&pdf, page, 600);
    CSheetPainter::PrintPage(surface.GetContext(), page, 600, 600, doc, st);
    surface.Finish();
    return pdf.size() > 1000 ? 0 : 1;
}

struct Outcome {
    double seconds;
    double peakMiB;
    int rc;
};

Outcome RunProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return {s, usage.ru_maxrss / 1024.0, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string self;

Outcome DrawingAloneOnce() {
    return RunProcess({self, "--draw-only", SheetFile()});
}

void Report(benchmark::State& state, double seconds, double peakMiB) {
    state.counters["peak_MiB"] = peakMiB;
    state.counters["s_per_run"] = seconds / static_cast<double>(state.iterations());
}

void BM_DrawingAlone(benchmark::State& state) {
    double total = 0, peak = 0;
    for (auto _ : state) {
        const Outcome o = DrawingAloneOnce();
        if (o.rc != 0) state.SkipWithError("the drawing failed");
        state.SetIterationTime(o.seconds);
        total += o.seconds;
        peak = std::max(peak, o.peakMiB);
    }
    Report(state, total, peak);
}

void BM_PrintVerb(benchmark::State& state) {
    // The drawing alone measured alongside, in the same conditions, for the ratio.
    double drawing = 0, total = 0, peak = 0, drawingPeak = 0;
    for (auto _ : state) {
        const Outcome o =
            RunProcess({PRINT_FRONT_PROGRAM, (Folder() / "out").string(), "--print", SheetFile()});
        if (o.rc != 0) state.SkipWithError("the print verb failed");
        state.SetIterationTime(o.seconds);
        total += o.seconds;
        peak = std::max(peak, o.peakMiB);
        state.PauseTiming();
        const Outcome d = DrawingAloneOnce();
        drawing += d.seconds;
        drawingPeak = std::max(drawingPeak, d.peakMiB);
        state.ResumeTiming();
    }
    Report(state, total, peak);
    state.counters["x_drawing"] = total / drawing;
    state.counters["x_drawing_memory"] = peak / drawingPeak;
}

BENCHMARK(BM_DrawingAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PrintVerb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--draw-only") return DrawOnly(argv[2]);
    self = fs::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    return 0;
}
