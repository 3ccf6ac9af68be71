#pragma once
// Miravel's application: start-up in InitInstance and the About box.

#include "platform/ui/framework/CWinApp.h"

class CMiravelApp : public CWinApp {
public:
    CMiravelApp();

    BOOL InitInstance() override;
    void OnAppAbout();
};

extern CMiravelApp theApp;
