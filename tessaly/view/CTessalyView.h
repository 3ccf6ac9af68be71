#pragma once
// The label sheet view's window, the lower right pane of the main window.

#include <wx/window.h>

#include "platform/ui/CViewWnd.h"

class CTessalyDoc;

// TODO: drawing, zoom, grid and mouse editing come with the label sheet view; until then the
// window attaches to the document and paints nothing of its own.
class CTessalyView : public CViewWnd<wxWindow> {
public:
    explicit CTessalyView(wxWindow* parent);
    CTessalyDoc* GetDocument() const;
};
