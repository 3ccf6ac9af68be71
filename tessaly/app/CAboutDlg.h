#pragma once
// Tessaly's About box, dialog 100.

#include "platform/ui/dialogs/CDialog.h"

namespace tessaly {

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};

}  // namespace tessaly
