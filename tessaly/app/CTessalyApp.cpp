/*
 * Starts and ends the Tessaly application. The constructor installs the program's resources and
 * routes the About command. InitInstance sets up controls, OLE and the recent-file list, then
 * registers a single-document template whose documents come from NewTessalyDoc with Undo and Redo
 * routed to them. It then handles the command line, starts GDI+ and shows the main window.
 * ExitInstance shuts GDI+ down only when a token was obtained.
 */
#include "tessaly/app/CTessalyApp.h"

#include "platform/base/CFile.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/printing/DirectPrint.h"
#include "resources/tessaly/TessalyResources.h"
#include "tessaly/app/CAboutDlg.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/panes/CMainFrame.h"
#include "tessaly/view/CSheetPainter.h"

CTessalyApp theApp;

namespace {
// The label document with its Undo and Redo in the command routing.
CDocument* NewTessalyDoc() {
    auto* doc = new CTessalyDoc;
    // Each command gets a handler and an update handler, both bound on the new document itself.
    OnCommand(*doc, ::ID_EDIT_UNDO, doc, &CTessalyDoc::OnEditUndo);
    OnUpdateCommand(*doc, ::ID_EDIT_UNDO, doc, &CTessalyDoc::OnUpdateEditUndo);
    OnCommand(*doc, ::ID_EDIT_REDO, doc, &CTessalyDoc::OnEditRedo);
    OnUpdateCommand(*doc, ::ID_EDIT_REDO, doc, &CTessalyDoc::OnUpdateEditRedo);
    return doc;
}
}  // namespace

CTessalyApp::CTessalyApp() {
    resources::Install(&tessaly::Resources());
    OnCommand(*this, ID_APP_ABOUT, this, &CTessalyApp::OnAppAbout);
}

BOOL CTessalyApp::InitInstance() {
    InitCommonControls();
    CWinApp::InitInstance();
    if (!AfxOleInit()) {
        AfxMessageBox(tessaly::IDP_OLE_INIT_FAILED, MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    // Four entries in the recent-file list.
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(tessaly::IDR_MAINFRAME, NewTessalyDoc,
                                          FrameClass<tessaly::CMainFrame>()));
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // A failed shell command ends the start before GDI+ is started, so ExitInstance finds a zero
    // token and skips the shutdown.
    if (!ProcessShellCommand(cmdInfo)) return FALSE;
    GdiplusStartupInput input;
    GdiplusStartup(&gdiplusToken, &input, nullptr);
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->DragAcceptFiles(TRUE);
    return TRUE;
}

int CTessalyApp::ExitInstance() {
    if (gdiplusToken) {
        GdiplusShutdown(gdiplusToken);
        // Zeroed so a second call cannot shut GDI+ down twice.
        gdiplusToken = 0;
    }
    return CWinApp::ExitInstance();
}

DrawFileFn CTessalyApp::FileDrawerForPrinting() const { return &CSheetPainter::PrintFile; }

void CTessalyApp::OnAppAbout() {
    tessaly::CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
