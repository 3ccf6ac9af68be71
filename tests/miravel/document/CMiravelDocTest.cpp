/*
 * Exercises the label-sheet document's lifecycle. A new template resets every editing field to
 * fixed defaults. A save writes only the template stream and leaves the editor as it was. A load
 * or a failed open clears the selections. An edit made through EditTemplate snapshots the old
 * bytes for undo, then refreshes the other views, and only then sets the modified flag. Saved and
 * Fixture supply the bytes to compare, while DirtyEditingState and NothingSelected frame each
 * reset check. MiravelColumn plugs the document into the shared snapshot-undo suite, and the undo
 * tests point the undo folder at a temporary Folder before the first edit so the snapshot files
 * are written there.
 */
#include "miravel/document/CMiravelDoc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/ui/core/SnapshotUndoCases.h"

namespace {

using namespace snapshotcases;

// Stores the document into an in-memory file and returns the raw bytes. The archive is closed
// before Data() is read so that its buffered output has reached the file. The result serves both
// as file contents to compare and, where it is discarded, as a way to run a save for its side
// effects.
std::string Saved(CMiravelDoc& doc) {
    CMemFile f;
    CArchive ar(&f, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return f.Data();
}

std::string Fixture(const char* name) {
    // The OSTRELA_TEST_DATA environment variable must be set, because its value goes straight into
    // a std::string. A missing file leaves the stream empty, so the function returns an empty
    // string.
    std::ifstream in(std::string(std::getenv("OSTRELA_TEST_DATA")) + "/shared/accepted/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every member of the editing state away from its new-document value.
void DirtyEditingState(CMiravelDoc& doc) {
    // Every change lands away from what OnNewDocument sets, so a reset that skips any one field
    // fails an expectation. Each array gets one entry, each single selection gets index 0, which
    // is valid because an element was just added, and each size or kind field gets 55 or 1.
    CLabelSheetTemplate& t = doc.labelTemplate;
    t.arLabelRectTitle.Add(CRect(1, -1, 2, -2));
    t.arTextRectContents.Add(CRect(1, -1, 2, -2));
    t.arStartPointContents.Add(CPoint(1, -1));
    t.arEndPointContents.Add(CPoint(9, -1));
    doc.nSelTextRectTitle = doc.nSelTextRectContents = 0;
    doc.nSelLabelRectTitle = doc.nSelLabelRectContents = 0;
    doc.arSelKeisennTitle.Add(0);
    doc.arSelKeisennContents.Add(0);
    doc.arSelRect.Add({TemplateRectRef::labelTitle, 0});
    doc.bFormReady = TRUE;
    doc.nToolMode = MODE_EDIT_TEXTRECT;
    doc.nDefLabelHeight = doc.nDefLabelWidth = doc.nDefTextRectHeight = doc.nDefTextRectWidth = 55;
    doc.nLabelKind = doc.nTextRectKind = doc.nKeisennKind = 1;
}

// True only when all four single-selection indices hold -1 and all three multi-selection arrays
// are empty.
bool NothingSelected(const CMiravelDoc& doc) {
    return doc.nSelTextRectTitle == -1 && doc.nSelTextRectContents == -1 && doc.nSelLabelRectTitle == -1 &&
           doc.nSelLabelRectContents == -1 && doc.arSelKeisennTitle.IsEmpty() &&
           doc.arSelKeisennContents.IsEmpty() && doc.arSelRect.IsEmpty();
}

// Both the editing state and the template are dirtied, including the reserved members.
// OnNewDocument must then give a 2100 by 2970 sheet with y running negative downward, margins of
// 10, empty arrays and a cleared modified flag, while the reserved values pass through.
TEST(CMiravelDoc, ANewTemplateIsAnEmptyA4Sheet) {
    CMiravelDoc doc;
    DirtyEditingState(doc);
    doc.labelTemplate.bPrintFrameTitle = 1;
    doc.labelTemplate.nMarginTopTitle = 3;
    doc.labelTemplate.nReserved3 = 7;
    doc.labelTemplate.arReserved2Str.Add(CString("x"));
    // Set here so that the final IsModified check proves OnNewDocument clears it.
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnNewDocument());
    const CLabelSheetTemplate& t = doc.labelTemplate;
    EXPECT_EQ(t.rcSheet, CRect(0, 0, 2100, -2970));
    EXPECT_TRUE(t.arLabelRectTitle.IsEmpty());
    EXPECT_TRUE(t.arTextRectContents.IsEmpty());
    EXPECT_TRUE(t.arStartPointContents.IsEmpty() && t.arEndPointContents.IsEmpty());
    EXPECT_EQ(t.nMarginTopTitle, 10);
    EXPECT_EQ(t.nMarginRightContents, 10);
    EXPECT_EQ(t.bPrintFrameTitle, 0);
    EXPECT_EQ(t.nReserved3, 7) << "the reserved members are carried as they are";
    EXPECT_EQ(t.arReserved2Str.GetSize(), 1);
    EXPECT_TRUE(NothingSelected(doc));
    EXPECT_FALSE(doc.bFormReady);
    EXPECT_EQ(doc.nToolMode, MODE_ADD_LABEL);
    EXPECT_EQ(doc.nDefLabelHeight, 100);
    EXPECT_EQ(doc.nDefLabelWidth, 100);
    EXPECT_EQ(doc.nDefTextRectHeight, 100);
    EXPECT_EQ(doc.nDefTextRectWidth, 100);
    EXPECT_EQ(doc.nLabelKind + doc.nTextRectKind + doc.nKeisennKind, 0) << "title is every page's kind";
    EXPECT_FALSE(doc.IsModified());
}

// A fresh template saves to a fixed size. Reading those bytes into a second document through
// ReadDocumentFile and saving again must reproduce them exactly.
TEST(CMiravelDoc, ANewTemplateFileHoldsOnlyTheTemplatesStream) {
    CMiravelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const std::string bytes = Saved(doc);
    EXPECT_EQ(bytes.size(), 164u) << "the file is the template's own stream, nothing else";
    CMiravelDoc again;
    CMemFile f(bytes);
    ASSERT_TRUE(ReadDocumentFile(again, f));
    EXPECT_EQ(Saved(again), bytes);
}

TEST(CMiravelDoc, SavingChangesNothingInTheEditor) {
    // A save used to reset the form's readiness, after which the pages' size fields stopped
    // setting the click-add sizes until the next New or Open.
    CMiravelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    DirtyEditingState(doc);
    // The returned bytes are discarded, because only the side effects of storing matter here.
    Saved(doc);
    EXPECT_TRUE(doc.bFormReady);
    EXPECT_EQ(doc.nToolMode, MODE_EDIT_TEXTRECT);
    EXPECT_EQ(doc.nSelLabelRectTitle, 0);
    EXPECT_EQ(doc.arSelKeisennTitle.GetSize(), 1);
    EXPECT_EQ(doc.arSelRect.GetSize(), 1);
}

// Serialize is called in load mode directly rather than through ReadDocumentFile. This shows that
// the load path itself clears the selections, readiness and tool mode, while the click-add sizes
// stay at the dirtied 55.
TEST(CMiravelDoc, LoadingStartsTheEditingStateAfresh) {
    const std::string bytes = Fixture("filled.kzt");
    CMiravelDoc doc;
    DirtyEditingState(doc);
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    doc.Serialize(ar);
    EXPECT_TRUE(NothingSelected(doc));
    EXPECT_FALSE(doc.bFormReady);
    EXPECT_EQ(doc.nToolMode, MODE_ADD_LABEL);
    EXPECT_EQ(doc.nDefLabelWidth, 55) << "a load alone keeps the click-add sizes";
}

TEST(CMiravelDoc, AFailedOpenLeavesNoMultiSelection) {
    // The multi-selection names elements of the arrays an Open empties; after a failed Open no
    // initial update of the views comes to empty it.
    const std::string bytes = Fixture("filled.kzt");
    CMiravelDoc doc;
    {
        CMemFile f(bytes);
        ASSERT_TRUE(ReadDocumentFile(doc, f));
    }
    doc.arSelRect.Add({TemplateRectRef::labelTitle, 0});
    doc.arSelRect.Add({TemplateRectRef::textContents, 0});
    // The first half of the accepted file makes the read fail. The multi-selection and the
    // title-frame array must then both be empty rather than still naming the earlier contents.
    CMemFile cut(bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(ReadDocumentFile(doc, cut));
    EXPECT_TRUE(doc.arSelRect.IsEmpty());
    EXPECT_TRUE(doc.labelTemplate.arLabelRectTitle.IsEmpty());
}

// A view that records, at each refresh, what the document then holds.
struct RecordingView : CView {
    CMiravelDoc* doc = nullptr;
    std::string undoFile;
    struct Update {
        CView* sender;
        LPARAM hint;
        int nFrames;
        BOOL bModified;
        std::string undoBytes;
    };
    std::vector<Update> updates;
    // The undo snapshot file is read at the moment of each refresh, so a test can tell whether the
    // snapshot was written before the views were told; a missing file records empty bytes. Each
    // call appends one Update holding the sender, the hint, the title-frame count and the modified
    // flag seen then.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject*) override {
        std::ifstream in(undoFile, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        updates.push_back({pSender, lHint, doc->labelTemplate.arLabelRectTitle.GetSize(), doc->IsModified(), s.str()});
    }
};

// Two views watch the document and the edit names one of them as sender. The checks fix the order
// inside EditTemplate: the snapshot of the old template is taken first, then the change is
// applied, then OnUpdate reaches every view except the sender with hint 0, and only then are the
// modified flag and bCanUndo set.
TEST(CMiravelDoc, AnEditSnapshotsChangesRefreshesThenMarksModified) {
    Folder dir;
    CMiravelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.undo.SetFolder(dir.path());
    RecordingView sender, other;
    for (RecordingView* v : {&sender, &other}) {
        v->doc = &doc;
        v->undoFile = (dir.path() / "KZRTUTmpFile.dat").string();
        doc.AddView(v);
    }
    // Captured before the edit so it can be compared with what the snapshot file held during the
    // refresh.
    const std::string before = Saved(doc);
    doc.EditTemplate(&sender, [](CLabelSheetTemplate& t) { t.arLabelRectTitle.Add(CRect(1, -1, 51, -51)); });
    EXPECT_TRUE(sender.updates.empty()) << "the sender refreshes itself";
    ASSERT_EQ(other.updates.size(), 1u);
    const RecordingView::Update& u = other.updates[0];
    EXPECT_EQ(u.sender, &sender);
    EXPECT_EQ(u.hint, 0) << "hint 0: the form pane reloads its pages";
    EXPECT_EQ(u.undoBytes, before) << "the snapshot holds the template before the change";
    EXPECT_EQ(u.nFrames, 1) << "the views see the change";
    EXPECT_FALSE(u.bModified) << "marked modified only after the refresh";
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.bCanUndo);
    // The views are stack objects declared after the document, so they are destroyed first; they
    // are detached here while the document still exists.
    doc.RemoveView(&sender);
    doc.RemoveView(&other);
}

// SelRect maps a kind and an index to the matching entry of one of the four template arrays and
// returns it by reference. Each array gets a distinct rectangle so that a wrong mapping shows, and
// offsetting the returned textTitle rectangle by 10 must move the template's own entry from 5 to
// 15.
TEST(CMiravelDoc, TheMultiSelectionNamesRectanglesOfAllFourArrays) {
    CMiravelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CLabelSheetTemplate& t = doc.labelTemplate;
    t.arLabelRectTitle.Add(CRect(1, -1, 2, -2));
    t.arLabelRectContents.Add(CRect(3, -3, 4, -4));
    t.arTextRectTitle.Add(CRect(5, -5, 6, -6));
    t.arTextRectContents.Add(CRect(7, -7, 8, -8));
    EXPECT_EQ(doc.SelRect({TemplateRectRef::labelTitle, 0}), CRect(1, -1, 2, -2));
    EXPECT_EQ(doc.SelRect({TemplateRectRef::labelContents, 0}), CRect(3, -3, 4, -4));
    EXPECT_EQ(doc.SelRect({TemplateRectRef::textTitle, 0}), CRect(5, -5, 6, -6));
    EXPECT_EQ(doc.SelRect({TemplateRectRef::textContents, 0}), CRect(7, -7, 8, -8));
    doc.SelRect({TemplateRectRef::textTitle, 0}).OffsetRect(10, 0);
    EXPECT_EQ(t.arTextRectTitle[0], CRect(15, -5, 16, -6)) << "an entry edits the template itself";
}

TEST(CMiravelDoc, AnOpenedTemplateSavesBackByteForByte) {
    // Saving a template that was opened must never lose what the file held.
    const std::string bytes = Fixture("filled.kzt");
    // An empty fixture would make the comparison pass on nothing, so its absence stops the test.
    ASSERT_FALSE(bytes.empty());
    CMiravelDoc doc;
    CMemFile f(bytes);
    ASSERT_TRUE(ReadDocumentFile(doc, f));
    EXPECT_EQ(Saved(doc), bytes);
}

// The template's column of the undo cases: each edit adds a title label frame and a ruled line.
struct MiravelColumn {
    // kUndoName is the file whose deletion makes an Undo fail in
    // AnUndoWithoutItsFileKeepsTheEditingState; kRedoName is its counterpart for redo.
    static constexpr const char* kUndoName = "KZRTUTmpFile.dat";
    static constexpr const char* kRedoName = "KZRTRTmpFile.dat";

    // Starting from a new template gives every case the same starting bytes.
    MiravelColumn() { doc.OnNewDocument(); }
    CSnapshotUndo& Undo() { return doc.undo; }
    CDocument& Doc() { return doc; }
    // Each edit adds one title frame and one 10-unit horizontal title line at y = -n, with no
    // sender view, so a different n makes each edit's bytes distinct.
    void Edit(int n) {
        doc.EditTemplate(nullptr, [n](CLabelSheetTemplate& t) {
            t.arLabelRectTitle.Add(CRect(n, -n, n + 100, -n - 100));
            t.arStartPointTitle.Add(CPoint(n, -n));
            t.arEndPointTitle.Add(CPoint(n + 10, -n));
        });
    }
    std::string Bytes() { return Saved(doc); }
    void DoUndo() { doc.OnEditUndo(); }
    void DoRedo() { doc.OnEditRedo(); }

    CMiravelDoc doc;
};

// Runs every case of the SnapshotUndoCases typed suite with MiravelColumn as the column type.
INSTANTIATE_TYPED_TEST_SUITE_P(Miravel, SnapshotUndoCases, MiravelColumn);

struct RecordingCmdUI : CCmdUI {
    // Holds the last argument passed to Enable; -1 means the update handler never called Enable.
    int enabled = -1;
    void Enable(BOOL on) override { enabled = on; }
    void SetCheck(int) override {}
    void SetText(const CString&) override {}
};

// Two edits and one undo give both undo and redo something to offer. OnNewDocument must then
// disable both, and after another edit, reading the saved bytes back must disable both again
// without changing strTmpFolder from the folder set earlier.
TEST(CMiravelDoc, NewAndOpenStartWithoutUndoAndRedo) {
    Folder dir;
    MiravelColumn c;
    c.doc.undo.SetFolder(dir.path());
    // Calls one of the document's update handlers through a member pointer and returns what that
    // handler passed to Enable.
    auto enabled = [&](void (CMiravelDoc::*update)(CCmdUI*)) {
        RecordingCmdUI ui;
        (c.doc.*update)(&ui);
        return ui.enabled;
    };
    c.Edit(1);
    c.Edit(2);
    EXPECT_EQ(enabled(&CMiravelDoc::OnUpdateEditUndo), 1);
    c.DoUndo();
    EXPECT_EQ(enabled(&CMiravelDoc::OnUpdateEditRedo), 1);
    ASSERT_TRUE(c.doc.OnNewDocument());
    EXPECT_EQ(enabled(&CMiravelDoc::OnUpdateEditUndo), 0);
    EXPECT_EQ(enabled(&CMiravelDoc::OnUpdateEditRedo), 0);

    c.Edit(3);
    const std::string file = c.Bytes();
    CMemFile f(file);
    ASSERT_TRUE(ReadDocumentFile(c.doc, f));
    EXPECT_EQ(enabled(&CMiravelDoc::OnUpdateEditUndo), 0);
    EXPECT_EQ(enabled(&CMiravelDoc::OnUpdateEditRedo), 0);
    EXPECT_EQ(c.doc.strTmpFolder, dir.path()) << "the folder is the start-up directory's";
}

// Undo and Redo start the editing state afresh, as a new template does, around the template
// they bring back; the form pane reloads its pages and stays ready.
TEST(CMiravelDoc, UndoAndRedoStartTheEditingStateAfresh) {
    Folder dir;
    MiravelColumn c;
    c.doc.undo.SetFolder(dir.path());
    c.Edit(1);
    c.Edit(2);
    // Runs the same checks after an Undo and after the Redo that follows it, and each step is
    // preceded by dirtying the state again.
    for (void (MiravelColumn::*step)() : {&MiravelColumn::DoUndo, &MiravelColumn::DoRedo}) {
        DirtyEditingState(c.doc);
        (c.*step)();
        EXPECT_TRUE(NothingSelected(c.doc));
        EXPECT_EQ(c.doc.nToolMode, MODE_ADD_LABEL);
        EXPECT_EQ(c.doc.nDefLabelHeight, 100);
        EXPECT_EQ(c.doc.nDefLabelWidth, 100);
        EXPECT_EQ(c.doc.nDefTextRectHeight, 100);
        EXPECT_EQ(c.doc.nDefTextRectWidth, 100);
        EXPECT_EQ(c.doc.nLabelKind, 0);
        EXPECT_EQ(c.doc.nTextRectKind, 0);
        EXPECT_EQ(c.doc.nKeisennKind, 0);
        EXPECT_TRUE(c.doc.bFormReady);
        // Two edits leave 2 title frames, and the first dirtying adds a third. Undo brings back
        // the snapshot from before edit 2, which has 1 frame. Redo then returns the 3 frames that
        // existed when Undo ran, including the one DirtyEditingState added, which shows the redo
        // snapshot captures the template as it stood at the Undo.
        EXPECT_EQ(c.doc.labelTemplate.arLabelRectTitle.GetSize(), step == &MiravelColumn::DoUndo ? 1 : 3)
            << "the template is the snapshot's, not a new one";
    }
}

// A snapshot that cannot be opened changes nothing, the editing state included.
TEST(CMiravelDoc, AnUndoWithoutItsFileKeepsTheEditingState) {
    Folder dir;
    MiravelColumn c;
    c.doc.undo.SetFolder(dir.path());
    c.Edit(1);
    // With the snapshot from Edit(1) deleted, the Undo has nothing to open. The template keeps 2
    // title frames, one from Edit(1) and one from DirtyEditingState, and the dirtied fields stay
    // as they were set.
    std::filesystem::remove(dir.path() / MiravelColumn::kUndoName);
    DirtyEditingState(c.doc);
    c.DoUndo();
    EXPECT_EQ(c.doc.nToolMode, MODE_EDIT_TEXTRECT);
    EXPECT_EQ(c.doc.nDefLabelWidth, 55);
    EXPECT_EQ(c.doc.nKeisennKind, 1);
    EXPECT_EQ(c.doc.labelTemplate.arLabelRectTitle.GetSize(), 2);
}

}  // namespace
