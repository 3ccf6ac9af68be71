/*
 * Tests the label document's snapshot undo. The shared undo cases run against TessalyColumn, and
 * the Undo fixture then works directly on a document whose undo folder is a temporary directory.
 * An edit writes the document's saved bytes to a snapshot file before it changes anything. Undo
 * loads that snapshot, writes the current state as the redo file and updates the views. The tests
 * also cover a snapshot that cannot be written, one that is missing and one that is damaged, and
 * check that New and Open start with undo and redo off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tessaly/document/CTessalyDoc.h"
#include "tests/platform/ui/core/SnapshotUndoCases.h"
#include "tests/tessaly/document/DocFill.h"
#include "tests/tessaly/document/DocTestSupport.h"

namespace {

using namespace snapshotcases;

// The label document's column of the undo cases: every saved member set, and edits that add a
// text area to all twenty-four arrays of a kind.
struct TessalyColumn {
    // The same file names that the Undo fixture below looks for in its undo folder.
    static constexpr const char* kUndoName = "KZRLUTmpFile.dat";
    static constexpr const char* kRedoName = "KZRLRTmpFile.dat";

    TessalyColumn() {
        d.OnNewDocument();
        doctest::FillEverySavedMember(d);
    }
    CSnapshotUndo& Undo() { return d.undo; }
    CDocument& Doc() { return d; }
    void Edit(int n) {
        // The snapshot is taken before the change, so undoing returns to the bytes from before the
        // new area.
        d.SaveUndoSnapshot();
        d.InsertArea(d.TitleKind(), 0, CString(std::to_string(n).c_str()), 1);
        d.SetModifiedFlag();
    }
    std::string Bytes() { return doctest::Save(d); }
    void DoUndo() { d.OnEditUndo(); }
    void DoRedo() { d.OnEditRedo(); }

    CTessalyDoc d;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Tessaly, SnapshotUndoCases, TessalyColumn);

namespace fs = std::filesystem;
using doctest::ReadFile;
using doctest::RecordingView;
using doctest::Save;
using doctest::TempDir;

struct RecordingCmdUI : CCmdUI {
    // Stays -1 unless Enable is called, so the helpers below report false both when the command is
    // disabled and when nothing is reported.
    int enabled = -1;
    void Enable(BOOL on) override { enabled = on; }
    void SetCheck(int) override {}
    void SetText(const CString&) override {}
};

bool UndoEnabled(CTessalyDoc& d) {
    RecordingCmdUI ui;
    d.OnUpdateEditUndo(&ui);
    return ui.enabled == 1;
}
bool RedoEnabled(CTessalyDoc& d) {
    RecordingCmdUI ui;
    d.OnUpdateEditRedo(&ui);
    return ui.enabled == 1;
}

// The document's bytes as its file holds them. Saving drops the selection and marks the
// document serialized; put those back so the test sees what undo did.
std::string Bytes(CTessalyDoc& d) {
    const int keep[] = {d.nPickTitle, d.nPickContents, d.nSelTitle, d.nSelContents,
                        d.nSelKeisennTitle, d.nSelKeisennContents, d.bSerialized};
    const std::string bytes = Save(d);
    d.nPickTitle = keep[0];
    d.nPickContents = keep[1];
    d.nSelTitle = keep[2];
    d.nSelContents = keep[3];
    d.nSelKeisennTitle = keep[4];
    d.nSelKeisennContents = keep[5];
    d.bSerialized = keep[6];
    return bytes;
}

class Undo : public ::testing::Test {
protected:
    void SetUp() override {
        d.OnNewDocument();
        // The folder is set before any edit, so every snapshot lands in the temporary directory.
        d.undo.SetFolder(dir.path());
        // The recording view captures each update the document sends, which the tests count after
        // undo and redo.
        d.AddView(&view);
    }
    fs::path UndoFile() const { return dir.path() / "KZRLUTmpFile.dat"; }
    fs::path RedoFile() const { return dir.path() / "KZRLRTmpFile.dat"; }
    // An editing command as the views run it: snapshot, change, modified.
    void Edit(const char* text) {
        d.SaveUndoSnapshot();
        d.arTextTitle[0] = text;
        d.SetModifiedFlag();
    }

    TempDir dir;
    CTessalyDoc d;
    RecordingView view;
};

TEST_F(Undo, AnEditWritesTheWholeDocumentAsTheSnapshot) {
    EXPECT_FALSE(UndoEnabled(d));
    EXPECT_FALSE(RedoEnabled(d));
    doctest::FillEverySavedMember(d);
    d.nSelTitle = 2;
    const std::string before = Bytes(d);
    // Set by hand to show that an edit turns redo off.
    d.bCanRedo = 1;
    Edit("x");
    EXPECT_EQ(ReadFile(UndoFile()), before);
    EXPECT_EQ(d.nSelTitle, 2);  // writing a snapshot is not a save
    EXPECT_EQ(d.bSerialized, 0);
    EXPECT_TRUE(UndoEnabled(d));
    EXPECT_FALSE(RedoEnabled(d));
}

TEST_F(Undo, UndoRestoresTheSnapshotAndRedoTheEdit) {
    doctest::FillEverySavedMember(d);
    const std::string before = Bytes(d);
    Edit("edited");
    const std::string after = Bytes(d);
    // These changes come after the edit: margins and edit layer, which the stream does not carry,
    // and selection state, which undo resets.
    d.nMarginTopTitle = 77;
    d.nEditLayer = 3;
    d.nPickTitle = 1;
    d.nSelContents = 0;
    d.nSelKeisennTitle = 0;
    d.arSelRect.Add({SelRectRef::title, 1});

    d.OnEditUndo();
    EXPECT_EQ(Bytes(d), before);
    EXPECT_EQ(ReadFile(RedoFile()), after);
    EXPECT_EQ(d.nPickTitle, -1);
    EXPECT_EQ(d.nSelContents, -1);
    EXPECT_EQ(d.nSelKeisennTitle, -1);
    EXPECT_TRUE(d.arSelRect.IsEmpty());
    EXPECT_EQ(d.nMarginTopTitle, 77);  // not in the stream
    EXPECT_EQ(d.nEditLayer, 3);
    EXPECT_EQ(d.bSerialized, 0);
    EXPECT_TRUE(d.IsModified());  // as the edit left it
    // Undo sends exactly one update to the views, with no sender and hint 0.
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_EQ(view.calls[0].pSender, nullptr);
    EXPECT_EQ(view.calls[0].lHint, 0);
    EXPECT_FALSE(UndoEnabled(d));
    EXPECT_TRUE(RedoEnabled(d));

    d.OnEditRedo();
    EXPECT_EQ(Bytes(d), after);
    EXPECT_EQ(view.calls.size(), 2u);
    EXPECT_TRUE(UndoEnabled(d));
    EXPECT_FALSE(RedoEnabled(d));

    // The undo snapshot was kept: undo again returns to the state before the edit.
    d.OnEditUndo();
    EXPECT_EQ(Bytes(d), before);
    EXPECT_FALSE(UndoEnabled(d));
}

TEST_F(Undo, AnUnwritableStartupFolderKeepsUndoDisabled) {
    // A folder that does not exist: the snapshot cannot be written, yet each edit still applies
    // and the views get no update.
    d.undo.SetFolder(dir.path() / "missing");
    Edit("a");
    EXPECT_FALSE(UndoEnabled(d));
    Edit("b");
    EXPECT_EQ(d.arTextTitle[0], CString("b"));
    EXPECT_FALSE(UndoEnabled(d));
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Undo, ASnapshotDeletedBehindOurBackLeavesTheDocumentAndDisablesRedo) {
    Edit("edited");
    const std::string now = Bytes(d);
    // With the undo file removed, undo leaves the document as it is and keeps undo on, but turns
    // redo off.
    fs::remove(UndoFile());
    d.OnEditUndo();
    EXPECT_EQ(Bytes(d), now);
    EXPECT_TRUE(UndoEnabled(d));  // unchanged
    EXPECT_FALSE(RedoEnabled(d));
    EXPECT_TRUE(view.calls.empty());

    d.bCanRedo = 1;
    fs::remove(RedoFile());
    // Redo with its file gone and undo already off leaves both commands off and the document
    // unchanged.
    d.bCanUndo = 0;
    d.OnEditRedo();
    EXPECT_EQ(Bytes(d), now);
    EXPECT_FALSE(UndoEnabled(d));
    EXPECT_FALSE(RedoEnabled(d));
}

TEST_F(Undo, ADamagedSnapshotLeavesTheDocumentWhole) {
    Edit("edited");
    const std::string now = Bytes(d);
    const std::string snapshot = ReadFile(UndoFile());
    {
        CFile f;
        ASSERT_TRUE(f.Open(UndoFile(), CFile::modeCreate | CFile::modeWrite));
        // Only the first half of the snapshot is written back, so loading it fails partway
        // through.
        f.Write(snapshot.data(), static_cast<UINT>(snapshot.size() / 2));
    }
    d.nSelTitle = 0;
    d.OnEditUndo();
    // After the failed load the document's bytes are unchanged, the selection is reset to -1, the
    // views get one update and both commands turn off.
    EXPECT_EQ(Bytes(d), now);
    EXPECT_EQ(d.nSelTitle, -1);
    EXPECT_EQ(view.calls.size(), 1u);
    EXPECT_FALSE(UndoEnabled(d));
    EXPECT_FALSE(RedoEnabled(d));
}

TEST_F(Undo, NewAndOpenStartWithoutUndoAndRedo) {
    Edit("one");
    d.OnEditUndo();
    ASSERT_TRUE(RedoEnabled(d));
    d.OnNewDocument();
    EXPECT_FALSE(UndoEnabled(d));
    EXPECT_FALSE(RedoEnabled(d));

    Edit("two");
    const std::string file = Save(d);
    // DeleteContents followed by Load stands in for opening a file; like New, it must leave both
    // commands off.
    d.DeleteContents();  // the framework's open
    ASSERT_TRUE(doctest::Load(d, file));
    EXPECT_FALSE(UndoEnabled(d));
    EXPECT_FALSE(RedoEnabled(d));
}

}  // namespace
