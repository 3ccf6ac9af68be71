/*
 * Places the eight handles of a rectangle and draws the tracker in device pixels. DrawTracker
 * saves the dc, switches to MM_TEXT with both origins at zero so that coordinates are pixels,
 * draws the outline and the handles chosen by the mask, then restores the saved state.
 */
#include "platform/gdi/TrackerHandles.h"

#include <algorithm>

#include "platform/gdi/CDC.h"

int TrackerHandleSize(const CRect& r, int nMax) {
    // E.g. a 30 × 12 rectangle gives min(7, 12 / 3) = 4; one 0 wide gives 0, and its handles come
    // out empty.
    return std::min(nMax, static_cast<int>(std::min(r.Width(), r.Height()) / 3));
}

CRect TrackerHandleRect(const CRect& r, int nHandle, int h) {
    // Centre handles start half a handle before the middle: left 10, width 21 and h 7 give 10 + 10
    // - 3 = 17.
    const LONG cx = r.left + r.Width() / 2 - h / 2, cy = r.top + r.Height() / 2 - h / 2;
    switch (nHandle) {
    case 0: return CRect(r.left, r.top, r.left + h, r.top + h);
    case 1: return CRect(r.right - h, r.top, r.right, r.top + h);
    case 2: return CRect(r.right - h, r.bottom - h, r.right, r.bottom);
    case 3: return CRect(r.left, r.bottom - h, r.left + h, r.bottom);
    case 4: return CRect(cx, r.top, cx + h, r.top + h);
    case 5: return CRect(r.right - h, cy, r.right, cy + h);
    case 6: return CRect(cx, r.bottom - h, cx + h, r.bottom);
    case 7: return CRect(r.left, cy, r.left + h, cy + h);
    default: return CRect();
    }
}

void DrawTracker(CDC& dc, const CRect& rcDevice, UINT nStyle, UINT nHandleMask, int nMaxHandle) {
    CPen pen(nStyle & 2 ? PS_DOT : PS_SOLID, 0, RGB(0, 0, 0));
    const int nSaved = dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
    CRect r = rcDevice;
    r.NormalizeRect();
    // Either style bit draws the outline; bit 2 makes it dotted.
    if (nStyle & 3) {
        dc.SelectObject(&pen);
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(r.left, r.top, r.right, r.bottom);
    }
    if (nStyle & 8) {
        const int size = TrackerHandleSize(r, nMaxHandle);
        for (int i = 0; i < 8; ++i) {
            const CRect h = TrackerHandleRect(r, i, size);
            // Empty handles, from a size of 0, are skipped.
            if ((nHandleMask & (1u << i)) && !h.IsRectEmpty()) dc.FillSolidRect(&h, RGB(0, 0, 0));
        }
    }
    dc.RestoreDC(nSaved);
}
