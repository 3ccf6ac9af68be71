#pragma once
// The sheet-setting pane above the label sheet view.

#include <wx/panel.h>

#include "platform/ui/CViewWnd.h"

namespace tessaly {

// TODO: the pane's controls and the edit-mode question come with the sheet-setting pane; until
// then it is an empty pane of the frame.
class CLabelSheetSettingView : public CViewWnd<wxPanel> {
public:
    explicit CLabelSheetSettingView(wxWindow* parent) : CViewWnd<wxPanel>(parent) {}
};

}  // namespace tessaly
