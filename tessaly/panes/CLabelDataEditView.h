#pragma once
// The label text pane on the left of the main window.

#include <wx/panel.h>

#include "platform/ui/CViewWnd.h"

namespace tessaly {

// TODO: the pane's controls and commands (among them 184, receiving the catalogue's data)
// come with the label text pane; until then it is an empty pane of the frame.
class CLabelDataEditView : public CViewWnd<wxPanel> {
public:
    explicit CLabelDataEditView(wxWindow* parent) : CViewWnd<wxPanel>(parent) {}
};

}  // namespace tessaly
