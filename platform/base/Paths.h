#pragma once
// Paths as the programs store them (code page 932 bytes, written with '\' on the system they came
// from) and as the file system takes them (UTF-8, '/').

#include <filesystem>

#include "platform/base/CString.h"

// The file-system form of a stored path. Backslashes become '/' on the decoded text, never on
// the bytes (0x5C is also a trail byte).
std::filesystem::path ToFsPath(const CString& stored);

// The stored form of a file-system path; characters outside code page 932 become '?'.
CString FromFsPath(const std::filesystem::path& path);

// A directory joined with one of the programs' data file names written "\Name.dat". Without a
// directory there is no such file: the result is empty, which nothing opens, so a program
// without a start-up directory never writes its files at the root instead.
CString JoinDataFile(const CString& dir, const char* backslashName);
std::filesystem::path JoinDataFile(const std::filesystem::path& dir, const char* backslashName);

// The stored form of a path when it has one that names it again, else empty: a name built on an
// approximation ('?' for what code page 932 lacks, a character code page 932 only maps one way,
// a '\\' that would read back as a folder break) would be another file's.
CString FromFsPathExact(const std::filesystem::path& path);
