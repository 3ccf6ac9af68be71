#pragma once
// The application profile: ints and strings by section and key, and the recent-file list, kept
// per program in an INI file under $XDG_CONFIG_HOME/ostrela/ (default ~/.config/ostrela/).
// Every write replaces the file safely, so a crash never leaves it torn.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/CString.h"

class CProfile {
public:
    // The process's profile; SetName chooses its file before first use.
    static CProfile& App();

    // name is a relative file name in UTF-8 ("tessaly.ini"); it may contain a folder.
    void SetName(const std::string& name);
    // The profile of the program of that file name ("tessaly": "tessaly.ini"): the one that its
    // windows and its print verbs read alike.
    void SetProgram(const std::string& exeName) { SetName(exeName + ".ini"); }
    std::filesystem::path GetPath() const;

    int GetProfileInt(const char* section, const char* key, int defaultValue);
    bool WriteProfileInt(const char* section, const char* key, int value);
    CString GetProfileString(const char* section, const char* key, const CString& defaultValue = {});
    bool WriteProfileString(const char* section, const char* key, const CString& value);

    // The recent-file list in section "Recent File List", keys "File1" to "FileN"; missing
    // entries are left out. Saving writes exactly the given entries and clears the rest. Each
    // entry is the path's own bytes (UTF-8 here), so any path the file system allows comes back.
    std::vector<std::filesystem::path> LoadRecentFileList(int maxEntries);
    bool SaveRecentFileList(const std::vector<std::filesystem::path>& files, int maxEntries);

    // The file's text, the one reader and writer of the profile. ReadText replaces everything
    // the profile holds; a section or key named twice is its first occurrence. What WriteText
    // gives reads back as the same entries.
    void ReadText(std::string_view text);
    std::string WriteText() const;
    // Whether both hold the same sections in the same order, with the same keys and values.
    bool SameEntries(const CProfile& other) const { return sections_ == other.sections_; }

private:
    using Section = std::map<std::string, std::string>;
    void Load();
    bool Save() const;
    const std::string* Find(const char* section, const char* key);
    Section& SectionNamed(const std::string& section);  // made at the end when missing

    std::string name_ = "ostrela.ini";
    bool loaded_ = false;
    std::vector<std::pair<std::string, Section>> sections_;  // in file order
};
