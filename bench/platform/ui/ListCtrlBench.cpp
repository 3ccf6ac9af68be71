// The catalogue's tape list at the size of a large collection: 100 000 rows of 17 columns in the
// owner-data list, filled and drawn, then scrolled a page at a time, in a window of a usual
// screen's size. Goals: the fill with its first screenful within 50 ms, a scroll step within
// 16 ms, no memory for the rows beyond the program's own data, and a list the pointer rests on
// within 50 ms of processor time in a second, with at most the one repaint its entry may cause.
// Each goal is checked on the best run's processor time, and a case fails when it is missed or
// when it drew nothing (no cell read, no paint, no pointer motion seen): such a run proves
// nothing.
//
// Needs a display with a window manager, as the program has; the window is waited for until it
// is shown and painted. Run it as
//   tests/support/own-display.sh build/bench/platform/ui/bench_platform_ui
// Without a display it says so and exits successfully.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "bench/platform/ui/ListPaint.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/dialogs/CDialog.h"

namespace {

using benchlist::BestCpu;
using benchlist::Paint;
using benchlist::RunUntil;

constexpr int kRows = 100000;
constexpr int kColumns = 17;

// The program's data: texts made once, as a loaded catalogue holds them.
struct Tapes : CListSource {
    Tapes() {
        for (int i = 0; i < kRows; ++i) {
            titles.push_back(CString::FromUtf8("映画タイトル " + std::to_string(i)));
            numbers.push_back(CString(("V" + std::to_string(100000 + i)).c_str()));
        }
    }
    CString GetItemText(int nItem, int nSubItem) const override {
        ++reads;
        switch (nSubItem) {
        case 0: return CString(std::to_string(nItem + 1).c_str());
        case 1: return numbers[static_cast<size_t>(nItem)];
        case 2: return titles[static_cast<size_t>(nItem)];
        default: return CString(std::to_string((nItem * 7 + nSubItem) % 240).c_str());
        }
    }
    std::vector<CString> titles, numbers;
    mutable long reads = 0;
};

// The list with a clock on its text callback: the time spent in this layer (the source and the
// text conversion) against the whole paint, which is wx's and Pango's.
struct TimedList : CListCtrl {
    wxString OnGetItemText(long item, long column) const override {
        const auto t0 = std::chrono::steady_clock::now();
        wxString text = CListCtrl::OnGetItemText(item, column);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return text;
    }
    mutable double seconds = 0;
};

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Window {
    Window() {
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(1200, 900));
        frame->SetFont(DialogFont());  // the forms' and dialogs' font, which their lists inherit
        list = new TimedList;
        const wxSize client = frame->GetClientSize();
        list->Create(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA,
                     RECT{0, 0, client.x, client.y}, frame, 1003);
        list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        for (int c = 0; c < kColumns; ++c)
            list->InsertColumn(c, CString(("col" + std::to_string(c)).c_str()), LVCFMT_LEFT, c == 2 ? 200 : 80);
        list->SetSource(&tapes);
        // A scroll repaints the rows, not the header.
        rows = benchlist::RowWindow(list);
        rows->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
            ++paints;
            e.Skip();
        });
        const auto moved = [this](wxMouseEvent& e) {
            ++moves;
            e.Skip();
        };
        rows->Bind(wxEVT_MOTION, moved);
        rows->Bind(wxEVT_ENTER_WINDOW, moved);
        frame->Show();
        // Shown once the window manager has mapped the frame and the main loop painted the rows:
        // until then a paint, a pointer move or a screen position reaches nothing.
        list->SetItemCount(kRows);
        shown = RunUntil([this] { return frame->IsShownOnScreen() && paints > 0 && tapes.reads > 0; }, 20);
        list->SendSizeEvent();
        list->Update();
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, client.x, client.y);
    }
    Tapes tapes;
    wxFrame* frame;
    TimedList* list;
    wxWindow* rows = nullptr;
    cairo_surface_t* surface;
    long paints = 0;  // paints of the row window that the main loop ran
    long moves = 0;   // pointer motions and entries the row window received
    bool shown = false;
};

Window& TheWindow() {
    static Window w;
    return w;
}

// The window every list case draws in, or null (the case failed) when it never came up.
Window* Shown(benchmark::State& state) {
    Window& w = TheWindow();
    if (w.shown) return &w;
    state.SkipWithError("the list was never shown and painted (run it under a window manager: tests/support/own-display.sh)");
    return nullptr;
}


void BM_FillAndDrawScreenful(benchmark::State& state) {
    Window* shown = Shown(state);
    if (!shown) return;
    Window& w = *shown;
    long before = 0, growth = 0, reads = 0;
    BestCpu cpu;
    for (auto _ : state) {
        state.PauseTiming();
        w.list->DeleteAllItems();
        w.list->Update();
        before = ResidentKb();
        w.tapes.reads = 0;
        w.list->seconds = 0;
        state.ResumeTiming();
        cpu.Start();
        w.list->SetItemCount(kRows);
        w.list->Update();  // lays the rows out
        Paint(w.list, w.surface);
        cpu.Stop();
        state.PauseTiming();
        growth = ResidentKb() - before;
        reads = w.tapes.reads;
        state.ResumeTiming();
    }
    state.counters["rows"] = w.list->GetItemCount();
    state.counters["cells_read"] = static_cast<double>(reads);
    state.counters["list_text_ms"] = w.list->seconds * 1000;
    state.counters["rss_growth_kb"] = static_cast<double>(growth);
    if (reads == 0) return state.SkipWithError("the fill drew no cell");
    // No memory for the rows: a kept row of 17 texts would be a kilobyte, 100 MB for them all.
    if (growth > 10 * 1024) state.SkipWithError("the fill kept memory for its rows");
    cpu.Check(state, 0.050);
}
BENCHMARK(BM_FillAndDrawScreenful)->Unit(benchmark::kMillisecond);

void BM_ScrollOnePage(benchmark::State& state) {
    Window* shown = Shown(state);
    if (!shown) return;
    Window& w = *shown;
    w.list->SetItemCount(kRows);
    w.list->Update();
    const int page = w.list->GetCountPerPage();
    int top = 0;
    long reads = 0;
    w.list->seconds = 0;
    BestCpu cpu;
    for (auto _ : state) {
        top = top + 2 * page < kRows ? top + page : 0;
        w.tapes.reads = 0;
        cpu.Start();
        // The bottom row of the next page made visible scrolls a whole page.
        w.list->EnsureVisible(top + page - 1, FALSE);
        w.list->Update();
        Paint(w.rows, w.surface);
        cpu.Stop();
        reads = w.tapes.reads;
    }
    state.counters["rows_per_page"] = page;
    state.counters["list_text_ms"] = w.list->seconds * 1000 / static_cast<double>(state.iterations());
    state.counters["cells_read"] = static_cast<double>(reads);
    if (reads == 0) return state.SkipWithError("the scroll drew no cell");
    cpu.Check(state, 0.016);
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond);

void BM_ScrollOneRow(benchmark::State& state) {
    Window* shown = Shown(state);
    if (!shown) return;
    Window& w = *shown;
    w.list->SetItemCount(kRows);
    w.list->Update();
    const int page = w.list->GetCountPerPage();
    int bottom = page - 1;
    long reads = 0;
    BestCpu cpu;
    for (auto _ : state) {
        bottom = bottom + 1 < kRows ? bottom + 1 : page - 1;
        w.tapes.reads = 0;
        cpu.Start();
        w.list->EnsureVisible(bottom, FALSE);
        w.list->Update();
        Paint(w.rows, w.surface);
        cpu.Stop();
        reads = w.tapes.reads;
    }
    state.counters["cells_read"] = static_cast<double>(reads);
    if (reads == 0) return state.SkipWithError("the scroll drew no cell");
    cpu.Check(state, 0.016);
}
BENCHMARK(BM_ScrollOneRow)->Unit(benchmark::kMillisecond);

// The pointer moved into the list and left there for a second while the main loop runs, as a
// user's hand does: what the list costs at rest. GTK's scrollbars animate on their own clock, so
// this runs the real loop, not a forced paint; the figures are the process's processor time and
// the row window's paints and cells drawn in that second.
void BM_PointerEntersList(benchmark::State& state) {
    Window* shown = Shown(state);
    if (!shown) return;
    Window& w = *shown;
    w.list->SetItemCount(kRows);
    w.list->Update();
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    GdkScreen* screen = gdk_display_get_default_screen(display);
    const wxPoint outside = w.frame->ClientToScreen(wxPoint(w.frame->GetClientSize().x + 30, 100));
    const wxSize size = w.rows->GetSize();
    auto runFor = [](int ms) {
        bool done = false;
        g_timeout_add(static_cast<guint>(ms), [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        }, &done);
        while (!done) g_main_context_iteration(nullptr, TRUE);
        wxTheApp->ProcessPendingEvents();
    };
    auto cpuSeconds = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    double cpu = 0;
    long cells = 0, painted = 0, moved = 0;
    bool repaintable = true;
    for (auto _ : state) {
        state.PauseTiming();
        gdk_device_warp(pointer, screen, outside.x, outside.y);
        runFor(1500);  // whatever the last move started has settled
        // The rows still take a paint the loop runs: a second without one then means something.
        w.paints = 0;
        w.rows->Refresh();
        repaintable = repaintable && RunUntil([&w] { return w.paints > 0; }, 5);
        runFor(200);
        w.paints = 0;
        w.moves = 0;
        w.tapes.reads = 0;
        const double before = cpuSeconds();
        state.ResumeTiming();
        // In over the rows and across them, as a hand comes to rest; the second counts from there.
        for (int step = 0; step < 5; ++step) {
            const wxPoint at = w.rows->ClientToScreen(wxPoint(size.x / 2 + 20 * step, size.y / 2));
            gdk_device_warp(pointer, screen, at.x, at.y);
            runFor(20);
        }
        runFor(1000);
        state.PauseTiming();
        cpu = cpuSeconds() - before;
        cells = w.tapes.reads;
        painted = w.paints;
        moved = w.moves;
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu * 1000;
    state.counters["paints"] = static_cast<double>(painted);
    state.counters["cells_drawn"] = static_cast<double>(cells);
    state.counters["pointer_events"] = static_cast<double>(moved);
    state.counters["cpu_goal_ms"] = 50;
    state.counters["paints_goal"] = 1;
    if (!repaintable) return state.SkipWithError("the rows took no paint from the main loop");
    if (moved == 0) return state.SkipWithError("the pointer never reached the rows");
    if (cpu > 0.050) return state.SkipWithError("more processor time than its goal");
    if (painted > 1) state.SkipWithError("the list repainted while the pointer rested on it");
}
BENCHMARK(BM_PointerEntersList)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same rows kept by the list, filled as the fill routines do: one InsertItem, sixteen
// SetItemText and one SetItemData per row. This is the price of not using the owner-data mode.
void BM_FillKeptRows(benchmark::State& state) {
    static Tapes tapes;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "kept", wxPoint(0, 0), wxSize(1200, 900));
    auto* list = new CListCtrl;
    list->Create(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, RECT{0, 0, 1180, 860}, frame, 1003);
    for (int c = 0; c < kColumns; ++c) list->InsertColumn(c, CString("col"), LVCFMT_LEFT, 80);
    frame->Show();
    const int rows = static_cast<int>(state.range(0));
    long growth = 0;
    for (auto _ : state) {
        list->DeleteAllItems();
        const long before = ResidentKb();
        for (int i = 0; i < rows; ++i) {
            list->InsertItem(i, tapes.GetItemText(i, 0));
            for (int c = 1; c < kColumns; ++c) list->SetItemText(i, c, tapes.GetItemText(i, c));
            list->SetItemData(i, 0);
        }
        list->Update();
        growth = std::max(growth, ResidentKb() - before);  // the first fill; later ones reuse it
    }
    state.counters["rows"] = list->GetItemCount();
    state.counters["rss_growth_kb"] = static_cast<double>(growth);
    if (list->GetItemCount() != rows) state.SkipWithError("rows lost");
    frame->Destroy();
}
BENCHMARK(BM_FillKeptRows)->Arg(10000)->Arg(100000)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::puts("bench_platform_ui: no display, skipped (run it under xvfb-run)");
        return 0;
    }
    int wxArgc = 1;
    char name[] = "bench_platform_ui";
    char* wxArgv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::puts("bench_platform_ui: the display could not be opened, skipped");
        return 0;
    }
    wxTheApp->CallOnInit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheWindow().frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxEntryCleanup();
    return 0;
}
