#include "miravel/app/CTextRectPropPage.h"

#include <wx/window.h>

#include "miravel/app/CTextRectAutoAddDialog.h"
#include "miravel/app/PageLists.h"
#include "miravel/document/CMiravelDoc.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/DDX.h"
#include "resources/miravel/MiravelIds.h"

namespace miravel {

namespace {
const char* const kColumns[4] = {"X座標", "Y座標", "高さ", "幅"};

bool FieldsValid(int nX, int nY, int nHeight, int nWidth) {
    return nX >= 1 && nX <= 2100 && nY >= 1 && nY <= 2970 && nHeight >= 25 && nHeight <= 2970 && nWidth >= 25 &&
           nWidth <= 2100;
}

void ShowBadNumber() { AfxMessageBox(CString::FromUtf8("入力された数値は正しくありません。"), MB_ICONWARNING); }

// The automatic grid over the first frame's inner rectangle (integer division truncates).
void AutoAdd(CRectArray& arAreas, const CRectArray& arFrames, int nTop, int nBottom, int nLeft, int nRight,
             int nRows, int nCols) {
    arAreas.RemoveAll();
    if (arFrames.IsEmpty() || nRows <= 0 || nCols <= 0) return;
    const CRect& f = arFrames[0];
    const CRect inner(f.left + nLeft, f.top - nTop, f.right - nRight, f.bottom + nBottom);
    const int w = (inner.right - inner.left) / nCols;
    const int h = (inner.top - inner.bottom) / nRows;
    for (int i = 0; i < nRows * nCols; ++i) {
        const int c = i / nRows, r = i % nRows;
        arAreas.Add(CRect(inner.left + w * c, inner.top - h * r, inner.left + w * (c + 1), inner.top - h * (r + 1)));
    }
}
}  // namespace

CTextRectPropPage::CTextRectPropPage() : CPropertyPage(IDD_TEXTRECT_PAGE) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, IDC_ADD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST, this, &CTextRectPropPage::OnItemchangedList);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChange(); }, IDC_CHANGE);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeKind(); }, IDC_KIND);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAutoAdd(); }, IDC_AUTO_ADD);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeHeight(); }, IDC_HEIGHT);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeWidth(); }, IDC_WIDTH);
}

void CTextRectPropPage::DoDataExchange(CDataExchange* pDX) {
    const bool showing = !pDX->m_bSaveAndValidate;
    if (showing) ++m_nShowing;
    try {
        DDX_Text(pDX, IDC_POS_X, nX);
        DDX_Text(pDX, IDC_POS_Y, nY);
        DDX_Text(pDX, IDC_HEIGHT, nHeight);
        DDX_Text(pDX, IDC_WIDTH, nWidth);
        DDX_Control(pDX, IDC_LIST, listAreas);
        DDX_Control(pDX, IDC_KIND, comboKind);
        DDX_Check(pDX, IDC_VERTICAL_TITLE, bVerticalTitle);
        DDX_Check(pDX, IDC_VERTICAL_CONTENTS, bVerticalContents);
    } catch (...) {
        if (showing) --m_nShowing;
        throw;
    }
    if (showing) --m_nShowing;
}

int CTextRectPropPage::Kind() const { return comboKind && comboKind->GetCurSel() == 1 ? 1 : 0; }

void CTextRectPropPage::FillTitleList() {
    if (!listAreas) return;
    FillRectRows(*listAreas, arTextRectTitle);
    if (pDoc) SelectRow(*listAreas, pDoc->nSelTextRectTitle);
}

void CTextRectPropPage::FillContentsList() {
    if (!listAreas) return;
    FillRectRows(*listAreas, arTextRectContents);
    if (pDoc) SelectRow(*listAreas, pDoc->nSelTextRectContents);
}

void CTextRectPropPage::AutoAddTitle(int nRows, int nCols) {
    AutoAdd(arTextRectTitle, arLabelRectTitle, nMarginTopTitle, nMarginBottomTitle, nMarginLeftTitle,
            nMarginRightTitle, nRows, nCols);
}

void CTextRectPropPage::AutoAddContents(int nRows, int nCols) {
    AutoAdd(arTextRectContents, arLabelRectContents, nMarginTopContents, nMarginBottomContents,
            nMarginLeftContents, nMarginRightContents, nRows, nCols);
}

BOOL CTextRectPropPage::OnInitDialog() {
    // A new window of the page: the controls bound before went with the old one.
    listAreas = nullptr;
    comboKind = nullptr;
    CPropertyPage::OnInitDialog();
    if (comboKind) comboKind->SetCurSel(0);
    const struct {
        int id, lo, hi;
    } ranges[] = {{IDC_POS_X_SPIN, 1, 2100}, {IDC_POS_Y_SPIN, 1, 2970}, {IDC_HEIGHT_SPIN, 25, 2970},
                  {IDC_WIDTH_SPIN, 25, 2100}};
    for (const auto& r : ranges)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(r.id))) spin->SetRange(r.lo, r.hi);
    if (listAreas) SetUpPageList(*listAreas, kColumns);
    FillTitleList();
    return TRUE;
}

void CTextRectPropPage::OnSelchangeKind() {
    FillKindList();
    if (pDoc) pDoc->nTextRectKind = Kind();
}

BOOL CTextRectPropPage::OnSetActive() {
    OnSelchangeKind();
    UpdateData(FALSE);
    if (listAreas) {
        if (bKeepSelection) {
            listAreas->RedrawItems(0, listAreas->GetItemCount() - 1);
            const int nSel = pDoc ? (Kind() == 0 ? pDoc->nSelTextRectTitle : pDoc->nSelTextRectContents) : -1;
            if (nSel != -1) ShowSelection(*listAreas, {nSel});
        } else {
            FillKindList();
        }
    }
    return CPropertyPage::OnSetActive();
}

void CTextRectPropPage::OnItemchangedList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (!listAreas) return;
    const int nItem = listAreas->GetNextItem(-1, LVNI_SELECTED);
    const CRectArray& areas = KindAreas();
    if (nItem < 0 || nItem >= areas.GetSize()) return;
    const CRect& rc = areas[nItem];
    nX = rc.left;
    nY = -rc.top;
    nHeight = rc.top - rc.bottom;
    nWidth = rc.right - rc.left;
    UpdateData(FALSE);
    if (!pDoc) return;
    pDoc->nDefTextRectHeight = nHeight;
    pDoc->nDefTextRectWidth = nWidth;
}

void CTextRectPropPage::OnChangeHeight() {
    if (m_nShowing || !pDoc || !pDoc->bFormReady) return;
    UpdateData(TRUE);
    pDoc->nDefTextRectHeight = nHeight;
}

void CTextRectPropPage::OnChangeWidth() {
    if (m_nShowing || !pDoc || !pDoc->bFormReady) return;
    UpdateData(TRUE);
    pDoc->nDefTextRectWidth = nWidth;
}

void CTextRectPropPage::OnAdd() {
    UpdateData(TRUE);
    if (!FieldsValid(nX, nY, nHeight, nWidth)) {
        ShowBadNumber();
        return;
    }
    CRectArray& areas = KindAreas();
    areas.Add(FieldsRect(nX, nY, nHeight, nWidth));
    if (listAreas) SetRectRow(*listAreas, listAreas->GetItemCount(), areas[areas.GetUpperBound()]);
}

void CTextRectPropPage::OnChange() {
    UpdateData(TRUE);
    if (!listAreas) return;
    const std::vector<int> rows = SelectedRows(*listAreas);
    if (rows.size() > 1) {
        AfxMessageBox(CString::FromUtf8("一つの項目のみを選択してください。"), MB_OK);
        return;
    }
    if (rows.empty()) return;
    if (!FieldsValid(nX, nY, nHeight, nWidth)) {
        ShowBadNumber();
        return;
    }
    CRectArray& areas = KindAreas();
    if (rows[0] >= areas.GetSize()) return;
    areas[rows[0]] = FieldsRect(nX, nY, nHeight, nWidth);
    SetRectRow(*listAreas, rows[0], areas[rows[0]]);
}

void CTextRectPropPage::OnDelete() {
    if (!listAreas) return;
    const std::vector<int> rows = SelectedRows(*listAreas);
    if (rows.empty()) {
        AfxMessageBox(CString::FromUtf8("削除するデータを選択してください。"), MB_ICONWARNING);
        return;
    }
    RemoveRows(KindAreas(), rows);
    // Filled before the document's selection goes: the row now at the selected place shows
    // selected, ready for the next Delete.
    FillKindList();
    if (pDoc) pDoc->nSelTextRectTitle = pDoc->nSelTextRectContents = -1;
}

void CTextRectPropPage::OnAutoAdd() {
    UpdateData(TRUE);
    const int nKind = Kind();
    if (nKind == 0 && arLabelRectTitle.IsEmpty()) {
        AfxMessageBox(CString::FromUtf8("タイトルラベルを設定してください。"), MB_OK);
        return;
    }
    if (nKind == 1 && arLabelRectContents.IsEmpty()) {
        AfxMessageBox(CString::FromUtf8("コンテンツラベルを設定してください。"), MB_OK);
        return;
    }
    CTextRectAutoAddDialog dlg;
    dlg.nKind = nKind;
    dlg.bVerticalTitle = bVerticalTitle;
    dlg.bVerticalContents = bVerticalContents;
    if (dlg.DoModal() != IDOK) return;
    if (nKind == 0)
        AutoAddTitle(dlg.nRows, dlg.nCols);
    else
        AutoAddContents(dlg.nRows, dlg.nCols);
    OnSelchangeKind();
}

void CTextRectPropPage::OnSize(UINT nType, int cx, int cy) {
    CPropertyPage::OnSize(nType, cx, cy);
    FitListToPage(GetDlgItem(IDC_LIST), cy);
    if (wxWindow* page = GetSafeHwnd()) page->Refresh(true);
}

}  // namespace miravel
