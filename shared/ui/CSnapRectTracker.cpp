#include "shared/ui/CSnapRectTracker.h"

#include "platform/gdi/CDC.h"

CSnapRectTracker::CSnapRectTracker() = default;

CSnapRectTracker::~CSnapRectTracker() { arSelRect.RemoveAll(); }

int CSnapRectTracker::SnapToGrid(int nGrid, int v) {
    int nStep;  // logical units of 0.1 mm
    switch (nGrid) {
    case 1: nStep = 10; break;
    case 5: nStep = 50; break;
    case 10: nStep = 100; break;
    default: return v;
    }
    const int r = v % nStep;  // with the sign of v
    const int base = v - r;
    if (r >= 0) return r >= nStep / 2 ? base + nStep : base;
    return r <= -(nStep / 2) ? base - nStep : base;
}

CRect CSnapRectTracker::SnapRect(const CRect& rcOld, const CRect& rcDragged, int nHandle, int nGrid) {
    CRect rc = rcOld;
    auto snap = [nGrid](LONG v) { return static_cast<LONG>(SnapToGrid(nGrid, static_cast<int>(v))); };
    switch (nHandle) {
    case hitTopLeft: rc.left = snap(rcDragged.left); rc.top = snap(rcDragged.top); break;
    case hitTopRight: rc.top = snap(rcDragged.top); rc.right = snap(rcDragged.right); break;
    case hitBottomRight: rc.right = snap(rcDragged.right); rc.bottom = snap(rcDragged.bottom); break;
    case hitBottomLeft: rc.left = snap(rcDragged.left); rc.bottom = snap(rcDragged.bottom); break;
    case hitTop: rc.top = snap(rcDragged.top); break;
    case hitRight: rc.right = snap(rcDragged.right); break;
    case hitBottom: rc.bottom = snap(rcDragged.bottom); break;
    case hitLeft: rc.left = snap(rcDragged.left); break;
    case hitMiddle:
        // The size is the snapped rectangle's, not the dragged one's.
        rc.left = snap(rcDragged.left);
        rc.top = snap(rcDragged.top);
        rc.right = rcOld.right + (rc.left - rcOld.left);
        rc.bottom = rcOld.bottom + (rc.top - rcOld.top);
        break;
    default: break;
    }
    return rc;
}

void CSnapRectTracker::AdjustRect(int nHandleDragged, RECT*) { nHandle = nHandleDragged; }

void CSnapRectTracker::DrawSelection(CDC& dcDraw) const {
    for (const RECT* p : arSelRect) {
        CRect rc(*p);
        pDC->LPtoDP(&rc);
        rc.NormalizeRect();
        dcDraw.DrawFocusRect(&rc);
    }
}

void CSnapRectTracker::DrawTrackerRect(const RECT* lpRect, wxWindow* pWndClipTo, CDC* pDCDraw, wxWindow* pWnd) {
    if (!pDC) return;
    // Erasing before anything was drawn (the first move, or a press released where it was) must
    // not snap the rectangle the drag started from.
    if (m_bErase && !m_bDrawn) return;
    CRect rcDragged(*lpRect);
    pDC->DPtoLP(&rcDragged);
    const CRect rcOld = rcSnap;
    rcSnap = SnapRect(rcOld, rcDragged, nHandle, nSnapGrid);

    // The last call of a drag ends it: the next one starts with nothing drawn.
    const BOOL bWasDrawn = m_bDrawn;
    m_bDrawn = !m_bFinalErase;
    if (arSelRect.IsEmpty()) {
        CRect rcShown = rcSnap;
        pDC->LPtoDP(&rcShown);
        CRectTracker::DrawTrackerRect(&rcShown, pWndClipTo, pDCDraw, pWnd);
        return;
    }
    // The erasing call of a move gets the rectangle drawn last, which snaps to the same rcSnap:
    // the deltas are zero and the focus rectangles are drawn off and on again where they are.
    const CRect d(rcSnap.left - rcOld.left, rcSnap.top - rcOld.top, rcSnap.right - rcOld.right,
                  rcSnap.bottom - rcOld.bottom);
    auto move = [&] {
        for (RECT* p : arSelRect) {
            p->left += d.left;
            p->top += d.top;
            p->right += d.right;
            p->bottom += d.bottom;
        }
    };
    if (!pDCDraw) {
        move();
        return;
    }
    // The focus rectangles go on pDCDraw in its device pixels, whatever its mapping.
    const int nSaved = pDCDraw->SaveDC();
    pDCDraw->SetMapMode(MM_TEXT);
    pDCDraw->SetWindowOrg(0, 0);
    pDCDraw->SetViewportOrg(0, 0);
    // Exclusive-or: removing rectangles that were never drawn would draw them.
    if (bWasDrawn) DrawSelection(*pDCDraw);
    move();
    // The last call only removes them: the owner paints the rectangles where they are now.
    if (m_bDrawn) DrawSelection(*pDCDraw);
    pDCDraw->RestoreDC(nSaved);
}
