#include "miravel/app/PageLists.h"

#include <algorithm>

#include "shared/CSheetRectFields.h"

namespace miravel {

void SetUpPageList(CListCtrl& list, const char* const (&headings)[4]) {
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, CString("No."), LVCFMT_LEFT, 50);
    for (int i = 0; i < 4; ++i) list.InsertColumn(i + 1, CString::FromUtf8(headings[i]), LVCFMT_RIGHT, 70);
}

void SetRectRow(CListCtrl& list, int nItem, const CRect& rc) {
    if (nItem >= list.GetItemCount()) nItem = list.InsertItem(nItem, CString::FromInt(nItem + 1));
    const CSheetRectFields f = CSheetRectFields::Of(rc);
    list.SetItemText(nItem, 1, CString::FromInt(f.nX));
    list.SetItemText(nItem, 2, CString::FromInt(f.nY));
    list.SetItemText(nItem, 3, CString::FromInt(f.nHeight));
    list.SetItemText(nItem, 4, CString::FromInt(f.nWidth));
}

void FillRectRows(CListCtrl& list, const CRectArray& ar) {
    list.DeleteAllItems();
    for (int i = 0; i < ar.GetSize(); ++i) SetRectRow(list, i, ar[i]);
}

void SetLineRow(CListCtrl& list, int nItem, const CPoint& start, const CPoint& end) {
    if (nItem >= list.GetItemCount()) nItem = list.InsertItem(nItem, CString::FromInt(nItem + 1));
    list.SetItemText(nItem, 1, CString::FromInt(start.x));
    list.SetItemText(nItem, 2, CString::FromInt(-start.y));
    list.SetItemText(nItem, 3, CString::FromInt(end.x));
    list.SetItemText(nItem, 4, CString::FromInt(-end.y));
}

void FillLineRows(CListCtrl& list, const CPointArray& arStart, const CPointArray& arEnd) {
    list.DeleteAllItems();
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
    for (int r : SelectedRows(list)) list.SetItemState(r, 0, LVIS_SELECTED);
    for (int r : rows) SelectRow(list, r);
}

void FitListToPage(wxWindow* pList, int cyPage) {
    if (!pList) return;
    const wxRect rc = pList->GetRect();
    pList->SetSize(rc.x, rc.y, rc.width, std::max(0, cyPage - 8 - rc.y));
}

}  // namespace miravel
