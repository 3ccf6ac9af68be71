#pragma once
// A print verb of the command line done without the toolkit: the program draws the file's pages
// into a PDF at a printer's resolution and the print spooler gets it. A program's main runs it
// before anything of the toolkit is loaded; everything else goes to the program's window module.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CDC;
class CFile;

// What the command line asks for at start.
class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileNothing } m_nShellCommand = FileNew;
    std::filesystem::path m_strFileName;  // as the command line gives it
    CString m_strPrinterName;
};

// args as main has them, the program's own name first: "[--print|-p|--print-to|-pt] FILE [PRINTER]".
void ParseShellCommand(const std::vector<std::string>& args, CCommandLineInfo& info);

// The pages of a job printed without a view: the printer's default paper at 600 dpi, the pixel (0, 0) of a
// page the paper's top-left corner.
class CPrintPages {
public:
    virtual ~CPrintPages() = default;
    // A printing DC on a fresh page; the previous page's DC is gone.
    virtual CDC& NextPage() = 0;
};

// Reads the opened file and draws its pages on pages.NextPage(); FALSE when it cannot read it.
using DrawFileFn = std::function<BOOL(CFile& file, CPrintPages& pages)>;

bool IsPrintVerb(const CCommandLineInfo& info);

// The print verb's whole job: TRUE when the job reached the print spooler. FALSE, having printed
// nothing, for any other command and when a person would have to hear about something: message
// then says what, in the framework's words (a file that cannot be opened or read, no such
// printer, a refused job; with an empty draw, a program that draws its pages only in a window).
// Where a window can be shown the whole start runs the verb again and shows its message box;
// elsewhere ReportWithoutWindow tells the person who started it.
BOOL PrintFileWithoutToolkit(const CCommandLineInfo& info, const DrawFileFn& draw, CString& message);

// A print verb's message where no window can be shown: on standard error after the program's
// name. Returns the exit code, 1.
int ReportWithoutWindow(const std::string& program, const CString& message);

// The rest of a program's start: its window module's OstrelaMain, or the framework itself.
using StartFn = std::function<int(int argc, char** argv)>;

// The process's way in for a program with a print verb: a verb that prints without the toolkit
// ends here with 0; everything else goes to start with the same arguments. The verb reads the
// profile the program's windows read.
int RunWithPrintVerb(int argc, char** argv, const DrawFileFn& draw, const StartFn& start);

// Loads the program's window module (beside the executable, or in <prefix>/lib/ostrela when
// installed) and runs its OstrelaMain; 127 when there is none.
int RunWindowModule(int argc, char** argv, const char* moduleName);
