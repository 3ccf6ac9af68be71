#include "corvane/document/CStringColumn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/CArray.h"
#include "platform/base/CFile.h"

namespace {

// A block holds 16384 cells; these indexes sit on both sides of the first boundaries.
constexpr int kBoundary = 16384;

std::vector<std::string> Cells(const CStringColumn& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.GetSize(); ++i) out.emplace_back(c.View(i));
    return out;
}

std::vector<std::string> Scanned(const CStringColumn& c) {
    std::vector<std::string> out;
    int expected = 0;
    c.ForEachCell([&](int i, std::string_view s) {
        EXPECT_EQ(i, expected++);
        out.emplace_back(s);
    });
    return out;
}

// The cells a Reader gives at every step-th index, each asked twice (a read may repeat the
// last one), against the oracle's. Steps inside a group of 16, across groups and across blocks;
// then the same reader goes back by each step (a search's next word starts again from the top).
void ExpectReadForward(const CStringColumn& c, const std::vector<std::string>& oracle, const char* reason) {
    for (const int step : {1, 3, 16, 17, 5000, kBoundary + 1}) {
        CStringColumn::Reader reader(c);
        for (int i = 0; i < c.GetSize(); i += step) {
            ASSERT_EQ(reader.View(i), oracle[static_cast<std::size_t>(i)]) << reason << ", step " << step << ", cell " << i;
            ASSERT_EQ(reader.View(i), oracle[static_cast<std::size_t>(i)]) << reason << ", step " << step << ", cell " << i;
        }
        for (int i = c.GetSize() - 1; i >= 0; i -= step)
            ASSERT_EQ(reader.View(i), oracle[static_cast<std::size_t>(i)]) << reason << ", back by " << step << ", cell " << i;
    }
}

// The plain string array writes the archive form that every catalogue file has today.
std::string StoreArray(const std::vector<std::string>& cells) {
    CStringArray a;
    for (const std::string& s : cells) a.Add(CString(s));
    CMemFile f;
    CArchive ar(&f, CArchive::store);
    a.Serialize(ar);
    ar.Close();
    return f.Data();
}

std::string Store(CStringColumn& c) {
    CMemFile f;
    CArchive ar(&f, CArchive::store);
    c.Serialize(ar);
    ar.Close();
    return f.Data();
}

bool Load(CStringColumn& c, const std::string& bytes) {
    CMemFile f(bytes);
    try {
        CArchive ar(&f, CArchive::load);
        c.Serialize(ar);
        return true;
    } catch (const CException&) {
        return false;
    }
}

std::string Text(int i) { return i % 7 == 0 ? std::string() : "c" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 13), '\x95'); }

TEST(CStringColumn, EditsMatchAPlainArray) {
    struct Case {
        const char* reason;
        int cells;
        std::function<void(CStringColumn&, std::vector<std::string>&)> edit;
    };
    const std::string longText(300, 'L');
    const std::string hugeText((1u << 20) + 5, 'H');  // longer than a block's bytes
    const std::vector<Case> cases = {
        {"set in the middle", 50, [](auto& c, auto& v) { c.SetAt(20, CString("new")); v[20] = "new"; }},
        {"set to empty and from empty", 50,
         [](auto& c, auto& v) { c.SetAt(3, CString()); v[3] = ""; c.SetAt(7, CString("x")); v[7] = "x"; }},
        {"set a long text (the 255 form)", 50, [&](auto& c, auto& v) { c.SetAt(31, CString(longText)); v[31] = longText; }},
        {"set on both sides of a block boundary", 2 * kBoundary + 3,
         [](auto& c, auto& v) {
             for (int i : {kBoundary - 1, kBoundary, 2 * kBoundary}) {
                 c.SetAt(i, CString("b" + std::to_string(i)));
                 v[static_cast<std::size_t>(i)] = "b" + std::to_string(i);
             }
         }},
        {"insert in the middle, several copies", 40,
         [](auto& c, auto& v) { c.InsertAt(5, CString("ins"), 3); v.insert(v.begin() + 5, 3, "ins"); }},
        {"insert that overfills a block splits it", kBoundary,
         [](auto& c, auto& v) { c.InsertAt(100, CString("over")); v.insert(v.begin() + 100, "over"); }},
        {"insert at the end appends", 10, [](auto& c, auto& v) { c.InsertAt(10, CString("end")); v.push_back("end"); }},
        {"remove in the middle", 40, [](auto& c, auto& v) { c.RemoveAt(10, 4); v.erase(v.begin() + 10, v.begin() + 14); }},
        {"remove across a block boundary", 2 * kBoundary,
         [](auto& c, auto& v) { c.RemoveAt(kBoundary - 5, 10); v.erase(v.begin() + kBoundary - 5, v.begin() + kBoundary + 5); }},
        {"remove a whole block and more", 3 * kBoundary,
         [](auto& c, auto& v) { c.RemoveAt(kBoundary - 1, kBoundary + 2); v.erase(v.begin() + kBoundary - 1, v.begin() + 2 * kBoundary + 1); }},
        {"remove everything, then add", 30,
         [](auto& c, auto& v) { c.RemoveAt(0, 30); v.clear(); c.Add(CString("again")); v.push_back("again"); }},
        {"a text longer than a block", 20,
         [&](auto& c, auto& v) {
             c.SetAt(10, CString(hugeText)); v[10] = hugeText;
             c.Add(CString(hugeText)); v.push_back(hugeText);
             c.InsertAt(2, CString("y")); v.insert(v.begin() + 2, "y");
         }},
        {"a cell's own text copied onto another and appended", 3 * kBoundary / 2,
         [](auto& c, auto& v) {
             c.SetAt(5, c.View(kBoundary + 1)); v[5] = v[kBoundary + 1];
             c.SetAt(6, c.View(6 + 1)); v[6] = v[7];
             for (int k = 0; k < 3; ++k) { c.Add(c.View(c.GetSize() - 1)); v.push_back(v.back()); }
             c.InsertAt(8, c.View(9)); v.insert(v.begin() + 8, std::string(v[9]));
         }},
        {"assignment through operator[]", 10,
         [](auto& c, auto& v) { c[4] = CString("via ref"); v[4] = "via ref"; c[5] = c[4]; v[5] = v[4]; }},
    };
    // Built cell by cell, and read from a file, whose blocks lie in the memory of the read.
    for (const Case& k : cases) for (const bool read : {false, true}) {
        CStringColumn column;
        std::vector<std::string> oracle;
        for (int i = 0; i < k.cells; ++i) {
            column.Add(CString(Text(i)));
            oracle.push_back(Text(i));
        }
        if (read) {
            ASSERT_TRUE(Load(column, Store(column))) << k.reason;
        }
        k.edit(column, oracle);
        ASSERT_EQ(column.GetSize(), static_cast<int>(oracle.size())) << k.reason;
        ASSERT_EQ(Cells(column), oracle) << k.reason;
        ASSERT_EQ(Scanned(column), oracle) << k.reason;
        ExpectReadForward(column, oracle, k.reason);
        // After any edit the column writes what the plain array writes and reads it back.
        const std::string bytes = Store(column);
        ASSERT_EQ(bytes, StoreArray(oracle)) << k.reason;
        CStringColumn back;
        ASSERT_TRUE(Load(back, bytes)) << k.reason;
        ASSERT_EQ(Cells(back), oracle) << k.reason;
    }
}

TEST(CStringColumn, LengthFormsThroughTheFile) {
    // Each length at a boundary of the archive's forms, between short cells, and enough cells
    // that some long ones land in the second block.
    const std::size_t lengths[] = {0, 1, 254, 255, 256, 0xFFFD, 0xFFFE, 0xFFFF, 0x10000, (1u << 20) + 1};
    std::vector<std::string> cells;
    for (std::size_t n : lengths) {
        cells.push_back(std::string(n, static_cast<char>('a' + cells.size() % 26)));
        cells.push_back("");
    }
    for (int i = 0; i < kBoundary; ++i) cells.push_back(Text(i));
    for (std::size_t n : lengths) cells.push_back(std::string(n, 'z'));
    const std::string bytes = StoreArray(cells);
    CStringColumn column;
    ASSERT_TRUE(Load(column, bytes));
    EXPECT_EQ(Cells(column), cells);
    EXPECT_EQ(Scanned(column), cells);
    ExpectReadForward(column, cells, "length forms");
    EXPECT_EQ(Store(column), bytes);
}

// What a column takes from the allocator is what its cells hold: the bytes, a length byte per
// cell and a start per 16 cells, with a little for each block. A column read in front of more
// data (the next columns of a catalogue) used to keep a reserve of up to 1 MiB per block.
TEST(CStringColumn, BlocksTakeTheMemoryTheyHold) {
    struct Case {
        const char* reason;
        int cells;
        std::size_t length;  // of every cell
        bool edit;           // one cell changed after the read
    };
    const Case cases[] = {
        {"short cells, blocks full by count", 3 * kBoundary + 5, 8, false},
        {"long cells, blocks full by bytes", 12000, 200, false},
        {"a cell changed in a middle block", 3 * kBoundary + 5, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> cells;
        for (int i = 0; i < c.cells; ++i) cells.push_back(std::string(c.length, static_cast<char>('a' + i % 26)));
        // More data behind the column, as the other columns of a catalogue file.
        const std::string bytes = StoreArray(cells) + std::string(4u << 20, '\0');
        CStringColumn column;
        ASSERT_TRUE(Load(column, bytes));
        if (c.edit) {
            column.SetAt(kBoundary + 3, CString("changed"));
            cells[kBoundary + 3] = "changed";
        }
        ASSERT_EQ(Cells(column), cells);
        std::size_t held = 0;
        for (const std::string& cell : cells) held += cell.size() + 1;
        held += cells.size() / 16 * 4;
        EXPECT_LE(column.ReservedBytes(), held + held / 50 + 4096) << "held " << held;
    }
}

TEST(CStringColumn, WideStringsBecomeCodePage932) {
    // Two cells: the wide "表a" (0xFF 0xFFFE, then 2 units) and a short one after it.
    const std::string bytes = std::string("\x02\x00\xFF\xFE\xFF\x02\x68\x88\x61\x00\x01q", 12);
    CStringColumn column;
    ASSERT_TRUE(Load(column, bytes));
    EXPECT_EQ(Cells(column), (std::vector<std::string>{"\x95\x5C" "a", "q"}));
}

TEST(CStringColumn, DamagedColumnsFailAndLeaveTheColumn) {
    std::vector<std::string> cells = {"one", "", std::string(300, 'x'), "\x95\x5C"};
    const std::string good = StoreArray(cells);
    struct Case {
        const char* reason;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"a count of 0x7FFFFFFF strings with three bytes behind it", std::string("\xFF\xFF\xFF\xFF\xFF\x7F\x01z\x00", 9)},
        {"a count of 0xFFFFFFFF", std::string("\xFF\xFF\xFF\xFF\xFF\xFF", 6)},
        {"a 32-bit string length past the end", std::string("\x01\x00\xFF\xFF\xFF\xFF\xFF\xFF\x00", 9)},
        {"two wide markers before one length", std::string("\x01\x00\xFF\xFE\xFF\xFF\xFE\xFF\x00", 9)},
    };
    for (std::size_t len = 0; len < good.size(); ++len) cases.push_back({"truncated", good.substr(0, len)});
    for (const Case& k : cases) {
        CStringColumn column;
        column.Add(CString("keep"));
        EXPECT_FALSE(Load(column, k.bytes)) << k.reason << " " << k.bytes.size();
        EXPECT_EQ(Cells(column), (std::vector<std::string>{"keep"})) << k.reason << " " << k.bytes.size();
    }
}

}  // namespace
