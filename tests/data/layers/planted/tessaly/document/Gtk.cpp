// A document that reaches for the toolkit.
#include <wx/event.h>
#include <gtk/gtk.h>
