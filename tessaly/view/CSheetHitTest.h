#pragma once
// What a press on the label sheet hits, as plain functions of the document and the view's
// prepared DC: the topmost text rectangle under the cursor, searched layer by layer, and the
// ruled line under it.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "tessaly/document/CTessalyDoc.h"

class CDC;

class CSheetHitTest {
public:
    // The text rectangle under ptDevice (device pixels of dc, a DC prepared by the view): the
    // title rectangles before any content one, within a kind layer 10 down to 1 and then the
    // lower index; a rectangle without a text area is a candidate in every pass, but only while
    // no layer filter is set. False when nothing is hit.
    static bool PickTextRect(CTessalyDoc& doc, const CDC& dc, CPoint ptDevice, SelRectRef& hit);
    // The first ruled line under ptLogical, title lines first; nIndex is the line's index.
    static bool PickKeisenn(CTessalyDoc& doc, CPoint ptLogical, SelRectRef& hit);

    // The straight distance between two points, in their units.
    static double GetDistance(int x1, int y1, int x2, int y2);
    // p lies on the line from a to b when the way through p is less than half a logical unit
    // (0.05 mm) longer than the line: about 1 mm beside the middle of a 100 mm line still hits.
    static bool OnRuledLine(CPoint a, CPoint b, CPoint p);

private:
    static bool PickIn(CTessalyDoc::Kind k, int nEditLayer, const CDC& dc, CPoint ptDevice, int& nIndex);
    static bool PickKeisennIn(CTessalyDoc::Kind k, CPoint ptLogical, int& nIndex);
};
