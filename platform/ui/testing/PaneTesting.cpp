#include "platform/ui/testing/PaneTesting.h"

#include <wx/stattext.h>
#include <wx/window.h>

namespace uitest {

std::vector<std::string> ControlsCutOff(wxWindow* pane) {
    std::vector<std::string> cut;
    const wxSize client = pane->GetClientSize();
    for (wxWindow* c : pane->GetChildren()) {
        if (!c->IsShown()) continue;
        const wxRect r = c->GetRect();
        const wxString label = c->GetLabel();
        // A static text is cut when its text needs more than its width.
        const bool bTextCut = dynamic_cast<wxStaticText*>(c) && c->GetTextExtent(label).x > r.width;
        if (wxRect(client).Contains(r) && !bTextCut) continue;
        const std::string name = label.empty() ? "#" + std::to_string(c->GetId()) : label.utf8_string();
        cut.push_back(name + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
                      " x " + std::to_string(r.height) + ") in " + std::to_string(client.x) + " x " +
                      std::to_string(client.y));
    }
    return cut;
}

}  // namespace uitest
