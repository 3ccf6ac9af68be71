/*
 * Tests the catalogue edits of CCatalogueEdit on small documents. Deleting a tape takes its
 * contents with it. Adding or deleting a content updates its tape's used time and content count.
 * Changing a tape's number carries its contents over to the new number. Found-mark index lists
 * handed to the deletes are shifted or dropped so they keep pointing at the same records. Names
 * flattens the contents into "number:name" strings, so one comparison checks both their order and
 * their links.
 */
#include "corvane/view/CCatalogueEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/view/CCatalogueRows.h"
#include "tests/corvane/document/CatalogueTestUtil.h"

namespace {

// Contents are listed in column order, so the vector also shows where each record stands.
std::vector<std::string> Names(const CCorvaneDoc& doc) {
    std::vector<std::string> out;
    for (int j = 0; j < doc.GetContentsCount(); ++j)
        out.push_back(doc.arContentsManageNo.GetAt(j).ToUtf8() + ":" + doc.arContentsName.GetAt(j).ToUtf8());
    return out;
}

// Three tapes; B's contents stand side by side and around A's.
void Fill(CCorvaneDoc& doc) {
    // The tapes are A, B and C at indices 0 to 2. The contents at indices 0 to 5 are b1, b2, a1,
    // b3, c1, a2, so deleting B removes indices 0, 1 and 3.
    AddTape(doc, {.manageNo = "A", .contentsCount = 2});
    AddTape(doc, {.manageNo = "B", .contentsCount = 3});
    AddTape(doc, {.manageNo = "C", .contentsCount = 1});
    AddContent(doc, {.manageNo = "B", .name = "b1"});
    AddContent(doc, {.manageNo = "B", .name = "b2"});
    AddContent(doc, {.manageNo = "A", .name = "a1"});
    AddContent(doc, {.manageNo = "B", .name = "b3"});
    AddContent(doc, {.manageNo = "C", .name = "c1"});
    AddContent(doc, {.manageNo = "A", .name = "a2"});
}

TEST(CCatalogueEdit, DeletingATapeRemovesAllItsContentsAndKeepsTheOthersInOrder) {
    CCorvaneDoc doc;
    Fill(doc);
    CCatalogueEdit::DeleteTape(doc, 1);
    EXPECT_EQ(Names(doc), (std::vector<std::string>{"A:a1", "C:c1", "A:a2"}));
    ASSERT_EQ(doc.GetTapeCount(), 2);
    EXPECT_EQ(doc.arTapeManageNo.GetAt(1).ToUtf8(), "C");
    bool agree = true;
    doc.ForEachTapeColumn([&](const auto& c) { agree = agree && c.GetSize() == 2; });
    doc.ForEachContentsColumn([&](const auto& c) { agree = agree && c.GetSize() == 3; });
    EXPECT_TRUE(agree) << "every column of a kind loses the record";
}

TEST(CCatalogueEdit, DeletesCarryTheFoundMarksAlong) {
    CCorvaneDoc doc;
    Fill(doc);
    CIntArray tapes, contents;
    // Marks may come in any order. Deleting tape 1 turns tape mark 2 into 1 and drops mark 1.
    // Content marks follow the three removals: 5 becomes 2, 3 is dropped, 2 becomes 0 and 4
    // becomes 1.
    for (int t : {2, 1, 0}) tapes.Add(t);
    for (int j : {5, 3, 2, 4}) contents.Add(j);  // a2, b3, a1, c1
    CCatalogueEdit::DeleteTape(doc, 1, {&tapes, &contents});
    EXPECT_EQ(tapes.vec(), (std::vector<int>{1, 0})) << "C moved down to 1, B's mark went";
    EXPECT_EQ(contents.vec(), (std::vector<int>{2, 0, 1})) << "a2, a1 and c1 keep their marks";
    // Deleting a1 at index 0 drops mark 0 and moves 2 and 1 down by one, giving {1, 0}.
    CCatalogueEdit::DeleteContents(doc, 0, 0, {&tapes, &contents});  // a1
    EXPECT_EQ(contents.vec(), (std::vector<int>{1, 0}));
    EXPECT_EQ(doc.arContentsName.GetAt(1).ToUtf8(), "a2");
    EXPECT_EQ(doc.arContentsName.GetAt(0).ToUtf8(), "c1");
    EXPECT_EQ(tapes.vec(), (std::vector<int>{1, 0})) << "a content's delete leaves the tapes";
}

TEST(CCatalogueEdit, ChangingTheManageNoCarriesTheContentsAndRecomputesInTheNewMode) {
    CCorvaneDoc doc;
    AddTape(doc, {.manageNo = "A", .recMode = "標準", .recTime = 300, .useTime = 33, .contentsCount = 1});
    AddTape(doc, {.manageNo = "B"});
    AddContent(doc, {.manageNo = "A", .name = "x", .time = 100, .recMode = "3倍"});
    AddContent(doc, {.manageNo = "B", .name = "y", .time = 10});
    // The content list is taken before the change, while the contents still carry "A"; ChangeTape
    // is given that list rather than finding it itself.
    const std::vector<int> before = CCatalogueRows::ContentsOfTape(doc, 0);
    CTapeFields f = CCatalogueEdit::TapeFields(doc, 0);
    f.strManageNo = J("A-新");
    f.strRecMode = J("5倍");
    f.nRecTime = 200;
    CCatalogueEdit::ChangeTape(doc, 0, f, before);
    EXPECT_EQ(Names(doc), (std::vector<std::string>{"A-新:x", "B:y"}));
    // 166 is 100 * 5 / 3 in integer arithmetic: 500 / 3 truncated. The stored 33 is replaced.
    EXPECT_EQ(doc.arTapeUseTime[0], 166) << "100 3x minutes on a 5x tape, multiplied first";
    EXPECT_EQ(doc.arTapeRecTime[0], 200);
    EXPECT_EQ(doc.arTapeContentsCount[0], 1) << "not taken from the dialog";
}

TEST(CCatalogueEdit, AddingAndDeletingAContentCountsAndRecomputesTheTape) {
    CCorvaneDoc doc;
    AddTape(doc, {.manageNo = "A"});
    AddTape(doc, {.manageNo = "B", .contentsCount = 1});
    AddContent(doc, {.manageNo = "B", .name = "b", .time = 30});
    CContentsFields f;
    f.strName = J("ニュース");
    f.nTime = 60;
    f.strRecMode = J("標準");
    f.strMemo = J("一行目\r\n二行目");
    // The new content is appended at the end, index 1, and takes tape B's number. The used time
    // goes from 30 to 30 + 60 = 90, and the count from 1 to 2.
    const int j = CCatalogueEdit::AddContents(doc, 1, f);
    EXPECT_EQ(j, 1);
    EXPECT_EQ(doc.arContentsManageNo.GetAt(j).ToUtf8(), "B");
    EXPECT_EQ(doc.arContentsMemo.GetAt(j), J("一行目\r\n二行目"));
    EXPECT_EQ(doc.arTapeUseTime[1], 90);
    EXPECT_EQ(doc.arTapeContentsCount[1], 2);
    // The reserve column, which the dialog fields do not set, grew too, so the columns stay the
    // same length.
    EXPECT_EQ(doc.arContentsReserve1.GetSize(), 2);
    CCatalogueEdit::DeleteContents(doc, 1, j);
    EXPECT_EQ(doc.arTapeUseTime[1], 30) << "60 standard minutes fewer";
    EXPECT_EQ(doc.arTapeContentsCount[1], 1);
    EXPECT_EQ(Names(doc), (std::vector<std::string>{"B:b"}));
}

TEST(CCatalogueEdit, AListRowFindsTheTapesKthContentPastOtherTapesContents) {
    CCorvaneDoc doc;
    Fill(doc);
    // ContentsOfRow(doc, tape, k) gives the column index of the tape's k-th content. A's contents
    // stand at 2 and 5, behind B's at 0, 1 and 3 and C's at 4.
    EXPECT_EQ(CCatalogueEdit::ContentsOfRow(doc, 0, 0), 2);
    EXPECT_EQ(CCatalogueEdit::ContentsOfRow(doc, 0, 1), 5) << "past B's and C's contents";
    EXPECT_EQ(CCatalogueEdit::ContentsOfRow(doc, 0, 2), -1) << "the tape has two";
    EXPECT_EQ(CCatalogueEdit::ContentsOfRow(doc, -1, 0), -1);
}

TEST(CCatalogueEdit, ChangingAContentKeepsItsLinkAndPlace) {
    CCorvaneDoc doc;
    Fill(doc);
    CContentsFields f = CCatalogueEdit::ContentsFields(doc, 5);
    f.strName = J("改");
    f.strWatch = J("済");
    // The fields are written back at index 5; the record keeps its tape number A and its place in
    // the column.
    CCatalogueEdit::ChangeContents(doc, 0, 5, f);
    EXPECT_EQ(Names(doc)[5], "A:改");
    EXPECT_EQ(doc.arContentsWatch.GetAt(5), J("済"));
}

}  // namespace
