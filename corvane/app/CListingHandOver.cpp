#include "corvane/app/CListingHandOver.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <wx/app.h>
#include <wx/timer.h>

#include "platform/base/Cp932.h"
#include "platform/base/Paths.h"
#include "platform/ui/desktop/Programs.h"
#include "platform/ui/framework/Afx.h"
#include "platform/ui/printing/DirectPrint.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "corvane-";

fs::path TempBase() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? fs::path(tmp) : fs::path("/tmp");
}

// The folder lives as long as the program and goes with it. Its name carries the program's
// process id, and the program holds a lock on it: the lock tells a live run from a killed one,
// and the id covers the moment between making the folder and taking the lock.
class PrivateFolder {
public:
    ~PrivateFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
        if (fd_ >= 0) ::close(fd_);
    }
    const fs::path& Get() {
        if (path_.empty()) {
            std::string pattern = (TempBase() / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
            if (::mkdtemp(pattern.data())) {
                fd_ = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
                path_ = pattern;
            }
        }
        return path_;
    }
    int NextNumber() { return ++copies_; }

private:
    fs::path path_;
    int fd_ = -1;  // holds the lock; not passed on to the programs started
    int copies_ = 0;
};

PrivateFolder& Private() {
    static PrivateFolder folder;
    return folder;
}

// The process id in a folder name "corvane-<pid>-XXXXXX", 0 when the name is not one of ours.
pid_t OwnerOf(const std::string& name) {
    if (name.rfind(kPrefix, 0) != 0) return 0;
    const std::string rest = name.substr(std::string(kPrefix).size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || rest.size() - dash - 1 != 6) return 0;
    pid_t pid = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9' || pid > 99999999) return 0;
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid;
}

bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

void Say(const char* utf8) {
    // After the event that brought the news, not inside the toolkit's handling of a child's end.
    const CString text = CString::FromUtf8(utf8);
    if (wxTheApp) wxTheApp->CallAfter([text] { AfxMessageBox(text); });
}

// Removes a handed-over copy one second after its opener ended.
class CopyRemover : public wxEvtHandler {
public:
    explicit CopyRemover(fs::path dir) : dir_(std::move(dir)), timer_(this) {
        Bind(wxEVT_TIMER, &CopyRemover::OnTimer, this);
        timer_.StartOnce(1000);
    }

private:
    void OnTimer(wxTimerEvent&) {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        // Not inside the timer's own call: the toolkit still reads the timer when it returns.
        wxTheApp->CallAfter([this] { delete this; });
    }
    fs::path dir_;
    wxTimer timer_;
};

}  // namespace

fs::path CListingHandOver::Folder() { return Private().Get(); }

int CListingHandOver::RemoveLeftovers() {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(TempBase(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t pid = OwnerOf(name);
        if (pid <= 0 || pid == ::getpid() || Running(pid)) continue;
        // Only a real folder of this user, and only when no live run holds its lock.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code rec;
            if (fs::remove_all(it->path(), rec) > 0 && !rec) ++removed;
        }
        ::close(fd);
    }
    return removed;
}

CListingHandOver::CListingHandOver(Kind kind, const char* fileName) : kind_(kind), fileName_(fileName) {
    if (kind_ == print) return;
    const fs::path folder = Folder();
    std::error_code ec;
    const fs::path dir = folder / std::to_string(Private().NextNumber());
    if (folder.empty() || !fs::create_directory(dir, ec)) {
        failed_ = true;
        return;
    }
    copy_ = dir / fileName_;
    fd_ = ::open(copy_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) failed_ = true;
}

CListingHandOver::~CListingHandOver() {
    if (fd_ >= 0) ::close(fd_);
    std::error_code ec;
    if (!copy_.empty()) fs::remove_all(copy_.parent_path(), ec);
}

void CListingHandOver::Put(std::string_view cp932) {
    if (failed_) return;
    cp932::ToUtf8(cp932, utf8_);
    const std::string& utf8 = utf8_;
    if (kind_ == print) {
        text_ += utf8;
        return;
    }
    for (std::size_t at = 0; at < utf8.size();) {
        const ssize_t n = ::write(fd_, utf8.data() + at, utf8.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            return;
        }
        at += static_cast<std::size_t>(n);
    }
}

fs::path CListingHandOver::Finish(const fs::path& startupDir) {
    if (kind_ == print) {
        PrintTextDirect(CString(fileName_), text_);
        return {};
    }
    if (fd_ >= 0 && ::close(fd_) != 0) failed_ = true;
    fd_ = -1;
    const fs::path dir = copy_.parent_path();
    const auto done = [dir](bool opened) {
        if (opened) {
            new CopyRemover(dir);
            return;
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
        Say("ファイルオープン失敗");
    };
    if (failed_ || !ShellOpenFile(copy_, startupDir, done)) {
        AfxMessageBox(CString::FromUtf8("ファイルオープン失敗"));
        return {};  // the destructor removes the copy
    }
    const fs::path handed = copy_;
    copy_.clear();  // the opener's now
    return handed;
}
