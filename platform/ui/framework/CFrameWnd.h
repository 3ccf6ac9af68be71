#pragma once
// The main window of a single-document program: menu, accelerators and icon from the frame's
// resource id, bars on top and a status bar, the client (one view or splitters of views), the
// active view, command routing and the idle update of title and status panes.

#include <filesystem>
#include <functional>
#include <vector>

#include <wx/frame.h>

#include "platform/base/Geometry.h"
#include "platform/ui/core/CCmdUI.h"
#include "platform/ui/core/CDocument.h"
#include "platform/ui/framework/Afx.h"

class CSingleDocTemplate;
class CStatusBar;
class CToolBar;
class wxBoxSizer;

struct CREATESTRUCT {
    int x = -1, y = -1, cx = -1, cy = -1;
    DWORD style = WS_OVERLAPPEDWINDOW;
};

// Creates a view window under parent; the window must also be a CView.
using ViewFactory = std::function<wxWindow*(wxWindow* parent)>;
template <class T>
ViewFactory ViewClass() {
    return [](wxWindow* parent) -> wxWindow* { return new T(parent); };
}

struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    ViewFactory m_pNewViewClass;
    CSingleDocTemplate* m_pNewDocTemplate = nullptr;
};

class CFrameWnd : public wxFrame {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window: PreCreateWindow, the wx window with menu, accelerators and icon of
    // nIDResource, then OnCreate (which builds the client through OnCreateClient).
    BOOL LoadFrame(UINT nIDResource, CCreateContext* pContext);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // The base builds the client; -1 when that fails.
    virtual int OnCreate(CREATESTRUCT* lpcs);
    // The base creates the context's view as the only pane.
    virtual BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext);

    // Creates a view of the context's document under parent (the frame when null) and adds it
    // to the document's views. A factory argument replaces the context's view class.
    wxWindow* CreateView(CCreateContext* pContext, UINT nID, wxWindow* parent = nullptr,
                         const ViewFactory& factory = {});

    // Routes a command or update request: the active view, its document, the frame, the
    // application. True when a handler took it.
    virtual BOOL OnCmdMsg(wxEvent& e);
    // Offers e to every view of the active document that is not the active view, in the
    // document's order, each view followed by its document. True when one took it.
    BOOL OfferToInactiveViews(wxEvent& e);
    static BOOL OfferToView(CView* view, wxEvent& e);

    // The program's start-up directory: the current directory when the main frame was created,
    // as the file system spells it (its bytes, of any length; not code page 932 text, which
    // cannot name every folder); null when it could not be read. The program's snapshot,
    // listing and transfer files live there. The frame owns it; each program's frame captures it
    // where its creation asks for it, and views read it without knowing the program's frame
    // class.
    char* pszStartupDir = nullptr;
    // The same as a path; empty when there is none, and then no file is named from it.
    std::filesystem::path GetStartupDir() const;

    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* view, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument() const;
    // The window behind a view, or null.
    static wxWindow* ViewWindow(CView* view);

    // Bars and layout.
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CToolBar* bar, UINT nDockBarID = 0, const CRect* rect = nullptr);
    void RecalcLayout();
    void SetClientWindow(wxWindow* client);
    const std::vector<CToolBar*>& GetToolBars() const { return m_toolBars; }

    void ShowWindow(int nCmdShow);
    void UpdateWindow() { Update(); }
    // The programs call this one, which also routes a drop to OnDropFiles; wx's own stays visible.
    using wxFrame::DragAcceptFiles;
    void DragAcceptFiles(BOOL bAccept = TRUE);
    // Opens dropped files as the document (the first one; the save prompt comes first).
    void OnDropFiles(const wxArrayString& files);

    // "<document title> - <window title>".
    void OnUpdateFrameTitle();
    // The idle pass of the status panes: each pane with an id of its own is offered an update
    // request; its text is what the handler set, blank when it disabled the pane.
    void UpdateStatusPanes();

    // The current directory's bytes in a new buffer for the frame to own; null after
    // "メモリ不足エラーです。" when the buffer cannot be had, and null without a word when the
    // directory is gone (each file named from it then reports its own failure).
    static char* CaptureStartupDir();

    CSingleDocTemplate* m_pTemplate = nullptr;
    CString m_strTitle;  // the window title of the document string

private:
    friend class CToolBar;
    friend class CStatusBar;
    bool TryBefore(wxEvent& e) override;
    void OnClose(wxCloseEvent& e);
    void OnIdle(wxIdleEvent& e);
    void OnMenuOpen(wxMenuEvent& e);
    void OnChildFocus(wxChildFocusEvent& e);
    void OnViewToolBar();
    void OnUpdateViewToolBar(CCmdUI* pCmdUI);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* pCmdUI);
    void OnNextPane();
    void OnPrevPane();
    void ActivateNextPane(int step);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    CCreateContext* m_pContext = nullptr;
    CView* m_pActiveView = nullptr;
    wxWindow* m_pClient = nullptr;
    wxBoxSizer* m_pDockTop = nullptr;
    CStatusBar* m_pStatusBar = nullptr;
    std::vector<CToolBar*> m_toolBars;
    bool m_bRouting = false;
};
