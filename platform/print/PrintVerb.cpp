/*
 * Handles a print verb without the toolkit. ParseShellCommand reads the command line.
 * PrintFileWithoutToolkit then opens the file and finds the printer through the installed spooler.
 * It has the program draw pages into a PDF sized to that printer's default paper, and submits the
 * PDF. Each failure leaves a message and returns FALSE. RunWithPrintVerb tries that first and
 * otherwise passes the same arguments to start. RunWindowModule loads the window module with
 * dlopen and calls its OstrelaMain.
 */
#include "platform/print/PrintVerb.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/base/CFile.h"
#include "platform/base/CProfile.h"
#include "platform/base/FrameworkTexts.h"
#include "platform/base/Paths.h"
#include "platform/print/CPrintSpooler.h"
#include "platform/print/PrintPages.h"

namespace fs = std::filesystem;

void ParseShellCommand(const std::vector<std::string>& args, CCommandLineInfo& info) {
    // FileNew stays when no file argument is given, even if a print flag was.
    info.m_nShellCommand = CCommandLineInfo::FileNew;
    bool print = false, printTo = false;
    std::vector<std::string> rest;
    // Index 0 is the program's name. Flags may stand anywhere. For example, "-p a.txt" gives
    // FilePrint of a.txt, and "--print-to a.txt Office" gives FilePrintTo with printer "Office".
    // Arguments after the second are ignored.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--print" || a == "-p")
            print = true;
        else if (a == "--print-to" || a == "-pt")
            printTo = true;
        else
            rest.push_back(a);
    }
    if (rest.empty()) return;
    info.m_strFileName = fs::path(rest[0]);
    // When both flags are given, printTo wins.
    info.m_nShellCommand = printTo ? CCommandLineInfo::FilePrintTo : print ? CCommandLineInfo::FilePrint
                                                                        : CCommandLineInfo::FileOpen;
    if (printTo && rest.size() > 1) info.m_strPrinterName = FromFsPath(fs::path(rest[1]));
}

bool IsPrintVerb(const CCommandLineInfo& info) {
    return info.m_nShellCommand == CCommandLineInfo::FilePrint || info.m_nShellCommand == CCommandLineInfo::FilePrintTo;
}

BOOL PrintFileWithoutToolkit(const CCommandLineInfo& info, const DrawFileFn& draw, CString& message) {
    using namespace framework_texts;
    message.Empty();
    // message is emptied first so that a command that is not a print verb returns FALSE with no
    // message.
    if (!IsPrintVerb(info)) return FALSE;
    const fs::path& path = info.m_strFileName;
    // In the order of the whole start: the file is opened before a printer is looked for.
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        message = FormatText(kCannotOpenFile, FromFsPath(path));
        return FALSE;
    }
    // The file is checked before draw, so a file that cannot be opened is reported even by a
    // program that cannot print.
    if (!draw) {
        message = FormatText(kPrintNeedsDisplay, FromFsPath(path));
        return FALSE;
    }
    // For FilePrint the name is empty, which FindPrinter takes as the default printer. FindPrinter
    // rewrites printer to the name it found, and that name is used for Submit and for the refusal
    // message.
    const CString strPrinter = info.m_nShellCommand == CCommandLineInfo::FilePrintTo ? info.m_strPrinterName : CString();
    std::string printer = strPrinter.ToUtf8();
    CPrintSpooler& spooler = CPrintSpooler::Current();
    if (!spooler.FindPrinter(printer)) {
        message = strPrinter.IsEmpty() ? CString::FromUtf8(kNoDefaultPrinter) : FormatText(kNoSuchPrinter, strPrinter);
        return FALSE;
    }
    // Every page takes the found printer's default paper.
    CPdfPages pages(spooler.DefaultPaper(printer));
    if (!draw(file, pages)) {
        message = FormatText(kCannotReadFile, FromFsPath(path));
        return FALSE;
    }
    // The document's title, as the view's job would have it.
    const CString title = FromFsPath(path.filename());
    // Finish ends the last page's DC and closes the PDF before its bytes are handed over.
    if (!spooler.Submit(printer, title.ToUtf8(), pages.Finish())) {
        message = FormatText(kNotSpooled, title, CString::FromUtf8(printer));
        return FALSE;
    }
    return TRUE;
}

int ReportWithoutWindow(const std::string& program, const CString& message) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.ToUtf8().c_str());
    return 1;
}

namespace {

// The window module beside the executable (a build tree), else where the install puts it.
fs::path ModulePath(const char* moduleName) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without /proc/self/exe, the bare module name goes to dlopen, which then searches its own
    // library path.
    if (ec) return moduleName;
    const fs::path beside = exe.parent_path() / moduleName;
    if (fs::is_regular_file(beside, ec)) return beside;
    // For example, /usr/bin/prog gives /usr/lib/ostrela/<moduleName>.
    return exe.parent_path().parent_path() / "lib" / "ostrela" / moduleName;
}

}  // namespace

int RunWithPrintVerb(int argc, char** argv, const DrawFileFn& draw, const StartFn& start) {
    // The profile is named after the executable's file name without its directory.
    if (argc > 0) CProfile::App().SetProgram(fs::path(argv[0]).filename().string());
    CCommandLineInfo verb;
    ParseShellCommand(std::vector<std::string>(argv, argv + argc), verb);
    CString message;
    if (PrintFileWithoutToolkit(verb, draw, message)) return 0;
    return start(argc, argv);
}

int RunWindowModule(int argc, char** argv, const char* moduleName) {
    const fs::path module = ModulePath(moduleName);
    // RTLD_NOW resolves every symbol at load, so unresolved symbols fail here with dlerror's text.
    // RTLD_LOCAL keeps the module's symbols out of the global namespace.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 127;
    }
    using MainFn = int (*)(int, char**);
    auto* run = reinterpret_cast<MainFn>(dlsym(handle, "OstrelaMain"));
    if (!run) {
        std::fprintf(stderr, "%s: no OstrelaMain\n", module.c_str());
        return 127;
    }
    // The module stays loaded until the process ends: its objects' destructors run at exit.
    return run(argc, argv);
}
