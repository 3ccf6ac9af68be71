#include "corvane/app/CCorvaneApp.h"

#include "corvane/app/CAboutDlg.h"
#include "corvane/app/CCorvaneView.h"
#include "corvane/app/CListingHandOver.h"
#include "corvane/app/CMainFrame.h"
#include "corvane/document/CCorvaneDoc.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CmdMap.h"
#include "resources/corvane/CorvaneResources.h"

CCorvaneApp theApp;

CCorvaneApp::CCorvaneApp() {
    resources::Install(&corvane::Resources());
    OnCommand(*this, ID_APP_ABOUT, this, &CCorvaneApp::OnAppAbout);
}

BOOL CCorvaneApp::InitInstance() {
    AfxInitRichEdit2();
    InitCommonControls();
    CWinApp::InitInstance();
    // The listing copies of runs that were killed.
    CListingHandOver::RemoveLeftovers();
    if (!AfxOleInit()) {
        AfxMessageBox(corvane::IDP_OLE_INIT_FAILED, MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(corvane::IDR_MAINFRAME, DocClass<CCorvaneDoc>(),
                                          FrameClass<corvane::CMainFrame>(), ViewClass<CCorvaneView>()));
    EnableShellOpen();
    // The catalogue prints its listings, never a document: its entry offers no print action
    // that would only start and end the program.
    RegisterShellFileTypes(FALSE);
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->DragAcceptFiles(TRUE);
    return TRUE;
}

void CCorvaneApp::OnAppAbout() {
    corvane::CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
