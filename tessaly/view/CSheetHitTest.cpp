/*
 * Hit tests for the sheet view. Text rectangles are compared in device pixels after each is mapped
 * through the view's DC, and ruled lines in logical units by a path-length test. The title kind is
 * searched before the content kind, and the first hit is returned as a kind and index.
 */
#include "tessaly/view/CSheetHitTest.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/CDC.h"

// The differences are taken in double, so large coordinates cannot overflow int when squared.
double CSheetHitTest::GetDistance(int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    return std::sqrt(dx * dx + dy * dy);
}

bool CSheetHitTest::OnRuledLine(CPoint a, CPoint b, CPoint p) {
    // d is at most zero; it reaches zero when p lies exactly on the segment and grows more
    // negative as the detour through p grows.
    const double d = GetDistance(a.x, a.y, b.x, b.y) - (GetDistance(a.x, a.y, p.x, p.y) + GetDistance(p.x, p.y, b.x, b.y));
    return std::fabs(d) < 0.5;
}

// Walks layers from 10 down to 1 and, within each layer, indices upward, so the highest layer wins
// and then the lowest index. Each rectangle is mapped with LPtoDP before PtInRect, because
// ptDevice is in pixels.
bool CSheetHitTest::PickIn(CTessalyDoc::Kind k, int nEditLayer, const CDC& dc, CPoint ptDevice, int& nIndex) {
    const int nAreas = k.arLayer.GetSize();
    for (int nLayer = 10; nLayer >= 1; --nLayer) {
        if (nEditLayer != 0 && nLayer != nEditLayer) continue;
        for (int i = 0; i < k.arTextRect.GetSize(); ++i) {
            // The i-th text is drawn in the i-th rectangle; the rectangles past the texts have none.
            const bool bCandidate = i < nAreas ? k.arLayer[i] == nLayer : nEditLayer == 0;
            if (!bCandidate) continue;
            CRect rc = k.arTextRect[i];
            dc.LPtoDP(&rc);
            if (rc.PtInRect(ptDevice)) {
                nIndex = i;
                return true;
            }
        }
    }
    return false;
}

bool CSheetHitTest::PickTextRect(CTessalyDoc& doc, const CDC& dc, CPoint ptDevice, SelRectRef& hit) {
    int i = -1;
    if (PickIn(doc.TitleKind(), doc.nEditLayer, dc, ptDevice, i)) hit = {SelRectRef::title, i};
    else if (PickIn(doc.ContentsKind(), doc.nEditLayer, dc, ptDevice, i)) hit = {SelRectRef::contents, i};
    else return false;
    return true;
}

bool CSheetHitTest::PickKeisennIn(CTessalyDoc::Kind k, CPoint ptLogical, int& nIndex) {
    // Only indices present in both endpoint arrays count as lines.
    const int n = std::min(k.arStartPoint.GetSize(), k.arEndPoint.GetSize());
    for (int i = 0; i < n; ++i)
        if (OnRuledLine(k.arStartPoint[i], k.arEndPoint[i], ptLogical)) {
            nIndex = i;
            return true;
        }
    return false;
}

bool CSheetHitTest::PickKeisenn(CTessalyDoc& doc, CPoint ptLogical, SelRectRef& hit) {
    int i = -1;
    if (PickKeisennIn(doc.TitleKind(), ptLogical, i)) hit = {SelRectRef::title, i};
    else if (PickKeisennIn(doc.ContentsKind(), ptLogical, i)) hit = {SelRectRef::contents, i};
    else return false;
    return true;
}
