#pragma once
// The catalogue's one form view, the client of the main window.

#include <wx/panel.h>

#include "platform/ui/CViewWnd.h"

class CCorvaneDoc;

// TODO: the tape and content lists, their commands and the undo of the catalogue come with the
// catalogue view; until then the view attaches to the document and shows nothing of its own.
class CCorvaneView : public CViewWnd<wxPanel> {
public:
    explicit CCorvaneView(wxWindow* parent) : CViewWnd<wxPanel>(parent) {}
    CCorvaneDoc* GetDocument() const;
};
