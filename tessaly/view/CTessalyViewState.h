#pragma once
// The sheet view's display state as plain data: what the window, the printing path and the tests
// hand to the drawing. The window turns its events into changes of these members.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

// One text area of one kind as the copy command took it: an element of each per-area array of
// the document, in their order, and the area's rectangle.
struct TextAreaCopy {
    CString strText;
    LOGFONT lf{};
    COLORREF clrText = 0;
    int nAlign = 0;
    int nHuchidoriThickness = 0;
    COLORREF clrHuchidori = 0;
    COLORREF clrBG = 0;
    int nNoBGColor = 0;
    CString strBGImage;
    FRAMESIDE frameSide{};
    int nFrameThickness = 0;
    COLORREF clrFrame = 0;
    int nLayer = 0;
    int nLabelNo = 0;
    int nReserved1 = 0;
    int nBGImageAngle = 0;
    int nReserved2 = 0;
    int nReserved3 = 0;
    COLORREF clrTransparent = 0;
    int nUseTransparentColor = 0;
    int nReserved4 = 0;
    int nTransparency = 0;
    CString strReserved;
    int nReserved5 = 0;
    CRect rc;
};

struct CTessalyViewState {
    BOOL bShowGrid = 0;
    BOOL bShowAreaNumber = 0;
    BOOL bShowLabelNumber = 0;
    BOOL bShowKeisennNumber = 0;
    double dZoom[5] = {0.5, 1.0, 1.5, 2.0, 3.0};  // 1.0 fits the whole sheet into the pane
    int nZoom = 1;
    BOOL bTestPrint = 0;  // the next printed page is the test page
    int nViewMode = 0;    // 0 edit mode, 1 preview mode (screen only)
    int nSnapGrid = 0;    // mm: 0, 1, 5 or 10

    // What the window supplies before preparing a screen DC: its client size and scroll
    // position, in device pixels.
    CSize sizeClient;
    CPoint ptScrollPos;

    // The tracker of the picked area as the last draw left it: its device rectangle (empty when
    // nothing is picked) and style (dotted line | resize inside).
    CRect rcTracker;
    int nTrackerStyle = 10;

    // The mouse as the view last saw it move, device pixels; outside the client until it first
    // moves over the view.
    CPoint ptMouse{-1, -1};
    // The snap marker's point (logical): the mouse snapped to the grid, shown by the
    // cursor-position pane. The window draws the marker there.
    CPoint ptSnap;
    // Logical point of the last right click, where a paste puts the copy; outside every sheet
    // until the first right click.
    CPoint ptPaste{-1, 1};
    // The texts of status panes 202 (cursor position) and 130 (picked area).
    CString strCursorPos;
    CString strAreaPos;
    // Pane 202: the snapped cursor in mm with Y positive downwards, or the pane's name while the
    // mouse is outside the view.
    void SetCursorPosText(BOOL bMouseInside);
    // Pane 130: the tracker's snapped rectangle rcSnap in mm (position with Y downwards, height,
    // width), or the pane's name while nothing is picked.
    void SetAreaPosText(BOOL bPicked, const CRect& rcSnap);
    // The view's own copy buffer, one per kind; at most one of the four flags is set. Copy and
    // paste never touch the system clipboard.
    BOOL bCopyTitleArea = 0;
    TextAreaCopy copyTitle;
    TextAreaCopy copyContents;
    BOOL bCopyContentsArea = 0;
    BOOL bCopyTitleRect = 0;  // copyTitle holds only a rectangle (one without a text area)
    BOOL bCopyContentsRect = 0;

    // The zoom index kept in the profile between runs (section "DY", key "BN"); a stored value
    // outside the zoom table gives the default 1.
    void LoadZoom();
    void SaveZoom() const;
    double Zoom() const { return dZoom[nZoom >= 0 && nZoom <= 4 ? nZoom : 1]; }
};
