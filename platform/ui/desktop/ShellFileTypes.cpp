#include "platform/ui/desktop/ShellFileTypes.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/base/BackgroundChildren.h"
#include "platform/base/CSafeSaveFile.h"
#include "platform/ui/desktop/Programs.h"
#include "platform/ui/framework/Afx.h"
#include "platform/ui/framework/CResources.h"

namespace fs = std::filesystem;

namespace {

fs::path DataHome() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return x;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "/") / ".local/share";
}

std::string XmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// One argument of an Exec line: quoted, with the characters the desktop entry format reserves
// escaped, so a path with blanks or quotes stays one argument and is never a field code.
std::string ExecArg(const std::string& s) {
    std::string quoted = "\"";
    for (char c : s) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    // The desktop entry's string level unescapes backslashes once more.
    std::string out;
    for (char c : quoted) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return in ? s.str() : std::string();
}

bool WriteIfChanged(const fs::path& p, const std::string& text) {
    std::error_code ec;
    if (fs::exists(p, ec) && ReadAll(p) == text) return false;
    fs::create_directories(p.parent_path(), ec);
    return SafeWriteFile(p, text);
}

// A database that is slow to build never holds the program up; the end waits for it a little.
void RunQuietly(const char* tool, const fs::path& arg) { StartInBackground({tool, arg.string()}); }

}  // namespace

std::string MimeTypeOf(const std::string& typeId) {
    std::string sub;
    for (char c : typeId) sub += c == '.' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "application/x-" + sub;
}

bool WriteShellFileType(const ShellFileType& type, const fs::path& data, bool refresh) {
    const std::string mime = MimeTypeOf(type.typeId);

    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                      "  <mime-type type=\"" + XmlEscape(mime) + "\">\n"
                      "    <comment>" + XmlEscape(type.typeName) + "</comment>\n"
                      "    <glob pattern=\"*" + XmlEscape(type.extension) + "\"/>\n"
                      "  </mime-type>\n"
                      "</mime-info>\n";

    const std::string exec = ExecArg(type.exePath);
    std::string desktop = "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=" + type.appName + "\n"
                          "Exec=" + exec + " %f\n"
                          "Icon=ostrela-" + type.exeName + "\n"
                          "MimeType=" + mime + ";\n"
                          "Terminal=false\n"
                          "NoDisplay=false\n";
    if (type.printCommands)
        desktop += "Actions=Print;\n\n"
                   "[Desktop Action Print]\n"
                   "Name=印刷\n"
                   "Exec=" + exec + " --print %f\n";

    const fs::path mimeDir = data / "mime";
    const fs::path appsDir = data / "applications";
    const bool wroteMime = WriteIfChanged(mimeDir / "packages" / ("ostrela-" + type.exeName + ".xml"), xml);
    const bool wroteApp = WriteIfChanged(appsDir / ("ostrela-" + type.exeName + ".desktop"), desktop);
    if (refresh && wroteMime) RunQuietly("update-mime-database", mimeDir);
    if (refresh && wroteApp) RunQuietly("update-desktop-database", appsDir);
    return wroteMime || wroteApp;
}

fs::path InstalledDesktopEntry(const std::string& exeName) {
    const std::string file = "applications/ostrela-" + exeName + ".desktop";
    std::vector<fs::path> dirs;
    // The installed program's own prefix first: <prefix>/bin/<program> beside <prefix>/share.
    if (const std::string exe = ExecutablePath(); !exe.empty())
        dirs.push_back(fs::path(exe).parent_path().parent_path() / "share");
    const char* xdg = std::getenv("XDG_DATA_DIRS");
    std::stringstream list(xdg && *xdg ? xdg : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(list, dir, ':');)
        if (!dir.empty() && dir.front() == '/') dirs.emplace_back(dir);
    std::error_code ec;
    for (const fs::path& dir : dirs)
        if (fs::is_regular_file(dir / file, ec)) return dir / file;
    return {};
}

bool RegisterShellFileType(const ShellFileType& type) {
    // An installed program is registered by its installation; a per-user entry would only
    // shadow it, and one written by a build tree would point the desktop away from it.
    if (!InstalledDesktopEntry(type.exeName).empty()) return false;
    return WriteShellFileType(type, DataHome(), true);
}

ShellFileType ShellFileTypeOf(const std::string& exeName, UINT nIDResource, const std::string& exePath,
                              bool printCommands) {
    ShellFileType type;
    type.exeName = exeName;
    const char* title = resources::FindString(AFX_IDS_APP_TITLE);
    type.appName = title ? title : exeName;
    // The fields of the document string: window title, document name, new-file name, filter
    // name, extension, type id, type name.
    type.extension = resources::StringField(nIDResource, 4);
    type.typeId = resources::StringField(nIDResource, 5);
    type.typeName = resources::StringField(nIDResource, 6);
    type.exePath = exePath;
    type.printCommands = printCommands;
    return type;
}

