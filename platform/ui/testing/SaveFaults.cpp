/*
 * Runs a writer twice against a folder under the current directory: once normally, then again
 * after the folder is made to fail writes. FaultyFolder prepares the mount in its constructor (a
 * 64 KiB tmpfs for a full disk, a bind mount for a read-only folder when root), Break applies the
 * fault between the two writes, and the destructor unmounts, restores permissions and deletes the
 * folder. WriteUnderFault collects the file's bytes before and after, the driver's messages from
 * the second write and the folder's entries. SaveUnderFault makes the two writes Save As and Save
 * through the frame's menu commands.
 */
#include "platform/ui/testing/SaveFaults.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/testing/UiTesting.h"

namespace uitest {

namespace {

// A missing or unreadable file yields an empty string, because the stream delivers no characters.
std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Goes through the frame's own event handling as a menu command would, with the command id
// translated by WxId.
void Send(CFrameWnd* frame, UINT id) {
    wxCommandEvent e(wxEVT_MENU, WxId(id));
    frame->ProcessWindowEvent(e);
}

// The folder, its mount (when one was made) and the fault.
class FaultyFolder {
public:
    FaultyFolder(std::filesystem::path path, SaveFault fault) : path_(std::move(path)), fault_(fault) {
        std::filesystem::create_directories(path_);
        const bool root = ::geteuid() == 0;
        // A non-root read-only folder gets no mount, so mounted_ stays false and Break falls back
        // to chmod.
        if (fault_ == SaveFault::fullDisk) {
            // Root ignores permissions but not a full file system; 64 KiB is filled at once.
            if (!root) whyNot_ = "a full disk needs a small tmpfs, which only root can mount";
            else if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") != 0)
                whyNot_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            else mounted_ = true;
        } else if (root) {
            // Root writes into a folder of mode 0555 anyway: a read-only bind mount stops it.
            if (::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0)
                whyNot_ = std::string("cannot bind-mount the folder: ") + std::strerror(errno);
            else mounted_ = true;
        }
    }
    ~FaultyFolder() {
        // MNT_DETACH unmounts even if something still holds the folder; permissions are restored
        // before remove_all so a 0555 folder's entries can be deleted, and failures are ignored.
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& WhyNot() const { return whyNot_; }

    // Gives the folder its fault; an error text when that failed.
    std::string Break() {
        if (fault_ == SaveFault::fullDisk) {
            // Writes 4096-byte blocks until a write fails, then single bytes to use up the last
            // partial block; errno then comes from the final failed write and must be ENOSPC.
            const int fd = ::open((path_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) return std::string("cannot make the filler: ") + std::strerror(errno);
            const char block[4096] = {};
            while (::write(fd, block, sizeof block) > 0) {}
            while (::write(fd, block, 1) > 0) {}
            const int err = errno;
            ::close(fd);
            return err == ENOSPC ? "" : std::string("filling stopped with: ") + std::strerror(err);
        }
        if (mounted_) {
            // The bind mount stays writable until now, so the first write succeeds; only this
            // remount makes it read-only.
            if (::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                return std::string("cannot remount read-only: ") + std::strerror(errno);
            return "";
        }
        // A writable file in a read-only folder is written over in place, as a user expects, so
        // without the mount its files are made read-only too.
        std::error_code ec;
        // Iterator errors are ignored through ec; a failing chmod on any file stops Break with
        // that error.
        for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
            if (::chmod(entry.path().c_str(), 0444) != 0) return std::string("chmod: ") + std::strerror(errno);
        return ::chmod(path_.c_str(), 0555) == 0 ? "" : std::string("chmod: ") + std::strerror(errno);
    }

private:
    std::filesystem::path path_;
    SaveFault fault_;
    bool mounted_ = false;
    std::string whyNot_;
};

}  // namespace

const char* SaveFaultName(SaveFault fault) {
    return fault == SaveFault::fullDisk ? "full disk" : "read-only folder";
}

WriteFaultOutcome WriteUnderFault(RecordingDriver& driver, SaveFault fault, const std::string& fileName,
                                  const std::function<void(const std::filesystem::path&)>& first,
                                  const std::function<void(const std::filesystem::path&)>& again) {
    WriteFaultOutcome out;
    // The folder is "save-full" or "save-readonly", so the two faults never share a folder.
    const auto folder = std::filesystem::current_path() /
                        (std::string("save-") + (fault == SaveFault::fullDisk ? "full" : "readonly"));
    FaultyFolder faulty(folder, fault);
    // Only whyNot is set on this return; faulty's destructor still removes what the constructor
    // made.
    if (!faulty.WhyNot().empty()) {
        out.whyNot = faulty.WhyNot();
        return out;
    }
    const auto path = folder / fileName;
    out.path = path.string();
    first(path);
    out.before = Bytes(path);
    out.error = faulty.Break();
    if (!out.error.empty()) return out;
    // Cleared here so messages holds only what the write under the fault showed.
    driver.messages.clear();
    again(path);
    out.messages.reserve(driver.messages.size());
    for (const auto& m : driver.messages) out.messages.push_back(m.text);
    out.after = Bytes(path);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().filename() != "filler") out.folder.push_back(entry.path().filename().string());
    return out;
}

SaveFaultOutcome SaveUnderFault(CFrameWnd* frame, RecordingDriver& driver, SaveFault fault,
                                const std::string& fileName, const std::function<void()>& change) {
    const WriteFaultOutcome out = WriteUnderFault(
        driver, fault, fileName,
        [&](const std::filesystem::path& path) {
            // The queued file answers the Save As dialog with this path; change must then modify
            // the document so that the later Save has something to write.
            driver.files = {path.string()};
            Send(frame, ID_FILE_SAVE_AS);
            change();
        },
        [&](const std::filesystem::path&) { Send(frame, ID_FILE_SAVE); });
    // Copying into the base type drops the folder listing.
    SaveFaultOutcome result = out;
    CDocument* doc = frame->GetActiveDocument();
    // True only when the fault was in place and the document ends unmodified, that is, when the
    // save under the fault counted as done; a failed save on a full disk leaves it modified, so
    // the result is false.
    result.savedUnderFault = out.whyNot.empty() && out.error.empty() && doc && !doc->IsModified();
    return result;
}

}  // namespace uitest
