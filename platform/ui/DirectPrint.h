#pragma once
// Printing without the print dialog and without the toolkit's printing: the view's pages drawn by
// the print loop's calls into a PDF at a printer's resolution, handed to the print spooler.

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CCommandLineInfo;
class CDC;
class CView;
class CWinApp;

// The pages of a job printed without a view: A4 at a printer's resolution, the pixel (0, 0) of a
// page the paper's top-left corner.
class CPrintPages {
public:
    virtual ~CPrintPages() = default;
    // A printing DC on a fresh page; the previous page's DC is gone.
    virtual CDC& NextPage() = 0;
};

// Prints on the printer that a print-to verb of the command line names, else on the default one.
// FALSE, after the framework's message, when there is no such printer or the spooler refuses the
// job; FALSE without one when the view cancels. A print verb of the command line hears the result
// through CWinApp::m_bShellPrinted.
BOOL PrintDirect(CView& view, const CString& title);

// A print verb's whole job without starting the toolkit: the program draws the file's pages
// (CWinApp::DrawFileForPrinting) and the spooler gets them. FALSE, having printed nothing, when
// a person would have to hear about something (no such printer, a file that cannot be read, a
// refused job) or the program cannot draw its file without a window: the verb then runs in the
// whole start, which shows the message.
BOOL PrintFileWithoutToolkit(CWinApp& app, const CCommandLineInfo& info);
