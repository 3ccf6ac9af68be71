#pragma once
// A static splitter of one row and two columns or two rows and one column, whose panes are views
// or another splitter. The first pane keeps its size when the window grows.

#include <wx/splitter.h>

#include "platform/base/Geometry.h"
#include "platform/ui/framework/CFrameWnd.h"

class CSplitterWnd {
public:
    // In the frame's client area, or in pane nID (IdFromRowCol) of a parent splitter.
    BOOL CreateStatic(CFrameWnd* pParent, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    BOOL CreateStatic(CSplitterWnd* pParent, int nRows, int nCols, DWORD dwStyle, UINT nID);

    // Creates a view of the context's document in pane (row, col); sizeInit is the first
    // pane's width (columns) or height (rows).
    BOOL CreateView(int row, int col, const ViewFactory& viewClass, CSize sizeInit, CCreateContext* pContext);

    UINT IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + static_cast<UINT>(row * 16 + col); }
    wxWindow* GetPane(int row, int col) const;
    wxSplitterWindow* GetWnd() const { return m_pWnd; }

private:
    void SetPane(int index, wxWindow* pane, int size);

    wxSplitterWindow* m_pWnd = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    bool m_bColumns = true;
    wxWindow* m_panes[2] = {nullptr, nullptr};
    int m_firstSize = 0;
};
