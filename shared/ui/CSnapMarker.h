#pragma once
// The one-pixel snap marker of the sheet views: the point of the snapping grid the cursor would
// snap to, inverted on the view's client DC so that drawing it again removes it.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;

struct CSnapMarker {
    // Removes the marker drawn last and draws it at (x, y) (device pixels) snapped to nSnapGrid
    // mm; dc is a client DC prepared by the view's OnPrepareDC. Drawing twice at one point leaves
    // the marker shown.
    void Draw(CDC& dc, int nSnapGrid, int x, int y);

    CPoint ptSnap;        // logical units; the last marker's point
    BOOL bShown = FALSE;  // false until the first marker, and again once the view painted over it
};
