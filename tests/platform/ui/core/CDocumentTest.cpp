#include "platform/ui/core/CDocument.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
    EXPECT_EQ(log, (std::vector<std::pair<Recorder*, LPARAM>>{{&a, 1}, {&c, 1}}));
    EXPECT_EQ(b.GetDocument(), &doc);
}

TEST(CDocument, NewDocumentEmptiesAndClearsPathAndFlag) {
    CountingDoc doc;
    doc.SetPathName(CString("/x/\x95\x5C.kzl"));
    doc.SetModifiedFlag();
    EXPECT_EQ(doc.GetTitle(), CString("\x95\x5C.kzl"));
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.deletes, 1);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_FALSE(doc.IsModified());
}

TEST(CDocument, ADestroyedViewLeavesTheDocument) {
    std::vector<std::pair<Recorder*, LPARAM>> log;
    CDocument doc;
    {
        Recorder a(log);
        doc.AddView(&a);
    }
    EXPECT_TRUE(doc.GetViews().empty());
    doc.UpdateAllViews(nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace
