// The document framework that reaches for the display.
#include <wx/string.h>
#include <X11/Xlib.h>
