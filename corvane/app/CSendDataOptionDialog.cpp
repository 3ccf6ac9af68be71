/*
 * Binds the send-option dialog's nine check boxes to the option flags it inherits: the exchange
 * sets the boxes from the flags when the dialog opens and reads them back into the flags on OK.
 */
#include "corvane/app/CSendDataOptionDialog.h"

#include "platform/ui/dialogs/DDX.h"
#include "resources/corvane/CorvaneIds.h"

using namespace corvane;

CSendDataOptionDialog::CSendDataOptionDialog() : CDialog(IDD_SEND_DATA_OPTION) {}

void CSendDataOptionDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Each box maps to the flag of the same name.
    DDX_Check(pDX, IDC_SEND_TAPE_MANAGE_NO, bSendTapeManageNo);
    DDX_Check(pDX, IDC_SEND_TAPE_USE_TIME, bSendTapeUseTime);
    DDX_Check(pDX, IDC_SEND_TAPE_DATE, bSendTapeDate);
    DDX_Check(pDX, IDC_SEND_CONTENTS_TIME, bSendContentsTime);
    DDX_Check(pDX, IDC_SEND_CONTENTS_REC_MODE, bSendContentsRecMode);
    DDX_Check(pDX, IDC_SEND_CONTENTS_DATE, bSendContentsDate);
    DDX_Check(pDX, IDC_TITLE_SEPARATE, bTitleSeparate);
    DDX_Check(pDX, IDC_CONTENTS_SEPARATE, bContentsSeparate);
    DDX_Check(pDX, IDC_INCLUDE_TITLE_DATA, bIncludeTitleData);
}
