/*
 * Tests CTapeListSort, which orders tape-list rows by one column and returns the new order as
 * indexes into the input rows. The column decides the comparison: some columns compare by leading
 * integer, others as unsigned bytes, and ties keep their input order. OnColumnclick both reads and
 * flips the static bSortDescending, so the click test resets it before and after. SetDefaultOrder
 * rewrites every tape column of a document into a given order of management numbers.
 */
#include "corvane/view/CTapeListSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/view/CCatalogueRows.h"
#include "tests/corvane/document/CatalogueTestUtil.h"

namespace {

// Every cell stays empty except the one in the tested column, so only that column can decide the
// order.
CListRows Column(int column, const std::vector<const char*>& texts) {
    CListRows rows;
    for (const char* t : texts) {
        CListRow row;
        row.SetSize(CCatalogueRows::kTapeColumns);
        row[column] = J(t);
        rows.push_back(row);
    }
    return rows;
}

TEST(CTapeListSort, Orders) {
    struct Row {
        const char* reason;
        int column;
        BOOL descending;
        std::vector<const char*> cells;
        std::vector<int> order;
    };
    const std::vector<Row> rows = {
        {"totals by number", 7, FALSE, {"100", "20", "-5", "3"}, {2, 3, 1, 0}},
        {"totals by number, descending", 7, TRUE, {"100", "20", "-5", "3"}, {0, 1, 3, 2}},
        {"used minutes: leading integer, white space and sign, 0 without digits", 5, FALSE,
         {" 12分", "abc", "+7", "-0x"}, {1, 3, 2, 0}},
        {"row numbers compare as text", 0, FALSE, {"2", "10", "1"}, {2, 1, 0}},
        {"contents counts compare as text", 15, TRUE, {"9", "10"}, {0, 1}},
        {"unsigned bytes: ASCII, hiragana (82), kanji led by 88-9F, half-width katakana (B6), kanji led by E0-EA",
         4, FALSE, {"凜", "ｶﾀｶﾅ", "ひらがな", "ABC", "漢字"}, {3, 2, 4, 1, 0}},
        {"byte order within double-byte texts", 2, FALSE, {"表", "ソ", "ア"}, {2, 1, 0}},
        {"ties keep their order", 3, FALSE, {"b", "a", "b", "a"}, {1, 3, 0, 2}},
    };
    // The expected order lists input indexes in sorted position. For example, minutes " 12分",
    // "abc", "+7" and "-0x" read as 12, 0, 7 and 0, so ascending gives 1, 3, 2, 0, with the tied
    // zeros kept in input order.
    for (const Row& r : rows)
        EXPECT_EQ(CTapeListSort::SortTapeRows(Column(r.column, r.cells), r.column, r.descending), r.order) << r.reason;
}

TEST(CTapeListSort, CompareGivesTheSignOfEachOrder) {
    // Column 6 compares as numbers, so 20 is below 100. Column 8 compares as text, so "20" sorts
    // after "100".
    EXPECT_LT(CTapeListSort::CompareTapeItems(CString("20"), CString("100"), 6, FALSE), 0);
    EXPECT_GT(CTapeListSort::CompareTapeItems(CString("20"), CString("100"), 6, TRUE), 0);
    EXPECT_GT(CTapeListSort::CompareTapeItems(CString("20"), CString("100"), 8, FALSE), 0);
    // Both strings read as 7, because only the leading integer counts.
    EXPECT_EQ(CTapeListSort::CompareTapeItems(CString("7"), CString("7 "), 5, FALSE), 0);
    EXPECT_EQ(CTapeListSort::LeadingInteger(CString("-2147483648")), -2147483648LL);
    // A digit run too long for the type comes back as 1 << 40.
    EXPECT_EQ(CTapeListSort::LeadingInteger(CString("99999999999999999999")), 1LL << 40);
}

TEST(CTapeListSort, EveryClickFlipsTheDirectionWhateverTheColumn) {
    CTapeListSort::bSortDescending = FALSE;
    CListRows rows = Column(3, {"b", "a"});
    for (CListRow& r : rows) r[4] = r[3];
    // With the flag starting FALSE, the first click sorts ascending. Each later click sorts the
    // other way, even on a different column.
    EXPECT_EQ(CTapeListSort::OnColumnclick(rows, 3), (std::vector<int>{1, 0}));
    EXPECT_EQ(CTapeListSort::OnColumnclick(rows, 4), (std::vector<int>{0, 1}));  // descending now
    EXPECT_EQ(CTapeListSort::OnColumnclick(rows, 4), (std::vector<int>{1, 0}));
    // Restores the shared static for the other tests.
    CTapeListSort::bSortDescending = FALSE;
}

TEST(CTapeListSort, DefaultOrderMovesAllTapeColumnsTogether) {
    CCorvaneDoc doc;
    for (const char* no : {"A", "B", "C"}) {
        // Each tape gets different numeric values derived from its letter, so every column shows
        // which tape landed where.
        const int t = AddTape(doc, {.manageNo = no, .title = no, .recTime = no[0], .useTime = no[0] - 60});
        doc.arTapeReserve2[t] = CString(std::string("r") + no);
        doc.arTapeContentsCount[t] = no[0] - 'A';
    }
    AddContent(doc, {.manageNo = "A", .name = "a1"});
    AddContent(doc, {.manageNo = "C", .name = "c1"});
    // "gone" matches no tape and is skipped, leaving C, A, B.
    CTapeListSort::SetDefaultOrder(doc, {CString("C"), CString("gone"), CString("A"), CString("B")});
    std::vector<std::string> got;
    // got collects one space-separated string per column, in the order ForEachTapeColumn visits
    // them, and the checks below index that order.
    doc.ForEachTapeColumn([&](const auto& column) {
        std::string s;
        for (const auto& e : column) {
            // Text columns append their characters and numeric columns use std::to_string.
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, CString>) s += e.str();
            else s += std::to_string(e);
            s += ' ';
        }
        got.push_back(s);
    });
    EXPECT_EQ(got[0], "C A B ");                   // management numbers; "gone" names no tape
    EXPECT_EQ(got[1], "C A B ");                   // titles
    EXPECT_EQ(got[5], "7 5 6 ");                   // used minutes
    EXPECT_EQ(got[6], "67 65 66 ");                // totals
    EXPECT_EQ(got[14], "2 0 1 ");                  // contents counts
    EXPECT_EQ(got[16], "rC rA rB ");               // a reserved column
    // The contents arrays keep their order, since only tape columns are reordered.
    EXPECT_EQ(doc.arContentsName[0], CString("a1"));
    EXPECT_EQ(doc.arContentsManageNo[1], CString("C"));
}

}  // namespace
