#include "tessaly/dialogs/CLabelSheetDialog.h"

#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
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
constexpr int kMinLabelSize = 50;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
}  // namespace

CLabelSheetDialog::CLabelSheetDialog(wxWindow* pParent)
    : CDialog(IDD_LABELSHEET, pParent),
      m_title(*this, kTitle, arLabelRectTitle, nXTitle, nYTitle, nHeightTitle, nWidthTitle, kMinLabelSize),
      m_contents(*this, kContents, arLabelRectContents, nXContents, nYContents, nHeightContents, nWidthContents,
                 kMinLabelSize) {
    OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST_TITLE, this, &CLabelSheetDialog::OnItemchangedTitleList);
    OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST_CONTENTS, this, &CLabelSheetDialog::OnItemchangedContentsList);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChangeTitleRect(); }, IDC_CHANGE_TITLE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChangeContentsRect(); }, IDC_CHANGE_CONTENTS);
}

void CLabelSheetDialog::DoDataExchange(CDataExchange* pDX) {
    // No ranges here: OnOK checks the sheet and the margins with messages of their own.
    DDX_Text(pDX, IDC_SHEET_HEIGHT, nSheetHeight);
    DDX_Text(pDX, IDC_SHEET_WIDTH, nSheetWidth);
    DDX_Text(pDX, IDC_X_TITLE, nXTitle);
    DDX_Text(pDX, IDC_Y_TITLE, nYTitle);
    DDX_Text(pDX, IDC_HEIGHT_TITLE, nHeightTitle);
    DDX_Text(pDX, IDC_WIDTH_TITLE, nWidthTitle);
    DDX_Text(pDX, IDC_X_CONTENTS, nXContents);
    DDX_Text(pDX, IDC_Y_CONTENTS, nYContents);
    DDX_Text(pDX, IDC_HEIGHT_CONTENTS, nHeightContents);
    DDX_Text(pDX, IDC_WIDTH_CONTENTS, nWidthContents);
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
    const struct {
        int id, lo, hi;
    } ranges[] = {{IDC_SHEET_HEIGHT_SPIN, 300, 2970},          {IDC_SHEET_WIDTH_SPIN, 300, 2100},
                  {IDC_MARGIN_TOP_TITLE_SPIN, 0, 500},         {IDC_MARGIN_BOTTOM_TITLE_SPIN, 0, 500},
                  {IDC_MARGIN_LEFT_TITLE_SPIN, 0, 500},        {IDC_MARGIN_RIGHT_TITLE_SPIN, 0, 500},
                  {IDC_MARGIN_TOP_CONTENTS_SPIN, 0, 500},      {IDC_MARGIN_BOTTOM_CONTENTS_SPIN, 0, 500},
                  {IDC_MARGIN_LEFT_CONTENTS_SPIN, 0, 500},     {IDC_MARGIN_RIGHT_CONTENTS_SPIN, 0, 500}};
    for (const auto& r : ranges)
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(r.id)) spin->SetRange32(r.lo, r.hi);
    m_title.Init(nSelLabelTitle);
    m_contents.Init(nSelLabelContents);
    return TRUE;
}

void CLabelSheetDialog::OnItemchangedTitleList(NMHDR* pNMHDR, LRESULT* pResult) {
    m_title.OnItemChanged(pNMHDR);
    *pResult = 0;
}

void CLabelSheetDialog::OnItemchangedContentsList(NMHDR* pNMHDR, LRESULT* pResult) {
    m_contents.OnItemChanged(pNMHDR);
    *pResult = 0;
}

void CLabelSheetDialog::OnChangeTitleRect() { ChangeRect(m_title); }

void CLabelSheetDialog::OnChangeContentsRect() { ChangeRect(m_contents); }

void CLabelSheetDialog::ChangeRect(CRectListPart& part) {
    if (!UpdateData(TRUE)) return;
    // A label is not compared with the sheet: the sheet size may change in the same dialog.
    if (!part.Change())
        AfxMessageBox(CString::FromUtf8("入力された数値は正しくありません。"), MB_OK | MB_ICONEXCLAMATION);
}

void CLabelSheetDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    auto margins = [](int top, int bottom, int left, int right) {
        return InRange(top, 0, 500) && InRange(bottom, 0, 500) && InRange(left, 0, 500) && InRange(right, 0, 500);
    };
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
    EndDialog(IDOK);
}

}  // namespace tessaly
