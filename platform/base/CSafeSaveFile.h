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
//
// A file the user named is saved the way a desktop editor saves it: a read-only file is refused
// (Open fails with accessDenied) and stays as it was; a link stays a link and the file it leads
// to gets the bytes, the temporary file going beside that file; owner, group and mode stay. Where
// a new file cannot take the old one's place - the file has other hard links, its folder is not
// writable, or the new file could not be given the old owner - the bytes are written over the
// file itself. That write cannot be atomic: all new bytes are ready and the space is reserved
// first, so a full disk fails with the file untouched, but a kill or a power cut while the bytes
// go in can leave the file part new, part old.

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
    // fixedFile: a file of the program's own at a fixed name; whatever stands at the name (a link
    // someone planted, a FIFO) is replaced, never written through or waited on. usersFile: a
    // file the user named (see above).
    enum Name { fixedFile, usersFile };
    explicit CSafeSaveFile(Sync sync = toDisk, Name name = fixedFile) : sync_(sync), name_(name) {}
    ~CSafeSaveFile() override;

    BOOL Open(const CString& target, UINT flags, CFileException* error = nullptr) override;
    BOOL Open(const std::filesystem::path& target, UINT flags, CFileException* error = nullptr) override;
    // A file synced to disk has the disk start on its bytes every few megabytes, so Commit waits
    // for the last of a large file only, not for all of it.
    void Write(const void* buf, UINT count) override;

    // Flushes, keeps the target's permissions, puts the file in the target's place and syncs the
    // folder (or writes over the target, see above). Throws CFileException; on failure the target
    // is as it was, unless an in-place write failed part way (a disk error).
    void Commit();
    // Drops the temporary file; the target is untouched.
    void Discard();

    // Removes the hidden temporary files that killed saves of target left, except those a live
    // writer still holds; returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& target);

private:
    void CommitInPlace();

    Sync sync_;
    Name name_;
    std::filesystem::path target_;  // for a user's file, where its links end
    int inPlace_ = -1;  // the target, open for writing over it; fd_ then holds the bytes in memory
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
