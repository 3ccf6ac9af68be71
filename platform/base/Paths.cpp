#include "platform/base/Paths.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/base/Cp932.h"

std::filesystem::path ToFsPath(const CString& stored) {
    std::string utf8 = stored.ToUtf8();
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    return std::filesystem::path(utf8);
}

CString FromFsPath(const std::filesystem::path& path) { return CString::FromUtf8(path.native()); }

CString JoinDataFile(const CString& dir, const char* backslashName) {
    const char* name = backslashName[0] == '\\' || backslashName[0] == '/' ? backslashName + 1 : backslashName;
    return dir + "/" + name;
}

bool GetCurrentDirectoryCp932(char* buf, std::size_t size) {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (ec || size == 0) return false;
    std::string bytes;
    if (!cp932::FromUtf8Exact(cwd.native(), bytes)) return false;
    if (bytes.size() + 1 > size) return false;
    std::memcpy(buf, bytes.c_str(), bytes.size() + 1);
    return true;
}
