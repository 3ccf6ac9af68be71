/*
 * Builds Tessaly's main window: a fixed 800 by 600 frame with a toolbar and a three-field status
 * bar. The client area is a one-by-two splitter with the label text pane on the left, and a nested
 * two-by-one splitter on the right with the setting pane above the sheet view. The sheet view
 * starts active, and commands are offered to the inactive panes before the normal routing.
 */
#include "tessaly/panes/CMainFrame.h"

#include "resources/tessaly/TessalyIds.h"
#include "tessaly/panes/CLabelDataEditView.h"
#include "tessaly/panes/CLabelSheetSettingView.h"
#include "tessaly/viewwindow/CTessalyView.h"

namespace tessaly {

namespace {
const UINT indicators[] = {ID_INDICATOR_XY, ID_INDICATOR_RECT, ID_INDICATOR_TEMPLATE};
}

BOOL CMainFrame::OnCmdMsg(wxEvent& e) {
    // The panes take menu, toolbar and accelerator commands even while the sheet view is active.
    if (OfferToInactiveViews(e)) return TRUE;
    return CFrameWnd::OnCmdMsg(e);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    // Without the thick frame the window cannot be resized by its border.
    cs.style &= ~WS_THICKFRAME;
    cs.cx = 800;
    cs.cy = 600;
    return TRUE;
}

int CMainFrame::OnCreate(CREATESTRUCT* lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    if (!wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!wndStatusBar.Create(this) || !wndStatusBar.SetIndicators(indicators, 3)) return -1;
    wndToolBar.SetBarStyle(wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&wndToolBar);
    pszStartupDir = CaptureStartupDir();
    return 0;
}

BOOL CMainFrame::OnCreateClient(CREATESTRUCT*, CCreateContext* pContext) {
    if (!wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    if (!wndSplitter.CreateView(0, 0, ViewClass<CLabelDataEditView>(), CSize(390, 700), pContext)) return FALSE;
    // The nested splitter takes the ID of cell (0,1), so it fills the right column; the widths 390
    // and 610 add up to 1000, and the heights 68 and 632 add up to 700.
    if (!wndSplitter2.CreateStatic(&wndSplitter, 2, 1, WS_CHILD | WS_VISIBLE, wndSplitter.IdFromRowCol(0, 1)))
        return FALSE;
    if (!wndSplitter2.CreateView(0, 0, ViewClass<CLabelSheetSettingView>(), CSize(610, 68), pContext)) return FALSE;
    if (!wndSplitter2.CreateView(1, 0, ViewClass<CTessalyView>(), CSize(610, 632), pContext)) return FALSE;
    // The sheet view is made active, while OnCmdMsg still reaches the other two panes.
    SetActiveView(dynamic_cast<CView*>(wndSplitter2.GetPane(1, 0)));
    return TRUE;
}

}  // namespace tessaly
