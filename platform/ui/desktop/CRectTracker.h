#pragma once
// The rectangle tracker: a rectangle in a window's device pixels, shown with a border and eight
// resize handles inside it, hit-tested for the cursor, and dragged by Track, which holds the
// mouse in an event loop of its own until the left button comes up. Escape, the right button or
// a lost capture cancel the drag and put the rectangle back.
//
// During Track each mouse move computes the rectangle from the press point, lets AdjustRect
// change it, then calls DrawTrackerRect twice on a client DC of the window: once with the
// rectangle drawn last to remove it (m_bErase set), once with the new one; one more erasing call
// (m_bFinalErase also set) ends the drag. The base draws an exclusive-or dotted outline, so the
// window is left as it was.

#include <wx/cursor.h>

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;
class wxWindow;

class CRectTracker {
public:
    // m_nStyle bits; the sheet views store dottedLine | resizeInside (10).
    enum StyleFlags { solidLine = 1, dottedLine = 2, resizeInside = 8 };
    // HitTest's answers, which are also the handles AdjustRect is given.
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0, hitTopRight = 1, hitBottomRight = 2, hitBottomLeft = 3,
        hitTop = 4, hitRight = 5, hitBottom = 6, hitLeft = 7,
        hitMiddle = 8
    };

    CRectTracker();
    CRectTracker(const RECT* lpSrcRect, UINT nStyle);

    // Draws the outline of a drag on pDC, a client DC of pWnd in device pixels. The base draws
    // lpRect (normalised) as an exclusive-or focus rectangle, clipped to pWndClipTo's client
    // area when one is given; an erasing call before anything was drawn draws nothing.
    virtual void DrawTrackerRect(const RECT* lpRect, wxWindow* pWndClipTo, CDC* pDC, wxWindow* pWnd);
    // The rectangle of a move before it is drawn, with the handle being dragged (after
    // NormalizeHit). The base keeps each axis at least m_sizeMin long by moving the dragged edge.
    virtual void AdjustRect(int nHandle, RECT* lpRect);
    // After each move that changed m_rect, with the rectangle before it.
    virtual void OnChangedRect(const CRect& rectOld);
    // Bit n set: handle n is drawn and hit. The base shows all eight.
    virtual UINT GetHandleMask() const;
    virtual ~CRectTracker();
    // The side of a handle in device pixels: m_nHandleSize, smaller on a rectangle under three
    // handles across so that the middle can still be grabbed (0 on one under three pixels).
    virtual int GetHandleSize(const RECT* lpRect = nullptr) const;

    // The border and the handles inside m_rect, in device pixels whatever pDC's mapping.
    void Draw(CDC* pDC) const;
    // What Draw covers: m_rect normalised.
    // Sets pWnd's cursor for what a press at point (device pixels) would do; FALSE, leaving the
    // cursor alone, when the point is not on the tracker.
    BOOL SetCursor(wxWindow* pWnd, CPoint point) const;
    // The cursor of a hit: diagonal sizes for the corners, vertical and horizontal for the sides,
    // four ways inside.
    static wxStockCursor HitCursor(int nHit);
    // hitNothing outside m_rect (right and bottom edges are outside), a handle, else hitMiddle.
    // The handles are those of the rectangle as it shows, whatever the order of m_rect's edges.
    int HitTest(CPoint point) const;
    // The handle of m_rect's own edges for a handle as it shows: left and right swap when m_rect
    // is inverted across, top and bottom when it is inverted down.
    int NormalizeHit(int nHandle) const;
    // Drags m_rect from a press at point in pWnd until the left button is released. TRUE when
    // m_rect changed; a cancelled drag restores it and returns FALSE. Without bAllowInvert the
    // rectangle is normalised at the end (it may turn inside out while it is dragged).
    BOOL Track(wxWindow* pWnd, CPoint point, BOOL bAllowInvert = FALSE, wxWindow* pWndClipTo = nullptr);

    UINT m_nStyle = 0;
    CRect m_rect;      // device pixels of the window
    CSize m_sizeMin;   // the least width and height AdjustRect keeps
    int m_nHandleSize;

protected:
    // Set during the DrawTrackerRect calls that remove the outline drawn last; m_bFinalErase
    // also during the last call of a drag.
    BOOL m_bErase = FALSE;
    BOOL m_bFinalErase = FALSE;

private:
    CRect HandleRect(const CRect& rcNormal, int nHandle) const;
    BOOL m_bOutlineShown = FALSE;  // the base's outline is on the window
};
