/*
 * Holds what the two lists show: each tape row keeps a document index, its displayed number and a
 * found flag, and the contents rows are the content indexes of the selected tape row with found
 * flags taken from arFindContents. Cells are read through CCatalogueRows, and a tape row is led
 * back to its tape by its management-number text rather than by its stored index. SetTapeRows
 * empties the contents rows, so FillContentsRows has to follow it to rebuild them for nSelTape.
 * SortByColumn and SetDefaultOrder reorder the rows and carry or clear the found state, and Allows
 * derives command rules from the selection.
 */
#include "corvane/view/CCorvaneViewState.h"

#include <unordered_map>

#include "corvane/view/CTapeListSort.h"

int CCorvaneViewState::TapeOfRow(const CCorvaneDoc& doc, int row) const {
    if (row < 0 || row >= GetTapeRowCount()) return -1;
    // The tape comes from the row's displayed management number, so it is the first tape with that
    // number, tape 0 when none has it, and -1 when the row is out of range or the catalogue is
    // empty.
    return CCatalogueRows::TapeOfRow(doc, GetTapeCell(doc, row, CCatalogueRows::kManageNoColumn));
}

int CCorvaneViewState::ContentOfRow(const CCorvaneDoc& doc, int row) const {
    if (row < 0) return -1;
    // nSelTape is a tape-list row; the tape's contents are worked out again on every call, and any
    // row beyond them gives -1.
    const std::vector<int> contents = CCatalogueRows::ContentsOfTape(doc, TapeOfRow(doc, nSelTape));
    return static_cast<std::size_t>(row) < contents.size() ? contents[static_cast<std::size_t>(row)] : -1;
}

CString CCorvaneViewState::GetTapeCell(const CCorvaneDoc& doc, int row, int column) const {
    if (row < 0 || row >= GetTapeRowCount()) return CString();
    const TapeRow& r = arTapeRows[static_cast<std::size_t>(row)];
    // A row whose tape index is past the document's count still shows its number; with that
    // column, TapeCell reads only rowNumber, so tape 0 is never read.
    if (r.nTape >= doc.GetTapeCount())
        return column == CCatalogueRows::kRowNumberColumn
                   ? CCatalogueRows::TapeCell(doc, 0, r.nNumber, CCatalogueRows::kRowNumberColumn)
                   : CString();
    return CCatalogueRows::TapeCell(doc, r.nTape, r.nNumber, column);
}

CString CCorvaneViewState::GetContentsCell(const CCorvaneDoc& doc, int row, int column) const {
    if (row < 0 || row >= GetContentsRowCount()) return CString();
    const int j = arContentsRows[static_cast<std::size_t>(row)];
    // A stale content index gives an empty cell instead of reading past the document.
    if (j >= doc.GetContentsCount()) return CString();
    // Positions count from 1, so the first row shows 1.
    return CCatalogueRows::ContentsCell(doc, j, row + 1, column);
}

CListRow CCorvaneViewState::TapeRowCells(const CCorvaneDoc& doc, int row) const {
    CListRow cells;
    cells.vec().reserve(CCatalogueRows::kTapeColumns);
    for (int c = 0; c < CCatalogueRows::kTapeColumns; ++c) cells.Add(GetTapeCell(doc, row, c));
    return cells;
}

CListRows CCorvaneViewState::TapeRows(const CCorvaneDoc& doc) const {
    CListRows rows;
    rows.reserve(arTapeRows.size());
    for (int r = 0; r < GetTapeRowCount(); ++r) rows.push_back(TapeRowCells(doc, r));
    return rows;
}

CListRows CCorvaneViewState::ContentsRows(const CCorvaneDoc& doc) const {
    CListRows rows;
    for (int r = 0; r < GetContentsRowCount(); ++r) {
        CListRow cells;
        for (int c = 0; c < CCatalogueRows::kContentsColumns; ++c) cells.Add(GetContentsCell(doc, r, c));
        rows.push_back(std::move(cells));
    }
    return rows;
}

int CCorvaneViewState::ContentsImage(const CCorvaneDoc& doc, int row) const {
    if (row < 0 || row >= GetContentsRowCount()) return -1;
    const int j = arContentsRows[static_cast<std::size_t>(row)];
    return j < doc.GetContentsCount() ? CCatalogueRows::ContentsImage(doc, j) : -1;
}

bool CCorvaneViewState::IsTapeRowFound(int row) const {
    return row >= 0 && row < GetTapeRowCount() && arTapeRows[static_cast<std::size_t>(row)].bFound;
}

bool CCorvaneViewState::IsContentsRowFound(int row) const {
    return row >= 0 && row < GetContentsRowCount() && arContentsFound[static_cast<std::size_t>(row)];
}

void CCorvaneViewState::SetTapeRows(const std::vector<CCatalogueRows::TapeRow>& rows) {
    arContentsRows.clear();
    arContentsFound.clear();
    arTapeRows.clear();
    arTapeRows.reserve(rows.size());
    for (const CCatalogueRows::TapeRow& r : rows)
        arTapeRows.push_back({r.nTape, static_cast<int>(arTapeRows.size()) + 1, r.bFound != FALSE});
}

void CCorvaneViewState::FillContentsRows(const CCorvaneDoc& doc) {
    arContentsRows.clear();
    arContentsFound.clear();
    // With no selected tape row, the contents list and both status texts are left empty.
    if (nSelTape < 0) {
        strNotWatched.Empty();
        strNotCaptured.Empty();
        return;
    }
    arContentsRows = CCatalogueRows::ContentsOfTape(doc, TapeOfRow(doc, nSelTape));
    arContentsFound.assign(arContentsRows.size(), 0);
    // A map from content index to row costs one lookup per found content; it is skipped when
    // either side is empty.
    if (!arContentsRows.empty() && arFindContents.GetSize() > 0) {
        std::unordered_map<int, std::size_t> rowOf;
        for (std::size_t k = 0; k < arContentsRows.size(); ++k) rowOf.emplace(arContentsRows[k], k);
        for (int j : arFindContents)
            if (auto it = rowOf.find(j); it != rowOf.end()) arContentsFound[it->second] = 1;
    }
    const CCatalogueRows::ContentsStatus status = CCatalogueRows::CountContents(doc, arContentsRows);
    strNotWatched = status.strNotWatched;
    strNotCaptured = status.strNotCaptured;
}

void CCorvaneViewState::AppendTapeRow(const CCorvaneDoc& doc, int tape) {
    // The appended row is numbered with the document's current tape count and is not marked found.
    arTapeRows.push_back({tape, doc.GetTapeCount(), false});
}

CCorvaneViewState::Moved CCorvaneViewState::SortByColumn(const CCorvaneDoc& doc, int column, int selected,
                                                         int focused) {
    nSortColumn = column;
    std::vector<CString> keys;
    keys.reserve(arTapeRows.size());
    // Keys are the displayed texts, so the sort follows what the list shows, including stale rows
    // that show only a number.
    for (int r = 0; r < GetTapeRowCount(); ++r) keys.push_back(GetTapeCell(doc, r, column));
    const std::vector<int> order = CTapeListSort::OnColumnclick(keys, column);

    std::vector<TapeRow> sorted;
    sorted.reserve(arTapeRows.size());
    Moved moved{-1, -1};
    // order[k] is the old row placed at k; the selected and focused rows follow it, and stay -1
    // when they are not in order.
    for (std::size_t k = 0; k < order.size(); ++k) {
        TapeRow row = arTapeRows[static_cast<std::size_t>(order[k])];
        row.bFound = false;  // the found tapes are no longer shown apart
        sorted.push_back(row);
        if (order[k] == selected) moved.nSelected = static_cast<int>(k);
        if (order[k] == focused) moved.nFocused = static_cast<int>(k);
    }
    arTapeRows = std::move(sorted);
    // After a column sort the search results are dropped along with the red marks.
    arFindTape.RemoveAll();
    arFindContents.RemoveAll();
    bOrderChanged = TRUE;
    return moved;
}

void CCorvaneViewState::SetDefaultOrder(CCorvaneDoc& doc) {
    std::vector<CString> manageNos;
    manageNos.reserve(arTapeRows.size());
    for (int r = 0; r < GetTapeRowCount(); ++r) manageNos.push_back(GetTapeCell(doc, r, CCatalogueRows::kManageNoColumn));
    // The count is taken before the call because the reordering can change the document.
    const int before = doc.GetTapeCount();
    const std::vector<int> order = CTapeListSort::SetDefaultOrder(doc, manageNos);

    // The found marks go with their tapes to where those now stand.
    std::vector<int> newIndex(static_cast<std::size_t>(before), -1);
    // newIndex maps an old tape index to its new place; walking down means the lowest place wins
    // for a repeated tape. For example, order {2,0,1} puts tape 2 at 0 and tape 0 at 1.
    for (std::size_t k = order.size(); k-- > 0;) newIndex[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
    CIntArray moved;
    for (int t : arFindTape)
        if (t >= 0 && t < before && newIndex[static_cast<std::size_t>(t)] >= 0) moved.Add(newIndex[static_cast<std::size_t>(t)]);
    arFindTape = std::move(moved);
    bOrderChanged = FALSE;
}

void CCorvaneViewState::Forget() {
    arFindTape.RemoveAll();
    arFindContents.RemoveAll();
    nSelTape = nSelContents = -1;
}

BOOL CCorvaneViewState::Allows(Rule rule, const CCorvaneDoc* doc, BOOL bCanUndo, BOOL bCanRedo) const {
    // storedRow also requires the row to exist, while selTape only needs a selection.
    const bool storedRow = nSelTape >= 0 && nSelTape < GetTapeRowCount();
    const auto labelFile = [&] {
        // GetTapeCell gives an empty text for an out-of-range row, so such a selection, or no
        // document, makes this false.
        return doc && !GetTapeCell(*doc, nSelTape, CCatalogueRows::kLabelFileColumn).IsEmpty();
    };
    switch (rule) {
    case Rule::always: return TRUE;
    case Rule::tapeRows: return GetTapeRowCount() > 0;
    case Rule::storedSelTape: return storedRow;
    case Rule::selTape: return nSelTape >= 0;
    case Rule::selTapeLabelFile: return nSelTape >= 0 && labelFile();
    case Rule::storedSelTapeLabelFile: return storedRow && labelFile();
    case Rule::selContents: return nSelContents >= 0;
    case Rule::selContentsCaptureFile:
        return nSelContents >= 0 && doc &&
               !GetContentsCell(*doc, nSelContents, CCatalogueRows::kCaptureFileColumn).IsEmpty();
    case Rule::orderChanged: return bOrderChanged;
    case Rule::canUndo: return bCanUndo;
    case Rule::canRedo: return bCanRedo;
    }
    // A rule value not listed above is refused.
    return FALSE;
}
