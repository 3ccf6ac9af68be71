// The window module's way in: the whole program as a start of the framework.
#include "platform/ui/framework/CWinApp.h"

extern "C" __attribute__((visibility("default"))) int OstrelaMain(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
