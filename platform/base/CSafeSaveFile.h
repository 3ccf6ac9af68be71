#pragma once
// A document file written safely: the bytes go to a temporary file beside the target, are
// flushed to disk and only then renamed over the target, so a crash, a kill or a full disk during
// a save never leaves a torn or empty document. Without Commit the temporary file is removed and
// the target is untouched.

#include <filesystem>

#include "platform/base/CFile.h"

class CSafeSaveFile : public CFile {
public:
    CSafeSaveFile() = default;
    ~CSafeSaveFile() override;

    BOOL Open(const CString& target, UINT flags, CFileException* error = nullptr) override;
    BOOL Open(const std::filesystem::path& target, UINT flags, CFileException* error = nullptr) override;

    // Flushes, keeps the target's permissions, renames over the target and syncs the folder.
    // Throws CFileException; on failure the target is as it was.
    void Commit();
    // Drops the temporary file.
    void Discard();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
};

// Writes bytes to path through CSafeSaveFile; false when anything failed.
bool SafeWriteFile(const std::filesystem::path& path, const std::string& bytes);
