#pragma once
// The bar above the tape list that shows how full the selected tape is: the used part, where each
// content ends, the selected content, minute marks and a caption, with the separator lines above
// the tape list. A function of the catalogue, the selection and the CDC, so the screen and a
// test's image draw the same.

#include "corvane/document/CCorvaneDoc.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/CDC.h"

class CTapeUsageBar {
public:
    // Colours, RGB.
    static constexpr COLORREF kSeparator[3] = {RGB(204, 204, 204), RGB(153, 153, 153), RGB(51, 51, 51)};
    static constexpr COLORREF kSurround = RGB(204, 204, 204);
    static constexpr COLORREF kUsed = RGB(0, 0, 255);
    static constexpr COLORREF kContentEnd = RGB(0, 255, 0);
    static constexpr COLORREF kSelected = RGB(0, 255, 255);
    static constexpr COLORREF kMark = RGB(153, 153, 153);

    // Paints on dc in pixels: client is the view's client rectangle, separatorTop the first of
    // the three separator lines, bar the rectangle of the bar, tape the selected row's tape (-1
    // none) and contentsRow the selected row of the contents list (-1 none). False when the tape's figures cannot be shown (no total, or more
    // used than total): the paint stopped at the empty bar and the recordable minutes stay.
    static bool Paint(CDC& dc, const CRect& client, int separatorTop, const CRect& bar, const CCorvaneDoc& doc,
                      int tape, int contentsRow);

    // The caption of a tape: "%d分（%.1f％）／%d分" with the used minutes, their share of the total
    // in percent and the total.
    static CString Caption(int used, int total);
};
