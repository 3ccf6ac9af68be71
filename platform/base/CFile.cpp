/*
 * Implements CFile over POSIX descriptors and CMemFile over a std::string. Open turns the flags
 * into open(2) flags, refuses anything but a regular file, and keeps the descriptor in fd_ and the
 * name in strFileName_. Read, Write, Seek and the length calls then work on fd_, and each failed
 * system call becomes a CFileException through OsErrorToCause and ThrowErrno. Close and Abort both
 * leave fd_ at -1, so the destructor's Abort never closes a descriptor twice. CMemFile keeps only
 * a byte string and a position and never touches the file system.
 */
#include "platform/base/CFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Paths.h"

// Errors without a case of their own, such as EBADF, fall to genericException.
CFileException::Cause CFileException::OsErrorToCause(int err) {
    switch (err) {
    case ENOENT: return fileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return badPath;
    case EMFILE: case ENFILE: return tooManyOpenFiles;
    case EACCES: case EPERM: case EROFS: return accessDenied;
    case EISDIR: case ENXIO: return invalidFile;
    case ENOSPC: case EDQUOT: return diskFull;
    case EIO: return hardIO;
    case ESPIPE: case EINVAL: return badSeek;
    default: return genericException;
    }
}

CFile::~CFile() { Abort(); }

BOOL CFile::Open(const CString& path, UINT flags, CFileException* error) {
    // The CString form replaces the converted path that the inner Open stored, so later exceptions
    // report the path as the document gave it; it is kept even when the open fails.
    const BOOL ok = Open(ToFsPath(path), flags, error);
    strFileName_ = path;
    if (!ok && error) error->m_strFileName = path;
    return ok;
}

BOOL CFile::Open(const std::filesystem::path& path, UINT flags, CFileException* error) {
    // Any descriptor already open is closed first, so reopening an object does not leave the old
    // one open.
    Abort();
    int oflags = O_CLOEXEC;
    // Only the low two bits choose the access; modeRead, and also the unnamed value 3, open
    // read-only.
    switch (flags & 0x3) {
    case modeWrite: oflags |= O_WRONLY; break;
    case modeReadWrite: oflags |= O_RDWR; break;
    default: oflags |= O_RDONLY; break;
    }
    if (flags & modeCreate) {
        oflags |= O_CREAT;
        // modeCreate alone truncates an existing file to zero length; with modeNoTruncate its
        // bytes stay.
        if (!(flags & modeNoTruncate)) oflags |= O_TRUNC;
    }
    // Without O_NONBLOCK a FIFO at the name would hold the program in open() until some other
    // process opened its other end; with it the open returns and the check below refuses it.
    int fd;
    do fd = ::open(path.c_str(), oflags | O_NONBLOCK, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (error) *error = CFileException(CFileException::OsErrorToCause(errno), errno, FromFsPath(path));
        return FALSE;
    }
    // Only a regular file is a data file: a folder, a FIFO, a socket or a device is not.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // When fstat itself fails, st stays zeroed, so the error recorded is EINVAL rather than
        // EISDIR.
        const int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        if (error) *error = CFileException(CFileException::invalidFile, err, FromFsPath(path));
        return FALSE;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    strFileName_ = FromFsPath(path);
    return TRUE;
}

void CFile::ThrowErrno(int err) const {
    throw CFileException(CFileException::OsErrorToCause(err), err, strFileName_);
}

UINT CFile::Read(void* buf, UINT count) {
    auto* p = static_cast<char*>(buf);
    UINT done = 0;
    // This loops because read may return fewer bytes than asked. A return of 0 is the end of the
    // file and ends the loop, and an interrupted call is retried.
    while (done < count) {
        const ssize_t n = ::read(fd_, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno(errno);
        }
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buf, UINT count) {
    const auto* p = static_cast<const char*>(buf);
    UINT done = 0;
    // Partial writes go on until all count bytes are out; EINTR retries, and any other error
    // throws.
    while (done < count) {
        const ssize_t n = ::write(fd_, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno(errno);
        }
        done += static_cast<UINT>(n);
    }
}

std::uint64_t CFile::Seek(std::int64_t offset, SeekPosition from) {
    // Example: Seek(-4, end) on a 100-byte file moves to offset 96 and returns 96.
    const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    const off_t r = ::lseek(fd_, offset, whence);
    if (r < 0) ThrowErrno(errno);
    return static_cast<std::uint64_t>(r);
}

std::uint64_t CFile::GetPosition() const {
    const off_t r = ::lseek(fd_, 0, SEEK_CUR);
    if (r < 0) ThrowErrno(errno);
    return static_cast<std::uint64_t>(r);
}

std::uint64_t CFile::GetLength() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) ThrowErrno(errno);
    return static_cast<std::uint64_t>(st.st_size);
}

void CFile::Flush() {
    // This does nothing on a closed file; EINVAL, which fsync reports for descriptors that cannot
    // be synchronised, is not treated as an error here.
    if (fd_ >= 0 && ::fsync(fd_) != 0 && errno != EINVAL) ThrowErrno(errno);
}

void CFile::Close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    // fd_ is cleared before close, so even when close throws the object counts as closed and the
    // destructor does not close that number again; an EINTR from close is not reported.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) ThrowErrno(errno);
}

void CFile::Abort() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void CFile::Remove(const CString& path) {
    if (::unlink(ToFsPath(path).c_str()) != 0)
        throw CFileException(CFileException::OsErrorToCause(errno), errno, path);
}

void CFile::Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0)
        throw CFileException(CFileException::OsErrorToCause(errno), errno, FromFsPath(path));
}

UINT CMemFile::Read(void* buf, UINT count) {
    // A position that Seek left past the end reads nothing; otherwise only the bytes up to the end
    // are copied.
    const std::size_t n = pos_ < data_.size() ? std::min<std::size_t>(count, data_.size() - pos_) : 0;
    if (n == 0) return 0;
    std::memcpy(buf, data_.data() + pos_, n);
    pos_ += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buf, UINT count) {
    // Writing past the end grows the string; when Seek left pos_ beyond the end, resize fills the
    // gap with zero bytes.
    if (pos_ + count > data_.size()) data_.resize(pos_ + count);
    std::memcpy(data_.data() + pos_, buf, count);
    pos_ += count;
}

std::uint64_t CMemFile::Seek(std::int64_t offset, SeekPosition from) {
    const std::int64_t base = from == begin ? 0 : from == current ? static_cast<std::int64_t>(pos_)
                                                                  : static_cast<std::int64_t>(data_.size());
    // Seeking before the start throws badSeek; seeking beyond the end is allowed and only shows at
    // the next Write. Example: Seek(-2, current) at position 5 moves to 3.
    if (base + offset < 0) throw CFileException(CFileException::badSeek);
    pos_ = static_cast<std::size_t>(base + offset);
    return pos_;
}
