#include "platform/ui/framework/CFrameWnd.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include <wx/accel.h>
#include <wx/bmpbndl.h>
#include <wx/dnd.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "platform/base/Paths.h"
#include "platform/ui/desktop/WindowHints.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CSingleDocTemplate.h"
#include "platform/ui/framework/CStatusBar.h"
#include "platform/ui/framework/CToolBar.h"
#include "platform/ui/framework/CWinApp.h"
#include "platform/ui/framework/CmdMap.h"

namespace {

class CFrameDropTarget : public wxFileDropTarget {
public:
    explicit CFrameDropTarget(CFrameWnd* frame) : frame_(frame) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override {
        // Not inside the drag-and-drop callback: opening may ask to save first.
        frame_->CallAfter([frame = frame_, files] { frame->OnDropFiles(files); });
        return true;
    }

private:
    CFrameWnd* frame_;
};

}  // namespace

CFrameWnd::CFrameWnd() {
    Bind(wxEVT_CLOSE_WINDOW, &CFrameWnd::OnClose, this);
    Bind(wxEVT_IDLE, &CFrameWnd::OnIdle, this);
    Bind(wxEVT_MENU_OPEN, &CFrameWnd::OnMenuOpen, this);
    Bind(wxEVT_CHILD_FOCUS, &CFrameWnd::OnChildFocus, this);
    OnCommand(*this, ID_VIEW_TOOLBAR, this, &CFrameWnd::OnViewToolBar);
    OnUpdateCommand(*this, ID_VIEW_TOOLBAR, this, &CFrameWnd::OnUpdateViewToolBar);
    OnCommand(*this, ID_VIEW_STATUS_BAR, this, &CFrameWnd::OnViewStatusBar);
    OnUpdateCommand(*this, ID_VIEW_STATUS_BAR, this, &CFrameWnd::OnUpdateViewStatusBar);
    OnCommand(*this, ID_NEXT_PANE, this, &CFrameWnd::OnNextPane);
    OnCommand(*this, ID_PREV_PANE, this, &CFrameWnd::OnPrevPane);
    for (UINT id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
        OnUpdateCommand(*this, id, this, &CFrameWnd::OnUpdateKeyIndicator);
}

CFrameWnd::~CFrameWnd() {
    delete[] pszStartupDir;
    m_pActiveView = nullptr;
    if (m_pTemplate) m_pTemplate->OnFrameDestroyed(this);
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CFrameWnd::LoadFrame(UINT nIDResource, CCreateContext* pContext) {
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs)) return FALSE;
    // The toolkit's own "not resizable" is a fixed size, which also forbids maximising; a frame
    // without a sizing border stays resizable and asks the window manager for no border instead.
    long style = wxDEFAULT_FRAME_STYLE;
    if (!(cs.style & WS_MAXIMIZEBOX)) style &= ~wxMAXIMIZE_BOX;
    m_strTitle = CString::FromUtf8(resources::StringField(nIDResource, 0));
    if (!Create(nullptr, wxID_ANY, ToWx(m_strTitle), wxPoint(cs.x, cs.y), wxSize(cs.cx, cs.cy), style))
        return FALSE;
    if (!(cs.style & WS_THICKFRAME)) OfferNoResizeBorder(this);
    if (const MenuRes* menu = resources::FindMenu(nIDResource)) SetMenuBar(resources::BuildMenuBar(*menu));
    if (const AccelTableRes* keys = resources::FindAccelerators(nIDResource))
        SetAcceleratorTable(resources::BuildAccelerators(*keys));
    if (const IconRes* icon = resources::FindIcon(nIDResource)) {
        // The window manager picks the size it shows: the title bar's, the task switcher's.
        const wxBitmapBundle picture = resources::IconImage(*icon, 32);
        wxIconBundle icons;
        for (int size : {16, 32, 48, 64}) icons.AddIcon(picture.GetIcon(wxSize(size, size)));
        SetIcons(icons);
    }
    SetSize(wxSize(cs.cx, cs.cy));
    RealizeAtItsSize(this);
    m_pContext = pContext;
    if (OnCreate(&cs) == -1) {
        m_pContext = nullptr;
        return FALSE;
    }
    m_pContext = nullptr;
    RecalcLayout();
    if (cs.x < 0 && cs.y < 0) Centre(wxBOTH);
    return TRUE;
}

int CFrameWnd::OnCreate(CREATESTRUCT* lpcs) {
    return OnCreateClient(lpcs, m_pContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* pContext) {
    if (pContext && pContext->m_pNewViewClass) {
        wxWindow* view = CreateView(pContext, AFX_IDW_PANE_FIRST);
        if (!view) return FALSE;
        SetActiveView(dynamic_cast<CView*>(view), FALSE);
    }
    return TRUE;
}

wxWindow* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID, wxWindow* parent, const ViewFactory& factory) {
    const ViewFactory& make = factory ? factory : pContext ? pContext->m_pNewViewClass : factory;
    if (!make) return nullptr;
    wxWindow* wnd = make(parent ? parent : this);
    auto* view = dynamic_cast<CView*>(wnd);
    if (!wnd || !view) {
        if (wnd) wnd->Destroy();
        return nullptr;
    }
    wnd->SetId(WxId(nID));
    if (pContext && pContext->m_pCurrentDoc) pContext->m_pCurrentDoc->AddView(view);
    if (!parent || parent == this) SetClientWindow(wnd);
    return wnd;
}

wxWindow* CFrameWnd::ViewWindow(CView* view) {
    return view ? dynamic_cast<wxWindow*>(view->GetCmdTarget()) : nullptr;
}

void CFrameWnd::SetActiveView(CView* view, BOOL bNotify) {
    m_pActiveView = view;
    if (bNotify)
        if (wxWindow* wnd = ViewWindow(view)) wnd->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() const {
    if (m_pActiveView) return m_pActiveView->GetDocument();
    return m_pTemplate ? m_pTemplate->GetDocument() : nullptr;
}

namespace {
bool OfferTo(wxEvtHandler* h, wxEvent& e) { return h && h->ProcessEventLocally(e); }

// A command its update handler disables does not run, from a key as from a menu or a bar: a
// menu item's look is only as fresh as its last opening, and a key has none.
bool DisabledByItsUpdateHandler(CFrameWnd& frame, const wxEvent& e) {
    if (e.GetEventType() != wxEVT_MENU) return false;
    wxUpdateUIEvent ui(e.GetId());
    ui.SetEventObject(&frame);
    frame.OnCmdMsg(ui);
    return ui.GetSetEnabled() && !ui.GetEnabled();
}
}  // namespace

BOOL CFrameWnd::OfferToView(CView* view, wxEvent& e) {
    if (OfferTo(view->GetCmdTarget(), e)) return TRUE;
    return OfferTo(view->GetDocument(), e);
}

BOOL CFrameWnd::OfferToInactiveViews(wxEvent& e) {
    CDocument* doc = GetActiveDocument();
    if (!doc) return FALSE;
    const std::vector<CView*> views = doc->GetViews();
    for (CView* v : views)
        if (v != m_pActiveView && OfferToView(v, e)) return TRUE;
    return FALSE;
}

BOOL CFrameWnd::OnCmdMsg(wxEvent& e) {
    if (m_pActiveView && OfferToView(m_pActiveView, e)) return TRUE;
    if (OfferTo(this, e)) return TRUE;  // the frame's own table; TryBefore does not route again
    return OfferTo(AfxGetApp(), e);
}

bool CFrameWnd::TryBefore(wxEvent& e) {
    if (!m_bRouting && IsRoutedCommand(e)) {
        m_bRouting = true;
        // Dropped: taken, so that the toolkit does not try it as a button click either.
        const BOOL handled = DisabledByItsUpdateHandler(*this, e) || OnCmdMsg(e);
        m_bRouting = false;
        if (handled) return true;
    }
    return wxFrame::TryBefore(e);
}

void CFrameWnd::EnableDocking(DWORD) {}

void CFrameWnd::DockControlBar(CToolBar* bar, UINT, const CRect*) {
    // One dock row on top; a bar docked next to another follows it in the row.
    if (std::find(m_toolBars.begin(), m_toolBars.end(), bar) == m_toolBars.end()) m_toolBars.push_back(bar);
    RecalcLayout();
}

void CFrameWnd::SetClientWindow(wxWindow* client) { m_pClient = client; }

void CFrameWnd::RecalcLayout() {
    if (!m_pDockTop) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_pDockTop = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(m_pDockTop, 0, wxEXPAND);
        SetSizer(sizer);
    }
    wxSizer* sizer = GetSizer();
    m_pDockTop->Clear(false);
    for (CToolBar* bar : m_toolBars) {
        wxToolBar* tb = bar->GetToolBarCtrl();
        if (!tb) continue;
        // Captions and image sizes change a bar's size after it was first measured.
        tb->InvalidateBestSize();
        tb->SetMinSize(tb->GetBestSize());
        m_pDockTop->Add(tb, 0, wxALIGN_CENTER_VERTICAL);
    }
    if (m_pClient && !sizer->GetItem(m_pClient)) sizer->Add(m_pClient, 1, wxEXPAND);
    Layout();
    SendSizeEvent();  // places the status bar too
}

void CFrameWnd::ShowWindow(int nCmdShow) {
    switch (nCmdShow) {
    case SW_HIDE: Show(false); break;
    case SW_SHOWMAXIMIZED:
        // Asked before the window is mapped, so it appears maximised instead of growing.
        Maximize(true);
        Show(true);
        break;
    case SW_SHOWNORMAL:
        Show(true);
        if (IsMaximized()) Maximize(false);
        break;
    default: Show(true); break;
    }
}

void CFrameWnd::DragAcceptFiles(BOOL bAccept) { SetDropTarget(bAccept ? new CFrameDropTarget(this) : nullptr); }

void CFrameWnd::OnDropFiles(const wxArrayString& files) {
    if (files.empty()) return;
    Raise();
    if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(PathFromWx(files[0]));
}

void CFrameWnd::OnUpdateFrameTitle() {
    CDocument* doc = GetActiveDocument();
    wxString wxtitle = ToWx(m_strTitle);
    if (doc) {
        // A title taken from the path shows the file's own name, whatever its characters.
        const std::filesystem::path name = doc->GetPathName().filename();
        const bool named = !name.empty() && doc->GetTitle() == FromFsPath(name);
        wxtitle = (named ? PathToWx(name) : ToWx(doc->GetTitle())) + " - " + wxtitle;
    }
    if (GetTitle() != wxtitle) SetTitle(wxtitle);
}

void CFrameWnd::UpdateStatusPanes() {
    if (!m_pStatusBar || !m_pStatusBar->GetStatusBarCtrl() || !m_pStatusBar->GetStatusBarCtrl()->IsShown()) return;
    for (int i = 0; i < m_pStatusBar->GetCount(); ++i) {
        const UINT id = m_pStatusBar->GetItemID(i);
        if (id == ID_SEPARATOR) continue;
        wxUpdateUIEvent e(WxId(id));
        e.SetEventObject(this);
        ProcessWindowEvent(e);
        if (e.GetSetEnabled() && !e.GetEnabled())
            m_pStatusBar->SetPaneText(i, CString());
        else if (e.GetSetText())
            m_pStatusBar->SetPaneText(i, FromWx(e.GetText()));
        else if (e.GetSetEnabled())
            m_pStatusBar->SetPaneText(i, resources::LoadString(id));
    }
}

void CFrameWnd::OnIdle(wxIdleEvent& e) {
    OnUpdateFrameTitle();
    UpdateStatusPanes();
    e.Skip();
}

void CFrameWnd::OnMenuOpen(wxMenuEvent& e) {
    if (CWinApp* app = AfxGetApp(); app && e.GetMenu()) app->UpdateRecentFileMenu(e.GetMenu());
    e.Skip();  // wx's own handler then runs the update handlers of the menu's items
}

void CFrameWnd::OnChildFocus(wxChildFocusEvent& e) {
    // The view that holds the focused window becomes the active view.
    if (CDocument* doc = GetActiveDocument()) {
        wxWindow* focused = e.GetWindow();
        for (CView* v : doc->GetViews()) {
            wxWindow* wnd = ViewWindow(v);
            if (wnd && focused && (wnd == focused || wnd->IsDescendant(focused))) {
                m_pActiveView = v;
                break;
            }
        }
    }
    e.Skip();
}

void CFrameWnd::OnClose(wxCloseEvent& e) {
    if (e.CanVeto() && m_pTemplate && !m_pTemplate->SaveModified()) {
        e.Veto();
        return;
    }
    Destroy();
}

void CFrameWnd::OnViewToolBar() {
    if (!m_pDockTop) return;
    GetSizer()->Show(m_pDockTop, !GetSizer()->IsShown(m_pDockTop));
    Layout();
}

void CFrameWnd::OnUpdateViewToolBar(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_pDockTop && GetSizer()->IsShown(m_pDockTop) && !m_toolBars.empty());
}

void CFrameWnd::OnViewStatusBar() {
    wxStatusBar* bar = m_pStatusBar ? m_pStatusBar->GetStatusBarCtrl() : nullptr;
    if (!bar) return;
    bar->Show(!bar->IsShown());
    SendSizeEvent();
}

void CFrameWnd::OnUpdateViewStatusBar(CCmdUI* pCmdUI) {
    wxStatusBar* bar = m_pStatusBar ? m_pStatusBar->GetStatusBarCtrl() : nullptr;
    pCmdUI->SetCheck(bar && bar->IsShown());
}

void CFrameWnd::OnNextPane() { ActivateNextPane(1); }
void CFrameWnd::OnPrevPane() { ActivateNextPane(-1); }

void CFrameWnd::ActivateNextPane(int step) {
    CDocument* doc = GetActiveDocument();
    if (!doc) return;
    std::vector<CView*> panes;
    for (CView* v : doc->GetViews())
        if (ViewWindow(v)) panes.push_back(v);
    if (panes.empty()) return;
    const auto it = std::find(panes.begin(), panes.end(), m_pActiveView);
    const int n = static_cast<int>(panes.size());
    const int at = it == panes.end() ? 0 : static_cast<int>(it - panes.begin());
    SetActiveView(panes[static_cast<std::size_t>(((at + step) % n + n) % n)]);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
    // The lock keys' states; X reports scroll lock through no toolkit call, so SCRL stays blank.
    bool on = false;
    if (pCmdUI->m_nID == ID_INDICATOR_CAPS) on = wxGetKeyState(WXK_CAPITAL);
    else if (pCmdUI->m_nID == ID_INDICATOR_NUM) on = wxGetKeyState(WXK_NUMLOCK);
    pCmdUI->Enable(on);
}

char* CFrameWnd::CaptureStartupDir() {
    // The folder's own bytes, however long: its name may hold characters that code page 932
    // lacks, and the files named from it must still land in it.
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (ec) return nullptr;  // a folder removed under the program: its files cannot be opened
    const std::string& bytes = cwd.native();
    char* dir = new (std::nothrow) char[bytes.size() + 1];
    if (!dir) {
        AfxMessageBox(CString::FromUtf8("メモリ不足エラーです。"), MB_OK);
        return nullptr;
    }
    std::memcpy(dir, bytes.c_str(), bytes.size() + 1);
    return dir;
}

std::filesystem::path CFrameWnd::GetStartupDir() const {
    return pszStartupDir ? std::filesystem::path(pszStartupDir) : std::filesystem::path();
}
