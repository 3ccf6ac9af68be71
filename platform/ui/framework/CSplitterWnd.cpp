/*
 * Wraps a wxSplitterWindow as a two-pane static splitter, placed in a frame's client area or in a
 * pane of a parent splitter. Panes go into a two-slot array indexed by row + col. The window is
 * split only once both slots are filled, using the size stored for the first pane.
 */
#include "platform/ui/framework/CSplitterWnd.h"

BOOL CSplitterWnd::CreateStatic(CFrameWnd* pParent, int nRows, int nCols, DWORD, UINT nID) {
    // The product must be 2, so only the 1×2 and 2×1 layouts pass. Zero sash gravity gives all
    // extra space to the second pane.
    if (nRows * nCols != 2) return FALSE;
    m_pFrame = pParent;
    m_bColumns = nCols == 2;
    m_pWnd = new wxSplitterWindow(pParent, WxId(nID), wxDefaultPosition, wxDefaultSize,
                                  wxSP_3D | wxSP_LIVE_UPDATE);
    m_pWnd->SetSashGravity(0.0);
    m_pWnd->SetMinimumPaneSize(1);
    pParent->SetClientWindow(m_pWnd);
    return TRUE;
}

BOOL CSplitterWnd::CreateStatic(CSplitterWnd* pParent, int nRows, int nCols, DWORD, UINT nID) {
    if (nRows * nCols != 2 || !pParent->m_pWnd) return FALSE;
    m_pFrame = pParent->m_pFrame;
    m_bColumns = nCols == 2;
    m_pWnd = new wxSplitterWindow(pParent->m_pWnd, WxId(nID), wxDefaultPosition, wxDefaultSize,
                                  wxSP_3D | wxSP_LIVE_UPDATE);
    m_pWnd->SetSashGravity(0.0);
    m_pWnd->SetMinimumPaneSize(1);
    // The pane index is decoded from nID with 16 ids per row: AFX_IDW_PANE_FIRST+1 (row 0, col 1)
    // gives 0+1 = 1, and AFX_IDW_PANE_FIRST+16 (row 1, col 0) gives 1+0 = 1.
    const UINT rel = nID - AFX_IDW_PANE_FIRST;
    pParent->SetPane(static_cast<int>(rel / 16 + rel % 16), m_pWnd, 0);
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, const ViewFactory& viewClass, CSize sizeInit, CCreateContext* pContext) {
    if (!m_pWnd || !m_pFrame) return FALSE;
    wxWindow* view = m_pFrame->CreateView(pContext, IdFromRowCol(row, col), m_pWnd, viewClass);
    if (!view) return FALSE;
    // The size counts only for pane 0; for pane 1, SetPane ignores it.
    SetPane(row + col, view, m_bColumns ? sizeInit.cx : sizeInit.cy);
    return TRUE;
}

wxWindow* CSplitterWnd::GetPane(int row, int col) const { return m_panes[row + col]; }

// Whichever pane arrives second triggers the split. If pane 0 was given no size, m_firstSize stays
// 0.
void CSplitterWnd::SetPane(int index, wxWindow* pane, int size) {
    m_panes[index] = pane;
    if (index == 0) m_firstSize = size;
    if (!m_panes[0] || !m_panes[1]) return;
    if (m_bColumns)
        m_pWnd->SplitVertically(m_panes[0], m_panes[1], m_firstSize);
    else
        m_pWnd->SplitHorizontally(m_panes[0], m_panes[1], m_firstSize);
}
