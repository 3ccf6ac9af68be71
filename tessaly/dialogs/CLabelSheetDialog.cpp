/*
 * Edits the sheet size, the label rectangle lists of both kinds and the label margins. The two
 * rectangle lists are handed to m_lists, a CKindRectLists built over the title and contents
 * members. It takes part in the data exchange and picks each kind's starting row in OnInitDialog.
 * The spin ranges set in OnInitDialog are the same limits OnOK checks, and OnOK closes with IDOK
 * only after the sheet size and all eight margins pass.
 */
#include "tessaly/dialogs/CLabelSheetDialog.h"

#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/tessaly/TessalyIds.h"

namespace tessaly {

namespace {
// Used only as the last constructor argument of m_lists.
constexpr int kMinLabelSize = 50;

// Inclusive at both ends: InRange(500, 0, 500) is true and InRange(501, 0, 500) is false.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
}  // namespace

CLabelSheetDialog::CLabelSheetDialog(wxWindow* pParent)
    : CDialog(IDD_LABELSHEET, pParent),
      m_lists(*this, {arLabelRectTitle, nXTitle, nYTitle, nHeightTitle, nWidthTitle},
              {arLabelRectContents, nXContents, nYContents, nHeightContents, nWidthContents}, kMinLabelSize) {}

void CLabelSheetDialog::DoDataExchange(CDataExchange* pDX) {
    // No ranges here: OnOK checks the sheet and the margins with messages of their own.
    DDX_Text(pDX, IDC_SHEET_HEIGHT, nSheetHeight);
    DDX_Text(pDX, IDC_SHEET_WIDTH, nSheetWidth);
    m_lists.DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MARGIN_TOP_TITLE, nMarginTopTitle);
    DDX_Text(pDX, IDC_MARGIN_BOTTOM_TITLE, nMarginBottomTitle);
    DDX_Text(pDX, IDC_MARGIN_LEFT_TITLE, nMarginLeftTitle);
    DDX_Text(pDX, IDC_MARGIN_RIGHT_TITLE, nMarginRightTitle);
    DDX_Text(pDX, IDC_MARGIN_TOP_CONTENTS, nMarginTopContents);
    DDX_Text(pDX, IDC_MARGIN_BOTTOM_CONTENTS, nMarginBottomContents);
    DDX_Text(pDX, IDC_MARGIN_LEFT_CONTENTS, nMarginLeftContents);
    DDX_Text(pDX, IDC_MARGIN_RIGHT_CONTENTS, nMarginRightContents);
}

BOOL CLabelSheetDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Each spin gets the limits OnOK enforces: height 300..2970, width 300..2100 and every margin
    // 0..500.
    const struct {
        int id, lo, hi;
    } ranges[] = {{IDC_SHEET_HEIGHT_SPIN, 300, 2970},          {IDC_SHEET_WIDTH_SPIN, 300, 2100},
                  {IDC_MARGIN_TOP_TITLE_SPIN, 0, 500},         {IDC_MARGIN_BOTTOM_TITLE_SPIN, 0, 500},
                  {IDC_MARGIN_LEFT_TITLE_SPIN, 0, 500},        {IDC_MARGIN_RIGHT_TITLE_SPIN, 0, 500},
                  {IDC_MARGIN_TOP_CONTENTS_SPIN, 0, 500},      {IDC_MARGIN_BOTTOM_CONTENTS_SPIN, 0, 500},
                  {IDC_MARGIN_LEFT_CONTENTS_SPIN, 0, 500},     {IDC_MARGIN_RIGHT_CONTENTS_SPIN, 0, 500}};
    // A spin control that is not found is skipped and keeps its default range.
    for (const auto& r : ranges)
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange32(r.lo, r.hi);
    // Runs after the base OnInitDialog so the list controls exist; -1 in either selection selects
    // no row.
    m_lists.Init(nSelLabelTitle, nSelLabelContents);
    return TRUE;
}

void CLabelSheetDialog::OnOK() {
    // A failed exchange keeps the dialog open without a message from here.
    if (!UpdateData(TRUE)) return;
    auto margins = [](int top, int bottom, int left, int right) {
        return InRange(top, 0, 500) && InRange(bottom, 0, 500) && InRange(left, 0, 500) && InRange(right, 0, 500);
    };
    // Only the first failing check is reported, so a bad sheet size hides bad margins until it is
    // corrected.
    const char* refusal = nullptr;
    if (!InRange(nSheetHeight, 300, 2970) || !InRange(nSheetWidth, 300, 2100))
        refusal = "ラベルシートサイズの設定をやりなおしてください";
    else if (!margins(nMarginTopTitle, nMarginBottomTitle, nMarginLeftTitle, nMarginRightTitle))
        refusal = "タイトルラベルの余白の設定をやりなおしてください。";
    else if (!margins(nMarginTopContents, nMarginBottomContents, nMarginLeftContents, nMarginRightContents))
        refusal = "コンテンツラベルの余白の設定をやりなおしてください。";
    if (refusal) {
        AfxMessageBox(CString::FromUtf8(refusal), MB_OK);
        return;
    }
    // The values were already read by UpdateData above, so the dialog closes with IDOK directly.
    EndDialog(IDOK);
}

}  // namespace tessaly
