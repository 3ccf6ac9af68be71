/*
 * Builds the main window: a frame of 800 by 600 pixels without a sizing border, two flat toolbars
 * sharing the top dock row, a status bar with two panes, and a static one-row splitter with the
 * template form on the left and the sheet view on the right. Each command is first offered to the
 * views that are not active, then to the normal frame routing. The start-up directory is captured
 * once the bars are in place.
 */
#include "miravel/app/CMainFrame.h"

#include "miravel/app/CMiravelView.h"
#include "miravel/app/CTemplateEditorFormView.h"
#include "platform/ui/framework/CResources.h"
#include "resources/miravel/MiravelResources.h"

namespace miravel {

namespace {
// The status bar's panes, in order: the snapped cursor position and the selected area; the count 2
// passed to SetIndicators must match this array.
const UINT indicators[] = {ID_INDICATOR_XY, ID_INDICATOR_RECT};
// The form pane's first width in pixels; OnCreateClient widens the sash when the form's dialog
// template needs more.
constexpr int kFormPaneWidth = 405;
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
}  // namespace

BOOL CMainFrame::OnCmdMsg(wxEvent& e) {
    // The form pane takes commands while the sheet view is active, and the other way round.
    if (OfferToInactiveViews(e)) return TRUE;
    return CFrameWnd::OnCmdMsg(e);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    // Without the sizing border the frame's edges cannot be dragged; 800 by 600 is only the
    // restored size, as InitInstance shows the window maximized.
    cs.style &= ~WS_THICKFRAME;
    cs.cx = 800;
    cs.cy = 600;
    return TRUE;
}

int CMainFrame::OnCreate(CREATESTRUCT* lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    // Any failure to create a bar or load its buttons returns -1, which aborts the window's
    // creation.
    if (!wndToolBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle) || !wndToolBar.LoadToolBar(IDR_MAINFRAME)) return -1;
    if (!wndToolBar2.CreateEx(this, TBSTYLE_FLAT, kBarStyle) || !wndToolBar2.LoadToolBar(IDR_TOOLMODES)) return -1;
    if (!wndStatusBar.Create(this) || !wndStatusBar.SetIndicators(indicators, 2)) return -1;
    wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&wndToolBar);
    wndToolBar2.EnableDocking(CBRS_ALIGN_ANY);
    DockBarNextTo(&wndToolBar2, &wndToolBar);
    pszStartupDir = CaptureStartupDir();
    return 0;
}

void CMainFrame::DockBarNextTo(CToolBar* pBar, CToolBar* pLeftOf) {
    // Both bars share the top row, pBar to the right of pLeftOf.
    RecalcLayout();
    CRect rect;
    pLeftOf->GetWindowRect(&rect);
    rect.OffsetRect(1, 1);
    DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP, &rect);
}

BOOL CMainFrame::OnCreateClient(CREATESTRUCT*, CCreateContext* pContext) {
    if (!wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    if (!wndSplitter.CreateView(0, 0, ViewClass<CTemplateEditorFormView>(), CSize(kFormPaneWidth, 700), pContext)) return FALSE;
    if (!wndSplitter.CreateView(0, 1, ViewClass<CMiravelView>(), CSize(595, 700), pContext)) return FALSE;
    // The form's template, in the dialog font, may be wider than the pane's first width.
    wxWindow* form = wndSplitter.GetPane(0, 0);
    if (const DialogRes* res = resources::FindDialog(IDD_TEMPLATE_FORM); form && res) {
        // Pixels needed = template width converted from dialog units plus the pane's border
        // (window size minus client size); e.g. 430 converted pixels plus 4 of border gives 434,
        // more than 405, so the sash moves to 434.
        const int need = DialogUnitsToPixels(wxSize(res->cx, 0)).x + form->GetSize().x - form->GetClientSize().x;
        if (need > kFormPaneWidth) wndSplitter.GetWnd()->SetSashPosition(need);
    }
    // The sheet view starts active, so by OnCmdMsg's routing the form pane is offered commands
    // first.
    SetActiveView(dynamic_cast<CView*>(wndSplitter.GetPane(0, 1)));
    return TRUE;
}

}  // namespace miravel
