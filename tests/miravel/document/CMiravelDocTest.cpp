#include "miravel/document/CMiravelDoc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/platform/ui/core/SnapshotUndoCases.h"

namespace {

using namespace snapshotcases;

std::string Saved(CMiravelDoc& doc) {
    CMemFile f;
    CArchive ar(&f, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return f.Data();
}

std::string Fixture(const char* name) {
    std::ifstream in(std::string(std::getenv("OSTRELA_TEST_DATA")) + "/shared/accepted/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CMiravelDoc, ANewTemplateIsAnEmptyA4Sheet) {
    CMiravelDoc doc;
    doc.labelTemplate.arLabelRectTitle.Add(CRect(1, -1, 2, -2));
    doc.labelTemplate.bPrintFrameTitle = 1;
    ASSERT_TRUE(doc.OnNewDocument());
    const CLabelSheetTemplate& t = doc.labelTemplate;
    EXPECT_EQ(t.rcSheet, CRect(0, 0, 2100, -2970));
    EXPECT_TRUE(t.arLabelRectTitle.IsEmpty());
    EXPECT_EQ(t.nMarginTopTitle, 10);
    EXPECT_EQ(t.nMarginRightContents, 10);
    EXPECT_EQ(t.bPrintFrameTitle, 0);
    EXPECT_EQ(Saved(doc).size(), 164u) << "the file is the template's own stream, nothing else";
}

TEST(CMiravelDoc, AnOpenedTemplateSavesBackByteForByte) {
    // Saving a template that was opened must never lose what the file held.
    const std::string bytes = Fixture("filled.kzt");
    ASSERT_FALSE(bytes.empty());
    CMiravelDoc doc;
    CMemFile f(bytes);
    ASSERT_TRUE(ReadDocumentFile(doc, f));
    EXPECT_EQ(Saved(doc), bytes);
}

// The template's column of the undo cases: each edit adds a title label frame and a ruled line.
struct MiravelColumn {
    static constexpr const char* kUndoName = "KZRTUTmpFile.dat";
    static constexpr const char* kRedoName = "KZRTRTmpFile.dat";

    MiravelColumn() { doc.OnNewDocument(); }
    CSnapshotUndo& Undo() { return doc.undo; }
    CDocument& Doc() { return doc; }
    void Edit(int n) {
        doc.SaveUndoSnapshot();
        doc.labelTemplate.arLabelRectTitle.Add(CRect(n, -n, n + 100, -n - 100));
        doc.labelTemplate.arStartPointTitle.Add(CPoint(n, -n));
        doc.labelTemplate.arEndPointTitle.Add(CPoint(n + 10, -n));
        doc.SetModifiedFlag();
    }
    std::string Bytes() { return Saved(doc); }
    void DoUndo() { doc.OnEditUndo(); }
    void DoRedo() { doc.OnEditRedo(); }

    CMiravelDoc doc;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Miravel, SnapshotUndoCases, MiravelColumn);

struct RecordingCmdUI : CCmdUI {
    int enabled = -1;
    void Enable(BOOL on) override { enabled = on; }
    void SetCheck(int) override {}
    void SetText(const CString&) override {}
};

TEST(CMiravelDoc, NewAndOpenStartWithoutUndoAndRedo) {
    Folder dir;
    MiravelColumn c;
    c.doc.strTmpFolder = FromFsPath(dir.path());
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
    EXPECT_EQ(c.doc.strTmpFolder, FromFsPath(dir.path())) << "the folder is the start-up directory's";
}

}  // namespace
