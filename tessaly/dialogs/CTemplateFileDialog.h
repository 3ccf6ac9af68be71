#pragma once
// The open dialog for label sheet templates: each selection is read as a template, and its sheet,
// labels and default text areas are previewed beside the chooser, with its facts in the info text
// below. The caller reads GetPathName() and GetFileName() after IDOK and reads the file itself.

#include "platform/ui/dialogs/CPreviewFileDialog.h"
#include "shared/CLabelSheetTemplate.h"

class CDC;

namespace tessaly {

class CTemplateFileDialog : public CPreviewFileDialog {
public:
    CTemplateFileDialog(BOOL bOpenFileDialog, const CString& defExt = {}, const std::filesystem::path& fileName = {},
                        DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const CString& filter = {},
                        wxWindow* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // Reads the selected file into sheetTemplate; FALSE when it is no readable template.
    BOOL LoadTemplate();
    // A rectangle of sheet coordinates (0.1 mm, y up) in the preview's pixels: always at A4
    // scale, stretched to the whole preview, whatever the template's sheet.
    static CRect TemplateToPreview(const CRect& rcPreview, const CRect& rc);
    // The preview's drawing on dc over rc (the preview's client pixels).
    void PaintPreview(CDC& dc, const CRect& rc);

    // The info text: headings only, or with the values of sheetTemplate.
    static CString HeadingsText();
    CString ValuesText() const;

    CLabelSheetTemplate sheetTemplate;  // only for the preview and the info text
    BOOL bLoaded = FALSE;
    CString strInfo;

protected:
    void OnFileNameChange() override;
    void OnPaintPreview(cairo_t* cr, const CRect& rc) override;
};

}  // namespace tessaly
