// The undo's own column: a document of one string, read whole before it is taken over, as every
// program's reader does.
#include "platform/ui/core/CSnapshotUndo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/CArchive.h"
#include "tests/platform/ui/core/SnapshotUndoCases.h"

namespace {

using namespace snapshotcases;

// The document's whole state is this one string: the column's saver writes it and its loader
// replaces it.
struct TextDoc : CDocument {
    CString strText = "a text longer than the shortest damaged snapshot";
};

// The column the shared typed cases run on. Edit takes the snapshot before it changes the text, so
// Undo gives back the text as it was before that edit. Bytes stores the text as the saver does, so
// two states can be compared byte for byte.
struct PlainColumn {
    static constexpr const char* kUndoName = "PlainU.dat";
    static constexpr const char* kRedoName = "PlainR.dat";

    CSnapshotUndo& Undo() { return undo; }
    CDocument& Doc() { return doc; }
    void Edit(int n) {
        undo.SaveUndoSnapshot();
        doc.strText += std::to_string(n).c_str();
        doc.SetModifiedFlag();
    }
    std::string Bytes() {
        CMemFile f;
        CArchive ar(&f, CArchive::store);
        ar << doc.strText;
        ar.Close();
        return f.Data();
    }
    void DoUndo() { undo.Undo(); }
    void DoRedo() { undo.Redo(); }

    TextDoc doc;
    // The loader reads into a local CString and assigns only after the read returns, so a read
    // that throws leaves doc.strText as it was.
    CSnapshotUndo undo{"\\PlainU.dat", "\\PlainR.dat", [this](CArchive& ar) { ar << doc.strText; },
                       [this](CArchive& ar) {
                           CString read;
                           ar >> read;
                           doc.strText = read;
                       }};
};

// Runs every typed case of SnapshotUndoCases on PlainColumn, under the prefix Plain.
INSTANTIATE_TYPED_TEST_SUITE_P(Plain, SnapshotUndoCases, PlainColumn);

TEST(CCommandRun, ASnapshotCountsForEveryRunOpenWhenItIsWritten) {
    Folder dir;
    PlainColumn c;
    c.undo.SetFolder(dir.path());
    int nPutBack = 0;
    c.undo.onPutBack = [&] { ++nPutBack; };
    // The outer run stays open across both edits, while the inner run closes after the first, so
    // the first snapshot is written while two runs are open.
    CCommandRun outer;
    {
        // A handler inside the command (a dialog's button) makes the edit and ends normally.
        CCommandRun inner;
        c.Edit(1);
    }
    const std::string afterFirst = c.Bytes();
    c.Edit(2);  // a second snapshot of the same undo counts once
    // PutBack returns the count of undos read back: one here, though two snapshots were written.
    EXPECT_EQ(outer.PutBack(), 1);
    EXPECT_EQ(nPutBack, 1) << "the owner refreshes after a put-back";
    EXPECT_EQ(c.Bytes(), afterFirst) << "the last snapshot: the state before the second edit";
    EXPECT_EQ(outer.PutBack(), 0) << "a put-back is done once";
}

TEST(CCommandRun, AnUndoThatGoesIsForgotten) {
    Folder dir;
    CCommandRun run;
    {
        // The column is destroyed inside the open run, before PutBack is called.
        PlainColumn c;
        c.undo.SetFolder(dir.path());
        c.Edit(1);
    }
    EXPECT_EQ(run.PutBack(), 0) << "nothing is read into a document that is gone";
}

TEST(CSnapshotUndo, ResetTurnsBothStepsOff) {
    PlainColumn c;
    // Both flags are set first so that Reset is seen to clear each of them.
    c.undo.bCanUndo = c.undo.bCanRedo = TRUE;
    c.undo.Reset();
    EXPECT_FALSE(c.undo.bCanUndo);
    EXPECT_FALSE(c.undo.bCanRedo);
}

}  // namespace
