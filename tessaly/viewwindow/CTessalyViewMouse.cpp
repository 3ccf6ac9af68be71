// The label sheet view's mouse editing: a left press picks the topmost text rectangle and drags
// it (with the multi-selection) on the snapping grid; with Home, Left, End or Right held it picks
// a ruled line instead; moves show what a press would do; a right press keeps the paste point.

#include <utility>
#include <vector>

#include "platform/gdi/CDC.h"
#include "platform/ui/framework/CClientDC.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/CSheetHitTest.h"
#include "tessaly/viewwindow/CTessalyView.h"

using namespace tessaly;

namespace {

// The rectangle a multi-selection reference names, or null when it names none.
CRect* RectOf(CTessalyDoc& doc, const SelRectRef& ref) {
    CRectArray& ar = ref.nKind == SelRectRef::title ? doc.arTextRectTitle : doc.arTextRectContents;
    return ref.nIndex >= 0 && ref.nIndex < ar.GetSize() ? &ar[ref.nIndex] : nullptr;
}

// Left <= right and top >= bottom, the sheet's y axis pointing up.
void NormalizeLogical(RECT& rc) {
    if (rc.left > rc.right) std::swap(rc.left, rc.right);
    if (rc.top < rc.bottom) std::swap(rc.top, rc.bottom);
}

int SizeCursorOf(int nHit) {
    switch (nHit) {
    case CRectTracker::hitTopLeft:
    case CRectTracker::hitBottomRight: return IDC_SIZENWSE;
    case CRectTracker::hitTopRight:
    case CRectTracker::hitBottomLeft: return IDC_SIZENESW;
    case CRectTracker::hitTop:
    case CRectTracker::hitBottom: return IDC_SIZENS;
    case CRectTracker::hitRight:
    case CRectTracker::hitLeft: return IDC_SIZEWE;
    case CRectTracker::hitMiddle: return IDC_SIZEALL;
    default: return 0;
    }
}

}  // namespace

bool CTessalyView::RuledLineKeyHeld() const {
    return keys.IsKeyDown(VK_HOME) || keys.IsKeyDown(VK_LEFT) || keys.IsKeyDown(VK_END) || keys.IsKeyDown(VK_RIGHT);
}

CRect* CTessalyView::PickedRect() {
    CTessalyDoc* doc = GetDocument();
    if (!doc) return nullptr;
    if (doc->nPickTitle >= 0) return RectOf(*doc, {SelRectRef::title, doc->nPickTitle});
    if (doc->nPickContents >= 0) return RectOf(*doc, {SelRectRef::contents, doc->nPickContents});
    return nullptr;
}

void CTessalyView::SetTrackerCursor(CPoint point) {
    if (const int nCursor = SizeCursorOf(tracker.HitTest(point))) ::SetCursor(LoadStandardCursor(nCursor));
}

void CTessalyView::OnLButtonDown(UINT, CPoint point) {
    if (!GetDocument()) return;
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    tracker.nSnapGrid = st.nSnapGrid;
    tracker.pDC = &dc;
    if (RuledLineKeyHeld()) PickKeisenn(dc, point);
    else DragPicked(dc, point);
    tracker.pDC = nullptr;
}

void CTessalyView::PickKeisenn(CDC& dc, CPoint point) {
    CTessalyDoc& doc = *GetDocument();
    // The text-area selection stays: the attribute commands still act on it.
    doc.nPickTitle = doc.nPickContents = -1;
    doc.nSelKeisennTitle = doc.nSelKeisennContents = -1;
    doc.arSelRect.RemoveAll();
    CPoint pt = point;
    dc.DPtoLP(&pt);
    SelRectRef hit{};
    if (CSheetHitTest::PickKeisenn(doc, pt, hit)) {
        ::SetCursor(LoadCursor(IDC_KEISENN));
        (hit.nKind == SelRectRef::title ? doc.nSelKeisennTitle : doc.nSelKeisennContents) = hit.nIndex;
    }
    InvalidateSheet();
    doc.UpdateAllViews(this, 1);
}

void CTessalyView::DragPicked(CDC& dc, CPoint point) {
    CTessalyDoc& doc = *GetDocument();
    doc.nSelKeisennTitle = doc.nSelKeisennContents = -1;
    SelRectRef hit{};
    const bool bHit = CSheetHitTest::PickTextRect(doc, dc, point, hit);
    if (bHit) {
        CTessalyDoc::Kind k = doc.KindOf(hit.nKind == SelRectRef::title);
        CTessalyDoc::Kind other = doc.KindOf(hit.nKind != SelRectRef::title);
        k.nPick = hit.nIndex;
        k.nSel = hit.nIndex < k.arText.GetSize() ? hit.nIndex : -1;
        other.nPick = other.nSel = -1;
        tracker.rcSnap = k.arTextRect[hit.nIndex];
        CRect rcDevice = tracker.rcSnap;
        dc.LPtoDP(&rcDevice);
        tracker.m_rect = rcDevice;
        tracker.Draw(&dc);
        // A second Ctrl-click on the same rectangle does not take it out again.
        if (!keys.IsKeyDown(VK_CONTROL)) doc.arSelRect.RemoveAll();
        bool bListed = false;
        for (const SelRectRef& r : doc.arSelRect) bListed = bListed || r == hit;
        if (keys.IsKeyDown(VK_CONTROL) && !bListed) doc.arSelRect.Add(hit);
    } else {
        doc.nPickTitle = doc.nSelTitle = doc.nPickContents = doc.nSelContents = -1;
        doc.arSelRect.RemoveAll();
    }
    InvalidateSheet();
    doc.UpdateAllViews(this, 1);
    if (!bHit) return;

    SetTrackerCursor(point);
    // The multi-selection's rectangles move with the drag; their places before it are kept for
    // the undo snapshot and for a cancelled drag.
    std::vector<CRect*> rects;
    std::vector<CRect> before;
    tracker.arSelRect.RemoveAll();
    for (const SelRectRef& r : doc.arSelRect)
        if (CRect* p = RectOf(doc, r)) {
            rects.push_back(p);
            before.push_back(*p);
            tracker.arSelRect.Add(p);
        }
    const BOOL bChanged = tracker.Track(this, point, FALSE, nullptr);
    tracker.arSelRect.RemoveAll();
    if (!bChanged) {
        for (std::size_t i = 0; i < rects.size(); ++i) *rects[i] = before[i];
        InvalidateSheet();
        return;
    }
    // The snapshot is the document as it was before the drag.
    std::vector<CRect> after;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        after.push_back(*rects[i]);
        *rects[i] = before[i];
    }
    EditSheet(Tell::selection, [&](CTessalyDoc& d) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            *rects[i] = after[i];
            // An inverted rectangle could no longer be picked: the others are stored as the picked one.
            NormalizeLogical(*rects[i]);
        }
        NormalizeLogical(tracker.rcSnap);
        if (CRect* picked = PickedRect()) *picked = tracker.rcSnap;
        // The tracker goes; the selection stays, so the attribute commands still act on the area.
        d.nPickTitle = d.nPickContents = -1;
    });
}

void CTessalyView::OnMouseMove(UINT, CPoint point) {
    st.ptMouse = point;
    CTessalyDoc* doc = GetDocument();
    if (!doc) return;
    if (RuledLineKeyHeld()) {
        CClientDC dc(this);
        OnPrepareDC(&dc, nullptr);
        CPoint pt = point;
        dc.DPtoLP(&pt);
        SelRectRef hit{};
        if (CSheetHitTest::PickKeisenn(*doc, pt, hit)) ::SetCursor(LoadCursor(IDC_KEISENN));
        return;
    }
    const CRect* picked = PickedRect();
    if (!picked) return;
    // Where the picked rectangle shows now, after any zoom or scroll since the pick.
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    CRect rc = *picked;
    dc.LPtoDP(&rc);
    tracker.m_rect = rc;
    SetTrackerCursor(point);
}

void CTessalyView::OnRButtonDown(UINT, CPoint point) {
    if (!GetDocument()) return;
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    CPoint pt = point;
    dc.DPtoLP(&pt);
    st.ptPaste = pt;
}
