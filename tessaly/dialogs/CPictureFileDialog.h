#pragma once
// The open dialog for background pictures: the selected file is shown beside the chooser,
// fitted into the preview. The caller reads GetPathName() after IDOK.

#include "platform/ui/dialogs/CPreviewFileDialog.h"

class CDC;

namespace tessaly {

class CPictureFileDialog : public CPreviewFileDialog {
public:
    CPictureFileDialog(BOOL bOpenFileDialog, const CString& defExt = {}, const std::filesystem::path& fileName = {},
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const CString& filter = {},
                       wxWindow* pParentWnd = nullptr);

    // The preview's drawing on dc over rc (the preview's client pixels).
    void PaintPreview(CDC& dc, const CRect& rc);

    // The filter of every picture chooser of the label editor.
    static CString PictureFilter();

protected:
    void OnFileNameChange() override;
    void OnPaintPreview(cairo_t* cr, const CRect& rc) override;
};

}  // namespace tessaly
