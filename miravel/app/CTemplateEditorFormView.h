#pragma once
// The property sheet pane on the left of the main window.

#include <wx/panel.h>

#include "platform/ui/CViewWnd.h"

// TODO: the four property pages come with the template form view; until then it is an empty
// pane of the frame.
class CTemplateEditorFormView : public CViewWnd<wxPanel> {
public:
    explicit CTemplateEditorFormView(wxWindow* parent) : CViewWnd<wxPanel>(parent) {}
};
