// The catalogue's column of the undo cases: each edit adds a tape and a content with a capture
// file path and a reserved column set, so every one of the thirty-six columns must come back.
#include "corvane/document/CCorvaneUndo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "CatalogueTestUtil.h"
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
    c.undo.strFolder = FromFsPath(dir.path());
    c.Edit(1);
    EXPECT_TRUE(c.undo.Undo());  // the view clears both selections and refills its lists
    EXPECT_TRUE(c.undo.Redo());
    std::filesystem::remove(dir.path() / CorvaneColumn::kUndoName);
    EXPECT_FALSE(c.undo.Undo());  // nothing changed: the lists stay as they are
    std::filesystem::remove(dir.path() / CorvaneColumn::kRedoName);
    EXPECT_FALSE(c.undo.Redo());
}

long ResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + std::strlen("VmRSS:"));
    return -1;
}

// Every read holds the old and the new catalogue side by side. Each Undo and Redo used to leave
// the old one's memory with the process, and blocks that kept up to 1 MiB each of unused
// reserve made that several catalogues: the resident size climbed by about a catalogue a cycle.
// One catalogue stays, about the size of its file.
TEST(CCorvaneUndo, UndoAndRedoOfALargeCatalogueLeaveNoMemoryBehind) {
    const long empty = ResidentKb();
    Folder dir;
    CorvaneColumn c;
    c.undo.strFolder = FromFsPath(dir.path());
    for (int t = 0; t < 20000; ++t) {
        const std::string no = "T" + std::to_string(t);
        AddTape(c.doc, {.manageNo = no.c_str(), .title = "映画の題名", .genre = "ドラマ"});
        for (int k = 0; k < 5; ++k)
            AddContent(c.doc, {.manageNo = no.c_str(), .name = "番組の名前", .memo = "メモの一行目\r\n二行目"});
    }
    const double fileKb = static_cast<double>(SaveBytes(c.doc).size()) / 1024;
    ASSERT_TRUE(LoadBytes(c.doc, SaveBytes(c.doc)));  // the columns as a file leaves them
    const long before = ResidentKb();
    long first = 0;
    for (int cycle = 1; cycle <= 5; ++cycle) {
        c.undo.SaveUndoSnapshot();
        ASSERT_TRUE(c.undo.Undo());
        ASSERT_TRUE(c.undo.Redo());
        if (cycle == 1) first = ResidentKb();
    }
    const long fifth = ResidentKb();
    EXPECT_EQ(c.doc.GetTapeCount(), 20000);
    EXPECT_LT(first - before, fileKb / 4) << "the first cycle kept the catalogue it replaced (file " << fileKb << " KiB)";
    EXPECT_LT(fifth - first, fileKb / 20) << "the cycles after it climbed";
    EXPECT_LT(fifth - empty, 1.5 * fileKb) << "the memory of the catalogues replaced stayed with the process";
}

}  // namespace
