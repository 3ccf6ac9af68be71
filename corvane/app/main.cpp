/*
 * Hands the command line to AfxWinMain and returns what it returns.
 */
#include "platform/ui/framework/CWinApp.h"

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
