#include "platform/base/CInstanceFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// More copies of one program in one folder than anyone runs; past it a copy goes without.
constexpr int kMaxSlots = 64;

// "KZRLUTmpFile.dat" -> {"KZRLUTmpFile", ".dat"}.
std::pair<std::string, std::string> SplitExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return {name, std::string()};
    return {name.substr(0, dot), name.substr(dot)};
}

// The number n in prefix + n + suffix (n >= 2, no leading zero), or -1.
int NumberBetween(const std::string& name, const std::string& prefix, const std::string& suffix) {
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 3 || digits[0] == '0') return -1;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n >= 2 && n <= kMaxSlots ? n : -1;
}

}  // namespace

CInstanceFiles::CInstanceFiles(std::vector<std::string> fixedNames) : fixed_(std::move(fixedNames)) {}

CInstanceFiles::~CInstanceFiles() { Release(); }

std::string CInstanceFiles::Name(std::size_t i, int slot) const {
    if (slot == 0) return fixed_[i];
    const auto [stem, ext] = SplitExtension(fixed_[i]);
    return stem + "-" + std::to_string(slot + 1) + ext;
}

std::filesystem::path CInstanceFiles::LockPath(int slot) const { return folder_ / ("." + Name(0, slot) + ".lock"); }

std::filesystem::path CInstanceFiles::Path(std::size_t i) const {
    if (slot_ < 0 || i >= fixed_.size()) return {};
    return folder_ / Name(i, slot_);
}

int CInstanceFiles::TryLock(int slot) const {
    const std::filesystem::path path = LockPath(slot);
    for (int attempt = 0; attempt < 8; ++attempt) {
        // No link is followed and no FIFO waited for: whatever is at the name, this returns.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EINTR) continue;
            struct stat st {};
            // Something is at the name that is not ours to lock: try the next slot. Nothing is
            // there and nothing can be made: the folder takes no files at all.
            return ::lstat(path.c_str(), &st) == 0 ? -1 : -2;
        }
        struct stat mine {};
        if (::fstat(fd, &mine) != 0 || !S_ISREG(mine.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        // A copy that cleaned up this slot may have removed the file between the open and the
        // lock: a lock on a file without a name guards nothing, so open the name again.
        struct stat named {};
        if (::lstat(path.c_str(), &named) == 0 && named.st_dev == mine.st_dev && named.st_ino == mine.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

int CInstanceFiles::SlotOfName(const std::string& name) const {
    if (name == "." + fixed_[0] + ".lock") return 0;
    const auto [lockStem, lockExt] = SplitExtension(fixed_[0]);
    if (const int n = NumberBetween(name, "." + lockStem + "-", lockExt + ".lock"); n > 0) return n - 1;
    for (const std::string& fixed : fixed_) {
        const auto [stem, ext] = SplitExtension(fixed);
        if (const int n = NumberBetween(name, stem + "-", ext); n > 0) return n - 1;
    }
    return -1;
}

void CInstanceFiles::RemoveSlotFiles(int slot) const {
    // The fixed names stay for the next copy alone in the folder; unlink takes a link itself.
    if (slot <= 0) return;
    for (std::size_t i = 0; i < fixed_.size(); ++i) ::unlink((folder_ / Name(i, slot)).c_str());
}

void CInstanceFiles::RemoveGoneCopies() const {
    std::set<int> seen;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (const int slot = SlotOfName(it->path().filename().string()); slot >= 0 && slot != slot_)
            seen.insert(slot);
    for (const int slot : seen) {
        const int fd = TryLock(slot);
        if (fd < 0) continue;  // a live copy's, or nothing that can be locked
        RemoveSlotFiles(slot);
        ::unlink(LockPath(slot).c_str());
        ::close(fd);
    }
}

void CInstanceFiles::Acquire(const std::filesystem::path& folder) {
    if (slot_ >= 0 && folder == folder_) return;
    Release();
    folder_ = folder;
    if (folder_.empty()) return;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const int fd = TryLock(slot);
        if (fd == -2) break;
        if (fd >= 0) {
            slot_ = slot;
            lockFd_ = fd;
            break;
        }
    }
    if (slot_ < 0) return;
    RemoveSlotFiles(slot_);  // a gone copy's, never read: this one starts without a step
    RemoveGoneCopies();
}

void CInstanceFiles::Release() {
    if (lockFd_ >= 0) {
        RemoveSlotFiles(slot_);
        // Removed while still locked, so a copy that opened it meanwhile sees it go and retries.
        ::unlink(LockPath(slot_).c_str());
        ::close(lockFd_);
    }
    lockFd_ = -1;
    slot_ = -1;
    folder_.clear();
}
