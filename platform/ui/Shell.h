#pragma once
// The desktop side of the programs: registering a document type for the user, starting a
// sibling program of the suite, opening a file the way the desktop does.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/base/CString.h"
#include "platform/base/Types.h"

struct ShellFileType {
    std::string exeName;    // "tessaly"
    std::string appName;    // shown in the desktop entry, UTF-8
    std::string typeId;     // "KZRLabelEditor.Document"
    std::string typeName;
    std::string extension;  // ".kzl"
    std::string exePath;    // the program to start
    bool printCommands = false;
};

// The MIME type of a document type id: "KZRLabelEditor.Document" is
// "application/x-kzrlabeleditor-document".
std::string MimeTypeOf(const std::string& typeId);

// The document type of a program as its resources give it: the application title (string
// 57344) and the extension, type id and type name of the document string nIDResource.
ShellFileType ShellFileTypeOf(const std::string& exeName, UINT nIDResource, const std::string& exePath,
                              bool printCommands);

// Writes the shared-mime-info package and the desktop entry of the type under the data folder
// data (".../share") when they are missing or differ; with refresh, then refreshes the desktop's
// databases when their tools are installed, in the background (WaitForBackgroundChildren waits
// for them). True when something was written.
bool WriteShellFileType(const ShellFileType& type, const std::filesystem::path& data, bool refresh);

// The desktop entry an installation put in place for the program, empty when none: in the
// running program's own prefix, then in $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
std::filesystem::path InstalledDesktopEntry(const std::string& exeName);

// The per-user registration under $XDG_DATA_HOME (default ~/.local/share), written as above
// and refreshed; nothing when the program is installed. True when something was written.
bool RegisterShellFileType(const ShellFileType& type);

// The running executable, empty when unknown.
std::string ExecutablePath();

// Starts a program of the suite by its file name ("miravel") with the start-up directory as
// its working directory, without waiting. It is looked for in the start-up directory, beside
// the running executable, then in its sibling folder of a build tree (../miravel/miravel).
// False when it was not found or could not start; callers do not report that.
BOOL StartSiblingProgram(const char* exeName, const std::filesystem::path& startupDir);
// Where StartSiblingProgram would find it, empty when nowhere.
std::filesystem::path FindSiblingProgram(const char* exeName, const std::filesystem::path& startupDir);

// Opens a file as the desktop does; the suite's own documents open in their program, started as
// StartSiblingProgram starts it. Both paths are the file system's, whatever their characters; a
// relative path is the start-up directory's.
BOOL ShellOpenFile(const std::filesystem::path& path, const std::filesystem::path& startupDir);
// The same, and done hears when the program that opens it ends: opened is whether it ended with
// status 0 (the desktop's opener fails when it has nothing to open the file with). done is never
// called when the result is FALSE: nothing was started.
BOOL ShellOpenFile(const std::filesystem::path& path, const std::filesystem::path& startupDir,
                   std::function<void(bool opened)> done);
