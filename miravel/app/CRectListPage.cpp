/*
 * Runs a page's list of rectangles of two kinds through a shared list part. The part owns the list
 * control, the four fields and their ranges. This class chooses the page's title or contents array
 * by kind, and reads and writes the document's picks and default size through member pointers. Add
 * and Change first pull the fields in by data exchange and warn on values out of range. Delete
 * removes the selected rows and clears both picks, filling the list before or after that as set at
 * construction.
 */
#include "miravel/app/CRectListPage.h"

#include "miravel/app/PageLists.h"
#include "miravel/document/CMiravelDoc.h"
#include "platform/ui/controls/CControlHost.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/framework/Afx.h"
#include "resources/miravel/MiravelIds.h"

namespace miravel {

namespace {
// The list control's id, then each field's id followed by the id of its up-down control.
constexpr CRectListPart::Ids kIds = {IDC_LIST,   IDC_POS_X,      IDC_POS_X_SPIN, IDC_POS_Y, IDC_POS_Y_SPIN,
                                     IDC_HEIGHT, IDC_HEIGHT_SPIN, IDC_WIDTH,     IDC_WIDTH_SPIN};
}  // namespace

CRectListPage::CRectListPage(const Page& page, const DocFields& doc, int nMinSize, bool bFillBeforeDeselect)
    : m_page(page), m_doc(doc), m_bFillBeforeDeselect(bFillBeforeDeselect),
      m_list(page.host, kIds, page.nX, page.nY, page.nHeight, page.nWidth, nMinSize) {}

int CRectListPage::Pick(int nKind) const {
    // Kind 1 reads the contents pick and any other kind the title pick; with no document the
    // result is -1, meaning no row.
    return m_page.pDoc ? m_page.pDoc->*(nKind == 1 ? m_doc.nSelContents : m_doc.nSelTitle) : -1;
}

void CRectListPage::Fill(int nKind) {
    CListCtrl* list = m_list.List();
    if (!list) return;
    m_list.Fill(Rects(nKind));
    if (m_page.pDoc) SelectRow(*list, Pick(nKind));
}

void CRectListPage::Activate(int nKind, BOOL bKeepSelection) {
    CListCtrl* list = m_list.List();
    if (!list) return;
    if (!bKeepSelection) {
        Fill(nKind);
        return;
    }
    // The rows are redrawn so their highlight matches, then the document's pick, if any, is shown
    // selected.
    list->RedrawItems(0, list->GetItemCount() - 1);
    const int nSel = Pick(nKind);
    if (nSel != -1) ShowSelection(*list, {nSel});
}

void CRectListPage::OnItemChanged(int nKind) {
    const int nItem = m_list.Selected();
    const CRectArray& ar = Rects(nKind);
    // A selection that is not a row of the kind's array changes neither the fields nor the
    // defaults.
    if (nItem < 0 || nItem >= ar.GetSize()) return;
    m_list.Take(ar[nItem]);
    m_page.host.UpdateData(FALSE);
    if (!m_page.pDoc) return;
    // The shown size becomes the document's default size of this type.
    m_page.pDoc->*m_doc.nDefHeight = m_page.nHeight;
    m_page.pDoc->*m_doc.nDefWidth = m_page.nWidth;
}

void CRectListPage::OnChangeSize(const int& nField, int CMiravelDoc::*nDefault) {
    // Changes made while the page is showing values, without a document, or before the form is
    // ready leave the default alone.
    if (m_page.nShowing || !m_page.pDoc || !m_page.pDoc->bFormReady) return;
    m_page.host.UpdateData(TRUE);
    m_page.pDoc->*nDefault = nField;
}

bool CRectListPage::FieldsValid() const {
    if (m_list.FieldsInRange()) return true;
    AfxMessageBox(CString::FromUtf8("入力された数値は正しくありません。"), MB_ICONWARNING);
    return false;
}

void CRectListPage::OnAdd(int nKind) {
    m_page.host.UpdateData(TRUE);
    if (!FieldsValid()) return;
    CRectArray& ar = Rects(nKind);
    ar.Add(m_list.Fields().Rect());
    // The new row goes at the end of the list, so its row number equals the rectangle's index in
    // the array.
    if (CListCtrl* list = m_list.List()) m_list.SetRow(list->GetItemCount(), ar[ar.GetUpperBound()]);
}

void CRectListPage::OnChange(int nKind) {
    m_page.host.UpdateData(TRUE);
    CListCtrl* list = m_list.List();
    if (!list) return;
    const std::vector<int> rows = SelectedRows(*list);
    if (rows.size() > 1) {
        AfxMessageBox(CString::FromUtf8("一つの項目のみを選択してください。"), MB_OK);
        return;
    }
    if (rows.empty() || !FieldsValid()) return;
    CRectArray& ar = Rects(nKind);
    // A selected row beyond the array's end is ignored.
    if (rows[0] >= ar.GetSize()) return;
    ar[rows[0]] = m_list.Fields().Rect();
    m_list.SetRow(rows[0], ar[rows[0]]);
}

void CRectListPage::OnDelete(int nKind) {
    CListCtrl* list = m_list.List();
    if (!list) return;
    const std::vector<int> rows = SelectedRows(*list);
    if (rows.empty()) {
        AfxMessageBox(CString::FromUtf8("削除するデータを選択してください。"), MB_ICONWARNING);
        return;
    }
    RemoveRows(Rects(nKind), rows);
    if (m_bFillBeforeDeselect) Fill(nKind);
    // The picks of both kinds are cleared, whichever kind lost rows.
    if (m_page.pDoc) m_page.pDoc->*m_doc.nSelTitle = m_page.pDoc->*m_doc.nSelContents = -1;
    if (!m_bFillBeforeDeselect) Fill(nKind);
}

}  // namespace miravel
