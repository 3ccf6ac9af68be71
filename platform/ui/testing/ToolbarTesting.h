#pragma once
// Where GTK put each button of a toolbar: on the bar, or in its overflow menu under its label.

#include <string>
#include <vector>

#include <wx/gdicmn.h>

class wxToolBar;
class wxWindow;

namespace uitest {

struct ToolPlace {
    std::string label;  // what the overflow menu shows for it
    bool onBar;         // false: only in the overflow menu
    wxRect rect;        // on the screen, in pixels
};

// The buttons (separators left out), in order.
std::vector<ToolPlace> ToolPlaces(wxToolBar* bar);

// Sizes the window (no window manager needed) and waits until GTK has laid it out again.
void ResizeAndLayOut(wxWindow* window, int cx, int cy);

}  // namespace uitest

namespace uitest {

// The names of the toolbar and icon images of the installed resources that are not pictures of
// the set, or whose picture draws nothing at 16 × 16 or at the 2× size.
std::vector<std::string> ImagesWithoutPicture();

}  // namespace uitest
