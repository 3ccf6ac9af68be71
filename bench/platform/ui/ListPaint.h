#pragma once
// What the list benchmarks draw and time with: the main loop run until something came up, a
// list's paint run at once, and the best processor time of a step against its goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include <cairo.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/window.h>

namespace benchlist {

// Runs the main loop, as the program's does, until done() or the clock passes seconds.
template <class F> bool RunUntil(F done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        while (g_main_context_iteration(nullptr, FALSE)) {}
        wxTheApp->ProcessPendingEvents();
        if (!done()) g_usleep(5000);
    }
    return done();
}

// GTK paints on its frame clock, which would put its wait into every figure; drawing the list's
// widget into an image runs wx's own paint of the list (header and rows) at once instead.
// The layout GTK would run before that paint (wx's new scroll range) is run here as well.
inline void Paint(wxWindow* window, cairo_surface_t* surface) {
    GtkWidget* widget = window->GetHandle();
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    gtk_widget_get_preferred_size(widget, nullptr, nullptr);
    gtk_widget_size_allocate(widget, &allocation);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
}

// The window of a report list's rows: wx's larger child, below the header.
inline wxWindow* RowWindow(wxWindow* list) {
    wxWindow* rows = nullptr;
    for (wxWindow* child : list->GetChildren())
        if (!rows || child->GetSize().y > rows->GetSize().y) rows = child;
    return rows;
}

inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The best processor time of a step over a case's runs, checked against its goal: on a machine
// shared with other work the clock also counts the waits for a core, which the step does not cost.
struct BestCpu {
    void Start() { start = ThreadCpuSeconds(); }
    void Stop() { best = std::min(best, ThreadCpuSeconds() - start); }
    void Check(benchmark::State& state, double goalSeconds) const {
        state.counters["best_cpu_ms"] = best * 1000;
        state.counters["goal_ms"] = goalSeconds * 1000;
        if (best > goalSeconds) {
            // The counters of a failed case are not shown: the message carries the figures.
            const std::string why = "slower than its goal: " + std::to_string(best * 1000) + " ms of processor time, goal " +
                                    std::to_string(goalSeconds * 1000) + " ms";
            state.SkipWithError(why.c_str());
        }
    }
    double start = 0, best = 1e9;
};

}  // namespace benchlist
