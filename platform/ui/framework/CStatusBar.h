#pragma once
// The frame's status bar: one pane per indicator id, each as wide as the indicator's string (the
// message pane, id 0, takes the rest), showing that string until an update handler sets a text.

#include <vector>

#include "platform/ui/framework/Afx.h"

class CFrameWnd;
class wxStatusBar;

class CStatusBar {
public:
    BOOL Create(CFrameWnd* pParent, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_ids.size()); }
    UINT GetItemID(int nIndex) const { return m_ids[static_cast<std::size_t>(nIndex)]; }
    int CommandToIndex(UINT nIDFind) const;
    void SetPaneText(int nIndex, const CString& text);
    CString GetPaneText(int nIndex) const;
    // Pane width in pixels (-1 for the stretching message pane).
    int GetPaneWidth(int nIndex) const;
    wxStatusBar* GetStatusBarCtrl() const { return m_pBar; }

private:
    wxStatusBar* m_pBar = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    std::vector<UINT> m_ids;
    std::vector<int> m_widths;
};
