/*
 * Starts programs in the background with wxExecute and finds where the suite's sibling executables
 * live. FindSiblingProgram tries a fixed list of candidate paths and returns the first executable
 * regular file. Start builds a null-terminated argv and environment for the launch. When a
 * completion callback is given, Start hands it to a heap WatchedProcess that deletes itself when
 * the child ends. ShellOpenFile sends the suite's own extensions to their program and everything
 * else to xdg-open.
 */
#include "platform/ui/desktop/Programs.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <wx/process.h>
#include <wx/utils.h>

#include "platform/ui/framework/Afx.h"

namespace fs = std::filesystem;

namespace {

// Splits PATH on ':' and skips empty entries. Returns true once some directory holds tool with
// execute permission; an unset PATH gives false.
bool OnPath(const char* tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        if (::access((fs::path(dir) / tool).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// The error_code overload keeps is_regular_file from throwing, and an executable directory does
// not count.
bool Executable(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

// A started program whose end is told to done, with whether it ended with status 0.
class WatchedProcess : public wxProcess {
public:
    explicit WatchedProcess(std::function<void(bool)> done) : done_(std::move(done)) {}
    void OnTerminate(int /*pid*/, int status) override {
        // The callback is moved into a local before delete this destroys the member, so it can
        // still run afterwards.
        const std::function<void(bool)> done = std::move(done_);
        delete this;  // ours: the termination is not passed on as an event
        if (done) done(status == 0);
    }

private:
    std::function<void(bool)> done_;
};

bool Start(const std::vector<std::string>& args, const fs::path& startupDir,
           std::function<void(bool)> done = nullptr) {
    // The pointers refer to the strings inside args, which outlive the wxExecute call; wxExecute
    // needs the trailing null.
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    wxExecuteEnv env;
    if (!startupDir.empty()) env.cwd = PathToWx(startupDir);
    wxGetEnvMap(&env.env);
    WatchedProcess* watch = done ? new WatchedProcess(std::move(done)) : nullptr;
    // An asynchronous wxExecute returns the child's pid on success and 0 on failure.
    if (wxExecute(argv.data(), wxEXEC_ASYNC | wxEXEC_HIDE_CONSOLE, watch, &env) > 0) return true;
    delete watch;  // never started, so never told of an end
    return false;
}

// The suite's own documents, each opened by its program rather than by the desktop's choice.
struct SuiteDocument {
    const char* extension;
    const char* program;
};
constexpr SuiteDocument kSuiteDocuments[] = {{".kzl", "tessaly"}, {".kzr", "corvane"}, {".kzt", "miravel"}};

// The comparison is exact and case-sensitive, so callers pass a lowercased extension; an unknown
// extension gives null.
const char* SuiteProgramOf(const std::string& extension) {
    for (const SuiteDocument& d : kSuiteDocuments)
        if (extension == d.extension) return d.program;
    return nullptr;
}

}  // namespace

std::string ExecutablePath() {
    std::error_code ec;
    // Reads the Linux /proc/self/exe link; any error gives an empty string.
    const fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

fs::path FindSiblingProgram(const char* exeName, const fs::path& startupDir) {
    std::vector<fs::path> candidates;
    // The order is the start-up directory, then beside the running executable, then its build-tree
    // sibling. For example, with /b/tessaly/tessaly running and exeName miravel, it tries
    // /b/tessaly/miravel, then /b/miravel/miravel.
    if (!startupDir.empty()) candidates.push_back(startupDir / exeName);
    const std::string self = ExecutablePath();
    if (!self.empty()) {
        const fs::path dir = fs::path(self).parent_path();
        candidates.push_back(dir / exeName);
        candidates.push_back(dir.parent_path() / exeName / exeName);
    }
    for (const fs::path& p : candidates)
        if (Executable(p)) return p;
    return {};
}

BOOL StartSiblingProgram(const char* exeName, const fs::path& startupDir) {
    const fs::path exe = FindSiblingProgram(exeName, startupDir);
    if (exe.empty()) return FALSE;
    return Start({exe.string()}, startupDir) ? TRUE : FALSE;
}

BOOL ShellOpenFile(const fs::path& file, const fs::path& startupDir) { return ShellOpenFile(file, startupDir, nullptr); }

BOOL ShellOpenFile(const fs::path& file, const fs::path& startupDir, std::function<void(bool opened)> done) {
    std::string ext = file.extension().string();
    // Lowercases the extension so ".KZL" becomes ".kzl" and matches the table.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (const char* own = SuiteProgramOf(ext)) {
        const fs::path exe = FindSiblingProgram(own, startupDir);
        // When the suite program is not found, control falls through to the desktop opener.
        if (!exe.empty()) return Start({exe.string(), file.string()}, startupDir, std::move(done)) ? TRUE : FALSE;
    }
    // Without xdg-open on PATH, nothing is started and done is never called.
    if (!OnPath("xdg-open")) return FALSE;
    return Start({"xdg-open", file.string()}, startupDir, std::move(done)) ? TRUE : FALSE;
}
