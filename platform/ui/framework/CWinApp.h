#pragma once
// The application: one global object of the program's class, constructed before main. main
// hands the process to AfxWinMain, which starts wx and calls InitInstance; when that returns
// FALSE the message loop is skipped and ExitInstance still runs. ExitInstance's result is the
// process's exit code either way.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>

#include "platform/print/PrintVerb.h"
#include "platform/ui/framework/CSingleDocTemplate.h"

class wxMenu;

class CWinApp : public wxEvtHandler {
public:
    // The application name comes from string 57344 when it is not given.
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    // Saves the recent-file list; returns the exit code: non-zero when the command line's file
    // did not open or its print verb did not print.
    virtual int ExitInstance();

    // How a print verb without the toolkit draws the file's pages; empty (the default) when the
    // program draws them only in its windows, where the verb then runs in the whole start.
    virtual DrawFileFn FileDrawerForPrinting() const;

    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // The profile then lives in a folder of that name, in a file named after the application.
    void SetRegistryKey(const char* lpszRegistryKey);
    void AddDocTemplate(CSingleDocTemplate* pTemplate);
    CSingleDocTemplate* GetDocTemplate() const { return m_pTemplate.get(); }
    void EnableShellOpen() {}
    // Per-user desktop entry and file type of the document template, written when missing or
    // out of date; with bCompat the entry also offers printing.
    void RegisterShellFileTypes(BOOL bCompat = FALSE);

    void ParseCommandLine(CCommandLineInfo& rCmdInfo) const;
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Document paths are the file system's, whatever characters they hold.
    CDocument* OpenDocumentFile(const std::filesystem::path& path);
    void AddToRecentFileList(const std::filesystem::path& path);
    const std::vector<std::filesystem::path>& GetRecentFiles() const { return m_recentFiles; }
    // Puts the recent files in place of the list's items in menu ("最近使ったファイル", disabled,
    // while the list is empty).
    void UpdateRecentFileMenu(wxMenu* menu) const;
    // Brings the main window's menus up to the list: called whenever the list or the window
    // changes, so that no menu is changed while it opens.
    void RefreshRecentFileMenus() const;

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(UINT nID);


    // Runs the program: the wx application around InitInstance, the loop and ExitInstance.
    int Run(int argc, char** argv);
    // Only for tests that drive start-up without a wx entry: sets the arguments ParseCommandLine sees.
    void SetArguments(std::vector<std::string> args) { m_args = std::move(args); }

    CFrameWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    // While ProcessShellCommand runs a print verb: its command line, where the print job finds
    // the printer; null otherwise.
    CCommandLineInfo* m_pCmdInfo = nullptr;
    // Set by the print job that a print verb ran when it printed.
    BOOL m_bShellPrinted = FALSE;

private:
    void OnUpdateRecentFile(CCmdUI* pCmdUI);
    void SaveRecentFiles() const;
    void EnsureAppName();

    CString m_strAppName;
    std::string m_strExeName;
    std::vector<std::string> m_args;
    std::unique_ptr<CSingleDocTemplate> m_pTemplate;
    std::vector<std::filesystem::path> m_recentFiles;  // the latest first
    UINT m_nMaxMRU = 0;  // 0: no recent-file list
    BOOL m_bShellCommandFailed = FALSE;
};

CWinApp* AfxGetApp();
int AfxWinMain(int argc, char** argv);

// Runs one event handler the way the framework runs every handler: one that runs out of memory
// ends there, the documents it changed go back to how they were before it (CCommandRun), the
// framework's message says why, and the program goes on.
void AfxCallHandler(const std::function<void()>& handler);
// The framework's message for an allocation that failed.
extern const char* const kAfxOutOfMemory;
