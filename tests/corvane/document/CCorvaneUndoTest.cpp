// The catalogue's column of the undo cases: each edit adds a tape and a content with a capture
// file path and a reserved column set, so every one of the thirty-six columns must come back.
#include "corvane/document/CCorvaneUndo.h"

#include <gtest/gtest.h>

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
    c.undo.SetFolder(dir.path());
    c.Edit(1);
    EXPECT_TRUE(c.undo.Undo());  // the view clears both selections and refills its lists
    EXPECT_TRUE(c.undo.Redo());
    std::filesystem::remove(dir.path() / CorvaneColumn::kUndoName);
    EXPECT_FALSE(c.undo.Undo());  // nothing changed: the lists stay as they are
    std::filesystem::remove(dir.path() / CorvaneColumn::kRedoName);
    EXPECT_FALSE(c.undo.Redo());
}

}  // namespace
