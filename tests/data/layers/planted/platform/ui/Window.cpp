// The window framework with the toolkit and the display.
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <wx/window.h>
#include "platform/ui/core/CView.h"
