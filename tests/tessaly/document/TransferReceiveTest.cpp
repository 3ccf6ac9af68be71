// Receiving a tape's texts into the current labels: where the strings go, what the fit makes of
// them, and that a second receive of the same file gives the same sheet.

#include "tessaly/document/CTransferReceive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(const CStringArray& a) {
    std::vector<std::string> out;
    for (const CString& s : a) out.push_back(s.ToUtf8());
    return out;
}

CStringArray Strings(std::initializer_list<const char*> utf8) {
    CStringArray a;
    for (const char* s : utf8) a.Add(CString::FromUtf8(s));
    return a;
}

// A new document in all-label mode whose title labels 1 to 3 carry areas a1.., b1.., c1..
// (label 1 two, label 2 three, label 3 one) with one rect each.
void AllLabelSheet(CTessalyDoc& d) {
    ASSERT_TRUE(d.OnNewDocument());
    d.nEditMode = 1;
    for (int i = d.arLabelNoTitle.GetSize() - 1; i >= 0; --i) d.RemoveArea(d.TitleKind(), i);
    d.arTextRectTitle.RemoveAll();
    d.arTextRectLabelNoTitle.RemoveAll();
    const std::vector<std::pair<int, const char*>> areas = {{1, "a1"}, {1, "a2"}, {2, "b1"}, {2, "b2"},
                                                            {2, "b3"}, {3, "c1"}};
    for (const auto& [label, text] : areas) {
        d.InsertArea(d.TitleKind(), d.arTextTitle.GetSize(), CString(text), label);
        d.arTextRectTitle.Add(CRect(0, 0, 10, -10));
        d.arTextRectLabelNoTitle.Add(label);
    }
}

TEST(CTransferReceive, StringsReplaceTheCurrentLabelsAreasAtTheirPlace) {
    CTessalyDoc d;
    AllLabelSheet(d);
    // Label 2's three areas stand at 2..4; a label 4 area after them makes the index matter.
    d.InsertArea(d.TitleKind(), 6, CString("d1"), 4);
    d.arTextRectTitle.Add(CRect(0, 0, 10, -10));
    d.arTextRectLabelNoTitle.Add(4);
    // Only two rects remain for label 2, so the fit keeps both strings and adds nothing.
    d.arTextRectLabelNoTitle[4] = 9;
    d.nCurLabelTitle = 2;
    CTransferReceive::Apply(d, Strings({"第1話", "第2話"}), CStringArray());
    EXPECT_EQ(Texts(d.arTextTitle), (std::vector<std::string>{"a1", "a2", "第1話", "第2話", "c1", "d1"}));
    EXPECT_EQ(d.arLabelNoTitle.vec(), (std::vector<int>{1, 1, 2, 2, 3, 4}));
    EXPECT_EQ(d.arLayerTitle[2], 1) << "the new areas take the defaults of a new area";
    EXPECT_EQ(d.arAlignTitle[3], 1);
}

TEST(CTransferReceive, InsertPositions) {
    struct Case {
        const char* reason;
        int nCurLabel;
        std::vector<std::string> texts;
        std::vector<int> labels;
    };
    const std::vector<Case> cases = {
        {"the areas of label 2 give way to the strings, which stand in file order where they stood", 2,
         {"a1", "a2", "X", "Y", "", "c1"}, {1, 1, 2, 2, 2, 3}},
        {"a label without areas receives after the last area of the label before it", 4,
         {"a1", "a2", "b1", "b2", "b3", "c1", "X", "Y"}, {1, 1, 2, 2, 2, 3, 4, 4}},
        {"label 1 without areas receives at the front", 1, {"X", "Y", "b1", "b2", "b3", "c1"}, {1, 1, 2, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        CTessalyDoc d;
        AllLabelSheet(d);
        if (c.nCurLabel == 1) {
            d.RemoveArea(d.TitleKind(), 0);
            d.RemoveArea(d.TitleKind(), 0);
        }
        // Label 4 has two rects of its own, label 2 keeps its three.
        d.arTextRectTitle.Add(CRect(0, 0, 10, -10));
        d.arTextRectTitle.Add(CRect(0, 0, 10, -10));
        d.arTextRectLabelNoTitle.Add(4);
        d.arTextRectLabelNoTitle.Add(4);
        d.nCurLabelTitle = c.nCurLabel;
        CTransferReceive::Apply(d, Strings({"X", "Y"}), CStringArray());
        EXPECT_EQ(Texts(d.arTextTitle), c.texts) << c.reason;
        EXPECT_EQ(d.arLabelNoTitle.vec(), c.labels) << c.reason;
        EXPECT_TRUE(d.TitleKind().Consistent()) << c.reason;
    }
}

TEST(CTransferReceive, TwoEmptyArraysLeaveTheFitsEmptyAreas) {
    CTessalyDoc d;
    ASSERT_TRUE(d.OnNewDocument());
    d.arTextTitle[0] = CString("old");
    for (int i = 0; i < d.arTextContents.GetSize(); ++i) d.arTextContents[i] = CString("old");
    CTransferReceive::Apply(d, CStringArray(), CStringArray());
    // Standard mode: the fit gives the current label one empty area per rect.
    EXPECT_EQ(Texts(d.arTextTitle), (std::vector<std::string>{""}));
    EXPECT_EQ(Texts(d.arTextContents), (std::vector<std::string>(5, "")));
    EXPECT_EQ(d.arLabelNoContents.vec(), (std::vector<int>(5, 1)));
}

TEST(CTransferReceive, StandardModeKeepsAsManyAreasAsRects) {
    CTessalyDoc d;
    ASSERT_TRUE(d.OnNewDocument());
    CTransferReceive::Apply(d, Strings({"題名", "M1"}), Strings({"一", "二", "三"}));
    EXPECT_EQ(Texts(d.arTextTitle), (std::vector<std::string>{"題名"})) << "one title rect";
    EXPECT_EQ(Texts(d.arTextContents), (std::vector<std::string>{"一", "二", "三", "", ""}));
}

TEST(CTransferReceive, WithoutACurrentLabelTheAreasOfNoLabelAreReplaced) {
    CTessalyDoc d;
    ASSERT_TRUE(d.OnNewDocument());
    d.arLabelNoTitle[0] = 0;
    d.InsertArea(d.TitleKind(), 1, CString("label 1"), 1);
    d.arTextRectTitle.Add(CRect(0, 0, 500, -100));
    d.arTextRectLabelNoTitle.Add(1);
    d.nCurLabelTitle = 0;
    CTransferReceive::Apply(d, Strings({"X", "Y"}), Strings({}));
    // Both strings go first with label number 0; the fit counts label 0's areas against the two rects.
    EXPECT_EQ(Texts(d.arTextTitle), (std::vector<std::string>{"X", "Y", "label 1"}));
    EXPECT_EQ(d.arLabelNoTitle.vec(), (std::vector<int>{0, 0, 1}));
}

TEST(CTransferReceive, ReceivingTwiceGivesTheSameRectsWithVerticalWriting) {
    // Reordering on every receive used to reverse the columns of a one-row label each time.
    CTessalyDoc d;
    ASSERT_TRUE(d.OnNewDocument());
    d.bVerticalTitle = 1;
    d.nRowsTitle = 1;
    d.nColsTitle = 3;
    d.LayoutTextRects(d.TitleKind());
    const std::vector<CRect> laidOut(d.arTextRectTitle.begin(), d.arTextRectTitle.end());
    ASSERT_EQ(laidOut.size(), 3u);
    ASSERT_GT(laidOut[0].left, laidOut[2].left) << "vertical writing reads the columns from the right";
    for (int n = 0; n < 2; ++n) {
        CTransferReceive::Apply(d, Strings({"一", "二", "三"}), CStringArray());
        EXPECT_EQ(std::vector<CRect>(d.arTextRectTitle.begin(), d.arTextRectTitle.end()), laidOut) << "receive " << n + 1;
        EXPECT_EQ(Texts(d.arTextTitle), (std::vector<std::string>{"一", "二", "三"}));
    }
}

}  // namespace
