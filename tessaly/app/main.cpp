// A print verb of the shell prints without loading the toolkit; every other start runs in the
// window module, which holds the application.
#include "platform/print/PrintVerb.h"
#include "tessaly/view/CSheetPainter.h"

int main(int argc, char** argv) {
    return RunWithPrintVerb(argc, argv, &CSheetPainter::PrintFile,
                            [](int c, char** v) { return RunWindowModule(c, v, "tessaly-ui.so"); });
}
