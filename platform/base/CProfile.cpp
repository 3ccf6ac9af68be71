/*
 * Keeps the program's settings as an ini-style text file under the user's configuration folder,
 * read once on first use and rewritten whole after every change. Sections live in sections_ as
 * name and key-value pairs in file order; ReadText parses the text into them and WriteText gives
 * the text back, escaping each value so it stays on one line. Every getter goes through Find,
 * which calls Load, so the file is read lazily. Every setter loads first, changes the section in
 * memory and saves at once through SafeWriteFile. SetName switches to another file and forces the
 * next access to read it.
 */
#include "platform/base/CProfile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/base/CSafeSaveFile.h"

CProfile& CProfile::App() {
    // One instance serves the whole program and is built on the first call.
    static CProfile profile;
    return profile;
}

void CProfile::SetName(const std::string& name) {
    name_ = name;
    loaded_ = false;
    // Dropping the sections and the loaded flag makes the next Find or write read the file under
    // the new name.
    sections_.clear();
}

std::filesystem::path CProfile::GetPath() const {
    std::filesystem::path base;
    // XDG_CONFIG_HOME wins when it is set and not empty, then HOME/.config, then a .config folder
    // relative to the working directory; under HOME a name n becomes HOME/.config/ostrela/n.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = ".config";
    }
    return base / "ostrela" / name_;
}

static std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Values are stored as UTF-8 text on one line; a line break in a value is escaped. So is a blank
// at the end: trimmed away, the line "[a=b] " would read back as a section.
static std::string Escape(const std::string& v) {
    std::string out;
    for (char c : v) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    if (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.insert(out.size() - 1, 1, '\\');
    return out;
}

static std::string Unescape(const std::string& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A backslash followed by any other character stands for that character, so a doubled
        // backslash gives one and an escaped blank gives the blank; a backslash at the very end is
        // kept as it is.
        if (v[i] == '\\' && i + 1 < v.size()) {
            const char n = v[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

void CProfile::Load() {
    if (loaded_) return;
    // The flag is set before reading, so a missing or unreadable file, which yields empty text, is
    // not tried again; the profile then starts with no sections.
    loaded_ = true;
    std::ifstream in(GetPath(), std::ios::binary);
    ReadText(std::string(std::istreambuf_iterator<char>(in), {}));
}

void CProfile::ReadText(std::string_view text) {
    loaded_ = true;
    sections_.clear();
    Section* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        // The last line may lack a newline: find returns npos and the rest of the text is taken.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A file edited on Windows ends its lines with CR LF; a CR in a value is written escaped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = Trim(line);
        // Blank lines and lines starting with ; or # are comments.
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t.front() == '[' && t.back() == ']') {
            // A section named twice in a hand-edited file is one section, read and written as
            // its first occurrence; so is a key named twice.
            current = &SectionNamed(t.substr(1, t.size() - 2));
        } else if (const auto eq = line.find('='); eq != std::string::npos && current) {
            current->emplace(Trim(line.substr(0, eq)), Unescape(line.substr(eq + 1)));
        }
    }
}

std::string CProfile::WriteText() const {
    std::string out;
    for (const auto& [name, section] : sections_) {
        // Sections and keys come out in the order they hold in memory, and each section is
        // followed by a blank line.
        out += '[' + name + "]\n";
        for (const auto& [key, value] : section) out += key + '=' + Escape(value) + '\n';
        out += '\n';
    }
    return out;
}

bool CProfile::Save() const {
    const std::filesystem::path path = GetPath();
    std::error_code ec;
    // A failure to create the folder is ignored here; SafeWriteFile's result then reports whether
    // the file was written.
    std::filesystem::create_directories(path.parent_path(), ec);
    return SafeWriteFile(path, WriteText());
}

CProfile::Section& CProfile::SectionNamed(const std::string& section) {
    for (auto& [name, sec] : sections_)
        if (name == section) return sec;
    // An unknown name is appended, so new sections go to the end of the file.
    return sections_.emplace_back(section, Section{}).second;
}

const std::string* CProfile::Find(const char* section, const char* key) {
    Load();
    for (const auto& [name, sec] : sections_) {
        // Section names are unique in sections_, so the first match decides, and a key missing
        // from it gives null.
        if (name != section) continue;
        const auto it = sec.find(key);
        return it != sec.end() ? &it->second : nullptr;
    }
    return nullptr;
}

int CProfile::GetProfileInt(const char* section, const char* key, int defaultValue) {
    const std::string* v = Find(section, key);
    if (!v) return defaultValue;
    char* end = nullptr;
    // strtol reads a leading number and ignores what follows: "12abc" gives 12, while "abc" leaves
    // end at the start and gives the default.
    const long n = std::strtol(v->c_str(), &end, 10);
    return end == v->c_str() ? defaultValue : static_cast<int>(n);
}

bool CProfile::WriteProfileInt(const char* section, const char* key, int value) {
    return WriteProfileString(section, key, CString(std::to_string(value)));
}

CString CProfile::GetProfileString(const char* section, const char* key, const CString& defaultValue) {
    const std::string* v = Find(section, key);
    return v ? CString::FromUtf8(*v) : defaultValue;
}

bool CProfile::WriteProfileString(const char* section, const char* key, const CString& value) {
    Load();
    // The section and key are created when missing; every call rewrites the whole file.
    SectionNamed(section)[key] = value.ToUtf8();
    return Save();
}

std::vector<std::filesystem::path> CProfile::LoadRecentFileList(int maxEntries) {
    std::vector<std::filesystem::path> files;
    // Keys File1 up to File followed by maxEntries are read in order; a missing or empty entry is
    // skipped rather than ending the list.
    for (int i = 1; i <= maxEntries; ++i) {
        const std::string key = "File" + std::to_string(i);
        if (const std::string* v = Find("Recent File List", key.c_str()); v && !v->empty())
            files.emplace_back(*v);
    }
    return files;
}

bool CProfile::SaveRecentFileList(const std::vector<std::filesystem::path>& files, int maxEntries) {
    Load();
    Section* target = &SectionNamed("Recent File List");
    // The section is cleared first, so entries beyond the new list's length do not survive from an
    // earlier, longer list; at most maxEntries are stored.
    target->clear();
    for (int i = 0; i < maxEntries && i < static_cast<int>(files.size()); ++i)
        (*target)["File" + std::to_string(i + 1)] = files[static_cast<std::size_t>(i)].native();
    return Save();
}
