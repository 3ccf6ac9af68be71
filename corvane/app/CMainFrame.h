#pragma once
// Corvane's main window: menu, a toolbar with captions under its buttons, the status bar with the
// message pane and the key indicators, the one view, and the start-up directory.

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CToolBar.h"

namespace corvane {

class CMainFrame : public CFrameWnd {
public:
    CMainFrame() = default;
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT* lpcs) override;

    // The current directory when the frame was created, code page 932; null when it could not be
    // kept. The catalogue's snapshot, listing and transfer files live there.
    char* pszStartupDir = nullptr;
    const char* GetStartupDir() const override { return pszStartupDir; }
    CStatusBar wndStatusBar;
    CToolBar wndToolBar;
};

}  // namespace corvane
