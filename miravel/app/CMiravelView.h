#pragma once
// The template sheet view, the right pane of the main window.

#include <wx/window.h>

#include "platform/ui/CViewWnd.h"

// TODO: drawing, the tool modes and mouse editing come with the template sheet view; until then
// the window attaches to the document, gives it the snapshot folder and paints nothing of its own.
class CMiravelView : public CViewWnd<wxWindow> {
public:
    explicit CMiravelView(wxWindow* parent) : CViewWnd<wxWindow>(parent) { SetBackgroundColour(*wxWHITE); }

    // The document's snapshots live in the start-up directory.
    void OnInitialUpdate() override;
};
