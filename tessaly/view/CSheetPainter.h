#pragma once
// The label sheet's drawing: the printed sheet with its test page, and the screen's preview and
// edit modes, each a function of (document, view state, CDC) so that the window's paint, the
// print loop, print preview and the tests run the same sequence.

#include <functional>
#include <memory>

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/CDC.h"
#include "platform/print/PrintVerb.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/CTessalyViewState.h"

class CSheetPainter {
public:
    enum class Kind { title, contents };

    // Mapping for the screen (MM_ISOTROPIC over the client, zoomed, scrolled) or for printing
    // (MM_LOMETRIC shifted by the print offset). Returns the scroll size the window must set on
    // screen: client × zoom; (0, 0) when printing.
    static CSize OnPrepareDC(CDC& dc, const CTessalyDoc& doc, const CTessalyViewState& st);
    // The grey desk: the clip box filled with the stock grey brush.
    static void OnEraseBkgnd(CDC& dc);
    // Printing: the sheet or the test page; screen: preview or edit mode. Clears bTestPrint at
    // every normal end; the test page leaves it set.
    static void OnDraw(CDC& dc, CTessalyDoc& doc, CTessalyViewState& st);

    // The text of area i of a kind, fitted to its rectangle; writes the fitted lfHeight back.
    static void DrawAreaText(CDC* pDC, CTessalyDoc& doc, Kind kind, int i);
    // A picture file into rc (logical), turned by nAngle, optionally keeping its aspect, with a
    // transparency of 0..100 and an optional colour key. A file that cannot be read draws
    // nothing. FALSE when the device has no output, which ends the whole draw.
    static BOOL DrawPicture(CDC* pDC, const CString& strPath, CRect rc, int nAngle, BOOL bKeepAspect,
                            int nTransparency, const COLORREF* pColorKey);

    // The outline offsets of an outline of width w (see DrawAreaText).
    static std::vector<int> HuchidoriOffsets(int w, BOOL bPrinting, LONG lfHeight);

    // One printed page on a cairo context whose units are device pixels of dpiX × dpiY (a
    // printer's, print preview's or a PDF surface's, scaled so); the page's top-left corner is
    // the paper's.
    static void PrintPage(cairo_t* cr, CSize sizePage, double dpiX, double dpiY, CTessalyDoc& doc,
                          CTessalyViewState& st);
    // The same on a printing DC whose pixel (0, 0) is the paper's corner.
    static void PrintPage(CDC& dc, CTessalyDoc& doc, CTessalyViewState& st);
    // A print verb's page: the opened label file read and printed as it stands on a new view's
    // settings. FALSE, drawing nothing, when the file cannot be read.
    static BOOL PrintFile(CFile& file, CPrintPages& pages);
    // The window's paint into its back buffer (a cairo image surface of the client's size):
    // grey desk, mapping, sheet. Returns the scroll size the window must set (client × zoom).
    static CSize PaintScreen(cairo_t* crBackBuffer, CTessalyDoc& doc, CTessalyViewState& st);
    // A DC over the back buffer for drawing outside a paint (snap marker, focus rectangles,
    // drag frames), prepared like the paint's; onChanged hears each device rectangle it changed,
    // for the window to present.
    static std::unique_ptr<CDC> CreateClientDC(cairo_t* crBackBuffer, const CTessalyDoc& doc,
                                               const CTessalyViewState& st,
                                               std::function<void(const CRect&)> onChanged);
};
