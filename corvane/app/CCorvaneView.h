#pragma once
// The catalogue's one form view, the client of the main window.

#include <wx/panel.h>

#include "corvane/document/CCorvaneUndo.h"
#include "platform/ui/CViewWnd.h"

class CCorvaneDoc;

// TODO: the tape and content lists and their commands come with the catalogue view; until then
// the view attaches to the document, keeps the catalogue's undo and shows nothing of its own.
class CCorvaneView : public CViewWnd<wxPanel> {
public:
    explicit CCorvaneView(wxWindow* parent) : CViewWnd<wxPanel>(parent) {}
    CCorvaneDoc* GetDocument() const;

    // After New and Open: the snapshots lie in the start-up directory and belong to the
    // catalogue before, so no step survives.
    void OnInitialUpdate() override;

    CCorvaneUndo undo{[this]() -> CCorvaneDoc& { return *GetDocument(); }};
};
