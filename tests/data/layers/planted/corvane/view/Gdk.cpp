// The view's logic with the toolkit's drawing and pictures.
#include "corvane/document/CCorvaneDoc.h"
#include <gdk/gdk.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
