#include "platform/ui/framework/CStatusBar.h"

#include <wx/dcclient.h>
#include <wx/statusbr.h>

#include "platform/ui/desktop/WindowHints.h"
#include "platform/ui/framework/CFrameWnd.h"
#include "platform/ui/framework/CResources.h"

BOOL CStatusBar::Create(CFrameWnd* pParent, DWORD, UINT nID) {
    // The grip resizes the window: a frame without a sizing border shows none.
    long style = wxSTB_DEFAULT_STYLE;
    if (!AsksForResizeHandles(pParent)) style &= ~wxSTB_SIZEGRIP;
    m_pBar = new wxStatusBar(pParent, WxId(nID), style);
    pParent->SetStatusBar(m_pBar);
    pParent->m_pStatusBar = this;
    m_pFrame = pParent;
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    if (!m_pBar || nIDCount <= 0) return FALSE;
    m_ids.assign(lpIDArray, lpIDArray + nIDCount);
    m_widths.clear();
    wxClientDC dc(m_pBar);
    dc.SetFont(m_pBar->GetFont());
    for (UINT id : m_ids) {
        if (id == ID_SEPARATOR) {
            m_widths.push_back(-1);
            continue;
        }
        // The pane is as wide as its indicator's text, with room for the pane's borders.
        const wxString text = ToWx(resources::LoadString(id));
        m_widths.push_back(dc.GetTextExtent(text).x + 12);
    }
    m_pBar->SetFieldsCount(nIDCount, m_widths.data());
    // Menu prompts go to the message pane; a bar without one shows none.
    m_pFrame->SetStatusBarPane(m_ids[0] == ID_SEPARATOR ? 0 : -1);
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = m_ids[static_cast<std::size_t>(i)];
        m_pBar->SetStatusText(ToWx(resources::LoadString(id == ID_SEPARATOR ? AFX_IDS_IDLEMESSAGE : id)), i);
    }
    return TRUE;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == nIDFind) return static_cast<int>(i);
    return -1;
}

void CStatusBar::SetPaneText(int nIndex, const CString& text) {
    const wxString t = ToWx(text);
    if (m_pBar->GetStatusText(nIndex) != t) m_pBar->SetStatusText(t, nIndex);
}

CString CStatusBar::GetPaneText(int nIndex) const { return FromWx(m_pBar->GetStatusText(nIndex)); }

int CStatusBar::GetPaneWidth(int nIndex) const { return m_widths[static_cast<std::size_t>(nIndex)]; }
