#pragma once
// The template's fields that the property sheet's four pages show and Apply takes back. One list
// serves both ways, so what is shown and what is taken back cannot drift apart: it calls
// f(the page's field, the template's) for each. The sheet only needs pages and members of these
// names, so the list needs no window. The sheet's size is not among them: the pages show it as a
// height and a width, the template keeps a rectangle.

#include "shared/CLabelSheetTemplate.h"

namespace miravel {

// The two ways through the list.
inline constexpr auto kShowOnPages = [](auto& mine, const auto& theirs) { mine = theirs; };
inline constexpr auto kTakeFromPages = [](const auto& mine, auto& theirs) { theirs = mine; };

template <class Sheet, class F>
void TemplatePageFields(Sheet& sheet, CLabelSheetTemplate& t, F&& f) {
    auto& s = sheet.pageLabelSheet;
    f(s.arLabelRectTitle, t.arLabelRectTitle);
    f(s.arLabelRectContents, t.arLabelRectContents);
    f(s.nMarginTopTitle, t.nMarginTopTitle);
    f(s.nMarginBottomTitle, t.nMarginBottomTitle);
    f(s.nMarginLeftTitle, t.nMarginLeftTitle);
    f(s.nMarginRightTitle, t.nMarginRightTitle);
    f(s.nMarginTopContents, t.nMarginTopContents);
    f(s.nMarginBottomContents, t.nMarginBottomContents);
    f(s.nMarginLeftContents, t.nMarginLeftContents);
    f(s.nMarginRightContents, t.nMarginRightContents);
    auto& a = sheet.pageTextRect;
    f(a.arTextRectTitle, t.arTextRectTitle);
    f(a.arTextRectContents, t.arTextRectContents);
    f(a.bVerticalTitle, t.bVerticalTitle);
    f(a.bVerticalContents, t.bVerticalContents);
    auto& k = sheet.pageKeisenn;
    f(k.arStartPointTitle, t.arStartPointTitle);
    f(k.arEndPointTitle, t.arEndPointTitle);
    f(k.arStartPointContents, t.arStartPointContents);
    f(k.arEndPointContents, t.arEndPointContents);
    auto& e = sheet.pageETC;
    f(e.bPrintFrameTitle, t.bPrintFrameTitle);
    f(e.bPrintFrameContents, t.bPrintFrameContents);
    f(e.bRoundCornerTitle, t.bRoundCornerTitle);
    f(e.bRoundCornerContents, t.bRoundCornerContents);
    f(e.bPrintKeisennTitle, t.bPrintKeisennTitle);
    f(e.bPrintKeisennContents, t.bPrintKeisennContents);
}

}  // namespace miravel
