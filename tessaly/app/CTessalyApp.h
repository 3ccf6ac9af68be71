#pragma once
// Tessaly's application: start-up in InitInstance, GDI+ shut down in ExitInstance, the About box.

#include <cstdint>

#include "platform/ui/framework/CWinApp.h"

class CTessalyApp : public CWinApp {
public:
    CTessalyApp();

    BOOL InitInstance() override;
    int ExitInstance() override;
    // The print verbs' page: the label file drawn as the sheet view prints it.
    DrawFileFn FileDrawerForPrinting() const override;
    void OnAppAbout();

    std::uintptr_t gdiplusToken = 0;
};

extern CTessalyApp theApp;
