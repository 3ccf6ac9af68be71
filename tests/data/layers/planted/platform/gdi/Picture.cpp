// The drawing layer with its libraries.
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pango/pangocairo.h>
#include "platform/base/CString.h"
