#pragma once
// The framework's exceptions for files and archives, thrown by value and caught by reference.
// "An exception during reading is caught" in the programs means catching CException.

#include <exception>
#include <string>

#include "platform/base/CString.h"

class CException : public std::exception {
public:
    const char* what() const noexcept override { return "CException"; }
};

class CFileException : public CException {
public:
    enum Cause { none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied,
                 invalidFile, removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation,
                 lockViolation, diskFull, endOfFile };

    CFileException(Cause cause = none, int osError = 0, CString fileName = {})
        : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}
    const char* what() const noexcept override { return "CFileException"; }

    // The cause for an errno value of a failed system call.
    static Cause OsErrorToCause(int err);

    Cause m_cause;
    int m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException {
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    explicit CArchiveException(Cause cause = none) : m_cause(cause) {}
    const char* what() const noexcept override { return "CArchiveException"; }

    Cause m_cause;
};
