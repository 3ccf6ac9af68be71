#include "tessaly/dialogs/CTextRectDialog.h"

#include "platform/ui/DDX.h"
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
    m_lists.Init(nSelTitle, nSelContents);
    return TRUE;
}

}  // namespace tessaly
