#include "tessaly/dialogs/CRectListPart.h"

#include "platform/ui/Afx.h"
#include "platform/ui/CControlHost.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "tessaly/dialogs/DialogParts.h"

namespace tessaly {

namespace {
CString Decimal(int n) {
    CString s;
    s.Format("%d", n);
    return s;
}
}  // namespace

CRectListPart::CRectListPart(CControlHost& host, const Ids& ids, CRectArray& arRect, int& nX, int& nY,
                             int& nHeight, int& nWidth, int nMinSize)
    : m_host(host), m_ids(ids), m_arRect(arRect), m_nX(nX), m_nY(nY), m_nHeight(nHeight), m_nWidth(nWidth),
      m_nMinSize(nMinSize) {}

CListCtrl* CRectListPart::List() const { return m_host.GetDlgItem<CListCtrl>(m_ids.list); }

void CRectListPart::Init(int nSel) {
    const struct {
        int id, lo, hi;
    } ranges[] = {{m_ids.xSpin, 1, 2100}, {m_ids.ySpin, 1, 2970}, {m_ids.heightSpin, m_nMinSize, 2970},
                  {m_ids.widthSpin, m_nMinSize, 2100}};
    for (const auto& r : ranges)
        if (auto* spin = m_host.GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange32(r.lo, r.hi);
    CListCtrl* list = List();
    if (!list) return;
    list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list->InsertColumn(0, CString("No."), LVCFMT_LEFT, 50);
    const char* const headings[4] = {"X座標", "Y座標", "高さ", "幅"};
    for (int i = 0; i < 4; ++i) list->InsertColumn(i + 1, CString::FromUtf8(headings[i]), LVCFMT_RIGHT, 70);
    Fill();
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
        const CRect& rc = m_arRect[i];
        list->InsertItem(i, Decimal(i + 1));
        list->SetItemText(i, 1, Decimal(rc.left));
        list->SetItemText(i, 2, Decimal(-rc.top));
        list->SetItemText(i, 3, Decimal(rc.top - rc.bottom));
        list->SetItemText(i, 4, Decimal(rc.right - rc.left));
    }
}

void CRectListPart::ShowRect(int nIndex) {
    const CRect& rc = m_arRect[nIndex];
    m_nX = rc.left;
    m_nY = -rc.top;
    m_nHeight = rc.top - rc.bottom;
    m_nWidth = rc.right - rc.left;
    // Only this kind's edits: what was typed into the other kind's stays.
    SetDlgItemInt(m_host, m_ids.x, m_nX);
    SetDlgItemInt(m_host, m_ids.y, m_nY);
    SetDlgItemInt(m_host, m_ids.height, m_nHeight);
    SetDlgItemInt(m_host, m_ids.width, m_nWidth);
}

void CRectListPart::OnItemChanged(NMHDR* pNMHDR) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if (!(nm->uNewState & LVIS_SELECTED) || (nm->uOldState & LVIS_SELECTED)) return;
    if (nm->iItem >= 0 && nm->iItem < m_arRect.GetSize()) ShowRect(nm->iItem);
}

int CRectListPart::Selected() const {
    const CListCtrl* list = List();
    return list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
}

BOOL CRectListPart::Change() {
    const int nSel = Selected();
    if (nSel < 0 || nSel >= m_arRect.GetSize()) return TRUE;
    if (m_nX <= 0 || m_nX > 2100 || m_nY <= 0 || m_nY > 2970 || m_nHeight < m_nMinSize || m_nHeight > 2970 ||
        m_nWidth < m_nMinSize || m_nWidth > 2100)
        return FALSE;
    m_arRect[nSel] = CRect(m_nX, -m_nY, m_nX + m_nWidth, -m_nY - m_nHeight);
    Fill();
    return TRUE;
}

}  // namespace tessaly
