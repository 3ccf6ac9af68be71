// File, snapshot and layout costs on a large document: 1000 title labels with 10 text areas each
// in the all-label mode. The raw cases write and read the same bytes without the document, the
// floor the label file and the snapshots are measured against.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/Paths.h"
#include "tessaly/document/CTessalyDoc.h"

namespace {

constexpr int kLabels = 1000;
constexpr int kRowsPerLabel = 10;

std::filesystem::path TempFolder() {
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tessaly-bench-XXXXXX").string();
        setenv("XDG_CONFIG_HOME", tmpl.c_str(), 1);
        return std::filesystem::path(mkdtemp(tmpl.data()));
    }();
    return dir;
}

// Label 1 laid out, then replicated onto every label and every label's areas fitted: the
// all-label mode's start.
void ApplyAllLabelLayout(CTessalyDoc& d) {
    // Label 1 is laid out first because its rectangle is the source that every label's areas are
    // copied from.
    d.LayoutLabel(d.TitleKind(), 1);
    // The work array is emptied so that after the loop it holds only this pass's replicated
    // rectangles, which then replace the area rectangles.
    d.arWorkTextRectTitle.RemoveAll();
    // Labels are counted from 1 and label l's rectangle is at index l - 1; label 1 is replicated
    // onto itself as well.
    for (int l = 1; l <= d.arLabelRectTitle.GetSize(); ++l)
        d.ReplicateTextRects(d.TitleKind(), d.arLabelRectTitle[0], d.arLabelRectTitle[l - 1], l);
    d.arTextRectTitle.Copy(d.arWorkTextRectTitle);
    // Fitting runs only after the copy, on the rectangles just replicated.
    for (int l = 1; l <= d.arLabelRectTitle.GetSize(); ++l) d.FitAreasOfLabel(d.TitleKind(), l);
}

// 1000 title labels, label 1 laid out with its 10 areas, nothing on the others yet.
void MakeLabels(CTessalyDoc& d) {
    // The document is reset on every call, so BM_ApplyAllLabelLayout can rebuild from the same
    // start on each iteration.
    d.OnNewDocument();
    // Undo snapshots go to the shared temporary folder.
    d.undo.SetFolder(TempFolder());
    d.nEditMode = 1;
    d.nRowsTitle = kRowsPerLabel;
    d.arLabelRectTitle.RemoveAll();
    for (int k = 0; k < kLabels; ++k) {
        // The labels form a grid ten across, 200 apart and stepping 30 down: k = 23 gives x = 800
        // and y = -140, so its rectangle is (800, -140, 990, -168). 1000 labels fill 100 rows.
        const LONG x = 200 + (k % 10) * 200, y = -80 - (k / 10) * 30;
        d.arLabelRectTitle.Add(CRect(x, y, x + 190, y - 28));
    }
    // This is called after the label rectangles are replaced and before the areas are laid out for
    // the new count.
    d.ResetLabelArrays();
    d.LayoutTextRects(d.TitleKind());
}

void MakeLargeDocument(CTessalyDoc& d) {
    MakeLabels(d);
    ApplyAllLabelLayout(d);
    // Each of the 10 000 areas gets its own non-empty text ("label text 0", "label text 1" and so
    // on), so the saved file carries text for every area.
    for (int i = 0; i < d.arTextTitle.GetSize(); ++i) d.arTextTitle[i].Format("label text %d", i);
}

std::string Saved(CTessalyDoc& d) {
    // The document is saved to memory, which gives the bytes a label file holds. These bytes feed
    // the size counter and the raw cases.
    CMemFile f;
    CArchive ar(&f, CArchive::store);
    d.Serialize(ar);
    // The archive is closed before the bytes are taken, so its buffer is flushed into the memory
    // file.
    ar.Close();
    return f.Data();
}

void BM_SaveLabelFile(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    const auto path = TempFolder() / "large.kzl";
    for (auto _ : state) {
        CFile f;
        // Each iteration recreates the same file, so every save writes the whole document again.
        f.Open(path, CFile::modeCreate | CFile::modeWrite);
        // range(0) is the archive buffer size taken from the registration below.
        CArchive ar(&f, CArchive::store, static_cast<int>(state.range(0)));
        d.Serialize(ar);
        ar.Close();
        f.Close();
    }
    // The byte count comes from a separate save to memory, outside the timed loop.
    state.counters["bytes"] = static_cast<double>(Saved(d).size());
}
// The argument is the archive's buffer: 4096 bytes as the framework opens files, or larger.
BENCHMARK(BM_SaveLabelFile)->Arg(4096)->Arg(65536);

void BM_LoadLabelFile(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    const auto path = TempFolder() / "large.kzl";
    {
        const std::string bytes = Saved(d);
        CFile f;
        f.Open(path, CFile::modeCreate | CFile::modeWrite);
        f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    for (auto _ : state) {
        CFile f;
        f.Open(path, CFile::modeRead);
        CArchive ar(&f, CArchive::load, static_cast<int>(state.range(0)));
        // The document is emptied before each load so that the load does not add onto the previous
        // one's contents.
        d.DeleteContents();
        d.Serialize(ar);
    }
    // After the last load the document must again hold 1000 × 10 areas.
    if (d.arTextTitle.GetSize() != kLabels * kRowsPerLabel) state.SkipWithError("load lost areas");
}
BENCHMARK(BM_LoadLabelFile)->Arg(4096)->Arg(65536);

void BM_RawFileRead(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    const std::string bytes = Saved(d);
    const auto path = TempFolder() / "raw.dat";
    {
        CFile f;
        f.Open(path, CFile::modeCreate | CFile::modeWrite);
        f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    for (auto _ : state) {
        // The buffer is allocated inside the timed loop, so its cost counts here, unlike in
        // BM_RawFileWriteAndRead.
        std::string into(bytes.size(), '\0');
        CFile f;
        f.Open(path, CFile::modeRead);
        f.Read(into.data(), static_cast<UINT>(into.size()));
        // DoNotOptimize keeps the read's result live.
        benchmark::DoNotOptimize(into.data());
    }
}
BENCHMARK(BM_RawFileRead);

void BM_SaveUndoSnapshot(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    for (auto _ : state) d.SaveUndoSnapshot();
    // bCanUndo is set once at least one snapshot has been stored.
    if (!d.bCanUndo) state.SkipWithError("snapshot not written");
}
BENCHMARK(BM_SaveUndoSnapshot);

void BM_RawFileWrite(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    const std::string bytes = Saved(d);
    // This writes the same byte count as a snapshot, as the floor for BM_SaveUndoSnapshot.
    const auto path = TempFolder() / "raw.dat";
    for (auto _ : state) {
        CFile f;
        f.Open(path, CFile::modeCreate | CFile::modeWrite);
        f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        f.Close();
    }
}
BENCHMARK(BM_RawFileWrite);

// Undo writes the redo snapshot and reads the undo snapshot.
void BM_Undo(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    for (auto _ : state) {
        state.PauseTiming();
        // A snapshot is taken untimed before each undo, so every timed OnEditUndo has one to put
        // back.
        d.SaveUndoSnapshot();
        state.ResumeTiming();
        d.OnEditUndo();
    }
    if (d.arTextTitle.GetSize() != kLabels * kRowsPerLabel) state.SkipWithError("undo lost areas");
}
BENCHMARK(BM_Undo);

void BM_RawFileWriteAndRead(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    const std::string bytes = Saved(d);
    // The buffer is allocated once, outside timing, so only the write and the read are measured.
    std::string into(bytes.size(), '\0');
    const auto path = TempFolder() / "raw.dat";
    for (auto _ : state) {
        CFile w;
        w.Open(path, CFile::modeCreate | CFile::modeWrite);
        w.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        w.Close();
        CFile r;
        r.Open(path, CFile::modeRead);
        r.Read(into.data(), static_cast<UINT>(into.size()));
        benchmark::DoNotOptimize(into.data());
    }
}
BENCHMARK(BM_RawFileWriteAndRead);

void BM_ApplyAllLabelLayout(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    for (auto _ : state) {
        state.PauseTiming();
        // The labels are rebuilt untimed, so each timed pass starts with only label 1 laid out.
        MakeLabels(d);
        state.ResumeTiming();
        ApplyAllLabelLayout(d);
    }
    // The label numbers must stay parallel to the 10 000 areas.
    if (d.arTextRectLabelNoTitle.GetSize() != kLabels * kRowsPerLabel) state.SkipWithError("not parallel");
}
BENCHMARK(BM_ApplyAllLabelLayout);

void BM_LayoutEveryLabel(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    for (auto _ : state)
        for (int l = 1; l <= kLabels; ++l) d.LayoutLabel(d.TitleKind(), l);
}
BENCHMARK(BM_LayoutEveryLabel);

// The standard mode: the current label's cells, every other area in the placeholder.
void BM_LayoutCurrentLabel(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    // 0 selects the standard mode, where only the current label has cells.
    d.nEditMode = 0;
    for (auto _ : state) d.LayoutTextRects(d.TitleKind());
}
BENCHMARK(BM_LayoutCurrentLabel);

// Growing the current label from 1 to 10 000 cells inserts 9 999 areas at once.
void BM_LayoutGrowToAllAreas(benchmark::State& state) {
    CTessalyDoc d;
    d.OnNewDocument();
    for (auto _ : state) {
        // Shrinking to one cell first means every iteration grows again; the shrink is timed as
        // well.
        d.nRowsTitle = 1;
        d.LayoutTextRects(d.TitleKind());
        d.nRowsTitle = kLabels * kRowsPerLabel;
        d.LayoutTextRects(d.TitleKind());
    }
}
BENCHMARK(BM_LayoutGrowToAllAreas);

void BM_MoveAndReorder(benchmark::State& state) {
    CTessalyDoc d;
    MakeLargeDocument(d);
    d.bVerticalTitle = 1;
    // MoveTextRects shifts the areas from label 1's rectangle to label 2's; then they are
    // reordered and fitted.
    d.nCurLabelTitle = 2;  // every area moves to label 2, so fitting keeps the count
    for (auto _ : state) {
        d.MoveTextRects(d.TitleKind(), d.arLabelRectTitle[0], d.arLabelRectTitle[1], 2);
        d.ReorderTextRects(d.TitleKind());
        d.FitAreas(d.TitleKind());
    }
    // The area count must still be 1000 × 10 after the last fit.
    if (d.arTextTitle.GetSize() != kLabels * kRowsPerLabel) state.SkipWithError("fit changed the areas");
}
BENCHMARK(BM_MoveAndReorder);

}  // namespace

BENCHMARK_MAIN();
