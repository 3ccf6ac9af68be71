#pragma once
// The desktop's side of a document type: the shared-mime-info package and the desktop entry
// that let the desktop show and open a program's documents, written for the user when no
// installation put them in place.

#include <filesystem>
#include <string>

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
