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

namespace uitest {

// The texts of host's controls that GTK does not show whole as it has laid them out: the caption
// of a static text, button, check box, radio button or group box and the value of a single-line
// field, read-only or not (an empty one passes), whose ink must lie inside the room the control
// leaves its text (within its frame, beside its indicator). "text (x, y, width x height): ink l..r × t..b in l..r × t..b" for each, in the
// control's pixels. Host and its children must be shown and laid out.
std::vector<std::string> TextsCutOff(wxWindow* host);

}  // namespace uitest
