/*
 * Moves the one-pixel exclusive-or snap marker. The cursor's point is turned into logical units
 * and snapped on each axis. The old pixel is inverted back before the new one is inverted.
 */
#include "shared/ui/CSnapMarker.h"

#include "platform/gdi/CDC.h"
#include "shared/ui/CSnapRectTracker.h"

namespace {

// Cyan: exclusive-or over the white sheet shows red.
constexpr COLORREF kMarker = 0xFFFF00;

}  // namespace

void CSnapMarker::Draw(CDC& dc, int nSnapGrid, int x, int y) {
    CPoint pt(x, y);
    dc.DPtoLP(&pt);
    const int nOldMode = dc.SetROP2(R2_XORPEN);
    // Inverting the previous pixel a second time restores what was under it.
    if (bShown) dc.SetPixel(ptSnap.x, ptSnap.y, kMarker);
    ptSnap = CPoint(CSnapRectTracker::SnapToGrid(nSnapGrid, pt.x), CSnapRectTracker::SnapToGrid(nSnapGrid, pt.y));
    dc.SetPixel(ptSnap.x, ptSnap.y, kMarker);
    bShown = TRUE;
    dc.SetROP2(nOldMode);
}
