/*
 * Defines the single application object and its start-up. Construction installs the resources and
 * binds the About command; InitInstance then sets up OLE, the recent-file list and a
 * single-document template that pairs the template document with the main frame and the sheet
 * view. After shell registration and the command line are handled, the main window is shown
 * maximized and accepts dropped files.
 */
#include "miravel/app/CMiravelApp.h"

#include "miravel/app/CAboutDlg.h"
#include "miravel/app/CMainFrame.h"
#include "miravel/app/CMiravelView.h"
#include "miravel/document/CMiravelDoc.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CmdMap.h"
#include "resources/miravel/MiravelResources.h"

CMiravelApp theApp;

namespace {
// The template document with its Undo and Redo in the command routing.
CDocument* NewMiravelDoc() {
    auto* doc = new CMiravelDoc;
    OnCommand(*doc, ::ID_EDIT_UNDO, doc, &CMiravelDoc::OnEditUndo);
    OnUpdateCommand(*doc, ::ID_EDIT_UNDO, doc, &CMiravelDoc::OnUpdateEditUndo);
    OnCommand(*doc, ::ID_EDIT_REDO, doc, &CMiravelDoc::OnEditRedo);
    OnUpdateCommand(*doc, ::ID_EDIT_REDO, doc, &CMiravelDoc::OnUpdateEditRedo);
    return doc;
}
}  // namespace

CMiravelApp::CMiravelApp() {
    resources::Install(&miravel::Resources());
    OnCommand(*this, ID_APP_ABOUT, this, &CMiravelApp::OnAppAbout);
}

BOOL CMiravelApp::InitInstance() {
    InitCommonControls();
    CWinApp::InitInstance();
    // Without OLE the message is shown and InitInstance returns FALSE, which ends the program.
    if (!AfxOleInit()) {
        AfxMessageBox(miravel::IDP_OLE_INIT_FAILED, MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    SetRegistryKey("アプリケーション ウィザードで生成されたローカル アプリケーション");
    // Keeps up to four recent files in the profile.
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(miravel::IDR_MAINFRAME, NewMiravelDoc,
                                          FrameClass<miravel::CMainFrame>(), ViewClass<CMiravelView>()));
    EnableShellOpen();
    RegisterShellFileTypes(FALSE);
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // Opens a new or the named document as the command line asks; if that fails, start-up stops
    // before the main window is shown.
    if (!ProcessShellCommand(cmdInfo)) return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->DragAcceptFiles(TRUE);
    return TRUE;
}

void CMiravelApp::OnAppAbout() {
    miravel::CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
