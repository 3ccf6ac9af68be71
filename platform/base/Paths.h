#pragma once
// Paths as the programs store them (code page 932 bytes, written with '\' on the system they came
// from) and as the file system takes them (UTF-8, '/').

#include <cstddef>
#include <filesystem>

#include "platform/base/CString.h"

// The file-system form of a stored path. Backslashes become '/' on the decoded text, never on
// the bytes (0x5C is also a trail byte).
std::filesystem::path ToFsPath(const CString& stored);

// The stored form of a file-system path; characters outside code page 932 become '?'.
CString FromFsPath(const std::filesystem::path& path);

// A directory joined with one of the programs' data file names written "\Name.dat". An empty
// directory gives the name at the root ("/Name.dat"), as the programs expect of a missing
// start-up directory.
CString JoinDataFile(const CString& dir, const char* backslashName);

// The current directory in code page 932 into buf (size bytes, NUL included). False when it
// does not fit in size - 1 bytes, has characters outside code page 932, or cannot be read:
// the caller then behaves as if its buffer could not be allocated.
bool GetCurrentDirectoryCp932(char* buf, std::size_t size);
