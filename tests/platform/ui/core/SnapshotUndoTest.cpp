// The undo's own column: a document of one string, read whole before it is taken over, as every
// program's reader does.
#include "platform/ui/core/CSnapshotUndo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/CArchive.h"
#include "tests/platform/ui/core/SnapshotUndoCases.h"

namespace {

using namespace snapshotcases;

struct TextDoc : CDocument {
    CString strText = "a text longer than the shortest damaged snapshot";
};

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
    CSnapshotUndo undo{"\\PlainU.dat", "\\PlainR.dat", [this](CArchive& ar) { ar << doc.strText; },
                       [this](CArchive& ar) {
                           CString read;
                           ar >> read;
                           doc.strText = read;
                       }};
};

INSTANTIATE_TYPED_TEST_SUITE_P(Plain, SnapshotUndoCases, PlainColumn);

TEST(CSnapshotUndo, ResetTurnsBothStepsOff) {
    PlainColumn c;
    c.undo.bCanUndo = c.undo.bCanRedo = TRUE;
    c.undo.Reset();
    EXPECT_FALSE(c.undo.bCanUndo);
    EXPECT_FALSE(c.undo.bCanRedo);
}

}  // namespace
