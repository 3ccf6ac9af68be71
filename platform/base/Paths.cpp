/*
 * Converts between stored paths and std::filesystem paths through UTF-8, turning backslashes into
 * '/' only after decoding. The join and exact-conversion helpers build on these two conversions.
 */
#include "platform/base/Paths.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/base/Cp932.h"

std::filesystem::path ToFsPath(const CString& stored) {
    std::string utf8 = stored.ToUtf8();
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    return std::filesystem::path(utf8);
}

CString FromFsPath(const std::filesystem::path& path) { return CString::FromUtf8(path.native()); }

namespace {

const char* BareName(const char* backslashName) {
    // Drops one leading separator: joined to an absolute right side, std::filesystem's operator/
    // would replace the directory instead of extending it.
    return backslashName[0] == '\\' || backslashName[0] == '/' ? backslashName + 1 : backslashName;
}

}  // namespace

CString JoinDataFile(const CString& dir, const char* backslashName) {
    if (dir.IsEmpty()) return CString();
    return dir + "/" + BareName(backslashName);
}

std::filesystem::path JoinDataFile(const std::filesystem::path& dir, const char* backslashName) {
    if (dir.empty()) return {};
    return dir / BareName(backslashName);
}

CString FromFsPathExact(const std::filesystem::path& path) {
    std::string bytes;
    if (!cp932::FromUtf8Exact(path.native(), bytes)) return CString();
    CString stored(std::move(bytes));
    // The round trip rejects what FromUtf8Exact accepts but ToFsPath changes, such as a '\\' in a
    // name coming back as '/'.
    if (ToFsPath(stored) != path) return CString();
    return stored;
}
