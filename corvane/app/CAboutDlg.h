#pragma once
// Corvane's About box, dialog 100.

#include "platform/ui/dialogs/CDialog.h"

namespace corvane {

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};

}  // namespace corvane
