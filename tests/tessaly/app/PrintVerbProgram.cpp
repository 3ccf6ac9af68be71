// Tessaly as the shell's print verbs start it, with the print spooler and the message boxes
// replaced by recording ones: the print front, wx's entry, InitInstance, ExitInstance and the
// exit code run as in the program, and what would have gone to a printer or a person is written
// into a folder for the test that started this process.
//   tessaly_print_verbs OUT PRINTERS [tessaly's arguments...]
// PRINTERS: the printers' names separated by commas, the first the default; "-" for none. An
// "@WIDTHxHEIGHT" after them is their default paper in 0.01 mm (else A4).
// Writes OUT/messages.txt (each message box's text on a line), OUT/jobs.txt ("printer<TAB>title"
// on a line for each job) and OUT/job-N.pdf.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/framework/CWinApp.h"
#include "platform/ui/testing/UiTesting.h"
#include "tessaly/view/CSheetPainter.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string out = argv[1];
    uitest::RecordingDriver driver;
    uitest::RecordingSpooler spooler;
    spooler.printers.clear();
    spooler.defaultPrinter.clear();
    std::string printers = argv[2];
    if (const std::size_t at = printers.find('@'); at != std::string::npos) {
        std::sscanf(printers.c_str() + at + 1, "%dx%d", &spooler.paper.cx, &spooler.paper.cy);
        printers.erase(at);
    }
    if (printers != "-") {
        std::istringstream names(printers);
        for (std::string name; std::getline(names, name, ',');) spooler.printers.push_back(name);
        spooler.defaultPrinter = spooler.printers.front();
    }
    // The program's own name, so that its profile and shell entries are Tessaly's.
    static char name[] = "tessaly";
    std::vector<char*> args{name};
    args.insert(args.end(), argv + 3, argv + argc);
    args.push_back(nullptr);
    // As Tessaly's main runs: the print front, then the whole start (the window module's in the
    // program, linked in here).
    const int rc = RunWithPrintVerb(static_cast<int>(args.size()) - 1, args.data(), &CSheetPainter::PrintFile, AfxWinMain);

    std::ofstream messages(out + "/messages.txt");
    for (const auto& m : driver.messages) messages << m.text << '\n';
    std::ofstream jobs(out + "/jobs.txt");
    for (size_t i = 0; i < spooler.jobs.size(); ++i) {
        jobs << spooler.jobs[i].printer << '\t' << spooler.jobs[i].title << '\n';
        std::ofstream(out + "/job-" + std::to_string(i) + ".pdf", std::ios::binary) << spooler.jobs[i].pdf;
    }
    return rc;
}
