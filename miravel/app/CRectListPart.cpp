/*
 * Backs a page's list of rectangles of two kinds, working the page's list control directly. Init
 * gives the position spins a range from 1 and the size spins a range from the minimum size, each
 * up to the sheet size, and sets the list's columns. Selecting a row copies its rectangle into the
 * page's four fields and makes its size the document's default. Add and Change pull the fields in
 * by data exchange and refuse values out of range. Delete removes the selected rows and clears
 * both of the document's picks. The page may have no list control; each of these calls checks for
 * it before touching the list.
 */
#include "miravel/app/CRectListPart.h"

#include "miravel/app/PageLists.h"
#include "miravel/document/CMiravelDoc.h"
#include "platform/ui/Afx.h"
#include "platform/ui/CControlHost.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "resources/miravel/MiravelIds.h"
#include "shared/CSheetRectFields.h"

namespace miravel {

namespace {
// The four column headings of the list.
const char* const kColumns[4] = {"X座標", "Y座標", "高さ", "幅"};
}  // namespace

CRectListPart::CRectListPart(const Page& page, const DocFields& doc, int nMinSize, bool bFillBeforeDeselect)
    : m_page(page), m_doc(doc), m_nMinSize(nMinSize), m_bFillBeforeDeselect(bFillBeforeDeselect) {}

void CRectListPart::Init() {
    // For example, with nMinSize 5 the height spin runs from 5 to kSheetHeight, while the Y spin
    // runs from 1.
    const struct {
        int id, lo, hi;
    } ranges[] = {{IDC_POS_X_SPIN, 1, CSheetRectFields::kSheetWidth},
                  {IDC_POS_Y_SPIN, 1, CSheetRectFields::kSheetHeight},
                  {IDC_HEIGHT_SPIN, m_nMinSize, CSheetRectFields::kSheetHeight},
                  {IDC_WIDTH_SPIN, m_nMinSize, CSheetRectFields::kSheetWidth}};
    for (const auto& r : ranges)
        if (auto* spin = m_page.host.GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange(r.lo, r.hi);
    if (m_page.list) SetUpPageList(*m_page.list, kColumns);
}

void CRectListPart::Fill(int nKind) {
    if (!m_page.list) return;
    FillRectRows(*m_page.list, Rects(nKind));
    // Kind 1 selects the document's contents pick, any other kind its title pick.
    if (m_page.pDoc) SelectRow(*m_page.list, m_page.pDoc->*(nKind == 1 ? m_doc.nSelContents : m_doc.nSelTitle));
}

void CRectListPart::Activate(int nKind, BOOL bKeepSelection) {
    CListCtrl* list = m_page.list;
    if (!list) return;
    if (!bKeepSelection) {
        Fill(nKind);
        return;
    }
    list->RedrawItems(0, list->GetItemCount() - 1);
    const int nSel = m_page.pDoc ? m_page.pDoc->*(nKind == 1 ? m_doc.nSelContents : m_doc.nSelTitle) : -1;
    if (nSel != -1) ShowSelection(*list, {nSel});
}

void CRectListPart::OnItemChanged(int nKind) {
    if (!m_page.list) return;
    // Only the first selected row fills the fields, even when several rows are selected.
    const int nItem = m_page.list->GetNextItem(-1, LVNI_SELECTED);
    const CRectArray& ar = Rects(nKind);
    if (nItem < 0 || nItem >= ar.GetSize()) return;
    // The rectangle is turned into the X, Y, height and width the fields show.
    const CSheetRectFields f = CSheetRectFields::Of(ar[nItem]);
    m_page.nX = f.nX;
    m_page.nY = f.nY;
    m_page.nHeight = f.nHeight;
    m_page.nWidth = f.nWidth;
    m_page.host.UpdateData(FALSE);
    if (!m_page.pDoc) return;
    m_page.pDoc->*m_doc.nDefHeight = m_page.nHeight;
    m_page.pDoc->*m_doc.nDefWidth = m_page.nWidth;
}

void CRectListPart::OnChangeSize(const int& nField, int CMiravelDoc::*nDefault) {
    // Changes made while the page is showing values, without a document, or before the form is
    // ready leave the default alone.
    if (m_page.nShowing || !m_page.pDoc || !m_page.pDoc->bFormReady) return;
    m_page.host.UpdateData(TRUE);
    m_page.pDoc->*nDefault = nField;
}

CSheetRectFields CRectListPart::Fields() const { return {m_page.nX, m_page.nY, m_page.nHeight, m_page.nWidth}; }

bool CRectListPart::FieldsValid() const {
    // Each field is checked against its range, with nMinSize as the smallest height and width.
    if (Fields().InRange(m_nMinSize)) return true;
    AfxMessageBox(CString::FromUtf8("入力された数値は正しくありません。"), MB_ICONWARNING);
    return false;
}

void CRectListPart::OnAdd(int nKind) {
    m_page.host.UpdateData(TRUE);
    if (!FieldsValid()) return;
    CRectArray& ar = Rects(nKind);
    ar.Add(Fields().Rect());
    // The new row is appended at the end, matching the rectangle's index in the array.
    if (m_page.list) SetRectRow(*m_page.list, m_page.list->GetItemCount(), ar[ar.GetUpperBound()]);
}

void CRectListPart::OnChange(int nKind) {
    m_page.host.UpdateData(TRUE);
    if (!m_page.list) return;
    const std::vector<int> rows = SelectedRows(*m_page.list);
    if (rows.size() > 1) {
        AfxMessageBox(CString::FromUtf8("一つの項目のみを選択してください。"), MB_OK);
        return;
    }
    if (rows.empty() || !FieldsValid()) return;
    CRectArray& ar = Rects(nKind);
    // A selected row beyond the array's end is ignored.
    if (rows[0] >= ar.GetSize()) return;
    ar[rows[0]] = Fields().Rect();
    SetRectRow(*m_page.list, rows[0], ar[rows[0]]);
}

void CRectListPart::OnDelete(int nKind) {
    if (!m_page.list) return;
    const std::vector<int> rows = SelectedRows(*m_page.list);
    if (rows.empty()) {
        AfxMessageBox(CString::FromUtf8("削除するデータを選択してください。"), MB_ICONWARNING);
        return;
    }
    RemoveRows(Rects(nKind), rows);
    // With the flag set, the list is filled while the old pick still holds, so the row that moved
    // into that place shows selected.
    if (m_bFillBeforeDeselect) Fill(nKind);
    if (m_page.pDoc) m_page.pDoc->*m_doc.nSelTitle = m_page.pDoc->*m_doc.nSelContents = -1;
    if (!m_bFillBeforeDeselect) Fill(nKind);
}

}  // namespace miravel
