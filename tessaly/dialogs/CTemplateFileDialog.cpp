/*
 * Extends the preview file dialog for label sheet templates. Each file-name change reads the
 * chosen file into sheetTemplate, records in bLoaded whether that worked, invalidates the preview
 * and switches the info text between headings only and headings with values. Painting goes from
 * OnPaintPreview, which wraps the cairo context in a CDC, to PaintPreview. PaintPreview draws a
 * grey background, then the white sheet, the black-framed labels and the dotted text areas, all
 * placed by TemplateToPreview.
 */
#include "tessaly/dialogs/CTemplateFileDialog.h"

#include "platform/base/CFile.h"
#include "platform/gdi/CDC.h"

namespace tessaly {

CTemplateFileDialog::CTemplateFileDialog(BOOL bOpenFileDialog, const CString& defExt, const std::filesystem::path& fileName,
                                         DWORD dwFlags, const CString& filter, wxWindow* pParentWnd)
    : CPreviewFileDialog(bOpenFileDialog, defExt, fileName, dwFlags, filter, pParentWnd) {
    m_strTitle = CString::FromUtf8("テンプレートファイルを開く");
    // 144 x 204 pixels is nearly the 2100 x 2970 proportion that TemplateToPreview scales by, so
    // the A4 mapping is hardly distorted.
    m_sizePreview = CSize(144, 204);
    m_bInfoText = true;
    m_sizeInfo = CSize(270, 60);
}

CString CTemplateFileDialog::HeadingsText() {
    return CString::FromUtf8(
        "【用紙サイズ】\r\n【タイトルラベル（背ラベル）数】\r\n【タイトルラベルのデフォルト文字列編集領域数】\r\n"
        "【タイトルラベルの余白】\r\n【コンテンツラベル（腹ラベル）数】\r\n"
        "【コンテンツラベルのデフォルト文字列編集領域数】\r\n【コンテンツラベルの余白】\r\n");
}

// Sizes are stored in 0.1 mm and shown in mm with one decimal. The height is top - bottom because
// y grows upwards: a 2100 x 2970 sheet shows as 210.0 × 297.0 mm. The arguments must follow the
// format's placeholders exactly, in both type and order.
CString CTemplateFileDialog::ValuesText() const {
    // The blanks after the brackets are ideographic spaces.
    static const CString format = CString::FromUtf8(
        "【用紙サイズ】　%.1f × %.1f mm\r\n【タイトルラベル（背ラベル）数】　%d\r\n"
        "【タイトルラベルのデフォルト文字列編集領域数】　%d\r\n"
        "【タイトルラベルの余白】　上： %.1f mm　　下： %.1f mm　　左： %.1f mm　　右： %.1f mm\r\n"
        "【コンテンツラベル（腹ラベル）数】　%d\r\n【コンテンツラベルのデフォルト文字列編集領域数】　%d\r\n"
        "【コンテンツラベルの余白】　上： %.1f mm　　下： %.1f mm　　左： %.1f mm　　右： %.1f mm\r\n");
    const CLabelSheetTemplate& t = sheetTemplate;
    // Example: 105 tenths give 10.5 mm.
    auto mm = [](int tenths) { return tenths * 0.1; };
    CString text;
    text.Format(format.GetString(), mm(t.rcSheet.right - t.rcSheet.left), mm(t.rcSheet.top - t.rcSheet.bottom),
                t.arLabelRectTitle.GetSize(), t.arTextRectTitle.GetSize(), mm(t.nMarginTopTitle),
                mm(t.nMarginBottomTitle), mm(t.nMarginLeftTitle), mm(t.nMarginRightTitle),
                t.arLabelRectContents.GetSize(), t.arTextRectContents.GetSize(), mm(t.nMarginTopContents),
                mm(t.nMarginBottomContents), mm(t.nMarginLeftContents), mm(t.nMarginRightContents));
    return text;
}

BOOL CTemplateFileDialog::OnInitDialog() {
    // The base dialog is set up first, so the info control exists before its text is set.
    CPreviewFileDialog::OnInitDialog();
    strInfo = HeadingsText();
    SetInfoText(strInfo);
    return TRUE;
}

BOOL CTemplateFileDialog::LoadTemplate() {
    const std::filesystem::path& path = GetPathName();
    // With no file chosen there is nothing to read, and the preview falls back to the grey
    // background only.
    if (path.empty()) return FALSE;
    CFile file;
    // The file is read while others are kept from writing to it.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return FALSE;
    return sheetTemplate.Read(file);
}

void CTemplateFileDialog::OnFileNameChange() {
    // bLoaded decides both what the preview draws and which info text is shown.
    bLoaded = LoadTemplate();
    // Without the invalidation the preview would keep showing the previous file.
    InvalidatePreview();
    strInfo = bLoaded ? ValuesText() : HeadingsText();
    SetInfoText(strInfo);
}

CRect CTemplateFileDialog::TemplateToPreview(const CRect& rcPreview, const CRect& rc) {
    const double w = rcPreview.Width(), h = rcPreview.Height();
    // The sheet is always mapped as 2100 x 2970 tenths. In a 144-pixel-wide preview, x = 1050
    // gives left + 72; y = -1485 in a 204-pixel-high preview gives top + 102. The casts truncate
    // toward zero.
    auto x = [&](LONG v) { return rcPreview.left + static_cast<LONG>(v * (1.0 / 2100) * w); };
    auto y = [&](LONG v) { return rcPreview.top + static_cast<LONG>(-v * (1.0 / 2970) * h); };
    return CRect(x(rc.left), y(rc.top), x(rc.right), y(rc.bottom));
}

void CTemplateFileDialog::PaintPreview(CDC& dc, const CRect& rc) {
    // The background is filled with the grey stock brush and outlined with the current pen.
    CGdiObject* oldBrush = dc.SelectStockObject(GRAY_BRUSH);
    dc.Rectangle(&rc);
    if (bLoaded) {
        const CLabelSheetTemplate& t = sheetTemplate;
        const CRect sheet = TemplateToPreview(rc, t.rcSheet);
        dc.FillSolidRect(&sheet, RGB(255, 255, 255));
        CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush white(RGB(255, 255, 255));
        CPen* oldPen = dc.SelectObject(&frame);
        // The labels are filled white, so they stand out on the white sheet only by their black
        // frames.
        dc.SelectObject(&white);
        for (const CRectArray* labels : {&t.arLabelRectTitle, &t.arLabelRectContents})
            for (const CRect& label : *labels) {
                const CRect r = TemplateToPreview(rc, label);
                dc.Rectangle(&r);
            }
        CPen dotted(PS_DOT, 1, RGB(0x99, 0x99, 0x99));
        dc.SelectObject(&dotted);
        // The null brush draws the text areas as outlines only, so the labels stay visible beneath
        // them.
        dc.SelectStockObject(NULL_BRUSH);
        for (const CRectArray* areas : {&t.arTextRectTitle, &t.arTextRectContents})
            for (const CRect& area : *areas) {
                const CRect r = TemplateToPreview(rc, area);
                dc.Rectangle(&r);
            }
        // The old pen is put back before frame and dotted go out of scope; the white brush was
        // already replaced by the null brush.
        dc.SelectObject(oldPen);
    }
    dc.SelectObject(oldBrush);
}

void CTemplateFileDialog::OnPaintPreview(cairo_t* cr, const CRect& rc) {
    // The CDC draws over the cairo context at 96 dpi in both directions.
    CDC dc(cr, rc.Size(), 96, 96, FALSE);
    PaintPreview(dc, rc);
}

}  // namespace tessaly
