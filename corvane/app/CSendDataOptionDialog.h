#pragma once
// The send-option dialog, 217: which fields go with a tape to the label editor besides its title
// and its content names. Every send opens it with every box unchecked; after OK its members
// (the core's option set) hold the choices.

#include "corvane/view/CTransferData.h"
#include "platform/ui/dialogs/CDialog.h"

class CSendDataOptionDialog : public CDialog, public CSendDataOptions {
public:
    // No parent: the main window owns it.
    CSendDataOptionDialog();
    void DoDataExchange(CDataExchange* pDX) override;
};
