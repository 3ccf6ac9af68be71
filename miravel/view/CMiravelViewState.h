#pragma once
// The template sheet view's display state as plain data: what the window, the print loop and the
// tests hand to the drawing. The window turns its events and commands into changes of it.

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

struct CMiravelViewState {
    BOOL bShowGrid = 0;
    BOOL bShowAreaNumber = 0;
    BOOL bShowLabelNumber = 0;
    BOOL bShowKeisennNumber = 0;
    double dZoom[5] = {0.5, 1.0, 1.5, 2.0, 3.0};  // 1.0 fits a whole A4 sheet into the pane
    int nZoom = 1;
    int nSnapGrid = 0;  // mm: 0, 1, 5 or 10
    int nTrackerStyle = 10;  // the picked item's tracker: dotted outline, handles inside

    // What the window supplies before a DC is prepared: its client size and scroll position, in
    // device pixels. The printer takes the same client size as its pixels.
    CSize sizeClient;
    CPoint ptScrollPos;

    // The zoom index kept in the profile between runs (section "DY", key "BN"); a stored value
    // outside the zoom table gives the default 1.
    void LoadZoom();
    void SaveZoom() const;
    double Zoom() const { return dZoom[nZoom >= 0 && nZoom <= 4 ? nZoom : 1]; }
};

// What the drawing shows of the document's selection, by value: the picked item of each type and
// kind, the ruled lines of each kind in selection order, and the multi-selection's rectangles in
// Ctrl-click order, the reference last.
struct CTemplateSelection {
    int nSelTextRectTitle = -1;
    int nSelTextRectContents = -1;
    int nSelLabelRectTitle = -1;
    int nSelLabelRectContents = -1;
    std::vector<int> arSelKeisennTitle;
    std::vector<int> arSelKeisennContents;
    std::vector<CRect> arSelRect;
};
