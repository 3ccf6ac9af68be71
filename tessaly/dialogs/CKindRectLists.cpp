/*
 * Runs two CRectListPart lists, title and contents, inside a label editor dialog. The constructor
 * gives each part its kind's members and its table of control ids, then routes both lists'
 * selection notifications and both change buttons on the dialog to this object. Init fills both
 * lists and selects their starting rows, and DoDataExchange moves each kind's four edits. A change
 * button reads the dialog back before asking the part's Change to apply the edits to the kind's
 * array.
 */
#include "tessaly/dialogs/CKindRectLists.h"

#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/dialogs/CDialog.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/tessaly/TessalyIds.h"

namespace tessaly {

namespace {
// Ids in the order of CRectListPart::Ids: the list, then x, y, height and width, each followed by
// its up-down.
constexpr CRectListPart::Ids kTitle = {IDC_LIST_TITLE,   IDC_X_TITLE,      IDC_X_TITLE_SPIN,
                                       IDC_Y_TITLE,      IDC_Y_TITLE_SPIN, IDC_HEIGHT_TITLE,
                                       IDC_HEIGHT_TITLE_SPIN, IDC_WIDTH_TITLE, IDC_WIDTH_TITLE_SPIN};
constexpr CRectListPart::Ids kContents = {IDC_LIST_CONTENTS,   IDC_X_CONTENTS,      IDC_X_CONTENTS_SPIN,
                                          IDC_Y_CONTENTS,      IDC_Y_CONTENTS_SPIN, IDC_HEIGHT_CONTENTS,
                                          IDC_HEIGHT_CONTENTS_SPIN, IDC_WIDTH_CONTENTS, IDC_WIDTH_CONTENTS_SPIN};
}  // namespace

CKindRectLists::CKindRectLists(CDialog& dlg, const Kind& title, const Kind& contents, int nMinSize)
    : m_dlg(dlg),
      m_title{title, kTitle, {dlg, kTitle, title.nX, title.nY, title.nHeight, title.nWidth, nMinSize}},
      m_contents{contents, kContents,
                 {dlg, kContents, contents.nX, contents.nY, contents.nHeight, contents.nWidth, nMinSize}} {
    // Only the LVN_ITEMCHANGED notifications of the two lists reach this object.
    OnNotify(dlg, LVN_ITEMCHANGED, IDC_LIST_TITLE, this, &CKindRectLists::OnItemchangedTitleList);
    OnNotify(dlg, LVN_ITEMCHANGED, IDC_LIST_CONTENTS, this, &CKindRectLists::OnItemchangedContentsList);
    dlg.Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeRect(m_title); }, IDC_CHANGE_TITLE);
    dlg.Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeRect(m_contents); }, IDC_CHANGE_CONTENTS);
}

void CKindRectLists::Init(int nSelTitle, int nSelContents) {
    m_title.list.Init(m_title.kind.ar, nSelTitle);
    m_contents.list.Init(m_contents.kind.ar, nSelContents);
}

void CKindRectLists::DoDataExchange(CDataExchange* pDX) {
    // Title first, then contents. Each exchange reads or writes the dialog members behind the Kind
    // references.
    for (const Part* p : {&m_title, &m_contents}) {
        DDX_Text(pDX, p->ids.x, p->kind.nX);
        DDX_Text(pDX, p->ids.y, p->kind.nY);
        DDX_Text(pDX, p->ids.height, p->kind.nHeight);
        DDX_Text(pDX, p->ids.width, p->kind.nWidth);
    }
}

void CKindRectLists::OnItemchangedTitleList(NMHDR* pNMHDR, LRESULT* pResult) {
    m_title.list.OnItemChanged(m_title.kind.ar, pNMHDR);
    *pResult = 0;
}

void CKindRectLists::OnItemchangedContentsList(NMHDR* pNMHDR, LRESULT* pResult) {
    m_contents.list.OnItemChanged(m_contents.kind.ar, pNMHDR);
    *pResult = 0;
}

void CKindRectLists::ChangeRect(Part& part) {
    // A refused exchange leaves the array unchanged, and no message is shown here.
    if (!m_dlg.UpdateData(TRUE)) return;
    // Any false return from Change gets the same message, whatever the part's reason.
    if (!part.list.Change(part.kind.ar))
        AfxMessageBox(CString::FromUtf8("入力された数値は正しくありません。"), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace tessaly
