#pragma once
// The template sheet's drawing, a function of (template, selection, view state, CDC) so that the
// window's paint, a client DC, the print loop and the tests run the same sequence.

#include <optional>

#include "miravel/view/CMiravelViewState.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/CDC.h"
#include "shared/CLabelSheetTemplate.h"

class CTemplatePainter {
public:
    // MM_ISOTROPIC with the A4 extent shrunk by the zoom over the client, y up; the viewport
    // origin is the caller's (minus the scroll position on the screen, (0, 0) on the printer).
    // Returns the scroll size the window must set: client × zoom, truncated.
    static CSize OnPrepareDC(CDC& dc, const CMiravelViewState& st);
    // The grey desk: the clip box filled with the stock grey brush.
    static void OnEraseBkgnd(CDC& dc);
    // The sheet (white on the screen only), then, clipped to it: grid, frames with their margin
    // bands, ruled lines, text areas, multi-selection, numbers and the selection. A picked frame or
    // text area shows as a tracker of st.nTrackerStyle; its device rectangle, where the window's
    // tracker must grab, is returned, nothing when none is picked.
    static std::optional<CRect> OnDraw(CDC& dc, const CLabelSheetTemplate& t, const CTemplateSelection& sel,
                                       const CMiravelViewState& st);

    // The midpoint at which ruled-line numbers and the "S" and "E" marks stand, halves truncated
    // toward zero.
    static CPoint Midpoint(const CPoint& a, const CPoint& b) {
        return CPoint(a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2);
    }
};
