/*
 * Binds one kind's rectangle array to a host dialog's list control and its X, Y, height and width
 * edits. Init sets the up-down ranges and columns, then Fill builds one row per rectangle.
 * Selecting a row copies its rectangle into the host's bound ints and edits through ShowRect.
 * Change writes those ints back to the selected rectangle and rebuilds the rows. The part keeps
 * references to the host, the array and the four ints, so all of them must outlive it.
 */
#include "tessaly/dialogs/CRectListPart.h"

#include "platform/ui/Afx.h"
#include "platform/ui/CControlHost.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "shared/CSheetRectFields.h"
#include "tessaly/dialogs/DialogParts.h"

namespace tessaly {

CRectListPart::CRectListPart(CControlHost& host, const Ids& ids, CRectArray& arRect, int& nX, int& nY,
                             int& nHeight, int& nWidth, int nMinSize)
    : m_host(host), m_ids(ids), m_arRect(arRect), m_nX(nX), m_nY(nY), m_nHeight(nHeight), m_nWidth(nWidth),
      m_nMinSize(nMinSize) {}

CListCtrl* CRectListPart::List() const { return m_host.GetDlgItem<CListCtrl>(m_ids.list); }

void CRectListPart::Init(int nSel) {
    // X and Y may go from 1, but height and width only from m_nMinSize; each upper bound is the
    // sheet's size.
    const struct {
        int id, lo, hi;
    } ranges[] = {{m_ids.xSpin, 1, CSheetRectFields::kSheetWidth},
                  {m_ids.ySpin, 1, CSheetRectFields::kSheetHeight},
                  {m_ids.heightSpin, m_nMinSize, CSheetRectFields::kSheetHeight},
                  {m_ids.widthSpin, m_nMinSize, CSheetRectFields::kSheetWidth}};
    for (const auto& r : ranges)
        if (auto* spin = m_host.GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange32(r.lo, r.hi);
    CListCtrl* list = List();
    if (!list) return;
    list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list->InsertColumn(0, CString("No."), LVCFMT_LEFT, 50);
    const char* const headings[4] = {"X座標", "Y座標", "高さ", "幅"};
    for (int i = 0; i < 4; ++i) list->InsertColumn(i + 1, CString::FromUtf8(headings[i]), LVCFMT_RIGHT, 70);
    Fill();
    // An index outside the array selects nothing, and the edits keep the values the host started
    // with.
    if (nSel >= 0 && nSel < m_arRect.GetSize()) {
        ShowRect(nSel);
        list->SetItemState(nSel, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list->EnsureVisible(nSel, FALSE);
    }
}

void CRectListPart::Fill() {
    CListCtrl* list = List();
    if (!list) return;
    list->DeleteAllItems();
    for (int i = 0; i < m_arRect.GetSize(); ++i) {
        const CSheetRectFields f = CSheetRectFields::Of(m_arRect[i]);
        // Rows are numbered from 1, while item indexes stay 0-based, so row i shows rectangle i.
        list->InsertItem(i, CString::FromInt(i + 1));
        list->SetItemText(i, 1, CString::FromInt(f.nX));
        list->SetItemText(i, 2, CString::FromInt(f.nY));
        list->SetItemText(i, 3, CString::FromInt(f.nHeight));
        list->SetItemText(i, 4, CString::FromInt(f.nWidth));
    }
}

void CRectListPart::ShowRect(int nIndex) {
    const CSheetRectFields f = CSheetRectFields::Of(m_arRect[nIndex]);
    m_nX = f.nX;
    m_nY = f.nY;
    m_nHeight = f.nHeight;
    m_nWidth = f.nWidth;
    // Only this kind's edits: what was typed into the other kind's stays.
    SetDlgItemInt(m_host, m_ids.x, m_nX);
    SetDlgItemInt(m_host, m_ids.y, m_nY);
    SetDlgItemInt(m_host, m_ids.height, m_nHeight);
    SetDlgItemInt(m_host, m_ids.width, m_nWidth);
}

void CRectListPart::OnItemChanged(NMHDR* pNMHDR) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Only a change to the selected state passes; a deselection, or a notice for a row that was
    // already selected, is ignored.
    if (!(nm->uNewState & LVIS_SELECTED) || (nm->uOldState & LVIS_SELECTED)) return;
    if (nm->iItem >= 0 && nm->iItem < m_arRect.GetSize()) ShowRect(nm->iItem);
}

int CRectListPart::Selected() const {
    const CListCtrl* list = List();
    // Gives the first selected row, or -1 when there is no list or no row is selected.
    return list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
}

BOOL CRectListPart::Change() {
    const int nSel = Selected();
    // With no selected row there is nothing to change, and that still counts as success.
    if (nSel < 0 || nSel >= m_arRect.GetSize()) return TRUE;
    const CSheetRectFields f{m_nX, m_nY, m_nHeight, m_nWidth};
    // Values out of range leave the array untouched and tell the host to keep the dialog open.
    if (!f.InRange(m_nMinSize)) return FALSE;
    m_arRect[nSel] = f.Rect();
    // Fill deletes and re-inserts every row and does not select any of them again.
    Fill();
    return TRUE;
}

}  // namespace tessaly
