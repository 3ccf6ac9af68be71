// The template editor's windows with the snapping tracker.
#include "shared/ui/CSnapMarker.h"
