/*
 * Wraps a wxToolBar on a CFrameWnd and fills it from the tool bar resources. CreateEx must run
 * first: it makes the bar and registers it with the frame. LoadToolBar then records the resource
 * id and image size, and Rebuild turns the resource's entries into tools in order, separators
 * included. The remaining methods address tools by that position and do nothing when there is no
 * bar.
 */
#include "platform/ui/CToolBar.h"

#include <wx/toolbar.h>

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CResources.h"

BOOL CToolBar::CreateEx(CFrameWnd* pParent, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID) {
    long style = wxTB_HORIZONTAL | wxTB_NODIVIDER;
    if (dwCtrlStyle & TBSTYLE_FLAT) style |= wxTB_FLAT;
    m_dwStyle = dwStyle;
    m_pBar = new wxToolBar(pParent, WxId(nID), wxDefaultPosition, wxDefaultSize, style);
    pParent->m_toolBars.push_back(this);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    const ToolBarRes* res = resources::FindToolBar(nIDResource);
    if (!m_pBar || !res) return FALSE;
    m_nIDResource = nIDResource;
    m_sizeImage = CSize(res->cx, res->cy);
    Rebuild();
    return TRUE;
}

// Expects a created bar and an id that FindToolBar finds, as a successful LoadToolBar leaves them.
void CToolBar::Rebuild() {
    const ToolBarRes* res = resources::FindToolBar(m_nIDResource);
    m_pBar->ClearTools();
    m_pBar->SetToolBitmapSize(wxSize(m_sizeImage.cx, m_sizeImage.cy));
    for (const ToolRes& t : res->tools) {
        if (t.id == ID_SEPARATOR) {
            m_pBar->AddSeparator();
            continue;
        }
        // The tool tip is the second line of the command's string; no string, no tip.
        const wxString tip = wxString::FromUTF8(resources::StringField(t.id, 1));
        m_pBar->AddTool(WxId(t.id), wxEmptyString,
                        resources::ToolImage(t.image, m_sizeImage.cx, m_sizeImage.cy), tip);
    }
    m_pBar->Realize();
}

void CToolBar::SetButtonText(int nIndex, const CString& text) {
    if (!m_pBar) return;
    wxToolBarToolBase* tool = m_pBar->GetToolByPos(nIndex);
    if (!tool || tool->IsSeparator()) return;
    tool->SetLabel(ToWx(text));
    // A label on any one tool turns on text for the whole bar.
    m_pBar->SetWindowStyleFlag(m_pBar->GetWindowStyleFlag() | wxTB_TEXT);
    m_pBar->Realize();
}

// The button size is ignored; the image size stored here is also used by later Rebuild calls.
void CToolBar::SetSizes(CSize, CSize sizeImage) {
    if (!m_pBar) return;
    m_sizeImage = sizeImage;
    m_pBar->SetToolBitmapSize(wxSize(sizeImage.cx, sizeImage.cy));
    m_pBar->Realize();
}

void CToolBar::GetWindowRect(CRect* rect) const {
    // Before the frame is shown there is no screen position yet: the frame-relative one stands in.
    const bool shown = m_pBar && wxGetTopLevelParent(m_pBar)->IsShown();
    // wx right and bottom edges are inclusive, so one is added: x 10 with width 20 gives GetRight
    // 29 and a right edge of 30.
    const wxRect r = !m_pBar ? wxRect() : shown ? m_pBar->GetScreenRect() : m_pBar->GetRect();
    *rect = CRect(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1);
}

// Separators and positions past the end both give ID_SEPARATOR.
UINT CToolBar::GetItemID(int nIndex) const {
    const wxToolBarToolBase* tool = m_pBar ? m_pBar->GetToolByPos(nIndex) : nullptr;
    return tool && !tool->IsSeparator() ? CmdId(tool->GetId()) : ID_SEPARATOR;
}

int CToolBar::GetCount() const { return m_pBar ? static_cast<int>(m_pBar->GetToolsCount()) : 0; }
