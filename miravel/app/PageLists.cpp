/*
 * Helpers that the list pages share for report lists: the rows of ruled lines, reading and showing
 * the selected rows, and the list's height when the page is resized.
 */
#include "miravel/app/PageLists.h"

#include <algorithm>

namespace miravel {

void SetLineRow(CListCtrl& list, int nItem, const CPoint& start, const CPoint& end) {
    // A row past the end is inserted and numbered from 1; an existing row keeps its number. The y
    // values are shown negated: a stored -150 shows as 150.
    if (nItem >= list.GetItemCount()) nItem = list.InsertItem(nItem, CString::FromInt(nItem + 1));
    list.SetItemText(nItem, 1, CString::FromInt(start.x));
    list.SetItemText(nItem, 2, CString::FromInt(-start.y));
    list.SetItemText(nItem, 3, CString::FromInt(end.x));
    list.SetItemText(nItem, 4, CString::FromInt(-end.y));
}

void FillLineRows(CListCtrl& list, const CPointArray& arStart, const CPointArray& arEnd) {
    list.DeleteAllItems();
    // Pairs beyond the shorter array are left out.
    const int n = std::min(arStart.GetSize(), arEnd.GetSize());
    for (int i = 0; i < n; ++i) SetLineRow(list, i, arStart[i], arEnd[i]);
}

std::vector<int> SelectedRows(const CListCtrl& list) {
    std::vector<int> rows;
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i != -1; i = list.GetNextItem(i, LVNI_SELECTED))
        rows.push_back(i);
    return rows;
}

void SelectRow(CListCtrl& list, int nItem) {
    if (nItem < 0 || nItem >= list.GetItemCount()) return;
    list.SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ShowSelection(CListCtrl& list, const std::vector<int>& rows) {
    // The old selection goes first. Since each SelectRow also focuses, the last row given ends up
    // focused.
    for (int r : SelectedRows(list)) list.SetItemState(r, 0, LVIS_SELECTED);
    for (int r : rows) SelectRow(list, r);
}

void FitListToPage(wxWindow* pList, int cyPage) {
    if (!pList) return;
    const wxRect rc = pList->GetRect();
    // The height stops at 0: a page 100 high with the list's top at 95 gives max(0, -3) = 0.
    pList->SetSize(rc.x, rc.y, rc.width, std::max(0, cyPage - 8 - rc.y));
}

}  // namespace miravel
