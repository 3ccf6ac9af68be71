#pragma once
// The framework's standard command ids that documents handle themselves; the window framework
// routes them to the document. Here so that documents need no window header to name them.

#include "platform/base/Types.h"

enum : UINT { ID_EDIT_UNDO = 57643, ID_EDIT_REDO = 57644 };
