#include "tessaly/dialogs/CTextRectDialog.h"

#include "platform/ui/CListCtrl.h"
#include "platform/ui/DDX.h"
#include "resources/tessaly/TessalyIds.h"

namespace tessaly {

namespace {
constexpr CRectListPart::Ids kTitle = {IDC_LIST_TITLE,   IDC_X_TITLE,      IDC_X_TITLE_SPIN,
                                       IDC_Y_TITLE,      IDC_Y_TITLE_SPIN, IDC_HEIGHT_TITLE,
                                       IDC_HEIGHT_TITLE_SPIN, IDC_WIDTH_TITLE, IDC_WIDTH_TITLE_SPIN};
constexpr CRectListPart::Ids kContents = {IDC_LIST_CONTENTS,   IDC_X_CONTENTS,      IDC_X_CONTENTS_SPIN,
                                          IDC_Y_CONTENTS,      IDC_Y_CONTENTS_SPIN, IDC_HEIGHT_CONTENTS,
                                          IDC_HEIGHT_CONTENTS_SPIN, IDC_WIDTH_CONTENTS, IDC_WIDTH_CONTENTS_SPIN};
// Text areas may be smaller than labels.
constexpr int kMinAreaSize = 25;
}  // namespace

CTextRectDialog::CTextRectDialog(wxWindow* pParent)
    : CDialog(IDD_TEXTRECT, pParent),
      m_title(*this, kTitle, arTextRectTitle, nXTitle, nYTitle, nHeightTitle, nWidthTitle, kMinAreaSize),
      m_contents(*this, kContents, arTextRectContents, nXContents, nYContents, nHeightContents, nWidthContents,
                 kMinAreaSize) {
    OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST_TITLE, this, &CTextRectDialog::OnItemchangedTitleList);
    OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST_CONTENTS, this, &CTextRectDialog::OnItemchangedContentsList);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChangeTitleRect(); }, IDC_CHANGE_TITLE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChangeContentsRect(); }, IDC_CHANGE_CONTENTS);
}

void CTextRectDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_X_TITLE, nXTitle);
    DDX_Text(pDX, IDC_Y_TITLE, nYTitle);
    DDX_Text(pDX, IDC_HEIGHT_TITLE, nHeightTitle);
    DDX_Text(pDX, IDC_WIDTH_TITLE, nWidthTitle);
    DDX_Text(pDX, IDC_X_CONTENTS, nXContents);
    DDX_Text(pDX, IDC_Y_CONTENTS, nYContents);
    DDX_Text(pDX, IDC_HEIGHT_CONTENTS, nHeightContents);
    DDX_Text(pDX, IDC_WIDTH_CONTENTS, nWidthContents);
}

BOOL CTextRectDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_title.Init(nSelTitle);
    m_contents.Init(nSelContents);
    return TRUE;
}

void CTextRectDialog::OnItemchangedTitleList(NMHDR* pNMHDR, LRESULT* pResult) {
    m_title.OnItemChanged(pNMHDR);
    *pResult = 0;
}

void CTextRectDialog::OnItemchangedContentsList(NMHDR* pNMHDR, LRESULT* pResult) {
    m_contents.OnItemChanged(pNMHDR);
    *pResult = 0;
}

void CTextRectDialog::OnChangeTitleRect() { ChangeRect(m_title); }

void CTextRectDialog::OnChangeContentsRect() { ChangeRect(m_contents); }

void CTextRectDialog::ChangeRect(CRectListPart& part) {
    if (!UpdateData(TRUE)) return;
    if (!part.Change())
        AfxMessageBox(CString::FromUtf8("入力された数値は正しくありません。"), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace tessaly
