/*
 * Sets up the main window in two steps: before creation the frame loses its resizable border, gets
 * an 800 by 600 size and a maximized first show; on creation it builds the flat toolbar and the
 * status bar, docks the toolbar, puts captions under its buttons and records the start-up
 * directory.
 */
#include "corvane/app/CMainFrame.h"

#include "platform/ui/framework/CWinApp.h"
#include "resources/corvane/CorvaneIds.h"

namespace corvane {

namespace {
// The first pane, a separator, is the message pane and the other three are the key indicators; the
// count of 4 passed to SetIndicators must match this array.
const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// Captions under the buttons, by button index (separators count).
struct Caption {
    int index;
    const char* text;
};
// Indexes absent here (3, 8, 12, 14) get no caption.
const Caption captions[] = {{0, "新規作成"}, {1, "開く"},  {2, "保存"},  {4, "V追加"},  {5, "V削除"}, {6, "V変更"},
                            {7, "デフォルト"}, {9, "C追加"}, {10, "C削除"}, {11, "C変更"}, {13, "検索"}, {15, "About"}};
}  // namespace

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    cs.style &= ~WS_THICKFRAME;
    cs.cx = 800;
    cs.cy = 600;
    if (CWinApp* app = AfxGetApp()) app->m_nCmdShow = SW_SHOWMAXIMIZED;
    return TRUE;
}

int CMainFrame::OnCreate(CREATESTRUCT* lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    if (!wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC) ||
        !wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!wndStatusBar.Create(this) || !wndStatusBar.SetIndicators(indicators, 4)) return -1;
    wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&wndToolBar);
    for (const Caption& c : captions) wndToolBar.SetButtonText(c.index, CString::FromUtf8(c.text));
    // Buttons of 64 by 36 leave room for a caption below the 16 by 15 image; RecalcLayout then
    // lays the frame out again for the taller toolbar.
    wndToolBar.SetSizes(CSize(64, 36), CSize(16, 15));
    RecalcLayout();
    pszStartupDir = CaptureStartupDir();
    return 0;
}

}  // namespace corvane
