#include "platform/base/CSafeSaveFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Paths.h"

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
    target_ = target;
    std::string pattern = (target.has_parent_path() ? target.parent_path() / ("." + target.filename().string())
                                                    : std::filesystem::path("." + target.filename().string()))
                              .string() +
                          ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = CFileException(CFileException::OsErrorToCause(errno), errno, FromFsPath(target));
        return FALSE;
    }
    fd_ = fd;
    temp_ = pattern;
    strFileName_ = FromFsPath(target);
    // A new document gets the usual permissions; a replaced one keeps its own (set in Commit).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
    return TRUE;
}

void CSafeSaveFile::Commit() {
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
    Flush();
    Close();
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int err = errno;
        Discard();
        ThrowErrno(err);
    }
    temp_.clear();
    const std::filesystem::path dir = target_.has_parent_path() ? target_.parent_path() : ".";
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void CSafeSaveFile::Discard() {
    Abort();
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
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
