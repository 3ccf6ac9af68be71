#pragma once
// The texts of one tape handed to the label editor: one list of strings for the title (spine)
// label and one for the content (face) label, taken from the list rows as shown. The transfer
// file (shared/CTransferFile) carries them.

#include "corvane/view/CCatalogueRows.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"

// The send-option dialog's choices; every send starts with all of them off.
struct CSendDataOptions {
    BOOL bSendTapeManageNo = FALSE;
    BOOL bSendTapeUseTime = FALSE;
    BOOL bSendTapeDate = FALSE;
    BOOL bSendContentsTime = FALSE;
    BOOL bSendContentsRecMode = FALSE;
    BOOL bSendContentsDate = FALSE;
    BOOL bTitleSeparate = FALSE;     // the tape's extras as a string of their own
    BOOL bContentsSeparate = FALSE;  // each content's extras as a string of their own
    BOOL bIncludeTitleData = FALSE;  // the content list starts with the title strings
};

class CTransferData {
public:
    // Builds both lists from the selected tape row and the contents list's rows, top to bottom.
    static void Build(const CSendDataOptions& o, const CListRow& tapeRow, const CListRows& contentsRows,
                      CStringArray& arTransferTitle, CStringArray& arTransferContents);
};
