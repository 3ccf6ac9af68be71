/*
 * Edits the title and contents ruled lines, stored as parallel start and end point arrays, and
 * shows the kind chosen in IDC_KIND in a four-column list. The fields hold positive Y values while
 * the arrays store them negated, so every transfer flips the sign. Selecting a row loads its
 * points into the fields. Add appends a line, Change overwrites the single selected row, and
 * Delete removes the selected rows from both arrays and refills the list. The document, when set,
 * supplies the selection shown for each kind and records the kind chosen.
 */
#include "miravel/app/CKeisennPropPage.h"

#include <wx/window.h>

#include "miravel/app/PageLists.h"
#include "miravel/document/CMiravelDoc.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/miravel/MiravelIds.h"
#include "shared/ui/SheetList.h"

namespace miravel {

namespace {
const char* const kColumns[4] = {"始点X座標", "始点Y座標", "終点X座標", "終点Y座標"};

// X must lie in 1–2100 and Y in 1–2970, the same limits that are given to the spin buttons, so
// zero or negative fields are refused.
bool FieldsValid(int nStartX, int nStartY, int nEndX, int nEndY) {
    return nStartX >= 1 && nStartX <= 2100 && nStartY >= 1 && nStartY <= 2970 && nEndX >= 1 && nEndX <= 2100 &&
           nEndY >= 1 && nEndY <= 2970;
}

void ShowBadNumber() { AfxMessageBox(CString::FromUtf8("入力された数値は正しくありません。"), MB_ICONWARNING); }

std::vector<int> Rows(const CIntArray& ar) { return std::vector<int>(ar.begin(), ar.end()); }
}  // namespace

CKeisennPropPage::CKeisennPropPage() : CPropertyPage(IDD_KEISENN_PAGE) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, IDC_ADD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST, this, &CKeisennPropPage::OnItemchangedList);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChange(); }, IDC_CHANGE);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeKind(); }, IDC_KIND);
}

void CKeisennPropPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_POS_X, nStartX);
    DDX_Text(pDX, IDC_POS_Y, nStartY);
    DDX_Control(pDX, IDC_LIST, listLines);
    DDX_Text(pDX, IDC_END_X, nEndX);
    DDX_Text(pDX, IDC_END_Y, nEndY);
}

int CKeisennPropPage::Kind() const {
    auto* kind = GetDlgItem<CComboBox>(IDC_KIND);
    // Any selection other than 1, including no selection or a missing combo, means the title kind.
    return kind && kind->GetCurSel() == 1 ? 1 : 0;
}

void CKeisennPropPage::FillTitleList() {
    if (!listLines) return;
    FillLineRows(*listLines, arStartPointTitle, arEndPointTitle);
    // After the refill, the rows that the document remembers for this kind are selected again.
    if (pDoc) ShowSelection(*listLines, Rows(pDoc->arSelKeisennTitle));
}

void CKeisennPropPage::FillContentsList() {
    if (!listLines) return;
    FillLineRows(*listLines, arStartPointContents, arEndPointContents);
    if (pDoc) ShowSelection(*listLines, Rows(pDoc->arSelKeisennContents));
}

BOOL CKeisennPropPage::OnInitDialog() {
    // A new window of the page: the controls bound before went with the old one.
    listLines = nullptr;
    CPropertyPage::OnInitDialog();
    if (auto* kind = GetDlgItem<CComboBox>(IDC_KIND)) kind->SetCurSel(0);
    const struct {
        int id, lo, hi;
    } ranges[] = {{IDC_POS_X_SPIN, 1, 2100}, {IDC_POS_Y_SPIN, 1, 2970}, {IDC_END_X_SPIN, 1, 2100},
                  {IDC_END_Y_SPIN, 1, 2970}};
    for (const auto& r : ranges)
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange(r.lo, r.hi);
    // Columns are set up only when DDX bound the list; otherwise FillTitleList returns at once.
    if (listLines) SetUpSheetList(*listLines, kColumns);
    FillTitleList();
    return TRUE;
}

void CKeisennPropPage::OnSelchangeKind() {
    FillKindList();
    if (pDoc) pDoc->nKeisennKind = Kind();
}

BOOL CKeisennPropPage::OnSetActive() {
    OnSelchangeKind();
    UpdateData(FALSE);
    if (listLines) {
        // OnSelchangeKind has already refilled the list. This branch redraws every row and selects
        // the document's rows for the current kind again when there are any.
        if (bKeepSelection) {
            listLines->RedrawItems(0, listLines->GetItemCount() - 1);
            const CIntArray* sel = pDoc ? (Kind() == 0 ? &pDoc->arSelKeisennTitle : &pDoc->arSelKeisennContents) : nullptr;
            if (sel && !sel->IsEmpty()) ShowSelection(*listLines, Rows(*sel));
        } else {
            FillKindList();
        }
    }
    return CPropertyPage::OnSetActive();
}

void CKeisennPropPage::OnItemchangedList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (!listLines) return;
    // Only the first selected row is used. With no selection, GetNextItem gives -1 and the fields
    // keep their values.
    const int nItem = listLines->GetNextItem(-1, LVNI_SELECTED);
    const CPointArray& starts = KindStarts();
    const CPointArray& ends = KindEnds();
    if (nItem < 0 || nItem >= starts.GetSize() || nItem >= ends.GetSize()) return;
    nStartX = starts[nItem].x;
    // Stored Y values are negative: a stored (300, -450) shows as X 300 and Y 450.
    nStartY = -starts[nItem].y;
    nEndX = ends[nItem].x;
    nEndY = -ends[nItem].y;
    UpdateData(FALSE);
}

void CKeisennPropPage::OnAdd() {
    UpdateData(TRUE);
    if (!FieldsValid(nStartX, nStartY, nEndX, nEndY)) {
        ShowBadNumber();
        return;
    }
    CPointArray& starts = KindStarts();
    CPointArray& ends = KindEnds();
    starts.Add(CPoint(nStartX, -nStartY));
    ends.Add(CPoint(nEndX, -nEndY));
    // The new row goes at the list's end with the points just appended, so list rows and array
    // indices stay aligned without a refill.
    if (listLines) SetLineRow(*listLines, listLines->GetItemCount(), starts[starts.GetUpperBound()], ends[ends.GetUpperBound()]);
}

void CKeisennPropPage::OnChange() {
    UpdateData(TRUE);
    if (!listLines) return;
    const std::vector<int> rows = SelectedRows(*listLines);
    // More than one selected row is refused with a message, while no selection returns silently.
    if (rows.size() > 1) {
        AfxMessageBox(CString::FromUtf8("一つの項目のみを選択してください。"), MB_OK);
        return;
    }
    if (rows.empty()) return;
    if (!FieldsValid(nStartX, nStartY, nEndX, nEndY)) {
        ShowBadNumber();
        return;
    }
    CPointArray& starts = KindStarts();
    CPointArray& ends = KindEnds();
    const int i = rows[0];
    // When either array has no entry at that index, nothing is changed.
    if (i >= starts.GetSize() || i >= ends.GetSize()) return;
    starts[i] = CPoint(nStartX, -nStartY);
    ends[i] = CPoint(nEndX, -nEndY);
    SetLineRow(*listLines, i, starts[i], ends[i]);
}

void CKeisennPropPage::OnDelete() {
    if (!listLines) return;
    const std::vector<int> rows = SelectedRows(*listLines);
    if (rows.empty()) {
        AfxMessageBox(CString::FromUtf8("削除するデータを選択してください。"), MB_ICONWARNING);
        return;
    }
    // A line's start and end go together.
    RemoveRows(KindStarts(), rows);
    RemoveRows(KindEnds(), rows);
    if (pDoc) {
        // Both kinds' stored selections are cleared, because removing rows shifts the indices
        // those selections refer to.
        pDoc->arSelKeisennTitle.RemoveAll();
        pDoc->arSelKeisennContents.RemoveAll();
    }
    FillKindList();
}

void CKeisennPropPage::OnSize(UINT nType, int cx, int cy) {
    CPropertyPage::OnSize(nType, cx, cy);
    FitListToPage(GetDlgItem(IDC_LIST), cy);
    // The whole page is repainted after the list is refitted to the new height.
    if (wxWindow* page = GetSafeHwnd()) page->Refresh(true);
}

}  // namespace miravel
