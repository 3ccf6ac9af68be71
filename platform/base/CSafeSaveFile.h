#pragma once
// A document file written safely: the bytes go to a temporary file beside the target, are
// flushed to disk and only then put in the target's place, so a crash, a kill or a full disk
// during a save never leaves a torn or empty document. Without Commit the temporary file is
// removed and the target is untouched.
//
// Where the file system allows it the temporary file has no name until Commit links it in, so a
// killed save leaves nothing behind. Elsewhere it is a hidden ".<name>.XXXXXX" beside the target,
// locked while it is written; the next save of the same target removes any such file that no
// live writer holds.

#include <filesystem>
#include <functional>

#include "platform/base/CFile.h"

class CArchive;

class CSafeSaveFile : public CFile {
public:
    // toDisk: Commit waits until the bytes are on the disk (documents). inMemory: the file may
    // be lost to a power cut, never torn; for scratch files such as the undo snapshots, written
    // before every edit, where a wait for the disk would be felt.
    enum Sync { toDisk, inMemory };
    explicit CSafeSaveFile(Sync sync = toDisk) : sync_(sync) {}
    ~CSafeSaveFile() override;

    BOOL Open(const CString& target, UINT flags, CFileException* error = nullptr) override;
    BOOL Open(const std::filesystem::path& target, UINT flags, CFileException* error = nullptr) override;
    // A file synced to disk has the disk start on its bytes every few megabytes, so Commit waits
    // for the last of a large file only, not for all of it.
    void Write(const void* buf, UINT count) override;

    // Flushes, keeps the target's permissions, puts the file in the target's place and syncs the
    // folder. Throws CFileException; on failure the target is as it was.
    void Commit();
    // Drops the temporary file.
    void Discard();

    // Removes the hidden temporary files that killed saves of target left, except those a live
    // writer still holds; returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& target);

private:
    Sync sync_;
    std::filesystem::path target_;
    std::filesystem::path temp_;  // empty while the temporary file has no name
    std::uint64_t unstarted_ = 0;  // bytes written since the disk was last started on them
};

// How a save through an archive ended: no file could be made at the path, the writing failed
// (the target is as it was), or the file stands in the target's place.
enum class SafeArchiveWrite { notOpened, failed, done };
// Writes path through a storing archive that store fills, through CSafeSaveFile: the target
// changes only when store, the archive's flush and the commit all went through.
SafeArchiveWrite SafeWriteArchive(const std::filesystem::path& path, CSafeSaveFile::Sync sync,
                                  const std::function<void(CArchive&)>& store);

// Writes bytes to path through CSafeSaveFile; false when anything failed.
bool SafeWriteFile(const std::filesystem::path& path, const std::string& bytes);
