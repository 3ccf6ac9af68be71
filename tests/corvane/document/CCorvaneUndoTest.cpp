// The catalogue's column of the undo cases: each edit adds a tape and a content with a capture
// file path and a reserved column set, so every one of the thirty-six columns must come back.
#include "corvane/document/CCorvaneUndo.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "CatalogueTestUtil.h"
#include "tests/platform/base/ReadPeak.h"
#include "tests/platform/ui/core/SnapshotUndoCases.h"

namespace {

using namespace snapshotcases;

struct CorvaneColumn {
    static constexpr const char* kUndoName = "KZRDUTmpFile.dat";
    static constexpr const char* kRedoName = "KZRDRTmpFile.dat";

    CSnapshotUndo& Undo() { return undo; }
    CDocument& Doc() { return doc; }
    // A change as the editing commands make it: snapshot first, then the change.
    void Edit(int n) {
        undo.SaveUndoSnapshot();
        const std::string no = "T" + std::to_string(n);
        AddTape(doc, {.manageNo = no.c_str()});
        AddContent(doc, {.manageNo = no.c_str(), .name = "c"});
        doc.arContentsCaptureFile[doc.GetContentsCount() - 1] = J("D:\\キャプチャー.avi");
        doc.arTapeReserve1[doc.GetTapeCount() - 1] = CString("kept");
        doc.SetModifiedFlag();
    }
    std::string Bytes() { return SaveBytes(doc); }
    void DoUndo() { undo.Undo(); }
    void DoRedo() { undo.Redo(); }

    CCorvaneDoc doc;
    CCorvaneUndo undo{[this]() -> CCorvaneDoc& { return doc; }};
};

INSTANTIATE_TYPED_TEST_SUITE_P(Corvane, SnapshotUndoCases, CorvaneColumn);

TEST(CCorvaneUndo, UndoAndRedoTellTheViewWhetherTheCatalogueWasReplaced) {
    Folder dir;
    CorvaneColumn c;
    c.undo.SetFolder(dir.path());
    c.Edit(1);
    EXPECT_TRUE(c.undo.Undo());  // the view clears both selections and refills its lists
    EXPECT_TRUE(c.undo.Redo());
    std::filesystem::remove(dir.path() / CorvaneColumn::kUndoName);
    EXPECT_FALSE(c.undo.Undo());  // nothing changed: the lists stay as they are
    std::filesystem::remove(dir.path() / CorvaneColumn::kRedoName);
    EXPECT_FALSE(c.undo.Redo());
}

// Every read used to build the new catalogue beside the old one: each Undo and Redo needed room
// for two, which the allocator then kept, and blocks that kept up to 1 MiB each of unused
// reserve made that several catalogues, so the resident size climbed by about a catalogue a
// cycle. Now one catalogue stays, and a read takes the room of the one it replaces.
TEST(CCorvaneUndo, UndoAndRedoOfALargeCatalogueLeaveNoMemoryBehind) {
    Folder dir;
    CorvaneColumn c;
    c.undo.SetFolder(dir.path());
    for (int t = 0; t < 20000; ++t) {
        const std::string no = "T" + std::to_string(t);
        AddTape(c.doc, {.manageNo = no.c_str(), .title = "映画の題名", .genre = "ドラマ"});
        for (int k = 0; k < 5; ++k)
            AddContent(c.doc, {.manageNo = no.c_str(), .name = "番組の名前", .memo = "メモの一行目\r\n二行目"});
    }
    const double fileKb = static_cast<double>(SaveBytes(c.doc).size()) / 1024;
    ASSERT_TRUE(LoadBytes(c.doc, SaveBytes(c.doc)));  // the columns as a file leaves them
    // What building the catalogue left free goes back, so that no spare room hides a second
    // catalogue; then the high-water mark starts again from here.
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKb("VmRSS:");
    ASSERT_LE(StatusKb("VmHWM:"), before + 1024) << "the high-water mark was not reset";
    long first = 0;
    for (int cycle = 1; cycle <= 5; ++cycle) {
        c.undo.SaveUndoSnapshot();
        ASSERT_TRUE(c.undo.Undo());
        ASSERT_TRUE(c.undo.Redo());
        if (cycle == 1) first = StatusKb("VmRSS:");
    }
    const long fifth = StatusKb("VmRSS:");
    EXPECT_EQ(c.doc.GetTapeCount(), 20000);
    if (!readpeak::kPeakIsTheReaders) return;  // the sanitizer's quarantine keeps freed memory
    EXPECT_LT(StatusKb("VmHWM:") - before, fileKb / 2) << "a read held two catalogues (file " << fileKb << " KiB)";
    EXPECT_LT(first - before, fileKb / 4) << "the first cycle kept the catalogue it replaced";
    EXPECT_LT(fifth - first, fileKb / 20) << "the cycles after it climbed";
}

}  // namespace
