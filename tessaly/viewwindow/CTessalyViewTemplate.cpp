// Opening a label sheet template and applying it to the document.

#include "platform/base/Paths.h"
#include "platform/ui/framework/Afx.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/dialogs/CTemplateFileDialog.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/TemplateApplication.h"
#include "tessaly/viewwindow/CTessalyView.h"

using namespace tessaly;

namespace {

const char kFilter[] = "ラベルテンプレートファイル(*.kzt)|*.kzt||";
const char kOpenFailed[] = "ファイルオープン失敗";
const char kUseTextRects[] = "ラベルシートテンプレートのデフォルトの\r\n文字列編集領域を適用しますか？";

}  // namespace

void CTessalyView::OnTemplateCommand(UINT nID) {
    if (nID != ID_FILE_OPEN_TEMPLATE) return;
    // Templates are looked for in the start-up directory, wherever the last file dialog ended.
    const CFrameWnd* frame = GetParentFrame();
    // A folder whose name has no code page 932 form leaves the dialog where it was: the dialog
    // takes no template there.
    const std::filesystem::path dir = frame ? frame->GetStartupDir() : std::filesystem::path();
    CFileDialog::SetCurrentFolder(FromFsPathExact(dir).IsEmpty() ? std::filesystem::path() : dir);
    // The dialog previews the chosen template; the file is read again here.
    CTemplateFileDialog dlg(TRUE, CString(), {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CString::FromUtf8(kFilter));
    if (dlg.DoModal() != IDOK) return;
    // The snapshot comes before the file is opened: after a failure Undo gives back this same
    // document.
    EditSheet(Tell::refill, [&](CTessalyDoc& d) {
        CLabelSheetTemplate tpl;
        if (!ReadTemplateFile(FromFsPath(dlg.GetPathName()), tpl)) {
            AfxMessageBox(CString::FromUtf8(kOpenFailed), MB_OK);
            return EditEnd::stopped;
        }
        const bool bUseTextRects = HasTemplateTextRects(tpl) &&
                                   AfxMessageBox(CString::FromUtf8(kUseTextRects), MB_YESNO | MB_ICONQUESTION) == IDYES;
        ApplyTemplate(d, tpl, bUseTextRects, dlg.GetFileName());
        return EditEnd::changed;
    });
}
