// Writes the desktop entries and shared-mime-info packages of the installed programs:
//   ostrela_desktop_files <share folder> <bin folder>
// The programs' own registration writes the same texts for a build tree; both come from
// WriteShellFileType and each program's resources, so they cannot drift apart.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/ui/desktop/ShellFileTypes.h"
#include "resources/corvane/CorvaneResources.h"
#include "resources/miravel/MiravelResources.h"
#include "resources/tessaly/TessalyResources.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <share folder> <bin folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path share = argv[1], bin = argv[2];
    struct Program {
        const char* exeName;
        const ResourceSet& res;
        UINT nIDResource;
        bool printCommands;  // as each program registers itself
    } programs[] = {{"tessaly", tessaly::Resources(), tessaly::IDR_MAINFRAME, true},
                    {"corvane", corvane::Resources(), corvane::IDR_MAINFRAME, false},
                    {"miravel", miravel::Resources(), miravel::IDR_MAINFRAME, false}};
    for (const Program& p : programs) {
        resources::Install(&p.res);
        const ShellFileType type = ShellFileTypeOf(p.exeName, p.nIDResource, (bin / p.exeName).string(), p.printCommands);
        WriteShellFileType(type, share, false);
    }
    resources::Install(nullptr);
    return 0;
}
