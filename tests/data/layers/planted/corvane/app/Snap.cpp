// The catalogue's windows with a tracker their library does not link.
#include "corvane/view/CCatalogueRows.h"
#include "shared/ui/CSnapMarker.h"
