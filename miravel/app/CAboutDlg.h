#pragma once
// Miravel's About box, dialog 100.

#include "platform/ui/dialogs/CDialog.h"

namespace miravel {

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};

}  // namespace miravel
