#pragma once
// Corvane's application: start-up in InitInstance and the About box.

#include "platform/ui/framework/CWinApp.h"

class CCorvaneApp : public CWinApp {
public:
    CCorvaneApp();

    BOOL InitInstance() override;
    void OnAppAbout();
};

extern CCorvaneApp theApp;
