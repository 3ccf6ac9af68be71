#pragma once
// Printing without the print dialog and without the toolkit's printing: the view's pages drawn by
// the print loop's calls into a PDF at a printer's resolution, handed to the print spooler.

#include <string>

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CView;

// Prints on the printer that a print-to verb of the command line names, else on the default one.
// FALSE, after the framework's message, when there is no such printer or the spooler refuses the
// job; FALSE without one when the view cancels. A print verb of the command line hears the result
// through CWinApp::m_bShellPrinted.
BOOL PrintDirect(CView& view, const CString& title);

// Prints a plain text (UTF-8) on the default printer as the desktop prints a text file; FALSE,
// after the same messages, when there is no default printer or the spooler refuses the job.
BOOL PrintTextDirect(const CString& title, const std::string& utf8);
