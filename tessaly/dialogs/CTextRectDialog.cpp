/*
 * Edits the text-area rectangles of both kinds through one CKindRectLists, which binds each kind's
 * array and four ints; a text area can be as small as 25.
 */
#include "tessaly/dialogs/CTextRectDialog.h"

#include "resources/tessaly/TessalyIds.h"

namespace tessaly {

namespace {
// Text areas may be smaller than labels.
constexpr int kMinAreaSize = 25;
}  // namespace

CTextRectDialog::CTextRectDialog(wxWindow* pParent)
    : CDialog(IDD_TEXTRECT, pParent),
      m_lists(*this, {arTextRectTitle, nXTitle, nYTitle, nHeightTitle, nWidthTitle},
              {arTextRectContents, nXContents, nYContents, nHeightContents, nWidthContents}, kMinAreaSize) {}

void CTextRectDialog::DoDataExchange(CDataExchange* pDX) {
    m_lists.DoDataExchange(pDX);
}

BOOL CTextRectDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Each kind's starting row comes from nSelTitle and nSelContents.
    m_lists.Init(nSelTitle, nSelContents);
    return TRUE;
}

}  // namespace tessaly
