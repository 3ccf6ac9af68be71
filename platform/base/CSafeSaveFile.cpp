#include "platform/base/CSafeSaveFile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/Paths.h"

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// ".<name>." — the prefix of every temporary file of target; mkostemp adds six characters.
std::string TempPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

bool IsTempName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!(std::isalnum(c))) return false;
    }
    return true;
}

std::string RandomSuffix() {
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, 61);
    std::string s(6, 'X');
    for (char& c : s) c = chars[pick(gen)];
    return s;
}

}  // namespace

CSafeSaveFile::~CSafeSaveFile() { Discard(); }

BOOL CSafeSaveFile::Open(const CString& target, UINT flags, CFileException* error) {
    const BOOL ok = Open(ToFsPath(target), flags, error);
    if (ok) strFileName_ = target;
    else if (error) error->m_strFileName = target;
    return ok;
}

BOOL CSafeSaveFile::Open(const std::filesystem::path& target, UINT /*flags: always a new file*/,
                         CFileException* error) {
    Discard();
    unstarted_ = 0;
    target_ = target;
    RemoveStaleTemporaries(target);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A new document gets the usual permissions; a replaced one keeps its own (set in Commit).
    int fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666 & ~mask);
    if (fd < 0 && errno != ENOENT && errno != EACCES && errno != EROFS && errno != ENOSPC && errno != EDQUOT) {
        // The file system has no unnamed files: a named one, locked while it is written.
        std::string pattern = (FolderOf(target) / TempPrefix(target)).string() + "XXXXXX";
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd >= 0) {
            temp_ = pattern;
            ::fchmod(fd, 0666 & ~mask);
        }
    }
    if (fd < 0) {
        if (error) *error = CFileException(CFileException::OsErrorToCause(errno), errno, FromFsPath(target));
        return FALSE;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);  // tells a concurrent save's clean-up that this one is alive
    fd_ = fd;
    strFileName_ = FromFsPath(target);
    return TRUE;
}

void CSafeSaveFile::Write(const void* buf, UINT count) {
    CFile::Write(buf, count);
    if (sync_ != toDisk) return;
    constexpr std::uint64_t kStartEvery = 8u << 20;
    unstarted_ += count;
    if (unstarted_ < kStartEvery) return;
    unstarted_ = 0;
    // Only starts the writing of what is dirty, without waiting; the fsync in Commit still
    // decides. A file system that cannot say no is no different to the save.
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void CSafeSaveFile::Commit() {
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
    if (sync_ == toDisk) Flush();  // fsync: the bytes are on the disk before any name points at them
    if (temp_.empty()) {
        // An unnamed file cannot replace the target directly: give it a hidden name first. A
        // kill between the link and the rename leaves that name for the next save to remove.
        const std::string proc = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0;; ++attempt) {
            std::filesystem::path name = FolderOf(target_) / (TempPrefix(target_) + RandomSuffix());
            if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                temp_ = name;
                break;
            }
            const int err = errno;
            if (err != EEXIST || attempt > 16) {
                Discard();
                ThrowErrno(err);
            }
        }
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int err = errno;
        Discard();
        ThrowErrno(err);
    }
    temp_.clear();
    Abort();  // the bytes were synced (or need not be); nothing a close could report is lost
    if (sync_ != toDisk) return;
    const int dfd = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void CSafeSaveFile::Discard() {
    // Unlink before closing: the lock that marks a live writer goes with the descriptor.
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    Abort();
}

int CSafeSaveFile::RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = TempPrefix(target);
    std::error_code ec;
    int removed = 0;
    for (std::filesystem::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTempName(name, prefix)) continue;
        // Never waits on a FIFO that someone put at such a name.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        // A live writer holds its lock; only a regular file nobody holds is a leftover.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(it->path().c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

SafeArchiveWrite SafeWriteArchive(const std::filesystem::path& path, CSafeSaveFile::Sync sync,
                                  const std::function<void(CArchive&)>& store) {
    if (path.empty()) return SafeArchiveWrite::notOpened;
    // A new file put in the name's place: whatever stood there (a link to someone's file, a
    // FIFO) is replaced, never written through or waited on.
    CSafeSaveFile file(sync);
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return SafeArchiveWrite::notOpened;
    try {
        CArchive ar(&file, CArchive::store);
        try {
            store(ar);
            ar.Close();
        } catch (const CException&) {
            // The archive must not try to flush again when it goes.
            ar.Abort();
            throw;
        }
        file.Commit();
    } catch (const CException&) {
        file.Discard();
        return SafeArchiveWrite::failed;
    }
    return SafeArchiveWrite::done;
}

bool SafeWriteFile(const std::filesystem::path& path, const std::string& bytes) {
    try {
        CSafeSaveFile f;
        if (!f.Open(path, CFile::modeCreate | CFile::modeWrite)) return false;
        f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        f.Commit();
        return true;
    } catch (const CFileException&) {
        return false;
    }
}
