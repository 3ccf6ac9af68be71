/*
 * Supplies the CUPS print spooler as the default CPrintSpooler; Install can put another in its
 * place, and Current returns whichever is installed. The CUPS one resolves a destination, reads
 * its default paper, and sends PDF or plain text as a job of one document.
 */
#include "platform/print/CPrintSpooler.h"

#include <cups/cups.h>

namespace {

class CCupsSpooler : public CPrintSpooler {
public:
    bool FindPrinter(std::string& name) override {
        // A null name asks for the user's or the server's default destination.
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(), nullptr);
        if (!dest) return false;
        // The caller's name becomes the resolved one, e.g. an empty name becomes the default
        // destination's name.
        name = dest->name;
        cupsFreeDests(1, dest);
        return true;
    }

    CSize DefaultPaper(const std::string& printer) override {
        // cups_size_t gives hundredths of a millimetre; without a destination or a positive
        // default size, kA4Paper is returned.
        CSize paper = kA4Paper;
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
        if (!dest) return paper;
        if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
            cups_size_t size;
            if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size) && size.width > 0 && size.length > 0)
                paper = CSize(size.width, size.length);
            cupsFreeDestInfo(info);
        }
        cupsFreeDests(1, dest);
        return paper;
    }

    bool Submit(const std::string& printer, const std::string& title, const std::string& pdf) override {
        return SubmitDocument(printer, title, pdf, CUPS_FORMAT_PDF);
    }

    bool SubmitText(const std::string& printer, const std::string& title, const std::string& text) override {
        return SubmitDocument(printer, title, text, CUPS_FORMAT_TEXT);
    }

private:
    static bool SubmitDocument(const std::string& printer, const std::string& title, const std::string& data,
                               const char* format) {
        // A job number of 0 means the job could not be created.
        const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, printer.c_str(), title.c_str(), 0, nullptr);
        if (job == 0) return false;
        // The final argument marks this as the last document of the job.
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, printer.c_str(), job, title.c_str(), format, 1) !=
            HTTP_STATUS_CONTINUE) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), job, 0);
            return false;
        }
        const bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, data.data(), data.size()) == HTTP_STATUS_CONTINUE;
        // The document is finished even after a failed write, and either failure cancels the job.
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
    // Returns the spooler that was replaced, or null when it was the CUPS one; a null spooler puts
    // CUPS back.
    CPrintSpooler* previous = current == &cupsSpooler ? nullptr : current;
    current = spooler ? spooler : &cupsSpooler;
    return previous;
}

CPrintSpooler& CPrintSpooler::Current() { return *current; }
