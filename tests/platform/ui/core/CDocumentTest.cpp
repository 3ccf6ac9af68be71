/*
 * Checks how CDocument keeps its views, derives a title from its path, resets itself for a new
 * document, and how ReadDocumentFile reads into it. Recorder views log each OnUpdate into a shared
 * vector, so the order of calls and the skipped sender can be compared. CountingDoc and
 * OneStringDoc count their DeleteContents calls. OneString builds archive bytes that go back
 * through a CMemFile into ReadDocumentFile.
 */
#include "platform/ui/core/CDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/CException.h"

namespace {

// Holds the log by reference, so the log must be declared before any Recorder and outlive it.
struct Recorder : CView {
    explicit Recorder(std::vector<std::pair<Recorder*, LPARAM>>& log) : log_(log) {}
    void OnUpdate(CView*, LPARAM hint, CObject*) override { log_.emplace_back(this, hint); }
    std::vector<std::pair<Recorder*, LPARAM>>& log_;
};

struct CountingDoc : CDocument {
    int deletes = 0;
    void DeleteContents() override { ++deletes; }
};

TEST(CDocument, UpdateAllViewsSkipsTheSenderInViewOrder) {
    std::vector<std::pair<Recorder*, LPARAM>> log;
    CDocument doc;
    Recorder a(log), b(log), c(log);
    doc.AddView(&a);
    doc.AddView(&b);
    doc.AddView(&c);
    doc.UpdateAllViews(&b, 1);
    // a and c get hint 1 in the order they were added. b, the sender, gets nothing.
    EXPECT_EQ(log, (std::vector<std::pair<Recorder*, LPARAM>>{{&a, 1}, {&c, 1}}));
    EXPECT_EQ(b.GetDocument(), &doc);
}

// The path stays the file system's whatever its characters; only the title, text of the
// document's own, has '?' for what code page 932 lacks.
TEST(CDocument, PathStaysExactAndTitleIsItsFileName) {
    CountingDoc doc;
    const std::filesystem::path path = "/home/caf\xC3\xA9/\xF0\x9F\x93\xBC/\xE3\x83\x86\xE3\x83\xBC\xE3\x83\x97\xF0\x9F\x93\xBC.kzl";
    doc.SetPathName(path);
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), CString("\x83\x65\x81\x5B\x83\x76?.kzl"));
}

TEST(CDocument, NewDocumentEmptiesAndClearsPathAndFlag) {
    CountingDoc doc;
    doc.SetPathName("/x/表.kzl");
    doc.SetModifiedFlag();
    EXPECT_EQ(doc.GetTitle(), CString("\x95\x5C.kzl"));
    // One DeleteContents call, an empty path and a cleared modified flag are all expected after
    // the single call.
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.deletes, 1);
    EXPECT_TRUE(doc.GetPathName().empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST(CDocument, ADestroyedViewLeavesTheDocument) {
    std::vector<std::pair<Recorder*, LPARAM>> log;
    CDocument doc;
    {
        Recorder a(log);
        doc.AddView(&a);
    }
    // A Recorder leaving scope takes itself off the document's list, so UpdateAllViews afterwards
    // reaches no one.
    EXPECT_TRUE(doc.GetViews().empty());
    doc.UpdateAllViews(nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace

namespace {

// A document whose file is one string; it refuses a string that is not "ok".
struct OneStringDoc : CDocument {
    int deletes = 0;
    CString strRead;
    void DeleteContents() override {
        ++deletes;
        strRead.Empty();
    }
    void Serialize(CArchive& ar) override {
        ar >> strRead;
        if (strRead != CString("ok")) throw CArchiveException(CArchiveException::badIndex);
    }
};

// Close flushes the storing archive into the memory file before its bytes are taken.
std::string OneString(const char* s) {
    CMemFile f;
    CArchive ar(&f, CArchive::store);
    ar << CString(s);
    ar.Close();
    return f.Data();
}

// A refused or short read is followed by a second DeleteContents, so strRead ends empty rather
// than half filled. substr(0, 2) cuts the archive after two bytes.
TEST(ReadDocumentFile, EmptiesThenReadsAndOnRefusalEmptiesAgain) {
    struct Case {
        const char* why;
        std::string bytes;
        BOOL ok;
        int deletes;
        const char* left;
    } cases[] = {
        {"a whole file", OneString("ok"), TRUE, 1, "ok"},
        {"an empty file is a new document", "", TRUE, 1, ""},
        {"the reader refuses what it read", OneString("no"), FALSE, 2, ""},
        {"a short file", OneString("ok").substr(0, 2), FALSE, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        OneStringDoc doc;
        // Ends as "" even for the empty file, so DeleteContents runs before any read.
        doc.strRead = "before";
        CMemFile file(c.bytes);
        EXPECT_EQ(ReadDocumentFile(doc, file), c.ok);
        EXPECT_EQ(doc.deletes, c.deletes);
        EXPECT_EQ(doc.strRead, CString(c.left));
    }
}

}  // namespace
