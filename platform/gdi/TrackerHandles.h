#pragma once
// The eight handles of a resize-inside rectangle tracker, in device pixels: where the tracker
// hit-tests them and where a view that paints its own tracker draws them, so that what a person
// sees is what the mouse grabs.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;

inline constexpr int kTrackerHandleSize = 7;  // odd, so that a side handle sits on the middle

// The side of a handle on the normalised rectangle r: nMax, smaller on a rectangle under three
// handles across.
int TrackerHandleSize(const CRect& r, int nMax = kTrackerHandleSize);

// Handle nHandle of the normalised rectangle r with handles of side nSize: 0 top-left,
// 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right, 6 bottom, 7 left; empty otherwise.
CRect TrackerHandleRect(const CRect& r, int nHandle, int nSize);

// The tracker on dc in device pixels, whatever dc's mapping: the outline of rcDevice normalised,
// dotted with style bit 2 or solid with bit 1, and with bit 8 the handles of nHandleMask (bit n,
// handle n) filled black, of side TrackerHandleSize(rcDevice, nMaxHandle).
void DrawTracker(CDC& dc, const CRect& rcDevice, UINT nStyle, UINT nHandleMask = 0xFF,
                 int nMaxHandle = kTrackerHandleSize);
