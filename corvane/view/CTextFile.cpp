#include "corvane/view/CTextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/base/CFile.h"
#include "platform/base/CSafeSaveFile.h"

namespace {

template <class Out, class AppendFn> void AppendCrLfTo(Out& out, std::string_view text, AppendFn append) {
    for (;;) {
        // Cells are mostly a few bytes: a plain scan, not a library call per cell.
        const std::size_t lf = static_cast<std::size_t>(std::find(text.begin(), text.end(), '\n') - text.begin());
        if (lf == text.size()) {
            append(out, text);
            return;
        }
        append(out, text.substr(0, lf));
        append(out, std::string_view("\r\n"));
        text.remove_prefix(lf + 1);
    }
}

}  // namespace

void CTextFile::AppendCrLf(CString& out, std::string_view text) {
    AppendCrLfTo(out, text, [](CString& o, std::string_view t) { o.Append(t); });
}

void CTextFile::AppendCrLf(std::string& out, std::string_view text) {
    AppendCrLfTo(out, text, [](std::string& o, std::string_view t) { o.append(t); });
}

CString CTextFile::ToCrLf(const CString& text) {
    CString out;
    out.Preallocate(text.GetLength() + text.GetLength() / 16);
    AppendCrLf(out, text.view());
    return out;
}

CTextFile::Result CTextFile::Write(const std::filesystem::path& path, const std::function<void(const Sink&)>& produce,
                                   CSafeSaveFile::Name name) {
    // A folder of that name could only fail the final rename, after all the work.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return notCreated;
    CSafeSaveFile file(CSafeSaveFile::toDisk, name);
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return notCreated;
    try {
        produce([&file](std::string_view bytes) {
            for (std::size_t at = 0; at < bytes.size(); at += 1u << 30)
                file.Write(bytes.data() + at, static_cast<UINT>(std::min<std::size_t>(bytes.size() - at, 1u << 30)));
        });
        file.Commit();
    } catch (const CException&) {
        file.Discard();
        return writeFailed;
    }
    return written;
}

CTextFile::Result CTextFile::Write(const std::filesystem::path& path, const CString& text, CSafeSaveFile::Name name) {
    return Write(path, [&text](const Sink& put) { put(text.view()); }, name);
}

void CTextFile::Remove(const std::filesystem::path& path) {
    // While the file is open, unlinking it only takes the name; its blocks are freed when the
    // last descriptor closes. Never waits on what is not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    try {
        CFile::Remove(path);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        throw;
    }
    if (fd >= 0) std::thread([fd] { ::close(fd); }).detach();
}
