#pragma once
// Tessaly's main window: menu, toolbar and status bar, the three panes over the one label
// document, command routing that offers every command to the panes first, and the start-up
// directory.

#include "platform/ui/framework/CFrameWnd.h"
#include "platform/ui/framework/CSplitterWnd.h"
#include "platform/ui/framework/CStatusBar.h"
#include "platform/ui/framework/CToolBar.h"

namespace tessaly {

class CMainFrame : public CFrameWnd {
public:
    CMainFrame() = default;

    BOOL OnCmdMsg(wxEvent& e) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
    int OnCreate(CREATESTRUCT* lpcs) override;

    CStatusBar wndStatusBar;
    CToolBar wndToolBar;
    CSplitterWnd wndSplitter;
    CSplitterWnd wndSplitter2;
};

}  // namespace tessaly
