#pragma once
// What the three list pages of the property sheet share: the selection of a report list of
// frames, text areas or ruled lines (several rows may be selected), and the walk that removes the
// selected items from a page's copy.

#include <vector>

#include "platform/base/CArray.h"
#include "platform/base/Geometry.h"
#include "platform/ui/controls/CListCtrl.h"

namespace miravel {

// A ruled line's row: number, start x, -start y, end x, -end y.
void SetLineRow(CListCtrl& list, int nItem, const CPoint& start, const CPoint& end);
void FillLineRows(CListCtrl& list, const CPointArray& arStart, const CPointArray& arEnd);

// The selected rows, ascending.
std::vector<int> SelectedRows(const CListCtrl& list);
// Selects and focuses nItem; rows outside the list are passed over.
void SelectRow(CListCtrl& list, int nItem);
// Only the listed rows stay selected, each selected and focused in the order given.
void ShowSelection(CListCtrl& list, const std::vector<int>& rows);

// Removes the items at rows (ascending) from ar: each index is reduced by the number already
// removed.
template <class T>
void RemoveRows(CArray<T>& ar, const std::vector<int>& rows) {
    int nRemoved = 0;
    for (int r : rows) {
        if (r - nRemoved < ar.GetSize()) ar.RemoveAt(r - nRemoved);
        ++nRemoved;
    }
}

// The list keeps its left, top and right and reaches down to 8 pixels above the page's bottom.
void FitListToPage(wxWindow* pList, int cyPage);

}  // namespace miravel
