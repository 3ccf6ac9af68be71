/*
 * Binds a host's list and four edits with up-downs to four int members that the host owns and
 * fills in its data exchange. Init sets the up-down ranges and the columns; Fill and SetRow write
 * rows through CSheetRectFields::Of; a new selection pushes its rectangle into the members and
 * edits; and Change turns the members back into a rectangle once the host has read its controls.
 * Controls are looked up from the host on each use, and a missing control makes the step do
 * nothing.
 */
#include "shared/ui/CRectListPart.h"

#include "platform/ui/controls/CControlHost.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/framework/Afx.h"
#include "shared/ui/SheetList.h"

CRectListPart::CRectListPart(CControlHost& host, const Ids& ids, int& nX, int& nY, int& nHeight, int& nWidth,
                             int nMinSize)
    : m_host(host), m_ids(ids), m_nX(nX), m_nY(nY), m_nHeight(nHeight), m_nWidth(nWidth), m_nMinSize(nMinSize) {}

// Looked up on each call; no control pointer is kept between calls.
CListCtrl* CRectListPart::List() const { return m_host.GetDlgItem<CListCtrl>(m_ids.list); }

void CRectListPart::Init() {
    // 32-bit ranges, so that no bound is cut to 16 bits.
    const struct {
        int id, lo, hi;
    } ranges[] = {{m_ids.xSpin, 1, CSheetRectFields::kSheetWidth},
                  {m_ids.ySpin, 1, CSheetRectFields::kSheetHeight},
                  {m_ids.heightSpin, m_nMinSize, CSheetRectFields::kSheetHeight},
                  {m_ids.widthSpin, m_nMinSize, CSheetRectFields::kSheetWidth}};
    for (const auto& r : ranges)
        if (auto* spin = m_host.GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange32(r.lo, r.hi);
    const char* const headings[4] = {"X座標", "Y座標", "高さ", "幅"};
    if (CListCtrl* list = List()) SetUpSheetList(*list, headings);
}

void CRectListPart::Init(const CRectArray& ar, int nSel) {
    Init();
    CListCtrl* list = List();
    if (!list) return;
    Fill(ar);
    // An nSel of -1 or ar.GetSize() leaves the rows filled, with nothing selected and the edits
    // unchanged.
    if (nSel < 0 || nSel >= ar.GetSize()) return;
    ShowRect(ar[nSel]);
    list->SetItemState(nSel, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->EnsureVisible(nSel, FALSE);
}

void CRectListPart::Fill(const CRectArray& ar) {
    CListCtrl* list = List();
    if (!list) return;
    list->DeleteAllItems();
    // After DeleteAllItems, each SetRow appends, so row i matches ar[i].
    for (int i = 0; i < ar.GetSize(); ++i) SetRow(i, ar[i]);
}

void CRectListPart::SetRow(int nItem, const CRect& rc) {
    CListCtrl* list = List();
    if (!list) return;
    // A new row shows its 1-based number in column 0, so item 0 shows "1"; an existing row keeps
    // its number and gets only the four value columns.
    if (nItem >= list->GetItemCount()) nItem = list->InsertItem(nItem, CString::FromInt(nItem + 1));
    // For left 100, top -200, right 400, bottom -500, the row shows X 100, Y 200, height 300 and
    // width 300.
    const CSheetRectFields f = CSheetRectFields::Of(rc);
    list->SetItemText(nItem, 1, CString::FromInt(f.nX));
    list->SetItemText(nItem, 2, CString::FromInt(f.nY));
    list->SetItemText(nItem, 3, CString::FromInt(f.nHeight));
    list->SetItemText(nItem, 4, CString::FromInt(f.nWidth));
}

int CRectListPart::Selected() const {
    const CListCtrl* list = List();
    // The search starts before row 0, so the first selected row is returned.
    return list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CRectListPart::Take(const CRect& rc) {
    const CSheetRectFields f = CSheetRectFields::Of(rc);
    m_nX = f.nX;
    m_nY = f.nY;
    m_nHeight = f.nHeight;
    m_nWidth = f.nWidth;
}

void CRectListPart::ShowRect(const CRect& rc) {
    Take(rc);
    // Only this part's edits: what was typed into the host's other edits stays.
    const int shown[4][2] = {{m_ids.x, m_nX}, {m_ids.y, m_nY}, {m_ids.height, m_nHeight}, {m_ids.width, m_nWidth}};
    for (const auto& s : shown) m_host.SetDlgItemText(s[0], CString::FromInt(s[1]));
}

void CRectListPart::OnItemChanged(const CRectArray& ar, NMHDR* pNMHDR) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Only a change into the selected state counts; deselections and notifications for a row
    // already selected are ignored.
    if (!(nm->uNewState & LVIS_SELECTED) || (nm->uOldState & LVIS_SELECTED)) return;
    // A row beyond ar leaves the members and edits unchanged.
    if (nm->iItem >= 0 && nm->iItem < ar.GetSize()) ShowRect(ar[nm->iItem]);
}

BOOL CRectListPart::Change(CRectArray& ar) {
    const int nSel = Selected();
    // Without a valid selection, TRUE is returned with nothing changed, so the host carries on.
    if (nSel < 0 || nSel >= ar.GetSize()) return TRUE;
    if (!FieldsInRange()) return FALSE;
    // X 100, Y 200, height 300 and width 300 give back left 100, top -200, right 400, bottom -500.
    ar[nSel] = Fields().Rect();
    // All rows are rewritten, which also refreshes the changed row's columns.
    Fill(ar);
    return TRUE;
}
