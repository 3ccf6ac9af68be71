#pragma once
// Whether a pane shows each of its controls whole, as laid out on the screen now.

#include <string>
#include <vector>

class wxWindow;

namespace uitest {

// The shown controls of pane that stick out of its client area, or whose own text is wider
// than the control: "text (x, y, width x height) in width x height", or "#id" for a control
// without text. Empty when every control is whole.
std::vector<std::string> ControlsCutOff(wxWindow* pane);

}  // namespace uitest
