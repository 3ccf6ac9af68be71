#pragma once
// The open and save file dialogs. Filters come as the programs write them, "Name (*.x)|*.x|...||",
// and go to the picker in wx's form. On save the dialog appends the default extension to a name
// typed without one and, with OFN_OVERWRITEPROMPT, asks before an existing file is replaced; No
// opens the picker again. The picker runs through the installed CUiDriver and opens above the
// active window. Paths are the file system's, whatever characters they hold; a caller that
// writes the path into a file finds its stored form with FromFsPathExact.

#include <filesystem>
#include <string>

#include "platform/base/CString.h"
#include "platform/base/Types.h"
#include "platform/ui/dialogs/CUiDriver.h"

class wxWindow;

enum : DWORD {
    OFN_OVERWRITEPROMPT = 0x0002,
    OFN_HIDEREADONLY = 0x0004,  // there is no read-only check box to hide
};

class CFileDialog {
public:
    // defExt may be written with or without its dot; an empty one appends nothing.
    explicit CFileDialog(BOOL bOpenFileDialog, const CString& defExt = {}, const std::filesystem::path& fileName = {},
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const CString& filter = {},
                         wxWindow* pParentWnd = nullptr);
    virtual ~CFileDialog() = default;
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK with a chosen path, IDCANCEL.
    virtual int DoModal();

    // The full path; the name with its extension and the extension without its dot, in code
    // page 932.
    const std::filesystem::path& GetPathName() const { return m_strPathName; }
    CString GetFileName() const;
    CString GetFileExt() const;

    // What the picker is opened with: open or save, the filter in wx form, the title.
    FileRequest Request() const;

    // Makes folder the one the next dialog opens in, as making it the current directory does
    // where the dialogs open in the current directory. An empty folder changes nothing.
    static void SetCurrentFolder(const std::filesystem::path& folder);

protected:
    // The initial name with the folder of the run's last chosen file in front when it names no
    // folder of its own: each dialog opens where the last one ended, as the system's dialogs do
    // by moving the current directory (which here stays the start-up directory).
    std::filesystem::path InitialPath() const;
    // Remembers the chosen path's folder for the next dialog.
    static void RememberFolder(const std::filesystem::path& path);

    BOOL m_bOpenFileDialog;
    CString m_strDefExt;  // without its dot
    DWORD m_dwFlags;
    CString m_strFilter;  // wx form
    CString m_strTitle;   // empty: the framework's
    wxWindow* m_pParentWnd;
    std::filesystem::path m_strPathName;  // the initial name until a path is chosen
};
