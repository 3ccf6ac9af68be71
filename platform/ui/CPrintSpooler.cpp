/*
 * Sends PDF print jobs to CUPS through a spooler chosen at run time: the CUPS one below is in
 * place until Install puts another, and Current always returns one of them. FindPrinter resolves a
 * name, where an empty one means the default destination, and Submit sends a whole PDF as one job,
 * cancelling the job when any step fails.
 */
#include "platform/ui/CPrintSpooler.h"

#include <cups/cups.h>

namespace {

class CCupsSpooler : public CPrintSpooler {
public:
    bool FindPrinter(std::string& name) override {
        // A null name asks for the user's or the server's default destination.
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(), nullptr);
        if (!dest) return false;
        // Copied out before the free, which releases the destination's name along with it.
        name = dest->name;
        cupsFreeDests(1, dest);
        return true;
    }

    bool Submit(const std::string& printer, const std::string& title, const std::string& pdf) override {
        const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, printer.c_str(), title.c_str(), 0, nullptr);
        if (job == 0) return false;
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, printer.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
            HTTP_STATUS_CONTINUE) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), job, 0);
            return false;
        }
        const bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
        const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, printer.c_str()) == IPP_STATUS_OK;
        if (!written || !finished) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), job, 0);
            return false;
        }
        return true;
    }
};

CCupsSpooler cupsSpooler;
CPrintSpooler* current = &cupsSpooler;

}  // namespace

CPrintSpooler* CPrintSpooler::Install(CPrintSpooler* spooler) {
    // nullptr when the CUPS spooler was in place, so passing the result back to Install restores
    // whatever was there before.
    CPrintSpooler* previous = current == &cupsSpooler ? nullptr : current;
    current = spooler ? spooler : &cupsSpooler;
    return previous;
}

CPrintSpooler& CPrintSpooler::Current() { return *current; }
