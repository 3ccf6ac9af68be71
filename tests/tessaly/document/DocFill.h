/*
 * Builds a document that is full enough to catch serialization faults. SavedArrays lists pointers
 * to all 88 saved arrays: 50 int, 12 colour, 10 string, 8 rect, 4 point, 2 font and 2 frame-side.
 * It groups them by element type and records, in one flat list, the length each array should get.
 * FillEverySavedMember walks the groups in exactly that order, taking lengths with a single
 * running index. It fills every element from one counter that starts at 1000, so no two elements
 * in the document share a value. The round-trip test calls SavedArrays on two documents and
 * compares the arrays index by index, so the order of the add calls is part of the contract.
 */
#pragma once
// A document with every saved member set away from its default, each array to values of its
// own, so that a member left out of the file or read into its neighbour shows.

#include <vector>

#include "tessaly/document/CTessalyDoc.h"

namespace doctest {

// The vectors hold pointers into one document. They are valid only while that document lives, and
// one DocArrays never refers to two documents.
struct DocArrays {
    std::vector<CIntArray*> ints;
    std::vector<CColorArray*> colors;
    std::vector<CStringArray*> strings;
    std::vector<CRectArray*> rects;
    std::vector<CPointArray*> points;
    std::vector<CLogFontArray*> fonts;
    std::vector<CFrameSideArray*> sides;
    std::vector<int> lengths;  // element count per array, in the order of the lists above
};

// The saved arrays of a document, grouped by element type, with the length each gets.
inline DocArrays SavedArrays(CTessalyDoc& d, int nTitleAreas, int nContentsAreas, int nTitleLabels,
                             int nContentsLabels) {
    DocArrays a;
    // Each add pushes a pointer and its length together. This keeps lengths parallel to the
    // concatenation ints, colors, strings, rects, points, fonts, sides.
    auto add = [&](auto& list, auto* array, int n) {
        list.push_back(array);
        a.lengths.push_back(n);
    };
    const int ta = nTitleAreas, ca = nContentsAreas, tl = nTitleLabels, cl = nContentsLabels;
    // Per-area int arrays come in title/contents pairs sized by the area counts. The text rect
    // label numbers are included here, so a filled document has one text rect per area.
    for (auto [t, c] : {std::pair{&d.arAlignTitle, &d.arAlignContents},
                        {&d.arHuchidoriThicknessTitle, &d.arHuchidoriThicknessContents},
                        {&d.arNoBGColorTitle, &d.arNoBGColorContents},
                        {&d.arFrameThicknessTitle, &d.arFrameThicknessContents},
                        {&d.arLayerTitle, &d.arLayerContents}, {&d.arLabelNoTitle, &d.arLabelNoContents},
                        {&d.arReserved1Title, &d.arReserved1Contents},
                        {&d.arBGImageAngleTitle, &d.arBGImageAngleContents},
                        {&d.arReserved2Title, &d.arReserved2Contents},
                        {&d.arReserved3Title, &d.arReserved3Contents},
                        {&d.arUseTransparentColorTitle, &d.arUseTransparentColorContents},
                        {&d.arReserved4Title, &d.arReserved4Contents},
                        {&d.arTransparencyTitle, &d.arTransparencyContents},
                        {&d.arReserved5Title, &d.arReserved5Contents},
                        {&d.arTextRectLabelNoTitle, &d.arTextRectLabelNoContents}}) {
        add(a.ints, t, ta);
        add(a.ints, c, ca);
    }
    // Per-label arrays are sized by the label counts rather than the area counts.
    for (auto [t, c] : {std::pair{&d.arLabelRowsTitle, &d.arLabelRowsContents},
                        {&d.arLabelColsTitle, &d.arLabelColsContents},
                        {&d.arLabelBleedXTitle, &d.arLabelBleedXContents},
                        {&d.arLabelBleedYTitle, &d.arLabelBleedYContents},
                        {&d.arLabelFitAspectTitle, &d.arLabelFitAspectContents},
                        {&d.arLabelBGImageAngleTitle, &d.arLabelBGImageAngleContents},
                        {&d.arLabelReserved1Title, &d.arLabelReserved1Contents},
                        {&d.arLabelTransparencyTitle, &d.arLabelTransparencyContents},
                        {&d.arLabelReserved2Title, &d.arLabelReserved2Contents}}) {
        add(a.ints, t, tl);
        add(a.ints, c, cl);
    }
    // The reserved int arrays belong to no kind and get the fixed lengths 3 and 4.
    add(a.ints, &d.arReservedInt1, 3);
    add(a.ints, &d.arReservedInt2, 4);
    for (auto [t, c] : {std::pair{&d.arTextColorTitle, &d.arTextColorContents},
                        {&d.arHuchidoriColorTitle, &d.arHuchidoriColorContents},
                        {&d.arBGColorTitle, &d.arBGColorContents},
                        {&d.arFrameColorTitle, &d.arFrameColorContents},
                        {&d.arTransparentColorTitle, &d.arTransparentColorContents}}) {
        add(a.colors, t, ta);
        add(a.colors, c, ca);
    }
    add(a.colors, &d.arLabelBGColorTitle, tl);
    add(a.colors, &d.arLabelBGColorContents, cl);
    for (auto [t, c] : {std::pair{&d.arTextTitle, &d.arTextContents}, {&d.arBGImageTitle, &d.arBGImageContents},
                        {&d.arReservedStrTitle, &d.arReservedStrContents}}) {
        add(a.strings, t, ta);
        add(a.strings, c, ca);
    }
    for (auto [t, c] : {std::pair{&d.arLabelBGImageTitle, &d.arLabelBGImageContents},
                        {&d.arLabelReservedStrTitle, &d.arLabelReservedStrContents}}) {
        add(a.strings, t, tl);
        add(a.strings, c, cl);
    }
    // Text rects follow the area counts and label rects the label counts. The four reserved rect
    // arrays get 2 each.
    add(a.rects, &d.arTextRectTitle, ta);
    add(a.rects, &d.arTextRectContents, ca);
    add(a.rects, &d.arLabelRectTitle, tl);
    add(a.rects, &d.arLabelRectContents, cl);
    for (CRectArray* r : {&d.arReservedRect1, &d.arReservedRect2, &d.arReservedRect3, &d.arReservedRect4})
        add(a.rects, r, 2);
    for (CPointArray* p : {&d.arStartPointTitle, &d.arEndPointTitle})
        add(a.points, p, 2);
    for (CPointArray* p : {&d.arStartPointContents, &d.arEndPointContents})
        add(a.points, p, 1);
    add(a.fonts, &d.arFontTitle, ta);
    add(a.fonts, &d.arFontContents, ca);
    add(a.sides, &d.arFrameSideTitle, ta);
    add(a.sides, &d.arFrameSideContents, ca);
    return a;
}

// Fills d: 3 title and 2 content areas, 2 title and 1 content labels, ruled lines, reserved
// arrays, and scalars away from their defaults.
inline void FillEverySavedMember(CTessalyDoc& d) {
    // The counts are 3 title areas, 2 content areas, 2 title labels and 1 content label. They are
    // unequal so that a title array read into its content neighbour changes length.
    DocArrays a = SavedArrays(d, 3, 2, 2, 1);
    // li moves across all seven loops without resetting, because lengths is one flat list in group
    // order.
    std::size_t li = 0;
    int seed = 1000;
    auto next = [&] { return seed++; };
    for (CIntArray* x : a.ints) {
        x->RemoveAll();
        for (int i = 0; i < a.lengths[li]; ++i) x->Add(next());
        ++li;
    }
    for (CColorArray* x : a.colors) {
        x->RemoveAll();
        // 0x010101 is odd, so multiplying by it modulo 2^32 maps distinct counters to distinct
        // colours. For example, 1000 becomes 65793000.
        for (int i = 0; i < a.lengths[li]; ++i) x->Add(static_cast<COLORREF>(next()) * 0x010101u);
        ++li;
    }
    for (CStringArray* x : a.strings) {
        x->RemoveAll();
        for (int i = 0; i < a.lengths[li]; ++i) {
            CString s;
            s.Format("\x95\x5C%d", next());  // a 0x5C trail byte inside
            x->Add(s);
        }
        ++li;
    }
    for (CRectArray* x : a.rects) {
        x->RemoveAll();
        for (int i = 0; i < a.lengths[li]; ++i) {
            const int v = next();
            // Width 7 and height 9 differ, and the sign of y is flipped, so swapped fields within
            // a rect do not compare equal.
            x->Add(CRect(v, -v, v + 7, -v - 9));
        }
        ++li;
    }
    for (CPointArray* x : a.points) {
        x->RemoveAll();
        for (int i = 0; i < a.lengths[li]; ++i) {
            const int v = next();
            x->Add(CPoint(v, -v));
        }
        ++li;
    }
    for (CLogFontArray* x : a.fonts) {
        x->RemoveAll();
        for (int i = 0; i < a.lengths[li]; ++i) {
            LOGFONT lf{};
            // Each font gets a distinct negative height from the counter. The other fields are
            // fixed and differ from the -150 default.
            lf.lfHeight = -next();
            lf.lfWeight = 700;
            lf.lfItalic = 1;
            lf.lfCharSet = 128;
            lf.lfFaceName[0] = 'F';
            lf.lfFaceName[30] = 'z';  // bytes after the NUL are kept
            x->Add(lf);
        }
        ++li;
    }
    for (CFrameSideArray* x : a.sides) {
        x->RemoveAll();
        // The third field takes the position in the array and the fourth the counter, so fields
        // and elements both differ.
        for (int i = 0; i < a.lengths[li]; ++i) x->Add(FRAMESIDE{1, 0, i, next()});
        ++li;
    }
    // The sheet and template name differ from the new document's 2100 by 2970 sheet and its
    // template name.
    d.rcSheet = CRect(0, 0, 2570, -3640);
    d.strTemplateName = CString("B4\x95\x5C");
    // These layout counts differ from the new-document values but need not match the label arrays,
    // because they are plain saved ints.
    d.nColsTitle = 2;
    d.nColsContents = 3;
    d.nRowsTitle = 4;
    d.nRowsContents = 6;
    d.nCurLabelTitle = 2;
    d.nCurLabelContents = 1;
    // Each flag is set opposite to its default where one is known, for example print-frame title 1
    // becomes 0 and edit mode 0 becomes 1, so a flag left unread shows on load.
    d.bPrintFrameTitle = 0;
    d.bPrintFrameContents = 0;
    d.bFixLayoutTitle = 1;
    d.bFixLayoutContents = 1;
    d.nEditMode = 1;
    d.bUseTemplateTextRect = 1;
    d.bVerticalTitle = 1;
    d.bVerticalContents = 1;
    d.bRoundCornerTitle = 0;
    d.bRoundCornerContents = 0;
    d.bPrintKeisennTitle = 1;
    d.bPrintKeisennContents = 1;
    d.nKeisennThicknessTitle = 5;
    d.nKeisennThicknessContents = 8;
    d.clrKeisennTitle = 0x00FF00;
    d.clrKeisennContents = 0x0000FF;
    d.nReserved = 3;
}

}  // namespace doctest
