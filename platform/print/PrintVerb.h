#pragma once
// A print verb of the command line done without the toolkit: the program draws the file's pages
// into a PDF at a printer's resolution and the print spooler gets it. A program's main runs it
// before anything of the toolkit is loaded; everything else goes to the program's window module.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CDC;

// What the command line asks for at start.
class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileNothing } m_nShellCommand = FileNew;
    CString m_strFileName;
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

// Reads the file at path and draws its pages on pages.NextPage(); FALSE when it cannot.
using DrawFileFn = std::function<BOOL(const CString& path, CPrintPages& pages)>;

// The print verb's whole job: FALSE, having printed nothing, when a person would have to hear
// about something (no such printer, a file that cannot be read, a refused job) or the program
// cannot draw its file without a window: the verb then runs in the whole start, which says why.
BOOL PrintFileWithoutToolkit(const CCommandLineInfo& info, const DrawFileFn& draw);

// The process's way in for a program with a print verb: a verb that prints without the toolkit
// ends here with 0; everything else runs the program's window module (beside the executable, or
// in <prefix>/lib/ostrela when installed), whose OstrelaMain gets the same arguments.
int RunWithPrintVerb(int argc, char** argv, const DrawFileFn& draw, const char* moduleName);
