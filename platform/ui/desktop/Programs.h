#pragma once
// Starting programs: a sibling program of the suite, and a file opened as the desktop opens it
// (the suite's own documents in their program).

#include <filesystem>
#include <functional>
#include <string>

#include "platform/base/Types.h"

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
