// The sheet view's arrangement, clipboard and label-sheet commands.

#include "platform/base/CProfile.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/dialogs/CLabelKeisennDialog.h"
#include "tessaly/dialogs/CLabelSheetDialog.h"
#include "tessaly/dialogs/CLabelSheetOptionDialog.h"
#include "tessaly/dialogs/CPrintSettingDialog.h"
#include "tessaly/dialogs/CTextRectDialog.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/AreaArrangement.h"
#include "tessaly/view/SheetCommandRules.h"
#include "tessaly/view/SheetDialogFields.h"
#include "tessaly/viewwindow/CTessalyView.h"

using namespace tessaly;

namespace {

// Maps an arrangement command to its Arrange value; ID_AREA_SAME_SIZE is the only case of
// OnArrangementCommand that reaches the default.
Arrange ArrangeOf(UINT nID) {
    switch (nID) {
        case ID_AREA_ALIGN_LEFT: return Arrange::left;
        case ID_AREA_ALIGN_CENTER: return Arrange::center;
        case ID_AREA_ALIGN_RIGHT: return Arrange::right;
        case ID_AREA_ALIGN_TOP: return Arrange::top;
        case ID_AREA_ALIGN_MIDDLE: return Arrange::middle;
        case ID_AREA_ALIGN_BOTTOM: return Arrange::bottom;
        case ID_AREA_SAME_WIDTH: return Arrange::sameWidth;
        case ID_AREA_SAME_HEIGHT: return Arrange::sameHeight;
        default: return Arrange::sameSize;
    }
}

}  // namespace

// Carries the arrangement group's commands. Each command that changes data goes through EditSheet,
// and commands that open a dialog return without any change when it is not closed with OK.
void CTessalyView::OnArrangementCommand(UINT nID) {
    CTessalyDoc& doc = *GetDocument();
    switch (nID) {
        case ID_AREA_ALIGN_LEFT:
        case ID_AREA_ALIGN_CENTER:
        case ID_AREA_ALIGN_RIGHT:
        case ID_AREA_ALIGN_TOP:
        case ID_AREA_ALIGN_MIDDLE:
        case ID_AREA_ALIGN_BOTTOM:
        case ID_AREA_SAME_WIDTH:
        case ID_AREA_SAME_HEIGHT:
        // All nine alignment and size commands share one change; ArrangeOf picks the operation
        // from the id.
        case ID_AREA_SAME_SIZE: EditSheet(Tell::nobody, [&](CTessalyDoc& d) { ArrangeRects(d, ArrangeOf(nID)); }); return;

        case ID_AREA_FIT_IMAGE_KEEP_HEIGHT:
        case ID_AREA_FIT_IMAGE_KEEP_WIDTH: {
            // The commands' rules are read before a command acts, so a selected area is taken as
            // present here.
            const SelRectRef area = *SelectedArea(doc);
            CTessalyDoc::Kind k = KindOf(doc, area);
            const int i = area.nIndex;
            // A picture that cannot be read has no aspect: the area stays as it was.
            const auto size = PictureSize(k.arBGImage[i]);
            // The index is also checked against the text rectangles before the area is changed.
            if (!size || i >= k.arTextRect.GetSize()) return;
            EditSheet(Tell::nobody, [&](CTessalyDoc&) {
                // The last argument is true for KEEP_HEIGHT and false for KEEP_WIDTH.
                FitRectToPicture(k.arTextRect[i], *size, nID == ID_AREA_FIT_IMAGE_KEEP_HEIGHT);
            });
            return;
        }

        case ID_AREA_COPY:
            // Copying changes no data: no undo step and no modified mark.
            if (CopyArea(doc, st)) {
                // The other views are told with hint 0, and this one repaints; CopyArea returning
                // false leaves everything as it was.
                doc.UpdateAllViews(this, 0);
                Invalidate();
            }
            return;
        // Paste and delete tell the other views to refill, because the set of areas changes.
        case ID_AREA_PASTE: EditSheet(Tell::refill, [&](CTessalyDoc& d) { PasteArea(d, st); }); return;
        case ID_AREA_DELETE: EditSheet(Tell::refill, [&](CTessalyDoc& d) { DeleteArea(d); }); return;

        case ID_LABEL_IMAGE_ROTATE_RIGHT_TITLE:
        case ID_LABEL_IMAGE_ROTATE_RIGHT_CONTENTS:
        case ID_LABEL_IMAGE_ROTATE_LEFT_TITLE:
        case ID_LABEL_IMAGE_ROTATE_LEFT_CONTENTS: {
            // The id fixes both the kind (title or contents) and the turn (RIGHT is clockwise,
            // LEFT is counterclockwise).
            const bool bTitle = nID == ID_LABEL_IMAGE_ROTATE_RIGHT_TITLE || nID == ID_LABEL_IMAGE_ROTATE_LEFT_TITLE;
            const bool bClockwise =
                nID == ID_LABEL_IMAGE_ROTATE_RIGHT_TITLE || nID == ID_LABEL_IMAGE_ROTATE_RIGHT_CONTENTS;
            EditSheet(Tell::nobody, [&](CTessalyDoc& d) { RotateLabelPicture(d, bTitle, bClockwise); });
            return;
        }

        case ID_SETTING_TEST_PRINT:
            // The page printed is the test page; its drawing leaves the flag for the next one.
            st.bTestPrint = 1;
            OnFilePrint();
            return;

        case ID_AREA_ADJUST: {
            CTextRectDialog dlg;
            // The dialog edits copies of both kinds' rectangles, and the document is changed only
            // after OK.
            dlg.arTextRectTitle = doc.arTextRectTitle;
            dlg.arTextRectContents = doc.arTextRectContents;
            dlg.nSelTitle = doc.nSelTitle;
            dlg.nSelContents = doc.nSelContents;
            if (dlg.DoModal() != IDOK) return;
            EditSheet(Tell::nobody, [&](CTessalyDoc& d) {
                d.arTextRectTitle = dlg.arTextRectTitle;
                d.arTextRectContents = dlg.arTextRectContents;
                // The rectangles have been replaced, so the selection references into them are
                // dropped.
                d.arSelRect.RemoveAll();
            });
            return;
        }
        case ID_LABELSHEET_ADJUST: {
            CLabelSheetDialog dlg;
            LabelSheetValues v = LabelSheetValuesOf(doc);
            LabelSheetFields(dlg, v, kShowInDialog);
            // The document numbers labels from 1 and the dialog from 0. Example: current label 1
            // selects entry 0, and 0 (no label) gives -1.
            dlg.nSelLabelTitle = doc.nCurLabelTitle - 1;
            dlg.nSelLabelContents = doc.nCurLabelContents - 1;
            if (dlg.DoModal() != IDOK) return;
            // The dialog's fields go back into v, and the change then applies v to the document as
            // one undo step.
            LabelSheetFields(dlg, v, kTakeFromDialog);
            EditSheet(Tell::refill, [&](CTessalyDoc& d) { ApplyLabelSheet(d, v); });
            return;
        }
        case ID_LABELSHEET_BACKGROUND: {
            CLabelSheetOptionDialog dlg;
            // The dialog gets the label counts of both kinds and the edit mode along with the
            // arrays.
            dlg.nLabelCountTitle = doc.arLabelRectTitle.GetSize();
            dlg.nLabelCountContents = doc.arLabelRectContents.GetSize();
            dlg.nEditMode = doc.nEditMode;
            dlg.nInitLabelTitle = doc.nCurLabelTitle - 1;
            dlg.nInitLabelContents = doc.nCurLabelContents - 1;
            LabelSheetOptionFields(dlg, doc, kShowInDialog);
            if (dlg.DoModal() != IDOK) return;
            EditSheet(Tell::nobody, [&](CTessalyDoc& d) { LabelSheetOptionFields(dlg, d, kTakeFromDialog); });
            return;
        }
        case ID_KEISENN_ADJUST: {
            CLabelKeisennDialog dlg;
            KeisennFields(dlg, doc, kShowInDialog);
            // The selected ruled lines of both kinds are shown as the dialog's initial selection.
            dlg.nSelKeisennTitle = doc.nSelKeisennTitle;
            dlg.nSelKeisennContents = doc.nSelKeisennContents;
            if (dlg.DoModal() != IDOK) return;
            EditSheet(Tell::nobody, [&](CTessalyDoc& d) { KeisennFields(dlg, d, kTakeFromDialog); });
            return;
        }
        case ID_SETTING_PRINT: {
            CPrintSettingDialog dlg;
            PrintSettingFields(dlg, doc, kShowInDialog);
            if (dlg.DoModal() != IDOK) return;
            EditSheet(Tell::nobody, [&](CTessalyDoc& d) {
                PrintSettingFields(dlg, d, kTakeFromDialog);
                // The offset belongs to the printer, not the file: new documents read it back.
                CProfile::App().WriteProfileInt("QMOX", "PosX", d.nPosX);
                CProfile::App().WriteProfileInt("QMOX", "PosY", d.nPosY);
            });
            return;
        }
    }
}
