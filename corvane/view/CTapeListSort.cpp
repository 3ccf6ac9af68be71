/*
 * Orders tape-list rows by one column and rewrites the document's tape columns into a shown order.
 * Both sorts read each row's key once through SortBy and break ties by row index. OnColumnclick
 * sorts in the shared bSortDescending direction, then flips it. SetDefaultOrder maps management
 * numbers to tape indexes before it moves any column.
 */
#include "corvane/view/CTapeListSort.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "corvane/document/CManageNoIndex.h"

namespace {

bool IsMinutesColumn(int column) {
    return column == CCatalogueRows::kUseTimeColumn || column == CCatalogueRows::kRemainTimeColumn ||
           column == CCatalogueRows::kRecTimeColumn;
}

int Sign(long long v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

}  // namespace

long long CTapeListSort::LeadingInteger(const CString& text) {
    const std::string_view s = text.view();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long v = 0;
    // Clamped far above any 32-bit cell so that differences never overflow.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = std::min(v * 10 + (s[i] - '0'), 1LL << 40);
    // For example, " 45分" gives 45, "-3" gives -3 and "abc" gives 0, because digits stop at the
    // first non-digit.
    return negative ? -v : v;
}

int CTapeListSort::CompareTapeItems(const CString& t1, const CString& t2, int column, BOOL descending) {
    if (IsMinutesColumn(column)) {
        const long long x = LeadingInteger(t1), y = LeadingInteger(t2);
        // Descending swaps the operands instead of negating the result, so the answer is -1, 0 or
        // 1 either way.
        return descending ? Sign(y - x) : Sign(x - y);
    }
    return descending ? t2.Compare(t1) : t1.Compare(t2);
}

namespace {

// Sorts the n rows whose sort-column text is cell(r).
template <class Cell> std::vector<int> SortBy(std::size_t n, Cell cell, int column, BOOL descending) {
    // Each row's key once, side by side with its row, so that a comparison does not chase the
    // row's cells; ties fall back to the row, which keeps equal rows in their order.
    std::vector<int> order(n);
    if (IsMinutesColumn(column)) {
        std::vector<std::pair<long long, int>> keys(n);
        for (std::size_t r = 0; r < n; ++r) keys[r] = {CTapeListSort::LeadingInteger(cell(r)), static_cast<int>(r)};
        std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
            // Descending reverses only the key order; equal keys still go by ascending row, so
            // ties keep their shown order in both directions.
            if (a.first != b.first) return descending ? b.first < a.first : a.first < b.first;
            return a.second < b.second;
        });
        for (std::size_t r = 0; r < n; ++r) order[r] = keys[r].second;
    } else {
        std::vector<std::pair<std::string_view, int>> keys(n);
        // The views point into the cells, so those cells must outlive the sort; both callers
        // return references to stored strings or to a static empty one.
        for (std::size_t r = 0; r < n; ++r) keys[r] = {cell(r).view(), static_cast<int>(r)};
        // string_view compares bytes as unsigned char, as CString does.
        std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
            const int c = descending ? b.first.compare(a.first) : a.first.compare(b.first);
            return c != 0 ? c < 0 : a.second < b.second;
        });
        for (std::size_t r = 0; r < n; ++r) order[r] = keys[r].second;
    }
    return order;
}

}  // namespace

std::vector<int> CTapeListSort::SortTapeRows(const CListRows& rows, int column, BOOL descending) {
    static const CString empty;
    return SortBy(rows.size(), [&](std::size_t r) -> const CString& {
        const CListRow& row = rows[r];
        // A negative column, or a row too short for it, reads as an empty cell (0 in a minute
        // column).
        return column >= 0 && column < row.GetSize() ? row[column] : empty;
    }, column, descending);
}

std::vector<int> CTapeListSort::SortTapeKeys(const std::vector<CString>& keys, int column, BOOL descending) {
    return SortBy(keys.size(), [&](std::size_t r) -> const CString& { return keys[r]; }, column, descending);
}

std::vector<int> CTapeListSort::OnColumnclick(const CListRows& rows, int column) {
    std::vector<int> order = SortTapeRows(rows, column, bSortDescending);
    // The flag flips after the sort, so the first click on any column sorts ascending from the
    // initial FALSE.
    bSortDescending = !bSortDescending;
    return order;
}

std::vector<int> CTapeListSort::OnColumnclick(const std::vector<CString>& keys, int column) {
    std::vector<int> order = SortTapeKeys(keys, column, bSortDescending);
    bSortDescending = !bSortDescending;
    return order;
}

std::vector<int> CTapeListSort::SetDefaultOrder(CCorvaneDoc& doc, const std::vector<CString>& rowManageNos) {
    std::vector<int> order;
    {
        // The index is built and dropped while arTapeManageNo is still in its old order.
        const CManageNoIndex tapes(doc.arTapeManageNo);
        order.reserve(rowManageNos.size());
        for (const CString& no : rowManageNos) {
            const int i = tapes.First(no);
            // A number that names no tape drops that row; two rows with the same number both take
            // its first tape.
            if (i >= 0) order.push_back(i);
        }
    }
    doc.ForEachTapeColumn([&](auto& column) {
        std::remove_reference_t<decltype(column)> moved;
        // Each column is rebuilt from the old one in the new order, so every tape column ends with
        // length order.size().
        for (int i : order) moved.Add(std::as_const(column)[i]);
        column = std::move(moved);
    });
    return order;
}
