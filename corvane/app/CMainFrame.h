#pragma once
// Corvane's main window: menu, a toolbar with captions under its buttons, the status bar with the
// message pane and the key indicators, the one view, and the start-up directory.

#include "platform/ui/framework/CFrameWnd.h"
#include "platform/ui/framework/CStatusBar.h"
#include "platform/ui/framework/CToolBar.h"

namespace corvane {

class CMainFrame : public CFrameWnd {
public:
    CMainFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT* lpcs) override;

    CStatusBar wndStatusBar;
    CToolBar wndToolBar;
};

}  // namespace corvane
