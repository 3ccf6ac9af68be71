#pragma once
// The rectangle tracker of both sheet views: while a rectangle is dragged, the edges its handle
// moves jump to the snapping grid in the sheet's logical units (0.1 mm, y up), the outline is
// drawn where the rectangle would land, and the other rectangles of a multi-selection follow
// with the same edge deltas. The owner reads the snapped rectangle from rcSnap after Track.
//
// Use, in this order: m_nStyle, m_rect (device pixels), rcSnap (the same rectangle in logical
// units), nSnapGrid, pDC (a client DC prepared by the view's OnPrepareDC), arSelRect; then Draw,
// HitTest or SetCursor, Track; when Track returns TRUE, read rcSnap.

#include "platform/base/CArray.h"
#include "platform/base/Geometry.h"
#include "platform/ui/desktop/CRectTracker.h"

class CDC;

class CSnapRectTracker : public CRectTracker {
public:
    CSnapRectTracker();

    // Draws the outline at the snapped rectangle; with a multi-selection, moves its rectangles
    // by the change of rcSnap and draws them as exclusive-or focus rectangles instead.
    void DrawTrackerRect(const RECT* lpRect, wxWindow* pWndClipTo, CDC* pDC, wxWindow* pWnd) override;
    // Only remembers the handle: no minimum size, so an edge may cross its opposite one.
    void AdjustRect(int nHandle, RECT* lpRect) override;
    ~CSnapRectTracker() override;

    // v (logical units) on the nearest line of a grid of nGrid mm (1, 5 or 10), halves away from
    // zero; any other grid leaves v as it is.
    static int SnapToGrid(int nGrid, int v);
    // rcSnap after a drag by handle nHandle to rcDragged (both logical): the edges the handle
    // moves are taken from rcDragged and snapped, the others stay as in rcOld. A move (8) snaps
    // left and top and keeps rcOld's size; a handle outside 0..8 changes nothing.
    static CRect SnapRect(const CRect& rcOld, const CRect& rcDragged, int nHandle, int nGrid);

    int nSnapGrid = 0;         // mm: 0 none, 1, 5 or 10
    CRect rcSnap;              // logical units; set by the owner before Track
    CDC* pDC = nullptr;        // the owner's client DC while Track runs; null draws nothing
    int nHandle = 0;           // the handle last given to AdjustRect
    CArray<RECT*> arSelRect;   // logical rectangles in the document that move along; not owned

private:
    void DrawSelection(CDC& dcDraw) const;
    BOOL m_bDrawn = FALSE;  // this drag has drawn its outline or focus rectangles
};
