/*
 * Orders the tape list's rows for a column click, and reorders the document's tape columns to
 * follow a list of management numbers. SortTapeRows returns a permutation of row indexes and never
 * moves the rows themselves. Columns 5 to 7 sort by their leading integer and all other columns
 * sort as text. OnColumnclick flips a single shared direction flag after every sort.
 */
#include "corvane/document/CTapeListSort.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "corvane/document/CManageNoIndex.h"

namespace {

bool IsMinutesColumn(int column) { return column >= 5 && column <= 7; }

int Sign(long long v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

}  // namespace

// Skips leading whitespace, takes one optional sign, then reads digits up to the first other
// character. Text with no digits gives 0; for example " 120 min" gives 120 and "-5x" gives -5.
long long CTapeListSort::LeadingInteger(const CString& text) {
    const std::string_view s = text.view();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long v = 0;
    // Clamped far above any 32-bit cell so that differences never overflow.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = std::min(v * 10 + (s[i] - '0'), 1LL << 40);
    return negative ? -v : v;
}

int CTapeListSort::CompareTapeItems(const CString& t1, const CString& t2, int column, BOOL descending) {
    if (IsMinutesColumn(column)) {
        const long long x = LeadingInteger(t1), y = LeadingInteger(t2);
        // Returns the sign of the difference rather than the difference itself, so the result fits
        // in an int; descending just swaps the operands.
        return descending ? Sign(y - x) : Sign(x - y);
    }
    return descending ? t2.Compare(t1) : t1.Compare(t2);
}

std::vector<int> CTapeListSort::SortTapeRows(const CListRows& rows, int column, BOOL descending) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // A negative column, or a row shorter than the column, sorts as an empty cell. The empty
    // string is static so that the lambda can return a reference to it.
    static const CString empty;
    auto cell = [&](int r) -> const CString& {
        const CListRow& row = rows[static_cast<std::size_t>(r)];
        return column >= 0 && column < row.GetSize() ? row[column] : empty;
    };
    if (IsMinutesColumn(column)) {
        // Each cell's number once, not once per comparison.
        std::vector<long long> key(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) key[r] = LeadingInteger(cell(static_cast<int>(r)));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const std::size_t ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
            // Strict less-than in both directions leaves equal keys as ties, so stable_sort keeps
            // tied rows in their incoming order.
            return descending ? key[ib] < key[ia] : key[ia] < key[ib];
        });
    } else {
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return CompareTapeItems(cell(a), cell(b), column, descending) < 0; });
    }
    return order;
}

std::vector<int> CTapeListSort::OnColumnclick(const CListRows& rows, int column) {
    std::vector<int> order = SortTapeRows(rows, column, bSortDescending);
    // The flag is one for all columns, so clicking a different column continues the alternation
    // rather than starting ascending.
    bSortDescending = !bSortDescending;
    return order;
}

void CTapeListSort::SetDefaultOrder(CCorvaneDoc& doc, const std::vector<CString>& rowManageNos) {
    std::vector<int> order;
    {
        const CManageNoIndex tapes(doc.arTapeManageNo);
        order.reserve(rowManageNos.size());
        for (const CString& no : rowManageNos) {
            const int i = tapes.First(no);
            // Numbers not found among the tapes are skipped, and tapes that are not named are left
            // out of every column, so the tape count becomes order.size().
            if (i >= 0) order.push_back(i);
        }
    }
    // Each column is rebuilt into a new one and then replaces the old. Reordering in place would
    // overwrite entries that are still to be read.
    doc.ForEachTapeColumn([&](auto& column) {
        std::remove_reference_t<decltype(column)> moved;
        moved.vec().reserve(order.size());
        for (int i : order) moved.Add(column[i]);
        column = std::move(moved);
    });
}
