#pragma once
// A toolbar of the frame's top row, loaded from a toolbar resource: its buttons in order, their
// images, and tool tips from the second line of each command's string.

#include "platform/base/Geometry.h"
#include "platform/ui/framework/Afx.h"

class CFrameWnd;
class wxToolBar;

class CToolBar {
public:
    BOOL CreateEx(CFrameWnd* pParent, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    BOOL LoadToolBar(UINT nIDResource);

    // A caption under the button at index (separators count); the bar then shows captions.
    void SetButtonText(int nIndex, const CString& text);
    // Button and image sizes in pixels. A button is at least the button size, larger where its
    // caption needs it; GTK sizes it by its content.
    void SetSizes(CSize sizeButton, CSize sizeImage);

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    void GetWindowRect(CRect* rect) const;

    // Command id of the button at index, 0 for a separator.
    UINT GetItemID(int nIndex) const;
    int GetCount() const;
    wxToolBar* GetToolBarCtrl() const { return m_pBar; }

private:
    void Rebuild();

    wxToolBar* m_pBar = nullptr;
    UINT m_nIDResource = 0;
    CSize m_sizeImage{16, 15};
    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
};
