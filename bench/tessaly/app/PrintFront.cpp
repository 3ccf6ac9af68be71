// Tessaly's process as its main runs it, with a spooler that keeps the job in a folder instead of
// talking to a print server: what the print verb costs from start to the job handed over.
//   tessaly_print_front FOLDER [tessaly's arguments...]
#include <fstream>
#include <string>

#include "platform/print/CPrintSpooler.h"
#include "platform/print/PrintVerb.h"
#include "tessaly/view/CSheetPainter.h"

namespace {

class CFolderSpooler final : public CPrintSpooler {
public:
    explicit CFolderSpooler(std::string folder) : folder_(std::move(folder)) {}
    bool FindPrinter(std::string& name) override {
        if (name.empty()) name = "Office";
        return name == "Office";
    }
    CSize DefaultPaper(const std::string&) override { return kA4Paper; }
    bool Submit(const std::string&, const std::string&, const std::string& pdf) override {
        return static_cast<bool>(std::ofstream(folder_ + "/job.pdf", std::ios::binary) << pdf);
    }
    bool SubmitText(const std::string&, const std::string&, const std::string&) override { return false; }

private:
    std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    CFolderSpooler spooler(argv[1]);
    CPrintSpooler::Install(&spooler);
    argv[1] = argv[0];
    return RunWithPrintVerb(argc - 1, argv + 1, &CSheetPainter::PrintFile,
                            [](int c, char** v) { return RunWindowModule(c, v, "tessaly-ui.so"); });
}
