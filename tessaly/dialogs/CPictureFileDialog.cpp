/*
 * Opens background pictures through CPreviewFileDialog. The constructor sets the title and a 138
 * by 138 preview, and each file name change invalidates the preview. OnPaintPreview wraps the
 * cairo context in a CDC so that PaintPreview draws the selected path fitted into the preview
 * rectangle.
 */
#include "tessaly/dialogs/CPictureFileDialog.h"

#include "platform/base/Paths.h"
#include "platform/gdi/CDC.h"
#include "tessaly/dialogs/DialogParts.h"

namespace tessaly {

CPictureFileDialog::CPictureFileDialog(BOOL bOpenFileDialog, const CString& defExt, const std::filesystem::path& fileName,
                                       DWORD dwFlags, const CString& filter, wxWindow* pParentWnd)
    : CPreviewFileDialog(bOpenFileDialog, defExt, fileName, dwFlags, filter, pParentWnd) {
    m_strTitle = CString::FromUtf8("画像ファイルを開く");
    m_sizePreview = CSize(138, 138);
}

CString CPictureFileDialog::PictureFilter() {
    return CString::FromUtf8("画像ファイル(*.jpg;*.bmp;*.png;*.tif;*.gif)|*.jpg;*.bmp;*.png;*.tif;*.gif||");
}

void CPictureFileDialog::OnFileNameChange() { InvalidatePreview(); }

void CPictureFileDialog::PaintPreview(CDC& dc, const CRect& rc) {
    // A folder or a file that is no picture draws nothing.
    DrawPicturePreview(dc, FromFsPath(GetPathName()), rc, 0, nullptr);
}

void CPictureFileDialog::OnPaintPreview(cairo_t* cr, const CRect& rc) {
    CDC dc(cr, rc.Size(), 96, 96, FALSE);
    PaintPreview(dc, rc);
}

}  // namespace tessaly
