// The sheet view's seven tool modes: the mode commands and the left button and mouse handlers.

#include <algorithm>
#include <utility>
#include <vector>

#include "miravel/app/CKeisennHyouDialog.h"
#include "miravel/app/CMiravelView.h"
#include "miravel/document/CMiravelDoc.h"
#include "miravel/view/CTemplateEdit.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/framework/CClientDC.h"
#include "resources/miravel/MiravelIds.h"

using namespace miravel;

namespace {

// Dotted pen colour for the rubber-band line or rectangle drawn in exclusive-or mode while a line
// or table is dragged out.
constexpr COLORREF kRubberBand = RGB(153, 153, 153);
// Solid pen colour for the selected lines, redrawn in exclusive-or mode as the line edit mode
// drags them.
constexpr COLORREF kDraggedLine = RGB(255, 255, 0);

// Clears the single pick of each of the four rectangle arrays; -1 means no pick, since the mouse
// handlers test the picks with >= 0.
void SelectNone(CMiravelDoc& doc) {
    doc.nSelTextRectTitle = doc.nSelTextRectContents = doc.nSelLabelRectTitle = doc.nSelLabelRectContents = -1;
}

// The rectangles of the multi-selection that exist.
std::vector<TemplateRectRef> ValidRefs(CMiravelDoc& doc) {
    std::vector<TemplateRectRef> refs;
    for (int i = 0; i < doc.arSelRect.GetSize(); ++i) {
        const TemplateRectRef& r = doc.arSelRect[i];
        // A reference is kept only when its array number is 0 to 3 and its index is below that
        // array's current size, so SelRect can be used on every kept entry; stale entries are
        // skipped here but stay in arSelRect.
        if (r.nArray >= 0 && r.nArray <= 3 && r.nIndex >= 0 && r.nIndex < doc.RectArray(r.nArray).GetSize())
            refs.push_back(r);
    }
    return refs;
}

}  // namespace

// ---- Mode commands ----

void CMiravelView::SetToolMode(int nMode) {
    // Switching tools clears the document's selection and repaints, so nothing picked in the
    // previous mode stays highlighted.
    CMiravelDoc* doc = GetDocument();
    if (!doc) return;
    doc->nToolMode = nMode;
    doc->ClearSelection();
    Invalidate();
}

void CMiravelView::OnModeAddLabel() { SetToolMode(MODE_ADD_LABEL); }
void CMiravelView::OnModeEditLabel() { SetToolMode(MODE_EDIT_LABEL); }
void CMiravelView::OnModeAddTextRect() { SetToolMode(MODE_ADD_TEXTRECT); }
void CMiravelView::OnModeEditTextRect() { SetToolMode(MODE_EDIT_TEXTRECT); }
void CMiravelView::OnModeDrawKeisenn() { SetToolMode(MODE_DRAW_KEISENN); }
void CMiravelView::OnModeKeisennHyou() { SetToolMode(MODE_KEISENN_HYOU); }
void CMiravelView::OnModeEditKeisenn() { SetToolMode(MODE_EDIT_KEISENN); }

namespace {
// An item is checked only when a document exists and its mode equals nMode; with no document every
// mode item shows unchecked.
void CheckMode(const CMiravelDoc* doc, CCmdUI* pCmdUI, int nMode) { pCmdUI->SetCheck(doc && doc->nToolMode == nMode); }
}  // namespace

void CMiravelView::OnUpdateModeAddLabel(CCmdUI* p) { CheckMode(GetDocument(), p, MODE_ADD_LABEL); }
void CMiravelView::OnUpdateModeEditLabel(CCmdUI* p) { CheckMode(GetDocument(), p, MODE_EDIT_LABEL); }
void CMiravelView::OnUpdateModeAddTextRect(CCmdUI* p) { CheckMode(GetDocument(), p, MODE_ADD_TEXTRECT); }
void CMiravelView::OnUpdateModeEditTextRect(CCmdUI* p) { CheckMode(GetDocument(), p, MODE_EDIT_TEXTRECT); }
void CMiravelView::OnUpdateModeDrawKeisenn(CCmdUI* p) { CheckMode(GetDocument(), p, MODE_DRAW_KEISENN); }
void CMiravelView::OnUpdateModeKeisennHyou(CCmdUI* p) { CheckMode(GetDocument(), p, MODE_KEISENN_HYOU); }
void CMiravelView::OnUpdateModeEditKeisenn(CCmdUI* p) { CheckMode(GetDocument(), p, MODE_EDIT_KEISENN); }

// ---- Mouse ----

double CMiravelView::GetDistance(int x1, int y1, int x2, int y2) { return CTemplateEdit::GetDistance(x1, y1, x2, y2); }

// Looks up the start and end point arrays of the given kind in the document's template and
// hit-tests them; p must be in logical units, like the stored points, and callers treat a negative
// result as no line.
int CMiravelView::PickLine(int nKind, CPoint p, int nOrientation) const {
    CMiravelDoc* doc = GetDocument();
    const CTemplateEdit::Kind k = CTemplateEdit::KindOf(doc->labelTemplate, nKind);
    return CTemplateEdit::PickLine(k.arStartPoint, k.arEndPoint, p, nOrientation);
}

void CMiravelView::OnLButtonDown(UINT, CPoint point) {
    CMiravelDoc* doc = GetDocument();
    if (!doc) return;
    // The tracker takes the current snap grid on every press, so a drag always snaps to the grid
    // set at that moment.
    tracker.nSnapGrid = st.nSnapGrid;
    switch (doc->nToolMode) {
    case MODE_ADD_LABEL: PressAdd(TRUE, point); break;
    case MODE_ADD_TEXTRECT: PressAdd(FALSE, point); break;
    case MODE_EDIT_LABEL: PressEdit(TRUE, point); break;
    case MODE_EDIT_TEXTRECT: PressEdit(FALSE, point); break;
    case MODE_DRAW_KEISENN: PressDrawOrTable(IDC_CURSOR_PENCIL, point); break;
    case MODE_KEISENN_HYOU: PressDrawOrTable(IDC_CURSOR_CROSS, point); break;
    case MODE_EDIT_KEISENN: PressEditKeisenn(point); break;
    default: break;
    }
}

void CMiravelView::OnMouseMove(UINT, CPoint point) {
    CMiravelDoc* doc = GetDocument();
    if (doc) {
        switch (doc->nToolMode) {
        case MODE_ADD_LABEL:
        case MODE_ADD_TEXTRECT:
            ::SetCursor(LoadCursor(IDC_CURSOR_CROSS));
            DrawSnapMarker(point.x, point.y);
            break;
        case MODE_EDIT_LABEL:
            // The tracker sets the resize or move cursor only while a frame of either kind is
            // picked; otherwise the cursor is left unchanged.
            if (doc->nSelLabelRectTitle >= 0 || doc->nSelLabelRectContents >= 0) tracker.SetCursor(this, point);
            break;
        case MODE_EDIT_TEXTRECT:
            if (doc->nSelTextRectTitle >= 0 || doc->nSelTextRectContents >= 0) tracker.SetCursor(this, point);
            break;
        case MODE_DRAW_KEISENN:
            ::SetCursor(LoadCursor(IDC_CURSOR_PENCIL));
            DrawSnapMarker(point.x, point.y);
            // Dragging happens only while the capture taken on the press is held; plain movement
            // just moves the pencil and the snap marker.
            if (HasCapture()) MoveDrawKeisenn(point);
            break;
        case MODE_KEISENN_HYOU:
            ::SetCursor(LoadCursor(IDC_CURSOR_CROSS));
            DrawSnapMarker(point.x, point.y);
            if (HasCapture()) MoveKeisennHyou();
            break;
        case MODE_EDIT_KEISENN:
            if (HasCapture()) {
                MoveEditKeisenn(point);
            } else {
                // The pointer is in device units and the line points are logical, so it is
                // converted before the hit test; the arrow cursor shows that a press would grab a
                // line.
                CPoint p = point;
                WithClientDC([&](CDC& dc) { dc.DPtoLP(&p); });
                if (PickLine(doc->nKeisennKind, p) >= 0) ::SetCursor(LoadCursor(IDC_CURSOR_ARROW_DOWN));
            }
            break;
        default: break;
        }
    }
    // The last pointer position is recorded on every move, in every mode, even without a document.
    ptMouse = point;
    bMouseRecorded = TRUE;
}

void CMiravelView::OnLButtonUp(UINT, CPoint) {
    CMiravelDoc* doc = GetDocument();
    // A lost capture ends the drag without adding anything.
    if (!doc || !HasCapture()) return;
    switch (doc->nToolMode) {
    case MODE_DRAW_KEISENN: ReleaseDrawKeisenn(); break;
    case MODE_KEISENN_HYOU: ReleaseKeisennHyou(); break;
    case MODE_EDIT_KEISENN:
        // The lines were already moved in the template during the drag, so the release only ends
        // the capture and refreshes.
        ReleaseMouse();
        RefreshAfterChange();
        break;
    default: break;
    }
}

void CMiravelView::OnCaptureLost() {
    // The rubber band or the dragged lines stay in the buffer until the view is drawn again.
    Invalidate();
}

// ---- Adding frames and text areas ----

void CMiravelView::PressAdd(BOOL bLabel, CPoint point) {
    CMiravelDoc* doc = GetDocument();
    ::SetCursor(LoadCursor(IDC_CURSOR_CROSS));
    DrawSnapMarker(point.x, point.y);
    // The new item takes the document's default size for its type, which a row picked in the list
    // pages also sets.
    const int w = bLabel ? doc->nDefLabelWidth : doc->nDefTextRectWidth;
    const int h = bLabel ? doc->nDefLabelHeight : doc->nDefTextRectHeight;
    // The rectangle hangs down from the snapped point: bottom is top minus h. For example, snap
    // (10,200) with w 50 and h 30 gives (10,200,60,170), which keeps top above bottom as the edit
    // code does.
    doc->EditTemplate(this, [&](CLabelSheetTemplate& t) {
        const CTemplateEdit::Kind k = CTemplateEdit::KindOf(t, bLabel ? doc->nLabelKind : doc->nTextRectKind);
        (bLabel ? k.arLabelRect : k.arTextRect).Add(CRect(ptSnap.x, ptSnap.y, ptSnap.x + w, ptSnap.y - h));
    });
    Invalidate();
}

// ---- Picking, moving and resizing frames and text areas ----

void CMiravelView::PressEdit(BOOL bLabel, CPoint point) {
    CMiravelDoc* doc = GetDocument();
    // Each press starts from no single picks and no selected lines, so a miss leaves nothing
    // picked.
    SelectNone(*doc);
    doc->arSelKeisennTitle.RemoveAll();
    doc->arSelKeisennContents.RemoveAll();

    // The tracker draws through this local device context, so pDC is set back to nullptr on both
    // exits before dc goes out of scope.
    CClientDC dc(this);
    OnPrepareDC(&dc);
    tracker.pDC = &dc;
    const int nArrays[2] = {bLabel ? TemplateRectRef::labelTitle : TemplateRectRef::textTitle,
                            bLabel ? TemplateRectRef::labelContents : TemplateRectRef::textContents};
    int* sels[2] = {bLabel ? &doc->nSelLabelRectTitle : &doc->nSelTextRectTitle,
                    bLabel ? &doc->nSelLabelRectContents : &doc->nSelTextRectContents};
    // Title items first, each kind in index order: where a title and a content item overlap,
    // the title one is picked. Right and bottom edges are outside.
    TemplateRectRef picked{-1, -1};
    CRect rcDevice;
    // The outer loop stops at the first hit. Only the picked item of its kind gets a pick index;
    // the pick of the other kind stays -1.
    for (int kind = 0; kind < 2 && picked.nArray < 0; ++kind) {
        const CRectArray& ar = doc->RectArray(nArrays[kind]);
        for (int i = 0; i < ar.GetSize(); ++i) {
            // Rectangles are converted to device units because point comes straight from the mouse
            // message.
            rcDevice = ar[i];
            dc.LPtoDP(&rcDevice);
            if (!rcDevice.PtInRect(point)) continue;
            *sels[kind] = i;
            // rcDevice keeps the hit rectangle in device units after the break, and the tracker
            // starts from it.
            picked = {nArrays[kind], i};
            break;
        }
    }
    if (picked.nArray >= 0) {
        tracker.rcSnap = doc->SelRect(picked);
        tracker.m_rect = rcDevice;
        tracker.Draw(&dc);
        // With Ctrl held, the picked item joins the multi-selection once. Without Ctrl the list is
        // emptied, so the drag moves only the picked item through rcSnap.
        if (keys.IsKeyDown(VK_CONTROL)) {
            bool bListed = false;
            for (int i = 0; i < doc->arSelRect.GetSize(); ++i) bListed = bListed || doc->arSelRect[i] == picked;
            if (!bListed) doc->arSelRect.Add(picked);
        } else {
            doc->arSelRect.RemoveAll();
        }
    } else {
        doc->arSelRect.RemoveAll();
    }
    RefreshAfterSelection();
    // A click on empty space only clears the selection and redraws; there is no drag.
    if (picked.nArray < 0) {
        tracker.pDC = nullptr;
        return;
    }
    // The drag draws exclusive-or on the picture as it stands now.
    UpdateBackBuffer();
    OnPrepareDC(&dc);
    ::SetCursor(wxCursor(CRectTracker::HitCursor(tracker.HitTest(point))));
    // The tracker gets pointers to the document's own rectangles and moves them live during Track;
    // remembered keeps their positions from before the drag.
    const std::vector<TemplateRectRef> refs = ValidRefs(*doc);
    tracker.arSelRect.RemoveAll();
    std::vector<CRect> remembered;
    for (const TemplateRectRef& r : refs) {
        tracker.arSelRect.Add(&doc->SelRect(r));
        remembered.push_back(doc->SelRect(r));
    }
    const CRect rcOld = doc->SelRect(picked);
    // The return value tells whether the drag changed the picked rectangle; the other rectangles
    // are handled the same way either way.
    const BOOL bChanged = tracker.Track(this, point, FALSE, nullptr);
    tracker.arSelRect.RemoveAll();
    std::vector<CRect> moved;
    // The dragged positions are read back, and the document's rectangles are restored, so the
    // change is made again inside EditTemplate.
    for (std::size_t i = 0; i < refs.size(); ++i) {
        moved.push_back(doc->SelRect(refs[i]));
        doc->SelRect(refs[i]) = remembered[i];
    }
    if (bChanged) {
        // The snapshot holds the template as it was before the drag.
        doc->SelRect(picked) = rcOld;
        OnPrepareDC(&dc);
        // rcSnap is normalised so left <= right and top >= bottom. A drag that flips it to
        // (50,10,20,40) is stored as (20,40,50,10).
        CRect r = tracker.rcSnap;
        if (r.left > r.right) std::swap(r.left, r.right);
        if (r.top < r.bottom) std::swap(r.top, r.bottom);
        // The picked rectangle is written after the moved list, so when it is also in the
        // multi-selection, r wins over its tracked copy.
        doc->EditTemplate(this, [&](CLabelSheetTemplate&) {
            for (std::size_t i = 0; i < refs.size(); ++i) doc->SelRect(refs[i]) = moved[i];
            doc->SelRect(picked) = r;
            *sels[0] = *sels[1] = -1;
        });
    }
    // The focus rectangles of a multi-selection stay on the picture until it is drawn again.
    Invalidate();
    tracker.pDC = nullptr;
}

// ---- Ruled lines and tables ----

void CMiravelView::PressDrawOrTable(UINT nIDCursor, CPoint point) {
    ::SetCursor(LoadCursor(nIDCursor));
    DrawSnapMarker(point.x, point.y);
    // Capture makes the move and release handlers see the whole drag. Start and end both begin on
    // the snapped press point, so the first move's erase step redraws nothing stale.
    CaptureMouse();
    ptDragStart = ptDragEnd = ptSnap;
}

void CMiravelView::MoveDrawKeisenn(CPoint point) {
    CMiravelDoc* doc = GetDocument();
    WithClientDC([&](CDC& dc) {
        CPen pen(PS_DOT, 0, kRubberBand);
        CPen* oldPen = dc.SelectObject(&pen);
        const int nOldRop = dc.SetROP2(R2_XORPEN);
        // Drawing the previous line again in exclusive-or mode erases it before the new one is
        // drawn.
        dc.MoveTo(ptDragStart.x, ptDragStart.y);
        dc.LineTo(ptDragEnd.x, ptDragEnd.y);
        CPoint p = point;
        dc.DPtoLP(&p);
        if (keys.IsKeyDown(VK_CONTROL)) {
            // Vertical; its end follows the pointer unsnapped, or stops on a horizontal line.
            ptDragEnd = CPoint(ptDragStart.x, p.y);
            // The horizontal line is looked for at the snapped point, not the raw pointer. For
            // example, start (100,100) and pointer (130,250) give end (100,250), or (100,240) when
            // a horizontal line at y 240 is hit there.
            const int i = PickLine(doc->nKeisennKind, ptSnap, CTemplateEdit::horizontalLine);
            if (i >= 0) ptDragEnd.y = CTemplateEdit::KindOf(doc->labelTemplate, doc->nKeisennKind).arStartPoint[i].y;
        } else if (keys.IsKeyDown(VK_SHIFT)) {
            // With Shift the line stays horizontal; its end x stops on the start x of a vertical
            // line hit at the snapped point.
            ptDragEnd = CPoint(p.x, ptDragStart.y);
            const int i = PickLine(doc->nKeisennKind, ptSnap, CTemplateEdit::verticalLine);
            if (i >= 0) ptDragEnd.x = CTemplateEdit::KindOf(doc->labelTemplate, doc->nKeisennKind).arStartPoint[i].x;
        } else {
            // With no modifier key both ends are snapped points, so the line may be slanted.
            ptDragEnd = ptSnap;
        }
        dc.MoveTo(ptDragStart.x, ptDragStart.y);
        dc.LineTo(ptDragEnd.x, ptDragEnd.y);
        dc.SetROP2(nOldRop);
        dc.SelectObject(oldPen);
    });
}

void CMiravelView::ReleaseDrawKeisenn() {
    CMiravelDoc* doc = GetDocument();
    ReleaseMouse();
    // The line is stored exactly as dragged into the current kind. A press and release without
    // movement stores a line whose two ends coincide.
    doc->EditTemplate(this, [&](CLabelSheetTemplate& t) {
        const CTemplateEdit::Kind k = CTemplateEdit::KindOf(t, doc->nKeisennKind);
        k.arStartPoint.Add(ptDragStart);
        k.arEndPoint.Add(ptDragEnd);
    });
    Invalidate();
}

void CMiravelView::MoveKeisennHyou() {
    WithClientDC([&](CDC& dc) {
        CPen pen(PS_DOT, 0, kRubberBand);
        CPen* oldPen = dc.SelectObject(&pen);
        // The null brush keeps the rectangle to an outline, so the exclusive-or drawing does not
        // invert its inside.
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        const int nOldRop = dc.SetROP2(R2_XORPEN);
        // The previous rectangle is drawn again to erase it; the new one runs to the snapped
        // point.
        dc.Rectangle(ptDragStart.x, ptDragStart.y, ptDragEnd.x, ptDragEnd.y);
        ptDragEnd = ptSnap;
        dc.Rectangle(ptDragStart.x, ptDragStart.y, ptDragEnd.x, ptDragEnd.y);
        dc.SetROP2(nOldRop);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    });
}

void CMiravelView::ReleaseKeisennHyou() {
    CMiravelDoc* doc = GetDocument();
    ReleaseMouse();
    // Exactly as dragged: a table drawn leftwards or upwards keeps its inverted rectangles.
    const CRect rc(ptDragStart.x, ptDragStart.y, ptDragEnd.x, ptDragEnd.y);
    CKeisennHyouDialog dlg;
    // Only an accepted dialog adds a table; its options are copied into a Hyou, and AddHyou builds
    // the table in the current line kind from the dragged rectangle.
    if (dlg.DoModal() == IDOK) {
        CTemplateEdit::Hyou v;
        v.bTop = dlg.bTop;
        v.bBottom = dlg.bBottom;
        v.bLeft = dlg.bLeft;
        v.bRight = dlg.bRight;
        v.nRows = dlg.nRows;
        v.nCols = dlg.nCols;
        v.bRowLabel = dlg.bRowLabel;
        v.bCellTextRect = dlg.bCellTextRect;
        v.nGapV = dlg.nGapV;
        v.nGapH = dlg.nGapH;
        doc->EditTemplate(this, [&](CLabelSheetTemplate& t) { CTemplateEdit::AddHyou(CTemplateEdit::KindOf(t, doc->nKeisennKind), rc, v); });
    } else {
        // The rubber rectangle goes; nothing else changed.
        doc->UpdateAllViews(this, 0);
    }
    Invalidate();
}

void CMiravelView::PressEditKeisenn(CPoint point) {
    CMiravelDoc* doc = GetDocument();
    // The edit is the drag: its snapshot is the template before the press, and the release
    // refreshes and marks the document.
    doc->EditTemplate(this, [](CLabelSheetTemplate&) { return EditEnd::stopped; });
    SelectNone(*doc);
    const int nKind = doc->nKeisennKind;
    // Kind 1 selects the contents lines, any other kind the title lines. The other kind's
    // selection is dropped so only one kind is ever dragged.
    CIntArray& arSel = nKind == 1 ? doc->arSelKeisennContents : doc->arSelKeisennTitle;
    (nKind == 1 ? doc->arSelKeisennTitle : doc->arSelKeisennContents).RemoveAll();
    CPoint p = point;
    WithClientDC([&](CDC& dc) { dc.DPtoLP(&p); });
    const int nLine = PickLine(nKind, p);
    // A hit adds the line to the selection once. Capture is taken only on a hit, so the move and
    // release handlers drag only then.
    if (nLine >= 0) {
        ::SetCursor(LoadCursor(IDC_CURSOR_ARROW_DOWN));
        bool bListed = false;
        for (int i = 0; i < arSel.GetSize(); ++i) bListed = bListed || arSel[i] == nLine;
        if (!bListed) arSel.Add(nLine);
        CaptureMouse();
    }
    DrawSnapMarker(point.x, point.y);
    ptDragStart = ptDragEnd = ptSnap;
    // A miss empties the selection of the current kind too, so clicking empty space deselects
    // every line.
    if (nLine < 0) arSel.RemoveAll();
    RefreshAfterSelection();
    // The drag draws exclusive-or on the picture that shows the selection.
    if (nLine >= 0) UpdateBackBuffer();
}

void CMiravelView::MoveEditKeisenn(CPoint point) {
    CMiravelDoc* doc = GetDocument();
    const int nKind = doc->nKeisennKind;
    const CIntArray& arSel = nKind == 1 ? doc->arSelKeisennContents : doc->arSelKeisennTitle;
    const CTemplateEdit::Kind k = CTemplateEdit::KindOf(doc->labelTemplate, nKind);
    // n is the length of the shorter point array, and every index from the selection is checked
    // against it before use.
    const int n = static_cast<int>(std::min(k.arStartPoint.GetSize(), k.arEndPoint.GetSize()));
    ::SetCursor(LoadCursor(IDC_CURSOR_ARROW_DOWN));
    DrawSnapMarker(point.x, point.y);
    const BOOL bCtrl = keys.IsKeyDown(VK_CONTROL), bShift = keys.IsKeyDown(VK_SHIFT);
    WithClientDC([&](CDC& dc) {
        const int nOldRop = dc.SetROP2(R2_XORPEN);
        CPen yellow(PS_SOLID, 0, kDraggedLine);
        CPen* oldPen = dc.SelectObject(&yellow);
        // The selected lines are drawn before and after the move; in exclusive-or mode the first
        // pass erases their old positions.
        auto drawSelected = [&] {
            for (int s = 0; s < arSel.GetSize(); ++s) {
                const int i = arSel[s];
                if (i < 0 || i >= n) continue;
                dc.MoveTo(k.arStartPoint[i].x, k.arStartPoint[i].y);
                dc.LineTo(k.arEndPoint[i].x, k.arEndPoint[i].y);
            }
        };
        drawSelected();
        CPoint ptNew = ptSnap;
        // Ctrl keeps the previous x, so the lines move only up and down; Shift keeps the previous
        // y.
        if (bCtrl) ptNew = CPoint(ptDragStart.x, ptSnap.y);
        else if (bShift) ptNew = CPoint(ptSnap.x, ptDragStart.y);
        ptDragEnd = ptNew;
        // d is the step since the last move, because ptDragStart is moved on at the end. For
        // example, previous (100,100) and snap (110,95) give d (10,-5).
        const CSize d = ptNew - ptDragStart;
        // One end only, stopping on a crossing line: Home or Left moves the end points, End or
        // Right the start points.
        auto moveEnds = [&](CPointArray& ends) {
            // Moves one end of each selected line by d. Then, if the end lies on some line, Ctrl
            // pulls its y onto a horizontal line and Shift alone pulls its x onto a vertical line;
            // the first such line wins.
            for (int s = 0; s < arSel.GetSize(); ++s) {
                const int i = arSel[s];
                if (i < 0 || i >= n) continue;
                ends[i] += d;
                for (int j = 0; j < n; ++j) {
                    if (!CTemplateEdit::OnLine(k.arStartPoint[j], k.arEndPoint[j], ends[i])) continue;
                    if (bCtrl && k.arStartPoint[j].y == k.arEndPoint[j].y) {
                        ends[i].y = k.arStartPoint[j].y;
                        break;
                    }
                    if (!bCtrl && bShift && k.arStartPoint[j].x == k.arEndPoint[j].x) {
                        ends[i].x = k.arStartPoint[j].x;
                        break;
                    }
                }
            }
        };
        if (keys.IsKeyDown(VK_HOME) || keys.IsKeyDown(VK_LEFT)) {
            moveEnds(k.arEndPoint);
        } else if (keys.IsKeyDown(VK_END) || keys.IsKeyDown(VK_RIGHT)) {
            moveEnds(k.arStartPoint);
        } else {
            // With no end key, both ends move by d. The template is changed directly here, under
            // the snapshot taken at the press.
            for (int s = 0; s < arSel.GetSize(); ++s) {
                const int i = arSel[s];
                if (i < 0 || i >= n) continue;
                k.arStartPoint[i] += d;
                k.arEndPoint[i] += d;
            }
        }
        drawSelected();
        ptDragStart = ptNew;
        dc.SelectObject(oldPen);
        dc.SetROP2(nOldRop);
    });
}
