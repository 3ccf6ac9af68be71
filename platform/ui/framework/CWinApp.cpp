#include "platform/ui/framework/CWinApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/menu.h>

#include "platform/base/BackgroundChildren.h"
#include "platform/base/CProfile.h"
#include "platform/base/Paths.h"
#include "platform/ui/core/CCommandRun.h"
#include "platform/ui/desktop/MoveBeforeRelease.h"
#include "platform/ui/desktop/Programs.h"
#include "platform/ui/desktop/ShellFileTypes.h"
#include "platform/ui/dialogs/CUiDriver.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/framework/Display.h"
#include "platform/ui/framework/ToolkitLocale.h"
#include "platform/ui/printing/DirectPrint.h"

namespace {

CWinApp* theOneApp = nullptr;
// What ExitInstance returned, once it ran: the process's exit code.
std::optional<int> exitCode;
// An exception ended the program: whatever ExitInstance said, the program failed.
bool endedByException = false;

void ReportOutOfMemory() {
    try {
        AfxMessageBox(CString::FromUtf8(kAfxOutOfMemory), MB_OK | MB_ICONEXCLAMATION);
    } catch (const std::bad_alloc&) {
        // Not even the message: the document is kept all the same.
    }
}

// The wx application around the program's CWinApp: wx calls OnInit and OnExit, the program's
// start-up and shut-down run inside them.
class CWxApp : public wxApp {
public:
    bool OnInit() override {
        CWinApp* app = AfxGetApp();
        if (!app) return false;
        LoadJapaneseToolkitCatalogue();
        CMoveBeforeRelease::Install();
        if (app->InitInstance()) return true;
        // wx skips OnExit when OnInit fails; the program's shut-down still runs.
        exitCode = app->ExitInstance();
        exited_ = true;
        return false;
    }
    int OnExit() override {
        if (!exited_)
            if (CWinApp* app = AfxGetApp()) exitCode = app->ExitInstance();
        return wxApp::OnExit();
    }
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override {
        AfxCallHandler([&] { wxApp::CallEventHandler(handler, functor, event); });
    }
    // A call queued with CallAfter runs outside the handlers' runs: out of memory ends that call
    // alone, the program and its document stay; the queued calls after it run at the next turn.
    void ProcessPendingEvents() override {
        try {
            wxApp::ProcessPendingEvents();
        } catch (const std::bad_alloc&) {
            ReportOutOfMemory();
        }
    }
    // What escaped everything else: out of memory keeps the program and its document; anything
    // else ends it.
    bool OnExceptionInMainLoop() override {
        try {
            throw;
        } catch (const std::bad_alloc&) {
            ReportOutOfMemory();
            return true;
        } catch (...) {
            return wxApp::OnExceptionInMainLoop();
        }
    }
    void OnUnhandledException() override {
        endedByException = true;
        wxApp::OnUnhandledException();
    }
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond, const wxChar* msg) override {
        std::fprintf(stderr, "wx assertion: %s:%d %s: %s %s\n", wxString(file).utf8_str().data(), line,
                     wxString(func).utf8_str().data(), wxString(cond).utf8_str().data(),
                     wxString(msg).utf8_str().data());
    }

private:
    bool exited_ = false;
};

}  // namespace

CWinApp* AfxGetApp() { return theOneApp; }

const char* const kAfxOutOfMemory = "メモリが不足しています。";

void AfxCallHandler(const std::function<void()>& handler) {
    CCommandRun run;
    try {
        handler();
    } catch (const std::bad_alloc&) {
        try {
            run.PutBack();
        } catch (const std::bad_alloc&) {
            // The snapshot did not fit back either: the document stays as the handler left it.
        }
        ReportOutOfMemory();
    }
}

CWinApp::CWinApp(const char* lpszAppName) {
    if (lpszAppName) m_strAppName = CString::FromUtf8(lpszAppName);
    theOneApp = this;
    OnCommand(*this, ID_FILE_NEW, this, &CWinApp::OnFileNew);
    OnCommand(*this, ID_FILE_OPEN, this, &CWinApp::OnFileOpen);
    OnCommand(*this, ID_FILE_PRINT_SETUP, this, &CWinApp::OnFilePrintSetup);
    OnCommand(*this, ID_APP_EXIT, this, &CWinApp::OnAppExit);
    OnCommandRange(*this, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, this, &CWinApp::OnOpenRecentFile);
    OnUpdateCommand(*this, ID_FILE_MRU_FILE1, this, &CWinApp::OnUpdateRecentFile);
}

CWinApp::~CWinApp() {
    if (theOneApp == this) theOneApp = nullptr;
}

int CWinApp::Run(int argc, char** argv) {
    m_args.assign(argv, argv + argc);
    if (argc > 0) m_strExeName = std::filesystem::path(argv[0]).filename().string();
    EnsureAppName();
    CProfile::App().SetProgram(m_strExeName);
    // A print verb that goes well shows nothing: it need not start the toolkit at all. One that
    // must say something says it in a message box, or where no window can be shown, at once on
    // standard error, instead of the toolkit's complaint in English.
    CCommandLineInfo verb;
    ParseCommandLine(verb);
    CString message;
    if (PrintFileWithoutToolkit(verb, FileDrawerForPrinting(), message)) return 0;
    if (IsPrintVerb(verb) && !CanOpenDisplay()) return ReportWithoutWindow(m_strExeName, message);
    auto* wxapp = new CWxApp;
    wxApp::SetInstance(wxapp);
    // Messages of wx itself go to stderr: the program's own messages are its message boxes.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    UseJapaneseToolkitTexts();
    exitCode.reset();
    endedByException = false;
    const int rc = wxEntry(argc, argv);
    // An exception that ended the program: wx's -1, whatever the shut-down said.
    if (endedByException) return rc != 0 ? rc : 1;
    // wx answers a failed OnInit with -1 and drops OnExit's result: the program's shut-down says
    // how it ended. Without a start of wx (no display) wx's own code stands.
    return exitCode.value_or(rc);
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    return app ? app->Run(argc, argv) : 1;
}

DrawFileFn CWinApp::FileDrawerForPrinting() const { return {}; }

int CWinApp::ExitInstance() {
    SaveRecentFiles();
    // A desktop database the start-up began to refresh is left whole, unless its tool hangs.
    WaitForBackgroundChildren(std::chrono::seconds(2));
    return m_bShellCommandFailed ? 1 : 0;
}

void CWinApp::EnsureAppName() {
    // Constructed without a name: the application name is string 57344, else the program's.
    if (m_strAppName.IsEmpty()) m_strAppName = resources::LoadString(AFX_IDS_APP_TITLE);
    if (m_strAppName.IsEmpty()) m_strAppName = CString::FromUtf8(m_strExeName);
}

void CWinApp::SetRegistryKey(const char* lpszRegistryKey) {
    EnsureAppName();
    CProfile::App().SetName(std::string(lpszRegistryKey) + "/" + m_strAppName.ToUtf8() + ".ini");
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    m_nMaxMRU = nMaxMRU;
    m_recentFiles.clear();
    for (const std::filesystem::path& file : CProfile::App().LoadRecentFileList(static_cast<int>(nMaxMRU)))
        if (std::find(m_recentFiles.begin(), m_recentFiles.end(), file) == m_recentFiles.end()) m_recentFiles.push_back(file);
}

void CWinApp::SaveRecentFiles() const {
    if (m_nMaxMRU > 0) CProfile::App().SaveRecentFileList(m_recentFiles, static_cast<int>(m_nMaxMRU));
}

void CWinApp::AddToRecentFileList(const std::filesystem::path& path) {
    if (m_nMaxMRU == 0) return;
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    if (ec) full = path;
    full = full.lexically_normal();
    // A file already listed moves to the top.
    m_recentFiles.erase(std::remove(m_recentFiles.begin(), m_recentFiles.end(), full), m_recentFiles.end());
    m_recentFiles.insert(m_recentFiles.begin(), full);
    if (m_recentFiles.size() > m_nMaxMRU) m_recentFiles.resize(m_nMaxMRU);
    SaveRecentFiles();
    RefreshRecentFileMenus();
}

void CWinApp::UpdateRecentFileMenu(wxMenu* menu) const {
    wxMenuItem* first = menu->FindChildItem(WxId(ID_FILE_MRU_FILE1));
    if (!first) return;
    wxMenu* owner = first->GetMenu();
    std::vector<wxString> labels;
    for (size_t i = 0; i < m_recentFiles.size(); ++i) {
        wxString label = PathToWx(m_recentFiles[i]);
        label.Replace("&", "&&");
        labels.push_back(wxString::Format("&%zu ", i + 1) + label);
    }
    if (labels.empty()) labels.push_back(wxString::FromUTF8("最近使ったファイル"));

    // A menu changed while it opens keeps the toolkit's old measure of it (a blank top row, the
    // last items cut off): touch it only when the list differs from what it shows.
    bool same = true;
    for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE4; ++id) {
        const size_t i = id - ID_FILE_MRU_FILE1;
        const wxMenuItem* item = owner->FindChildItem(WxId(id));
        if ((item != nullptr) != (i < labels.size()) || (item && item->GetItemLabel() != labels[i])) same = false;
    }
    if (same) return;

    for (UINT id = ID_FILE_MRU_FILE1 + 1; id <= ID_FILE_MRU_FILE4; ++id)
        if (owner->FindChildItem(WxId(id))) owner->Destroy(WxId(id));
    size_t pos = 0;
    owner->FindChildItem(WxId(ID_FILE_MRU_FILE1), &pos);
    first->SetItemLabel(labels[0]);
    for (size_t i = 1; i < labels.size(); ++i)
        owner->Insert(pos + i, WxId(ID_FILE_MRU_FILE1 + static_cast<UINT>(i)), labels[i]);
}

void CWinApp::RefreshRecentFileMenus() const {
    wxMenuBar* bar = m_pMainWnd ? m_pMainWnd->GetMenuBar() : nullptr;
    if (!bar) return;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) UpdateRecentFileMenu(bar->GetMenu(i));
}

void CWinApp::OnUpdateRecentFile(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_recentFiles.empty());
}

void CWinApp::OnOpenRecentFile(UINT nID) {
    const size_t index = nID - ID_FILE_MRU_FILE1;
    if (index >= m_recentFiles.size()) return;
    const std::filesystem::path file = m_recentFiles[index];
    if (!OpenDocumentFile(file)) {
        // A recent file that cannot be opened leaves the list.
        m_recentFiles.erase(std::remove(m_recentFiles.begin(), m_recentFiles.end(), file), m_recentFiles.end());
        SaveRecentFiles();
        RefreshRecentFileMenus();
    }
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate) { m_pTemplate.reset(pTemplate); }

void CWinApp::RegisterShellFileTypes(BOOL bCompat) {
    if (!m_pTemplate) return;
    EnsureAppName();
    ShellFileType type = ShellFileTypeOf(m_strExeName, m_pTemplate->GetResourceID(), ExecutablePath(), bCompat != FALSE);
    type.appName = m_strAppName.ToUtf8();
    if (type.exeName.empty() || type.typeId.empty() || type.extension.empty() || type.exePath.empty()) return;
    RegisterShellFileType(type);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const { ParseShellCommand(m_args, info); }

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    BOOL ok = FALSE;
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        ok = m_pMainWnd != nullptr;
        break;
    case CCommandLineInfo::FileOpen: ok = OpenDocumentFile(info.m_strFileName) != nullptr; break;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
        // Print and end: the print command runs on the opened document in a window never shown,
        // then the start is over, successful or not.
        m_nCmdShow = SW_HIDE;
        if (!OpenDocumentFile(info.m_strFileName)) break;
        m_bShellPrinted = FALSE;
        if (m_pMainWnd) {
            m_pCmdInfo = &info;
            wxCommandEvent e(wxEVT_MENU, WxId(ID_FILE_PRINT_DIRECT));
            m_pMainWnd->ProcessWindowEvent(e);
            m_pCmdInfo = nullptr;
            m_pMainWnd->Destroy();
        }
        m_bShellCommandFailed = !m_bShellPrinted;
        return FALSE;
    }
    case CCommandLineInfo::FileNothing: return TRUE;
    }
    m_bShellCommandFailed = !ok;
    return ok;
}

CDocument* CWinApp::OpenDocumentFile(const std::filesystem::path& path) {
    return m_pTemplate ? m_pTemplate->OpenDocumentFile(&path) : nullptr;
}

void CWinApp::OnFileNew() {
    if (m_pTemplate) m_pTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    if (!m_pTemplate) return;
    std::filesystem::path path;
    if (m_pTemplate->PromptForFileName(path, true)) OpenDocumentFile(path);
}

void CWinApp::OnFilePrintSetup() { CUiDriver::Current().PrintSetup(); }

void CWinApp::OnAppExit() {
    if (m_pMainWnd) m_pMainWnd->Close(false);
}
