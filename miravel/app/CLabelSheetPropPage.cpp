/*
 * Edits the label sheet's size, plus separate margins and label frames for the title and contents
 * kinds. The frame list and its add, change, delete and size edits go to m_frames, a helper bound
 * to the page, its frame arrays, its fields and the m_nShowing counter. Switching the kind in
 * IDC_KIND keeps the typed sheet size, shows that kind's stored margins and refills the frames.
 * Typing a margin stores it in the current kind's own field. m_nShowing marks writes to the form,
 * so that the margin handlers ignore them.
 */
#include "miravel/app/CLabelSheetPropPage.h"

#include <wx/window.h>

#include "miravel/app/PageLists.h"
#include "miravel/document/CMiravelDoc.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/miravel/MiravelIds.h"

namespace miravel {

// The helper holds references to pDoc, the frame arrays, the frame fields and m_nShowing. It
// reaches the document's selected-frame and default label size fields through the member pointers.
CLabelSheetPropPage::CLabelSheetPropPage()
    : CPropertyPage(IDD_LABEL_SHEET_PAGE),
      m_frames({*this, pDoc, arLabelRectTitle, arLabelRectContents, nX, nY, nHeight, nWidth, m_nShowing},
               {&CMiravelDoc::nSelLabelRectTitle, &CMiravelDoc::nSelLabelRectContents, &CMiravelDoc::nDefLabelHeight,
                &CMiravelDoc::nDefLabelWidth},
               50, false) {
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
    // Only a write to the form counts as showing. The counter rises before the DDX calls, so any
    // text event they raise finds it nonzero.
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
    auto* kind = GetDlgItem<CComboBox>(IDC_KIND);
    return kind && kind->GetCurSel() == 1 ? 1 : 0;
}

BOOL CLabelSheetPropPage::OnInitDialog() {
    // A new window of the page: the controls bound before went with the old one.
    listFrames = nullptr;
    CPropertyPage::OnInitDialog();
    if (auto* kind = GetDlgItem<CComboBox>(IDC_KIND)) kind->SetCurSel(0);
    const struct {
        int id, lo, hi;
    } ranges[] = {{IDC_SHEET_HEIGHT_SPIN, 300, 2970}, {IDC_SHEET_WIDTH_SPIN, 300, 2100},
                  {IDC_MARGIN_TOP_SPIN, 0, 500},      {IDC_MARGIN_BOTTOM_SPIN, 0, 500},
                  {IDC_MARGIN_LEFT_SPIN, 0, 500},     {IDC_MARGIN_RIGHT_SPIN, 0, 500}};
    for (const auto& r : ranges)
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange(r.lo, r.hi);
    // The margin fields start with the title kind's values, to match the combo set to 0 above.
    m_frames.Init();
    nEditMarginTop = nMarginTopTitle;
    nEditMarginBottom = nMarginBottomTitle;
    nEditMarginLeft = nMarginLeftTitle;
    nEditMarginRight = nMarginRightTitle;
    UpdateData(FALSE);
    m_frames.Fill(0);
    return TRUE;
}

void CLabelSheetPropPage::ShowKind(int nKind) {
    const bool title = nKind == 0;
    // Switching kinds only changes which stored margins are shown; the other kind's values stay as
    // they were.
    nEditMarginTop = title ? nMarginTopTitle : nMarginTopContents;
    nEditMarginBottom = title ? nMarginBottomTitle : nMarginBottomContents;
    nEditMarginLeft = title ? nMarginLeftTitle : nMarginLeftContents;
    nEditMarginRight = title ? nMarginRightTitle : nMarginRightContents;
    UpdateData(FALSE);
    m_frames.Fill(nKind);
    if (pDoc) pDoc->nLabelKind = nKind;
}

void CLabelSheetPropPage::OnSelchangeKind() {
    // What the user typed into the size fields survives the show below.
    nSheetHeight = GetDlgItemInt(IDC_SHEET_HEIGHT);
    nSheetWidth = GetDlgItemInt(IDC_SHEET_WIDTH);
    ShowKind(Kind());
}

BOOL CLabelSheetPropPage::OnSetActive() {
    // Each activation is handled as a kind switch, so the fields, margins and frames follow the
    // combo and keep any sheet size typed earlier.
    OnSelchangeKind();
    UpdateData(FALSE);
    m_frames.Activate(Kind(), bKeepSelection);
    return CPropertyPage::OnSetActive();
}

void CLabelSheetPropPage::OnItemchangedList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    m_frames.OnItemChanged(Kind());
}

void CLabelSheetPropPage::OnChangeHeight() { m_frames.OnChangeHeight(); }
void CLabelSheetPropPage::OnChangeWidth() { m_frames.OnChangeWidth(); }

int& CLabelSheetPropPage::KindMargin(int nID) {
    // Any nID other than bottom, left or right, including the top margin, selects the current
    // kind's top margin.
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
    // Text events raised while DoDataExchange fills the form are skipped, so UpdateData(TRUE)
    // never runs in the middle of that write.
    if (m_nShowing) return;
    UpdateData(TRUE);
    // Example: typing 120 into the bottom margin with contents chosen stores 120 in
    // nMarginBottomContents.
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

// Each list action goes to m_frames with the current kind.
void CLabelSheetPropPage::OnAdd() { m_frames.OnAdd(Kind()); }
void CLabelSheetPropPage::OnChange() { m_frames.OnChange(Kind()); }
void CLabelSheetPropPage::OnDelete() { m_frames.OnDelete(Kind()); }

void CLabelSheetPropPage::OnSize(UINT nType, int cx, int cy) {
    CPropertyPage::OnSize(nType, cx, cy);
    // The whole page is repainted after the list is refitted to the new height.
    FitListToPage(GetDlgItem(IDC_LIST), cy);
    if (wxWindow* page = GetSafeHwnd()) page->Refresh(true);
}

}  // namespace miravel
