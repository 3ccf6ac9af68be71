#include "platform/base/CSafeSaveFile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <vector>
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

// Where the chain of links at path ends (path itself when it is no link). A link to a missing
// file ends at that file, so the save makes it. Returns 0 or the errno of the failure, ELOOP for
// a chain that never ends.
int FinalTarget(const std::filesystem::path& path, std::filesystem::path& out) {
    out = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(out.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        if (hops == 40) return ELOOP;  // the kernel's own limit
        std::error_code ec;
        const std::filesystem::path to = std::filesystem::read_symlink(out, ec);
        if (ec) return ec.value();
        // Not normalised: ".." after a linked folder must mean what the kernel makes of it.
        out = to.is_absolute() ? to : FolderOf(out) / to;
    }
}

// A new file beside target, unnamed where the file system allows it, else a hidden name in
// named; -1 with errno set when the folder takes no new file.
int OpenTemporary(const std::filesystem::path& target, std::filesystem::path& named) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A new document gets the usual permissions; a replaced one keeps its own (set in Commit).
    int fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666 & ~mask);
    if (fd < 0 && errno != ENOENT && errno != EACCES && errno != EROFS && errno != ENOSPC && errno != EDQUOT) {
        // The file system has no unnamed files: a named one, locked while it is written.
        std::string pattern = (FolderOf(target) / TempPrefix(target)).string() + "XXXXXX";
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd >= 0) {
            named = pattern;
            ::fchmod(fd, 0666 & ~mask);
        }
    }
    return fd;
}

bool WriteAll(int fd, const char* p, std::size_t n, off_t at) {
    while (n > 0) {
        const ssize_t done = ::pwrite(fd, p, n, at);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            if (done == 0) errno = EIO;
            return false;
        }
        p += done;
        n -= static_cast<std::size_t>(done);
        at += done;
    }
    return true;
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
    const auto fail = [&](CFileException::Cause cause, int err) {
        Discard();
        if (error) *error = CFileException(cause, err, FromFsPath(target));
        return FALSE;
    };
    target_ = target;
    struct stat st {};
    if (name_ == usersFile) {
        if (const int err = FinalTarget(target, target_)) return fail(CFileException::OsErrorToCause(err), err);
        // Opening the file for writing asks what the user may do with it, whatever its folder
        // allows: a read-only file is refused here, untouched.
        inPlace_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (inPlace_ < 0 && errno != ENOENT) return fail(CFileException::OsErrorToCause(errno), errno);
        if (inPlace_ >= 0 && (::fstat(inPlace_, &st) != 0 || !S_ISREG(st.st_mode)))
            return fail(CFileException::invalidFile, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    RemoveStaleTemporaries(target_);
    int fd = -1;
    // Every other hard link must see the new bytes too: only a write over the file does that.
    if (inPlace_ < 0 || st.st_nlink <= 1) {
        fd = OpenTemporary(target_, temp_);
        if (fd < 0 && (inPlace_ < 0 || (errno != EACCES && errno != EPERM && errno != EROFS)))
            return fail(CFileException::OsErrorToCause(errno), errno);
        if (fd >= 0 && inPlace_ >= 0 && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
            ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Only the owner the file had may own it after the save: write over it instead.
            if (!temp_.empty()) ::unlink(temp_.c_str());
            temp_.clear();
            ::close(fd);
            fd = -1;
        }
    }
    if (fd >= 0) {
        if (inPlace_ >= 0) ::close(inPlace_);
        inPlace_ = -1;
    } else {
        // The bytes wait in memory until all of them are there.
        fd = ::memfd_create("ostrela-save", MFD_CLOEXEC);
        if (fd < 0) return fail(CFileException::OsErrorToCause(errno), errno);
    }
    ::flock(fd, LOCK_EX | LOCK_NB);  // tells a concurrent save's clean-up that this one is alive
    fd_ = fd;
    strFileName_ = FromFsPath(target);
    return TRUE;
}

void CSafeSaveFile::Write(const void* buf, UINT count) {
    CFile::Write(buf, count);
    if (sync_ != toDisk || inPlace_ >= 0) return;
    constexpr std::uint64_t kStartEvery = 8u << 20;
    unstarted_ += count;
    if (unstarted_ < kStartEvery) return;
    unstarted_ = 0;
    // Only starts the writing of what is dirty, without waiting; the fsync in Commit still
    // decides. A file system that cannot say no is no different to the save.
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void CSafeSaveFile::Commit() {
    if (inPlace_ >= 0) {
        CommitInPlace();
        return;
    }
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

void CSafeSaveFile::CommitInPlace() {
    struct stat now {}, old {};
    if (::fstat(fd_, &now) != 0 || ::fstat(inPlace_, &old) != 0) {
        const int err = errno;
        Discard();
        ThrowErrno(err);
    }
    const off_t size = now.st_size;
    // Room for every new byte before the first old one changes, so a full disk fails here.
    if (size > 0 && ::fallocate(inPlace_, FALLOC_FL_KEEP_SIZE, 0, size) != 0) {
        int err = errno;
        if (err == EOPNOTSUPP || err == ENOSYS) {
            // No reservation that keeps the size: grow the file, which touches only what lies
            // past its old end.
            err = size > old.st_size ? ::posix_fallocate(inPlace_, old.st_size, size - old.st_size) : 0;
            if (err != 0) {
                const int ignored = ::ftruncate(inPlace_, old.st_size);
                (void)ignored;
            }
        }
        if (err != 0) {
            Discard();
            ThrowErrno(err);
        }
    }
    std::vector<char> buf(1u << 20);
    for (off_t at = 0; at < size;) {
        const ssize_t got = ::pread(fd_, buf.data(), buf.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 || !WriteAll(inPlace_, buf.data(), static_cast<std::size_t>(got), at)) {
            const int err = got == 0 ? EIO : errno;
            Discard();
            ThrowErrno(err);
        }
        at += got;
    }
    int err = 0;
    if (::ftruncate(inPlace_, size) != 0 || (sync_ == toDisk && ::fsync(inPlace_) != 0)) err = errno;
    if (::close(inPlace_) != 0 && err == 0) err = errno;
    inPlace_ = -1;
    if (err != 0) {
        Discard();
        ThrowErrno(err);
    }
    Abort();
}

void CSafeSaveFile::Discard() {
    // Unlink before closing: the lock that marks a live writer goes with the descriptor.
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    if (inPlace_ >= 0) {
        ::close(inPlace_);
        inPlace_ = -1;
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
