#include "platform/ui/framework/CToolBar.h"

#include <gtk/gtk.h>
#include <wx/bmpbndl.h>
#include <wx/toolbar.h>

#include "platform/ui/framework/CFrameWnd.h"
#include "platform/ui/framework/CResources.h"

namespace {
// GTK's theme pads toolbar buttons for touch: a 16 × 16 picture becomes a 34-pixel button and
// Tessaly's 32 buttons no longer fit an 800-pixel window. These rules give the classic sizes
// (23 × 22 pixels for a picture, the caption's width for a captioned button), for our bars only.
void MakeCompact(wxToolBar* bar) {
    static GtkCssProvider* css = [] {
        GtkCssProvider* p = gtk_css_provider_new();
        gtk_css_provider_load_from_data(p,
                                        "toolbar.ostrela-compact { padding: 1px; }"
                                        "toolbar.ostrela-compact button { padding: 1px 2px; min-width: 0; min-height: 0; }"
                                        "toolbar.ostrela-compact button label { font-size: 10px; }"
                                        "toolbar.ostrela-compact separator { margin: 0 2px; }",
                                        -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(p),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        return p;
    }();
    (void)css;
    gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(bar->GTKGetToolbar())), "ostrela-compact");
}
}  // namespace

BOOL CToolBar::CreateEx(CFrameWnd* pParent, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID) {
    long style = wxTB_HORIZONTAL | wxTB_NODIVIDER;
    if (dwCtrlStyle & TBSTYLE_FLAT) style |= wxTB_FLAT;
    m_dwStyle = dwStyle;
    m_pBar = new wxToolBar(pParent, WxId(nID), wxDefaultPosition, wxDefaultSize, style);
    MakeCompact(m_pBar);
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

void CToolBar::Rebuild() {
    const ToolBarRes* res = resources::FindToolBar(m_nIDResource);
    m_pBar->ClearTools();
    m_pBar->SetToolBitmapSize(wxSize(m_sizeImage.cx, m_sizeImage.cy));
    for (const ToolRes& t : res->tools) {
        if (t.id == ID_SEPARATOR) {
            m_pBar->AddSeparator();
            continue;
        }
        // The tool tip is the second line of the command's string; no string, no tip. The tip is
        // also the label, which names the button where the bar has no room for it (its overflow
        // menu); a bar without captions does not show it.
        const wxString tip = wxString::FromUTF8(resources::StringField(t.id, 1));
        m_pBar->AddTool(WxId(t.id), tip, resources::ToolImage(t.image, m_sizeImage.cx, m_sizeImage.cy), tip,
                        t.bCheck ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    m_pBar->Realize();
}

void CToolBar::SetButtonText(int nIndex, const CString& text) {
    if (!m_pBar) return;
    wxToolBarToolBase* tool = m_pBar->GetToolByPos(nIndex);
    if (!tool || tool->IsSeparator()) return;
    tool->SetLabel(ToWx(text));
    m_pBar->SetWindowStyleFlag(m_pBar->GetWindowStyleFlag() | wxTB_TEXT);
    m_pBar->Realize();
}

void CToolBar::SetSizes(CSize sizeButton, CSize sizeImage) {
    if (!m_pBar) return;
    m_sizeImage = sizeImage;
    m_pBar->SetToolBitmapSize(wxSize(sizeImage.cx, sizeImage.cy));
    m_pBar->Realize();
    // GTK makes every captioned button as wide as the widest; each asks for the button size
    // instead, and grows only where its caption needs more.
    GtkToolbar* bar = m_pBar->GTKGetToolbar();
    for (int i = 0, n = gtk_toolbar_get_n_items(bar); i < n; ++i) {
        GtkToolItem* item = gtk_toolbar_get_nth_item(bar, i);
        if (GTK_IS_SEPARATOR_TOOL_ITEM(item)) continue;
        gtk_tool_item_set_homogeneous(item, FALSE);
        gtk_widget_set_size_request(GTK_WIDGET(item), sizeButton.cx, sizeButton.cy);
    }
}

void CToolBar::GetWindowRect(CRect* rect) const {
    // Before the frame is shown there is no screen position yet: the frame-relative one stands in.
    const bool shown = m_pBar && wxGetTopLevelParent(m_pBar)->IsShown();
    const wxRect r = !m_pBar ? wxRect() : shown ? m_pBar->GetScreenRect() : m_pBar->GetRect();
    *rect = CRect(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1);
}

UINT CToolBar::GetItemID(int nIndex) const {
    const wxToolBarToolBase* tool = m_pBar ? m_pBar->GetToolByPos(nIndex) : nullptr;
    return tool && !tool->IsSeparator() ? CmdId(tool->GetId()) : ID_SEPARATOR;
}

int CToolBar::GetCount() const { return m_pBar ? static_cast<int>(m_pBar->GetToolsCount()) : 0; }
