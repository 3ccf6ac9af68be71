#include "miravel/app/CLabelSheetPropPage.h"

#include <wx/window.h>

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
constexpr const char* kBadNumber = "入力された数値は正しくありません。";

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
}  // namespace

CLabelSheetPropPage::CLabelSheetPropPage() : CPropertyPage(IDD_LABEL_SHEET_PAGE) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, IDC_ADD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST, this, &CLabelSheetPropPage::OnItemchangedList);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChange(); }, IDC_CHANGE);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeKind(); }, IDC_KIND);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeSheetSize(); }, IDC_SHEET_HEIGHT);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeSheetSize(); }, IDC_SHEET_WIDTH);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeMarginTop(); }, IDC_MARGIN_TOP);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeMarginBottom(); }, IDC_MARGIN_BOTTOM);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeMarginLeft(); }, IDC_MARGIN_LEFT);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeMarginRight(); }, IDC_MARGIN_RIGHT);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeHeight(); }, IDC_HEIGHT);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeWidth(); }, IDC_WIDTH);
}

void CLabelSheetPropPage::DoDataExchange(CDataExchange* pDX) {
    const bool showing = !pDX->m_bSaveAndValidate;
    if (showing) ++m_nShowing;
    try {
        DDX_Text(pDX, IDC_SHEET_HEIGHT, nSheetHeight);
        DDX_Text(pDX, IDC_SHEET_WIDTH, nSheetWidth);
        DDX_Text(pDX, IDC_POS_X, nX);
        DDX_Text(pDX, IDC_POS_Y, nY);
        DDX_Text(pDX, IDC_HEIGHT, nHeight);
        DDX_Text(pDX, IDC_WIDTH, nWidth);
        DDX_Control(pDX, IDC_LIST, listFrames);
        DDX_Text(pDX, IDC_MARGIN_TOP, nEditMarginTop);
        DDX_Text(pDX, IDC_MARGIN_BOTTOM, nEditMarginBottom);
        DDX_Text(pDX, IDC_MARGIN_LEFT, nEditMarginLeft);
        DDX_Text(pDX, IDC_MARGIN_RIGHT, nEditMarginRight);
    } catch (...) {
        if (showing) --m_nShowing;
        throw;
    }
    if (showing) --m_nShowing;
}

int CLabelSheetPropPage::Kind() const {
    auto* kind = dynamic_cast<CComboBox*>(GetDlgItem(IDC_KIND));
    return kind && kind->GetCurSel() == 1 ? 1 : 0;
}

void CLabelSheetPropPage::FillTitleList() {
    if (!listFrames) return;
    FillRectRows(*listFrames, arLabelRectTitle);
    if (pDoc) SelectRow(*listFrames, pDoc->nSelLabelRectTitle);
}

void CLabelSheetPropPage::FillContentsList() {
    if (!listFrames) return;
    FillRectRows(*listFrames, arLabelRectContents);
    if (pDoc) SelectRow(*listFrames, pDoc->nSelLabelRectContents);
}

BOOL CLabelSheetPropPage::OnInitDialog() {
    // A new window of the page: the controls bound before went with the old one.
    listFrames = nullptr;
    CPropertyPage::OnInitDialog();
    if (auto* kind = dynamic_cast<CComboBox*>(GetDlgItem(IDC_KIND))) kind->SetCurSel(0);
    const struct {
        int id, lo, hi;
    } ranges[] = {{IDC_SHEET_HEIGHT_SPIN, 300, 2970}, {IDC_SHEET_WIDTH_SPIN, 300, 2100}, {IDC_POS_X_SPIN, 1, 2100},
                  {IDC_POS_Y_SPIN, 1, 2970},          {IDC_HEIGHT_SPIN, 50, 2970},      {IDC_WIDTH_SPIN, 50, 2100},
                  {IDC_MARGIN_TOP_SPIN, 0, 500},      {IDC_MARGIN_BOTTOM_SPIN, 0, 500}, {IDC_MARGIN_LEFT_SPIN, 0, 500},
                  {IDC_MARGIN_RIGHT_SPIN, 0, 500}};
    for (const auto& r : ranges)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(r.id))) spin->SetRange(r.lo, r.hi);
    if (listFrames) SetUpPageList(*listFrames, kColumns);
    nEditMarginTop = nMarginTopTitle;
    nEditMarginBottom = nMarginBottomTitle;
    nEditMarginLeft = nMarginLeftTitle;
    nEditMarginRight = nMarginRightTitle;
    UpdateData(FALSE);
    FillTitleList();
    return TRUE;
}

void CLabelSheetPropPage::ShowKind(int nKind) {
    const bool title = nKind == 0;
    nEditMarginTop = title ? nMarginTopTitle : nMarginTopContents;
    nEditMarginBottom = title ? nMarginBottomTitle : nMarginBottomContents;
    nEditMarginLeft = title ? nMarginLeftTitle : nMarginLeftContents;
    nEditMarginRight = title ? nMarginRightTitle : nMarginRightContents;
    UpdateData(FALSE);
    if (title)
        FillTitleList();
    else
        FillContentsList();
    if (pDoc) pDoc->nLabelKind = nKind;
}

void CLabelSheetPropPage::OnSelchangeKind() {
    // What the user typed into the size fields survives the show below.
    nSheetHeight = GetDlgItemInt(IDC_SHEET_HEIGHT);
    nSheetWidth = GetDlgItemInt(IDC_SHEET_WIDTH);
    ShowKind(Kind());
}

BOOL CLabelSheetPropPage::OnSetActive() {
    OnSelchangeKind();
    UpdateData(FALSE);
    if (listFrames) {
        const int nSel = pDoc ? (Kind() == 0 ? pDoc->nSelLabelRectTitle : pDoc->nSelLabelRectContents) : -1;
        if (bKeepSelection) {
            listFrames->RedrawItems(0, listFrames->GetItemCount() - 1);
            if (nSel != -1) ShowSelection(*listFrames, {nSel});
        } else if (Kind() == 0) {
            FillTitleList();
        } else {
            FillContentsList();
        }
    }
    return CPropertyPage::OnSetActive();
}

void CLabelSheetPropPage::OnItemchangedList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (!listFrames) return;
    const int nItem = listFrames->GetNextItem(-1, LVNI_SELECTED);
    const CRectArray& frames = KindFrames();
    if (nItem < 0 || nItem >= frames.GetSize()) return;
    const CRect& rc = frames[nItem];
    nX = rc.left;
    nY = -rc.top;
    nHeight = rc.top - rc.bottom;
    nWidth = rc.right - rc.left;
    UpdateData(FALSE);
    if (!pDoc) return;
    pDoc->nDefLabelHeight = nHeight;
    pDoc->nDefLabelWidth = nWidth;
}

void CLabelSheetPropPage::OnChangeHeight() {
    if (m_nShowing || !pDoc || !pDoc->bFormReady) return;
    UpdateData(TRUE);
    pDoc->nDefLabelHeight = nHeight;
}

void CLabelSheetPropPage::OnChangeWidth() {
    if (m_nShowing || !pDoc || !pDoc->bFormReady) return;
    UpdateData(TRUE);
    pDoc->nDefLabelWidth = nWidth;
}

int& CLabelSheetPropPage::KindMargin(int nID) {
    const bool title = Kind() == 0;
    switch (nID) {
    case IDC_MARGIN_BOTTOM: return title ? nMarginBottomTitle : nMarginBottomContents;
    case IDC_MARGIN_LEFT: return title ? nMarginLeftTitle : nMarginLeftContents;
    case IDC_MARGIN_RIGHT: return title ? nMarginRightTitle : nMarginRightContents;
    default: return title ? nMarginTopTitle : nMarginTopContents;
    }
}

// Each kind keeps its own margins while the user switches the kind list.
void CLabelSheetPropPage::OnChangeMargin(int nID) {
    if (m_nShowing) return;
    UpdateData(TRUE);
    const int value = nID == IDC_MARGIN_TOP      ? nEditMarginTop
                      : nID == IDC_MARGIN_BOTTOM ? nEditMarginBottom
                      : nID == IDC_MARGIN_LEFT   ? nEditMarginLeft
                                                 : nEditMarginRight;
    KindMargin(nID) = value;
}

void CLabelSheetPropPage::OnChangeMarginTop() { OnChangeMargin(IDC_MARGIN_TOP); }
void CLabelSheetPropPage::OnChangeMarginBottom() { OnChangeMargin(IDC_MARGIN_BOTTOM); }
void CLabelSheetPropPage::OnChangeMarginLeft() { OnChangeMargin(IDC_MARGIN_LEFT); }
void CLabelSheetPropPage::OnChangeMarginRight() { OnChangeMargin(IDC_MARGIN_RIGHT); }

void CLabelSheetPropPage::OnAdd() {
    UpdateData(TRUE);
    if (!InRange(nX, 1, 2100) || !InRange(nY, 1, 2970) || !InRange(nHeight, 50, 2970) || !InRange(nWidth, 50, 2100)) {
        AfxMessageBox(CString::FromUtf8(kBadNumber), MB_ICONWARNING);
        return;
    }
    CRectArray& frames = KindFrames();
    frames.Add(FieldsRect(nX, nY, nHeight, nWidth));
    if (listFrames) SetRectRow(*listFrames, listFrames->GetItemCount(), frames[frames.GetUpperBound()]);
}

void CLabelSheetPropPage::OnChange() {
    UpdateData(TRUE);
    if (!listFrames) return;
    const std::vector<int> rows = SelectedRows(*listFrames);
    if (rows.size() > 1) {
        AfxMessageBox(CString::FromUtf8("一つの項目のみを選択してください。"), MB_OK);
        return;
    }
    if (rows.empty()) return;
    if (!InRange(nX, 1, 2100) || !InRange(nY, 1, 2970) || !InRange(nHeight, 50, 2970) || !InRange(nWidth, 50, 2100)) {
        AfxMessageBox(CString::FromUtf8(kBadNumber), MB_ICONWARNING);
        return;
    }
    CRectArray& frames = KindFrames();
    if (rows[0] >= frames.GetSize()) return;
    frames[rows[0]] = FieldsRect(nX, nY, nHeight, nWidth);
    SetRectRow(*listFrames, rows[0], frames[rows[0]]);
}

void CLabelSheetPropPage::OnDelete() {
    if (!listFrames) return;
    const std::vector<int> rows = SelectedRows(*listFrames);
    if (rows.empty()) {
        AfxMessageBox(CString::FromUtf8("削除するデータを選択してください。"), MB_ICONWARNING);
        return;
    }
    RemoveRows(KindFrames(), rows);
    if (pDoc) pDoc->nSelLabelRectTitle = pDoc->nSelLabelRectContents = -1;
    if (Kind() == 0)
        FillTitleList();
    else
        FillContentsList();
}

void CLabelSheetPropPage::OnSize(UINT nType, int cx, int cy) {
    CPropertyPage::OnSize(nType, cx, cy);
    FitListToPage(GetDlgItem(IDC_LIST), cy);
    if (wxWindow* page = GetSafeHwnd()) page->Refresh(true);
}

}  // namespace miravel
