#pragma once
// The eight handles of a resize-inside rectangle tracker, in device pixels: where the tracker
// hit-tests them and where a view that paints its own tracker draws them, so that what a person
// sees is what the mouse grabs.

#include "platform/base/Geometry.h"

inline constexpr int kTrackerHandleSize = 7;  // odd, so that a side handle sits on the middle

// The side of a handle on the normalised rectangle r: nMax, smaller on a rectangle under three
// handles across.
int TrackerHandleSize(const CRect& r, int nMax = kTrackerHandleSize);

// Handle nHandle of the normalised rectangle r with handles of side nSize: 0 top-left,
// 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right, 6 bottom, 7 left; empty otherwise.
CRect TrackerHandleRect(const CRect& r, int nHandle, int nSize);
