#pragma once
// Miravel's main window: menu, the file and tool-mode toolbars side by side, two status panes,
// the property sheet pane beside the sheet view, routing that offers every command to the
// inactive pane first, and the start-up directory.

#include "platform/ui/framework/CFrameWnd.h"
#include "platform/ui/framework/CSplitterWnd.h"
#include "platform/ui/framework/CStatusBar.h"
#include "platform/ui/framework/CToolBar.h"

namespace miravel {

class CMainFrame : public CFrameWnd {
public:
    CMainFrame() = default;

    BOOL OnCmdMsg(wxEvent& e) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
    int OnCreate(CREATESTRUCT* lpcs) override;

    CStatusBar wndStatusBar;
    CToolBar wndToolBar;
    CToolBar wndToolBar2;
    CSplitterWnd wndSplitter;

private:
    void DockBarNextTo(CToolBar* pBar, CToolBar* pLeftOf);
};

}  // namespace miravel
