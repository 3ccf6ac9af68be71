#include "corvane/app/CListingHandOver.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/base/Paths.h"
#include "platform/print/CPrintSpooler.h"
#include "platform/ui/Shell.h"

namespace fs = std::filesystem;

namespace {

// The folder lives as long as the program and goes with it.
class PrivateFolder {
public:
    ~PrivateFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& Get() {
        if (path_.empty()) {
            const char* tmp = std::getenv("TMPDIR");
            std::string pattern = (tmp && *tmp ? std::string(tmp) : std::string("/tmp")) + "/corvane-XXXXXX";
            if (mkdtemp(pattern.data())) path_ = pattern;
        }
        return path_;
    }
    int NextNumber() { return ++copies_; }

private:
    fs::path path_;
    int copies_ = 0;
};

PrivateFolder& Private() {
    static PrivateFolder folder;
    return folder;
}

}  // namespace

fs::path CListingHandOver::Folder() { return Private().Get(); }

fs::path CListingHandOver::HandOver(const CString& text, const char* fileName, Kind kind, const CString& startupDir) {
    const fs::path folder = Folder();
    if (folder.empty()) return {};
    const std::string utf8 = text.ToUtf8();
    if (kind == print) {
        std::string printer;
        CPrintSpooler& spooler = CPrintSpooler::Current();
        if (spooler.FindPrinter(printer)) spooler.SubmitText(printer, fileName, utf8);
        return {};
    }
    std::error_code ec;
    const fs::path dir = folder / std::to_string(Private().NextNumber());
    fs::create_directory(dir, ec);
    const fs::path copy = dir / fileName;
    {
        std::ofstream out(copy, std::ios::binary | std::ios::trunc);
        out.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
        if (!out) return {};
    }
    ShellOpenFile(FromFsPath(copy), startupDir);
    return copy;
}
