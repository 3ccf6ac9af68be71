/*
 * Edits the ruled lines of a label's title and contents, each kept as paired arrays of start and
 * end points. Every handler works through a Kind built on demand by TitleKind or ContentsKind. A
 * Kind holds references to that kind's arrays, edit members, colour and brush, plus its control
 * ids, so one routine serves both kinds. Points are stored with y negated and shown with y
 * positive. Coordinates are checked against 1..2100 for x and 1..2970 for y before they are
 * stored, and thicknesses against 0..30 on data exchange. Every change to an array refills that
 * kind's whole list.
 */
#include "tessaly/dialogs/CLabelKeisennDialog.h"

#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/DDX.h"
#include "platform/ui/framework/Afx.h"
#include "resources/tessaly/TessalyIds.h"
#include "shared/ui/SheetList.h"
#include "tessaly/dialogs/DialogParts.h"

namespace tessaly {

namespace {
// The one message for coordinates outside the accepted ranges.
void WrongNumbers() {
    AfxMessageBox(CString::FromUtf8("入力された数値は正しくありません。"), MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

CLabelKeisennDialog::CLabelKeisennDialog(wxWindow* pParent) : CDialog(IDD_LABEL_KEISENN, pParent) {
    OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST_TITLE, this, &CLabelKeisennDialog::OnItemchangedTitleList);
    OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST_CONTENTS, this, &CLabelKeisennDialog::OnItemchangedContentsList);
    const struct {
        int id;
        void (CLabelKeisennDialog::*fn)();
    } buttons[] = {{IDC_ADD_LINE_TITLE, &CLabelKeisennDialog::OnAddTitleLine},
                   {IDC_ADD_LINE_CONTENTS, &CLabelKeisennDialog::OnAddContentsLine},
                   {IDC_DELETE_LINE_TITLE, &CLabelKeisennDialog::OnDeleteTitleLine},
                   {IDC_DELETE_LINE_CONTENTS, &CLabelKeisennDialog::OnDeleteContentsLine},
                   {IDC_CHANGE_TITLE, &CLabelKeisennDialog::OnChangeTitleLine},
                   {IDC_CHANGE_CONTENTS, &CLabelKeisennDialog::OnChangeContentsLine},
                   {IDC_KEISENN_COLOR_TITLE, &CLabelKeisennDialog::OnChangeColorTitle},
                   {IDC_KEISENN_COLOR_CONTENTS, &CLabelKeisennDialog::OnChangeColorContents}};
    // Each handler captures its member-function pointer by value, so the table may go out of scope
    // after binding.
    for (const auto& b : buttons) Bind(wxEVT_BUTTON, [this, fn = b.fn](wxCommandEvent&) { (this->*fn)(); }, b.id);
}

// The Kind holds references into this dialog and is rebuilt for each call, so it must not outlive
// the dialog.
CLabelKeisennDialog::Kind CLabelKeisennDialog::TitleKind() {
    return {arStartPointTitle, arEndPointTitle, nStartXTitle, nStartYTitle, nEndXTitle, nEndYTitle, clrKeisennTitle,
            m_brTitle, IDC_LIST_TITLE, IDC_X_TITLE, IDC_Y_TITLE, IDC_END_X_TITLE, IDC_END_Y_TITLE,
            IDC_KEISENN_SWATCH_TITLE};
}

CLabelKeisennDialog::Kind CLabelKeisennDialog::ContentsKind() {
    return {arStartPointContents, arEndPointContents, nStartXContents, nStartYContents, nEndXContents,
            nEndYContents, clrKeisennContents, m_brContents, IDC_LIST_CONTENTS, IDC_X_CONTENTS, IDC_Y_CONTENTS,
            IDC_END_X_CONTENTS, IDC_END_Y_CONTENTS, IDC_KEISENN_SWATCH_CONTENTS};
}

// The point edits are not range-checked here; AddLine and ChangeLine check them with PointsInRange
// after the exchange.
void CLabelKeisennDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_X_TITLE, nStartXTitle);
    DDX_Text(pDX, IDC_Y_TITLE, nStartYTitle);
    DDX_Text(pDX, IDC_X_CONTENTS, nStartXContents);
    DDX_Text(pDX, IDC_Y_CONTENTS, nStartYContents);
    DDX_Text(pDX, IDC_END_X_TITLE, nEndXTitle);
    DDX_Text(pDX, IDC_END_Y_TITLE, nEndYTitle);
    DDX_Text(pDX, IDC_END_X_CONTENTS, nEndXContents);
    DDX_Text(pDX, IDC_END_Y_CONTENTS, nEndYContents);
    DDX_Text(pDX, IDC_KEISENN_THICKNESS_TITLE, nKeisennThicknessTitle);
    DDV_MinMaxInt(pDX, nKeisennThicknessTitle, 0, 30);
    DDX_Text(pDX, IDC_KEISENN_THICKNESS_CONTENTS, nKeisennThicknessContents);
    DDV_MinMaxInt(pDX, nKeisennThicknessContents, 0, 30);
}

BOOL CLabelKeisennDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_brTitle.CreateSolidBrush(clrKeisennTitle);
    m_brContents.CreateSolidBrush(clrKeisennContents);
    const struct {
        int id, lo, hi;
    } ranges[] = {{IDC_X_TITLE_SPIN, 1, 2100},          {IDC_Y_TITLE_SPIN, 1, 2970},
                  {IDC_END_X_TITLE_SPIN, 1, 2100},      {IDC_END_Y_TITLE_SPIN, 1, 2970},
                  {IDC_X_CONTENTS_SPIN, 1, 2100},       {IDC_Y_CONTENTS_SPIN, 1, 2970},
                  {IDC_END_X_CONTENTS_SPIN, 1, 2100},   {IDC_END_Y_CONTENTS_SPIN, 1, 2970},
                  {IDC_KEISENN_THICKNESS_TITLE_SPIN, 1, 30}, {IDC_KEISENN_THICKNESS_CONTENTS_SPIN, 1, 30}};
    // An up-down that cannot be found is skipped.
    for (const auto& r : ranges)
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange32(r.lo, r.hi);
    // The brushes are made before this, so the swatches have them at the first paint.
    Init(TitleKind(), nSelKeisennTitle);
    Init(ContentsKind(), nSelKeisennContents);
    SetPaintHandler(*this, [this](CDC& dc) { OnPaint(dc); });
    return TRUE;
}

CListCtrl* CLabelKeisennDialog::List(const Kind& k) const { return GetDlgItem<CListCtrl>(k.list); }

void CLabelKeisennDialog::Init(const Kind& k, int nSel) {
    CListCtrl* list = List(k);
    if (!list) return;
    const char* const headings[4] = {"始点X座標", "始点Y座標", "終点X座標", "終点Y座標"};
    SetUpSheetList(*list, headings);
    Fill(k);
    // An index outside the array, including -1, leaves no row selected.
    if (nSel < 0 || nSel >= k.arStart.GetSize()) return;
    list->SetItemState(nSel, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->EnsureVisible(nSel, FALSE);
}

void CLabelKeisennDialog::Fill(const Kind& k) {
    CListCtrl* list = List(k);
    if (!list) return;
    list->DeleteAllItems();
    // Row i shows number i+1, then both points with y negated back to positive: a stored start
    // (100, -250) shows 100 and 250.
    for (int i = 0; i < k.arStart.GetSize(); ++i) {
        list->InsertItem(i, CString::FromInt(i + 1));
        list->SetItemText(i, 1, CString::FromInt(k.arStart[i].x));
        list->SetItemText(i, 2, CString::FromInt(-k.arStart[i].y));
        list->SetItemText(i, 3, CString::FromInt(k.arEnd[i].x));
        list->SetItemText(i, 4, CString::FromInt(-k.arEnd[i].y));
    }
}

void CLabelKeisennDialog::ItemChanged(const Kind& k, NMHDR* pNMHDR) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Only a row that becomes selected counts; deselection and other state changes are ignored.
    if (!(nm->uNewState & LVIS_SELECTED) || (nm->uOldState & LVIS_SELECTED)) return;
    const int i = nm->iItem;
    // Rows that have no entry in the array are ignored.
    if (i < 0 || i >= k.arStart.GetSize()) return;
    k.nStartX = k.arStart[i].x;
    k.nStartY = -k.arStart[i].y;
    k.nEndX = k.arEnd[i].x;
    k.nEndY = -k.arEnd[i].y;
    // Only this kind's edits: what was typed into the other kind's stays.
    SetDlgItemInt(*this, k.startX, k.nStartX);
    SetDlgItemInt(*this, k.startY, k.nStartY);
    SetDlgItemInt(*this, k.endX, k.nEndX);
    SetDlgItemInt(*this, k.endY, k.nEndY);
}

// Works on the values as shown, y positive: x must be 1..2100 and y 1..2970 for both points.
bool CLabelKeisennDialog::PointsInRange(const Kind& k) {
    return k.nStartX > 0 && k.nStartX <= 2100 && k.nStartY > 0 && k.nStartY <= 2970 && k.nEndX > 0 &&
           k.nEndX <= 2100 && k.nEndY > 0 && k.nEndY <= 2970;
}

void CLabelKeisennDialog::AddLine(const Kind& k) {
    if (!UpdateData(TRUE)) return;
    if (!PointsInRange(k)) return WrongNumbers();
    // The y edits are stored negated: 250 typed becomes -250.
    k.arStart.Add(CPoint(k.nStartX, -k.nStartY));
    k.arEnd.Add(CPoint(k.nEndX, -k.nEndY));
    Fill(k);
}

void CLabelKeisennDialog::DeleteLine(const Kind& k) {
    CListCtrl* list = List(k);
    // With no list or no selected row the index is -1, which leads to the message.
    const int nSel = list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
    if (nSel < 0 || nSel >= k.arStart.GetSize()) {
        AfxMessageBox(CString::FromUtf8("削除するデータを選択してください。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Start and end are removed at the same index so the two arrays stay paired.
    k.arStart.RemoveAt(nSel);
    k.arEnd.RemoveAt(nSel);
    Fill(k);
}

void CLabelKeisennDialog::ChangeLine(const Kind& k) {
    // Order: the exchange, then the selected row, then the range check. A missing selection
    // changes nothing and shows no message.
    if (!UpdateData(TRUE)) return;
    CListCtrl* list = List(k);
    const int nSel = list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
    if (nSel < 0 || nSel >= k.arStart.GetSize()) return;
    if (!PointsInRange(k)) return WrongNumbers();
    k.arStart[nSel] = CPoint(k.nStartX, -k.nStartY);
    k.arEnd[nSel] = CPoint(k.nEndX, -k.nEndY);
    Fill(k);
}

void CLabelKeisennDialog::ChangeColor(const Kind& k) {
    // The brush is remade only after an accepted choice.
    if (!ChooseColor(k.clr, this)) return;
    k.brush.CreateSolidBrush(k.clr);
    RepaintNow(*this);
}

// Both swatches are drawn on every paint, with the brushes ChangeColor keeps current.
void CLabelKeisennDialog::OnPaint(CDC& dc) {
    DrawSwatch(dc, *this, IDC_KEISENN_SWATCH_TITLE, m_brTitle);
    DrawSwatch(dc, *this, IDC_KEISENN_SWATCH_CONTENTS, m_brContents);
}

void CLabelKeisennDialog::OnItemchangedTitleList(NMHDR* pNMHDR, LRESULT* pResult) {
    ItemChanged(TitleKind(), pNMHDR);
    *pResult = 0;
}
void CLabelKeisennDialog::OnItemchangedContentsList(NMHDR* pNMHDR, LRESULT* pResult) {
    ItemChanged(ContentsKind(), pNMHDR);
    *pResult = 0;
}
void CLabelKeisennDialog::OnAddTitleLine() { AddLine(TitleKind()); }
void CLabelKeisennDialog::OnAddContentsLine() { AddLine(ContentsKind()); }
void CLabelKeisennDialog::OnDeleteTitleLine() { DeleteLine(TitleKind()); }
void CLabelKeisennDialog::OnDeleteContentsLine() { DeleteLine(ContentsKind()); }
void CLabelKeisennDialog::OnChangeTitleLine() { ChangeLine(TitleKind()); }
void CLabelKeisennDialog::OnChangeContentsLine() { ChangeLine(ContentsKind()); }
void CLabelKeisennDialog::OnChangeColorTitle() { ChangeColor(TitleKind()); }
void CLabelKeisennDialog::OnChangeColorContents() { ChangeColor(ContentsKind()); }

}  // namespace tessaly
