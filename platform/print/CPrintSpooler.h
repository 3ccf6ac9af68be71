#pragma once
// Where a job printed without a dialog goes: the system's print spooler, handed one whole PDF
// document or a plain text that the spooler lays out on pages itself. The program runs with the one of the print system (libcups); a test installs its own,
// which records each job, and puts the previous one back afterwards.

#include <string>

#include "platform/base/Geometry.h"

class CPrintSpooler {
public:
    virtual ~CPrintSpooler() = default;

    // The printer of that name (UTF-8), or the default printer when name is empty; name takes the
    // printer's name. False when there is no such printer.
    virtual bool FindPrinter(std::string& name) = 0;

    // The paper the printer takes by default, in 0.01 mm: the page a job without a dialog fills,
    // as the printer's own settings give it to such a job. A4 when the printer does not say.
    virtual CSize DefaultPaper(const std::string& printer) = 0;
    static constexpr CSize kA4Paper{21000, 29700};

    // Hands the PDF over as one job on printer; false when the spooler did not take it.
    virtual bool Submit(const std::string& printer, const std::string& title, const std::string& pdf) = 0;
    // Hands UTF-8 text over as one job on printer, as printing a text file from the desktop does.
    virtual bool SubmitText(const std::string& printer, const std::string& title, const std::string& text) = 0;

    // Installs a spooler (nullptr: the print system's) and returns the previous one.
    static CPrintSpooler* Install(CPrintSpooler* spooler);
    static CPrintSpooler& Current();
};
