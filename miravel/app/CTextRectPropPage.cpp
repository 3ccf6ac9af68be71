/*
 * Edits the template's text areas one kind at a time. m_areas, a CRectListPage, works the list,
 * the position and size fields and the document's picks, and each handler passes it the kind
 * chosen in the combo. m_nShowing is handed to m_areas; it counts the exchanges that show values,
 * so the edits' change events during them can be told apart from typing. The automatic grid
 * divides the kind's first frame by the rows and columns from CTextRectAutoAddDialog, replacing
 * the page's copy.
 */
#include "miravel/app/CTextRectPropPage.h"

#include <wx/window.h>

#include "miravel/app/CTextRectAutoAddDialog.h"
#include "miravel/app/PageLists.h"
#include "miravel/document/CMiravelDoc.h"
#include "miravel/view/CTemplateEdit.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/miravel/MiravelIds.h"

namespace miravel {

// Delete fills the list before the document's picks go: the row now at the picked place shows
// selected, ready for the next Delete.
CTextRectPropPage::CTextRectPropPage()
    : CPropertyPage(IDD_TEXTRECT_PAGE),
      m_areas({*this, pDoc, arTextRectTitle, arTextRectContents, nX, nY, nHeight, nWidth, m_nShowing},
              {&CMiravelDoc::nSelTextRectTitle, &CMiravelDoc::nSelTextRectContents, &CMiravelDoc::nDefTextRectHeight,
               &CMiravelDoc::nDefTextRectWidth},
              25, true) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, IDC_ADD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST, this, &CTextRectPropPage::OnItemchangedList);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChange(); }, IDC_CHANGE);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeKind(); }, IDC_KIND);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAutoAdd(); }, IDC_AUTO_ADD);
    // Every keystroke in the size fields reaches m_areas, which was given the document's click-add
    // size members.
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeHeight(); }, IDC_HEIGHT);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeWidth(); }, IDC_WIDTH);
}

void CTextRectPropPage::DoDataExchange(CDataExchange* pDX) {
    const bool showing = !pDX->m_bSaveAndValidate;
    // While values are shown, m_nShowing stays raised for the whole exchange and is lowered again
    // even when a DDX call throws; reading fields leaves it alone.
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

// 1 only when the combo exists and its second entry is chosen; with no combo yet, or any other
// choice, the kind is title (0).
int CTextRectPropPage::Kind() const { return comboKind && comboKind->GetCurSel() == 1 ? 1 : 0; }

void CTextRectPropPage::AutoAddTitle(int nRows, int nCols) {
    CTemplateEdit::GridTextRects(arTextRectTitle, arLabelRectTitle, nMarginTopTitle, nMarginBottomTitle, nMarginLeftTitle,
            nMarginRightTitle, nRows, nCols);
}

void CTextRectPropPage::AutoAddContents(int nRows, int nCols) {
    CTemplateEdit::GridTextRects(arTextRectContents, arLabelRectContents, nMarginTopContents, nMarginBottomContents,
            nMarginLeftContents, nMarginRightContents, nRows, nCols);
}

BOOL CTextRectPropPage::OnInitDialog() {
    // A new window of the page: the controls bound before went with the old one.
    listAreas = nullptr;
    comboKind = nullptr;
    CPropertyPage::OnInitDialog();
    if (comboKind) comboKind->SetCurSel(0);
    // The list starts with title areas, which matches the combo's first entry.
    m_areas.Init();
    m_areas.Fill(0);
    return TRUE;
}

// Refills the list for the chosen kind and, once a document is set, makes it the kind of new text
// areas.
void CTextRectPropPage::OnSelchangeKind() {
    m_areas.Fill(Kind());
    if (pDoc) pDoc->nTextRectKind = Kind();
}

BOOL CTextRectPropPage::OnSetActive() {
    OnSelchangeKind();
    UpdateData(FALSE);
    // The form sets bKeepSelection for hint 1; it is passed on after the fields are shown.
    m_areas.Activate(Kind(), bKeepSelection);
    return CPropertyPage::OnSetActive();
}

void CTextRectPropPage::OnItemchangedList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    m_areas.OnItemChanged(Kind());
}

void CTextRectPropPage::OnChangeHeight() { m_areas.OnChangeHeight(); }
void CTextRectPropPage::OnChangeWidth() { m_areas.OnChangeWidth(); }
void CTextRectPropPage::OnAdd() { m_areas.OnAdd(Kind()); }
void CTextRectPropPage::OnChange() { m_areas.OnChange(Kind()); }
void CTextRectPropPage::OnDelete() { m_areas.OnDelete(Kind()); }

void CTextRectPropPage::OnAutoAdd() {
    // Reads the two vertical checks from the page before the dialog takes them.
    UpdateData(TRUE);
    const int nKind = Kind();
    // The grid is built inside the kind's first frame, so with no frame there is only a message.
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
    // Cancel leaves the areas as they were.
    if (dlg.DoModal() != IDOK) return;
    if (nKind == 0)
        AutoAddTitle(dlg.nRows, dlg.nCols);
    else
        AutoAddContents(dlg.nRows, dlg.nCols);
    // Refills the list so that the new grid shows.
    OnSelchangeKind();
}

void CTextRectPropPage::OnSize(UINT nType, int cx, int cy) {
    CPropertyPage::OnSize(nType, cx, cy);
    FitListToPage(GetDlgItem(IDC_LIST), cy);
    // The whole page is repainted after the list is resized.
    if (wxWindow* page = GetSafeHwnd()) page->Refresh(true);
}

}  // namespace miravel
