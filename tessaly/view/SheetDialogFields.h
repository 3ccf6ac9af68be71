#pragma once
// The fields each of the sheet's dialogs shows of the document and, on OK, gives back. One list
// per dialog serves both ways, so what is shown and what is taken back cannot drift apart: the
// list calls f(the dialog's field, the document's) for each. A dialog only needs members of
// these names, so the lists need no window.

#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/AreaArrangement.h"

// The two ways through a list.
inline constexpr auto kShowInDialog = [](auto& mine, const auto& theirs) { mine = theirs; };
inline constexpr auto kTakeFromDialog = [](const auto& mine, auto& theirs) { theirs = mine; };

// The label sheet dialog: the sheet's size, the frames and the margins.
template <class Dlg, class F>
void LabelSheetFields(Dlg& dlg, LabelSheetValues& v, F&& f) {
    f(dlg.arLabelRectTitle, v.arLabelRectTitle);
    f(dlg.arLabelRectContents, v.arLabelRectContents);
    f(dlg.nSheetWidth, v.nSheetWidth);
    f(dlg.nSheetHeight, v.nSheetHeight);
    f(dlg.nMarginTopTitle, v.nMarginTopTitle);
    f(dlg.nMarginBottomTitle, v.nMarginBottomTitle);
    f(dlg.nMarginLeftTitle, v.nMarginLeftTitle);
    f(dlg.nMarginRightTitle, v.nMarginRightTitle);
    f(dlg.nMarginTopContents, v.nMarginTopContents);
    f(dlg.nMarginBottomContents, v.nMarginBottomContents);
    f(dlg.nMarginLeftContents, v.nMarginLeftContents);
    f(dlg.nMarginRightContents, v.nMarginRightContents);
}

// The label sheet's values as the document holds them; the sheet rectangle's y grows upwards.
inline LabelSheetValues LabelSheetValuesOf(const CTessalyDoc& doc) {
    LabelSheetValues v;
    v.arLabelRectTitle = doc.arLabelRectTitle;
    v.arLabelRectContents = doc.arLabelRectContents;
    v.nSheetHeight = doc.rcSheet.top - doc.rcSheet.bottom;
    v.nSheetWidth = doc.rcSheet.right - doc.rcSheet.left;
    v.nMarginTopTitle = doc.nMarginTopTitle;
    v.nMarginBottomTitle = doc.nMarginBottomTitle;
    v.nMarginLeftTitle = doc.nMarginLeftTitle;
    v.nMarginRightTitle = doc.nMarginRightTitle;
    v.nMarginTopContents = doc.nMarginTopContents;
    v.nMarginBottomContents = doc.nMarginBottomContents;
    v.nMarginLeftContents = doc.nMarginLeftContents;
    v.nMarginRightContents = doc.nMarginRightContents;
    return v;
}

// The labels' backgrounds dialog: each label array of both kinds.
template <class Dlg, class F>
void LabelSheetOptionFields(Dlg& dlg, CTessalyDoc& doc, F&& f) {
    f(dlg.arLabelBGColorTitle, doc.arLabelBGColorTitle);
    f(dlg.arLabelBGColorContents, doc.arLabelBGColorContents);
    f(dlg.arLabelBGImageTitle, doc.arLabelBGImageTitle);
    f(dlg.arLabelBGImageContents, doc.arLabelBGImageContents);
    f(dlg.arLabelBleedXTitle, doc.arLabelBleedXTitle);
    f(dlg.arLabelBleedXContents, doc.arLabelBleedXContents);
    f(dlg.arLabelBleedYTitle, doc.arLabelBleedYTitle);
    f(dlg.arLabelBleedYContents, doc.arLabelBleedYContents);
    f(dlg.arLabelFitAspectTitle, doc.arLabelFitAspectTitle);
    f(dlg.arLabelFitAspectContents, doc.arLabelFitAspectContents);
    f(dlg.arLabelTransparencyTitle, doc.arLabelTransparencyTitle);
    f(dlg.arLabelTransparencyContents, doc.arLabelTransparencyContents);
}

// The ruled lines dialog.
template <class Dlg, class F>
void KeisennFields(Dlg& dlg, CTessalyDoc& doc, F&& f) {
    f(dlg.arStartPointTitle, doc.arStartPointTitle);
    f(dlg.arEndPointTitle, doc.arEndPointTitle);
    f(dlg.arStartPointContents, doc.arStartPointContents);
    f(dlg.arEndPointContents, doc.arEndPointContents);
    f(dlg.nKeisennThicknessTitle, doc.nKeisennThicknessTitle);
    f(dlg.nKeisennThicknessContents, doc.nKeisennThicknessContents);
    f(dlg.clrKeisennTitle, doc.clrKeisennTitle);
    f(dlg.clrKeisennContents, doc.clrKeisennContents);
}

// The print settings dialog.
template <class Dlg, class F>
void PrintSettingFields(Dlg& dlg, CTessalyDoc& doc, F&& f) {
    f(dlg.nPosX, doc.nPosX);
    f(dlg.nPosY, doc.nPosY);
    f(dlg.bPrintFrameTitle, doc.bPrintFrameTitle);
    f(dlg.bPrintFrameContents, doc.bPrintFrameContents);
    f(dlg.bRoundCornerTitle, doc.bRoundCornerTitle);
    f(dlg.bRoundCornerContents, doc.bRoundCornerContents);
    f(dlg.bPrintKeisennTitle, doc.bPrintKeisennTitle);
    f(dlg.bPrintKeisennContents, doc.bPrintKeisennContents);
}
