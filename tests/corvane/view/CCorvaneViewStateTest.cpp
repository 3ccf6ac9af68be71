/*
 * Tests CCorvaneViewState, the state behind the tape and contents lists. A fixture builds a
 * four-tape catalogue and fills the tape rows through CCatalogueRows. Each test then sets
 * selection, find marks, sorting or reordering and reads the resulting cells back. The contents
 * list depends on nSelTape and is only filled by FillContentsRows, and SetTapeRows empties it
 * again. Sorting reads and flips the static CTapeListSort::bSortDescending shared by all tests, so
 * the fixture resets it to ascending first.
 */
#include "corvane/view/CCorvaneViewState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/view/CCatalogueRows.h"
#include "corvane/view/CTapeListSort.h"
#include "tests/corvane/document/CatalogueTestUtil.h"

namespace {

using Rule = CCorvaneViewState::Rule;

// Four tapes, the third with the first one's management number; A holds two contents, C one.
struct ViewStateTest : ::testing::Test {
    CCorvaneDoc doc;
    CCorvaneViewState state;

    void SetUp() override {
        // The direction is static and outlives each test, so without this reset an earlier test's
        // clicks would decide which way the sorts here run.
        CTapeListSort::bSortDescending = FALSE;
        AddTape(doc, {.manageNo = "A", .title = "甲", .useTime = 100});
        AddTape(doc, {.manageNo = "B", .title = "乙", .useTime = 20});
        // Tape 2 repeats management number A, which the tests use to show a row resolving to the
        // first tape that carries its number.
        AddTape(doc, {.manageNo = "A", .title = "丙", .useTime = 5});
        AddTape(doc, {.manageNo = "C", .title = "丁", .useTime = 30});
        AddContent(doc, {.manageNo = "A", .name = "一", .watch = "未", .capture = "未"});
        AddContent(doc, {.manageNo = "C", .name = "二"});
        AddContent(doc, {.manageNo = "A", .name = "三", .watch = "済", .capture = "未"});
        // arFindTape is still empty here, so no row starts red and rows follow document order.
        state.SetTapeRows(CCatalogueRows::FillTapeList(doc, state.arFindTape));
    }

    // Both helpers turn cells into UTF-8 so that expectations can be plain std::string literals.
    std::string Tape(int row, int column) const { return state.GetTapeCell(doc, row, column).ToUtf8(); }
    std::string Contents(int row, int column) const { return state.GetContentsCell(doc, row, column).ToUtf8(); }
    // "row number, management number, title" of each tape row, " red" for the found ones.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (int r = 0; r < state.GetTapeRowCount(); ++r)
            shown.push_back(Tape(r, CCatalogueRows::kRowNumberColumn) + " " + Tape(r, CCatalogueRows::kManageNoColumn) +
                            " " + Tape(r, CCatalogueRows::kTapeTitleColumn) + (state.IsTapeRowFound(r) ? " red" : ""));
        return shown;
    }
};

TEST_F(ViewStateTest, RowsReadTheirTapesAndFindTheFirstTapeOfTheirNumber) {
    // Marking tape 1 (乙) as found makes FillTapeListFoundFirst put it on row 0, while the other
    // rows keep document order behind it.
    state.arFindTape.Add(1);
    state.SetTapeRows(CCatalogueRows::FillTapeListFoundFirst(doc, state.arFindTape));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1 B 乙 red", "2 A 甲", "3 A 丙", "4 C 丁"}));
    struct Case {
        const char* reason;
        int row;
        int tape;
    };
    const Case cases[] = {
        {"a found tape first", 0, 1},
        {"the first tape of a number", 1, 0},
        {"a second tape of that number reads as the first", 2, 0},
        {"the last row", 3, 3},
        {"no row above the first", -1, -1},
        {"no row after the last", 4, -1},
    };
    // TapeOfRow resolves by management number, so row 2 (丙, number A) gives tape 0, and any row
    // outside 0 to 3 gives -1.
    for (const Case& c : cases) EXPECT_EQ(state.TapeOfRow(doc, c.row), c.tape) << c.reason;
    EXPECT_EQ(Tape(4, CCatalogueRows::kRowNumberColumn), "") << "no cells outside the rows";
    EXPECT_EQ(Tape(0, CCatalogueRows::kUseTimeColumn), "20");
    // Every row holds exactly kTapeColumns cells, whichever tape it shows.
    EXPECT_EQ(state.TapeRowCells(doc, 0).GetSize(), CCatalogueRows::kTapeColumns);
    EXPECT_EQ(state.TapeRows(doc).size(), 4u);
}

TEST_F(ViewStateTest, ARowWhoseTapeWentAwayShowsItsNumberOnly) {
    CCorvaneDoc fewer;
    AddTape(fewer, {.manageNo = "A"});
    // The state still has four rows but `fewer` has one tape, so row 3 falls back to its row
    // number and leaves the other cells empty.
    EXPECT_EQ(state.GetTapeCell(fewer, 3, CCatalogueRows::kRowNumberColumn).ToUtf8(), "4");
    EXPECT_EQ(state.GetTapeCell(fewer, 3, CCatalogueRows::kManageNoColumn).ToUtf8(), "");
    EXPECT_EQ(state.TapeOfRow(CCorvaneDoc(), 0), -1) << "an empty catalogue has no tape for a row";
}

TEST_F(ViewStateTest, TheContentsListShowsTheSelectedTapesContentsWithTheFoundOnesRed) {
    state.arFindContents.Add(2);
    state.nSelTape = 2;  // the second tape numbered A: its row reads as the first
    // The selected row resolves to number A, so the list holds tape A's contents 一 and 三, numbered
    // by position.
    state.FillContentsRows(doc);
    ASSERT_EQ(state.GetContentsRowCount(), 2);
    EXPECT_EQ(Contents(0, CCatalogueRows::kPositionColumn) + Contents(0, CCatalogueRows::kContentsNameColumn) +
                  Contents(1, CCatalogueRows::kPositionColumn) + Contents(1, CCatalogueRows::kContentsNameColumn),
              "1一2三");
    EXPECT_FALSE(state.IsContentsRowFound(0));
    // arFindContents holds content index 2, which lands on row 1 here.
    EXPECT_TRUE(state.IsContentsRowFound(1));
    EXPECT_EQ(state.ContentOfRow(doc, 1), 2);
    EXPECT_EQ(state.ContentOfRow(doc, 2), -1);
    // Only rows 0 and 1 exist, so row 2 gives -1 for both the image and ContentOfRow.
    EXPECT_EQ(state.ContentsImage(doc, 0), 4) << "unwatched and uncaptured";
    EXPECT_EQ(state.ContentsImage(doc, 1), 7) << "watched and uncaptured";
    EXPECT_EQ(state.ContentsImage(doc, 2), -1);
    // Among 一 and 三, only 一 is unwatched, while both are uncaptured, which gives the counts 1 and
    // 2.
    EXPECT_EQ(state.strNotWatched.ToUtf8(), "未視聴コンテンツが 1 あります");
    EXPECT_EQ(state.strNotCaptured.ToUtf8(), "未キャプチャーコンテンツが 2 あります");
    EXPECT_EQ(state.ContentsRows(doc).size(), 2u);

    // -1 means no tape is selected, so the list and both status strings are cleared.
    state.nSelTape = -1;
    state.FillContentsRows(doc);
    EXPECT_EQ(state.GetContentsRowCount(), 0);
    EXPECT_TRUE(state.strNotWatched.IsEmpty() && state.strNotCaptured.IsEmpty()) << "no tape, no status";

    state.nSelTape = 0;
    state.FillContentsRows(doc);
    // SetTapeRows clears the contents rows even though tape 0 has contents.
    state.SetTapeRows(CCatalogueRows::FillTapeList(doc, state.arFindTape));
    EXPECT_EQ(state.GetContentsRowCount(), 0) << "a refill of the tape list empties the contents list";
}

TEST_F(ViewStateTest, AHeaderClickSortsTheRowsAndTheSelectionGoesWithItsTape) {
    state.arFindTape.Add(3);
    state.arFindContents.Add(1);
    state.SetTapeRows(CCatalogueRows::FillTapeList(doc, state.arFindTape));
    // Minutes compare as numbers: 100 20 5 30 ascending is 5 20 30 100.
    const CCorvaneViewState::Moved moved = state.SortByColumn(doc, CCatalogueRows::kUseTimeColumn, 1, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"3 A 丙", "2 B 乙", "4 C 丁", "1 A 甲"}))
        << "rows keep their numbers, and none is red any longer";
    EXPECT_EQ(moved.nSelected, 1);
    EXPECT_EQ(moved.nFocused, 2);
    EXPECT_EQ(state.nSortColumn, CCatalogueRows::kUseTimeColumn);
    // A sort clears both find lists, which is why no row stays red.
    EXPECT_EQ(state.arFindTape.GetSize() + state.arFindContents.GetSize(), 0);
    // The shown order now differs from the stored one until SetDefaultOrder writes it back.
    EXPECT_TRUE(state.bOrderChanged);

    // Titles compare by their code page 932 bytes: 丙 95B8, 丁 929A, 甲 8D62, 乙 89B3.
    const CCorvaneViewState::Moved again = state.SortByColumn(doc, CCatalogueRows::kTapeTitleColumn, -1, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"3 A 丙", "4 C 丁", "1 A 甲", "2 B 乙"}))
        << "the second click sorts the other way";
    EXPECT_EQ(again.nSelected, -1);
    EXPECT_EQ(again.nFocused, 2);
}

TEST_F(ViewStateTest, TheShownOrderBecomesTheStoredOneAndTheFoundTapesGoWithIt) {
    // Tape 2 gets its own number E, so no two rows share a number when the shown order is written
    // back.
    doc.arTapeManageNo.SetAt(2, J("E"));
    state.SortByColumn(doc, CCatalogueRows::kUseTimeColumn, -1, -1);  // 丙 乙 丁 甲
    // These find indexes refer to the document before reordering. After it, 乙 sits at 1 and 甲 at
    // 3, hence the expected {1, 3}.
    state.arFindTape.Add(1);  // 乙
    state.arFindTape.Add(0);  // 甲
    state.SetDefaultOrder(doc);
    // Writing the order back clears bOrderChanged.
    EXPECT_FALSE(state.bOrderChanged);
    ASSERT_EQ(doc.GetTapeCount(), 4);
    EXPECT_EQ(doc.arTapeTitle.GetAt(0).ToUtf8() + doc.arTapeTitle.GetAt(1).ToUtf8() +
                  doc.arTapeTitle.GetAt(2).ToUtf8() + doc.arTapeTitle.GetAt(3).ToUtf8(),
              "丙乙丁甲");
    std::vector<int> found(state.arFindTape.begin(), state.arFindTape.end());
    EXPECT_EQ(found, (std::vector<int>{1, 3}));
}

TEST_F(ViewStateTest, AnAppendedRowIsNumberedWithTheTapeCount) {
    AddTape(doc, {.manageNo = "D", .title = "戊"});
    // The new tape has index 4, so its row is numbered 5, one past the tape count before it was
    // added.
    state.AppendTapeRow(doc, 4);
    EXPECT_EQ(Shown().back(), "5 D 戊");
    // Forget resets both selections to -1.
    state.Forget();
    EXPECT_EQ(state.nSelTape, -1);
    EXPECT_EQ(state.nSelContents, -1);
}

TEST_F(ViewStateTest, RulesReadTheStoredSelectionAndTheCells) {
    // A label file on tape 1 and a capture file on content 2 give the file rules one tape and one
    // content to pass on.
    doc.arTapeLabelFile.SetAt(1, J("b.kzl"));
    doc.arContentsCaptureFile.SetAt(2, J("三.avi"));
    struct Case {
        const char* reason;
        Rule rule;
        int nSelTape;
        int nSelContents;
        BOOL expected;
    };
    // With tape 0 selected, contents row 1 is content 2 (三), the one with the capture file. Stored
    // row 4 fails because only rows 0 to 3 exist.
    const Case cases[] = {
        {"always", Rule::always, -1, -1, TRUE},
        {"a catalogue with rows", Rule::tapeRows, -1, -1, TRUE},
        {"a stored row", Rule::storedSelTape, 3, -1, TRUE},
        {"a stored row past the last", Rule::storedSelTape, 4, -1, FALSE},
        {"no tape selected", Rule::selTape, -1, -1, FALSE},
        {"a tape selected", Rule::selTape, 0, -1, TRUE},
        {"a tape with a label file", Rule::selTapeLabelFile, 1, -1, TRUE},
        {"a tape without one", Rule::selTapeLabelFile, 0, -1, FALSE},
        {"a stored tape with a label file", Rule::storedSelTapeLabelFile, 1, -1, TRUE},
        {"a stored tape without one", Rule::storedSelTapeLabelFile, 2, -1, FALSE},
        {"no content selected", Rule::selContents, 0, -1, FALSE},
        {"a content selected", Rule::selContents, 0, 0, TRUE},
        {"a content with a capture file", Rule::selContentsCaptureFile, 0, 1, TRUE},
        {"a content without one", Rule::selContentsCaptureFile, 0, 0, FALSE},
        {"the stored order", Rule::orderChanged, 0, 0, FALSE},
        {"undo as the undo says", Rule::canUndo, -1, -1, TRUE},
        {"redo as the undo says", Rule::canRedo, -1, -1, FALSE},
    };
    // Each case refills the contents rows for its tape before setting nSelContents, because the
    // contents rules read those rows.
    for (const Case& c : cases) {
        state.nSelTape = c.nSelTape;
        state.FillContentsRows(doc);
        state.nSelContents = c.nSelContents;
        // The two flags after the document are the undo and redo answers, so canUndo and canRedo
        // simply echo TRUE and FALSE.
        EXPECT_EQ(state.Allows(c.rule, &doc, TRUE, FALSE), c.expected) << c.reason;
    }
    state.nSelTape = 1;
    // Without a document, rules that read cells fail even with a tape selected.
    EXPECT_FALSE(state.Allows(Rule::selTapeLabelFile, nullptr, TRUE, TRUE)) << "no document, no cells";
    state.SetTapeRows({});
    EXPECT_FALSE(state.Allows(Rule::tapeRows, &doc, TRUE, TRUE)) << "an empty list";
}

}  // namespace
