// The text-area attribute commands of the sheet view: they change the one selected area.

#include "platform/ui/dialogs/CColorDialog.h"
#include "platform/ui/dialogs/CFontDialog.h"
#include "platform/ui/framework/Afx.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/dialogs/CBGColorDialog.h"
#include "tessaly/dialogs/CHuchidoriDialog.h"
#include "tessaly/dialogs/CKeisennDialog.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/AreaAttributes.h"
#include "tessaly/view/SheetCommandRules.h"
#include "tessaly/viewwindow/CTessalyView.h"

using namespace tessaly;

namespace {

// Asked after a font is taken: a yes answer resizes the area's rectangle to the size chosen in the
// font dialog, a no keeps the rectangle as it is.
const char kFitQuestion[] = "文字列編集領域を選択されたフォントサイズに合わせますか？";

}  // namespace

// Runs one attribute command on the selected area; OnSheetCommand sends only commands of the
// attributes group here, and only after HasTarget has passed, so a selected area is expected to
// exist.
void CTessalyView::OnAttributeCommand(UINT nID) {
    CTessalyDoc& doc = *GetDocument();
    const SelRectRef area = *SelectedArea(doc);
    CTessalyDoc::Kind k = KindOf(doc, area);
    // The same index addresses every per-area array of the kind the area belongs to.
    const int i = area.nIndex;
    // An area has its rectangle at its own index; one without is turned and sized on a copy.
    CRect rcNone;
    // Writes through rcNone land on a local that is dropped when the command returns, so an area
    // past the end of arTextRect keeps no rectangle change.
    auto rect = [&]() -> CRect& { return i < k.arTextRect.GetSize() ? k.arTextRect[i] : rcNone; };
    // Every edit but the background one goes through EditSheet with Tell::nobody; the callback
    // ignores the document it is given and acts on k and i instead.
    auto edit = [&](auto&& change) { EditSheet(Tell::nobody, [&](CTessalyDoc&) { change(); }); };
    // True only for the three right-rotate IDs; their left partners share the case labels below
    // and get false.
    const bool bClockwise = nID == ID_TEXT_ROTATE_RIGHT || nID == ID_AREA_ROTATE_RIGHT || nID == ID_AREA_IMAGE_ROTATE_RIGHT;

    switch (nID) {
        case ID_TEXT_FONT: {
            // No printers' fonts here: the desktop's fonts and the size chooser, starting with
            // no size selected.
            CFontDialog dlg(&k.arFont[i], CF_PRINTERFONTS | CF_NOSIZESEL);
            // Cancelling returns before EditSheet runs, so the area is left untouched.
            if (dlg.DoModal() != IDOK) return;
            edit([&] {
                TakeChosenFont(k.arFont[i], dlg.m_lf);
                // The question comes inside the edit, after the font is stored: a no answer still
                // keeps the new font.
                if (AfxMessageBox(CString::FromUtf8(kFitQuestion), MB_YESNO | MB_ICONQUESTION) == IDYES)
                    FitAreaToFontSize(rect(), k.arFont[i], dlg.GetSize());
            });
            return;
        }
        case ID_TEXT_COLOR: {
            // CC_RGBINIT opens the dialog on the area's current text colour; CC_FULLOPEN shows the
            // custom-colour part at once.
            CColorDialog dlg(k.arTextColor[i], CC_RGBINIT | CC_FULLOPEN);
            if (dlg.DoModal() != IDOK) return;
            edit([&] { k.arTextColor[i] = dlg.GetColor(); });
            return;
        }
        // The alignment codes are 0 for left, 1 for centre and 2 for right.
        case ID_TEXT_ALIGN_LEFT: edit([&] { k.arAlign[i] = 0; }); return;
        case ID_TEXT_ALIGN_CENTER: edit([&] { k.arAlign[i] = 1; }); return;
        case ID_TEXT_ALIGN_RIGHT: edit([&] { k.arAlign[i] = 2; }); return;
        case ID_TEXT_ITALIC: edit([&] { ToggleTextStyle(k.arFont[i], TextStyle::italic); }); return;
        case ID_TEXT_BOLD: edit([&] { ToggleTextStyle(k.arFont[i], TextStyle::bold); }); return;
        case ID_TEXT_STRIKEOUT: edit([&] { ToggleTextStyle(k.arFont[i], TextStyle::strikeOut); }); return;
        case ID_TEXT_UNDERLINE: edit([&] { ToggleTextStyle(k.arFont[i], TextStyle::underline); }); return;
        case ID_TEXT_ROTATE_RIGHT:
        case ID_TEXT_ROTATE_LEFT: edit([&] { StepTextDirection(k.arFont[i], bClockwise); }); return;
        case ID_AREA_ROTATE_RIGHT:
        case ID_AREA_ROTATE_LEFT:
            // The area's rectangle, font and picture angle are passed together, so all three can
            // be turned in one step.
            edit([&] { RotateArea(rect(), k.arFont[i], k.arBGImageAngle[i], bClockwise); });
            return;
        case ID_AREA_IMAGE_ROTATE_RIGHT:
        case ID_AREA_IMAGE_ROTATE_LEFT: edit([&] { StepPictureAngle(k.arBGImageAngle[i], bClockwise); }); return;
        case ID_TEXT_HUCHIDORI: {
            // The dialog starts from the area's current thickness and colour, and they are written
            // back only on OK.
            CHuchidoriDialog dlg;
            dlg.nThickness = k.arHuchidoriThickness[i];
            dlg.clrColor = k.arHuchidoriColor[i];
            if (dlg.DoModal() != IDOK) return;
            edit([&] {
                k.arHuchidoriThickness[i] = dlg.nThickness;
                k.arHuchidoriColor[i] = dlg.clrColor;
            });
            return;
        }
        case ID_AREA_BACKGROUND: {
            CBGColorDialog dlg;
            dlg.clrBG = k.arBGColor[i];
            dlg.bNoBGColor = k.arNoBGColor[i];
            dlg.strBGImage = k.arBGImage[i];
            dlg.nTransparency = k.arTransparency[i];
            dlg.clrTransparent = k.arTransparentColor[i];
            dlg.bUseTransparentColor = k.arUseTransparentColor[i];
            // Cancelling here leaves all six background fields as they were.
            if (dlg.DoModal() != IDOK) return;
            // The label text pane shows each area's background as an icon.
            EditSheet(Tell::refill, [&](CTessalyDoc&) {
                k.arBGColor[i] = dlg.clrBG;
                k.arNoBGColor[i] = dlg.bNoBGColor;
                k.arBGImage[i] = dlg.strBGImage;
                k.arTransparency[i] = dlg.nTransparency;
                k.arTransparentColor[i] = dlg.clrTransparent;
                k.arUseTransparentColor[i] = dlg.bUseTransparentColor;
            });
            return;
        }
        case ID_AREA_FRAME: {
            CKeisennDialog dlg;
            // side refers to the stored frame sides: it seeds the dialog and is replaced whole
            // inside the edit.
            FRAMESIDE& side = k.arFrameSide[i];
            dlg.bTop = side.bTop;
            dlg.bBottom = side.bBottom;
            dlg.bLeft = side.bLeft;
            dlg.bRight = side.bRight;
            dlg.nThickness = k.arFrameThickness[i];
            dlg.clrColor = k.arFrameColor[i];
            if (dlg.DoModal() != IDOK) return;
            edit([&] {
                side = FRAMESIDE{dlg.bTop, dlg.bBottom, dlg.bLeft, dlg.bRight};
                k.arFrameThickness[i] = dlg.nThickness;
                k.arFrameColor[i] = dlg.clrColor;
            });
            return;
        }
    }
}
