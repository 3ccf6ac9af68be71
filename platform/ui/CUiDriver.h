#pragma once
// Everything of the framework that waits for a person: message boxes, file pickers, the printer
// set-up and the print dialog. The program runs with the wx implementation; a test installs its own driver, which
// records each question and answers it, and puts the previous one back afterwards.

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class wxPrintout;

class CUiDriver {
public:
    virtual ~CUiDriver() = default;

    // Returns IDOK, IDCANCEL, IDYES or IDNO for the buttons that flags asks for.
    virtual int MessageBox(const CString& text, const CString& caption, UINT flags) = 0;

    // A file picker: bOpen for Open, else Save As. filter is in wx form ("Name (*.x)|*.x|...").
    // path holds the proposed name on entry and the chosen path on return; false on cancel.
    virtual bool FileDialog(bool bOpen, const CString& filter, CString& path) = 0;

    // The printer set-up; false when cancelled.
    virtual bool PrintSetup() = 0;

    // Runs a print job, with the print dialog first when bPrompt, on the printer that the set-up
    // chose; false when cancelled or failed.
    virtual bool Print(wxPrintout& printout, bool bPrompt) = 0;

    // Installs a driver (nullptr: the wx one) and returns the previous one.
    static CUiDriver* Install(CUiDriver* driver);
    static CUiDriver& Current();
};
