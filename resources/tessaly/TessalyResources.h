#pragma once
// Tessaly's resources: menus, accelerators, toolbar, strings, the About box, icons and cursors.

#include "platform/ui/framework/CResources.h"
#include "resources/tessaly/TessalyIds.h"

namespace tessaly {

const ResourceSet& Resources();
// The templates of the attribute, label sheet and print dialogs.
std::vector<DialogRes> DialogTemplates();
// The templates of the two panes and of the edit-mode question, and the question's picture.
std::vector<DialogRes> PaneDialogs();
std::vector<BitmapRes> PaneBitmaps();

}  // namespace tessaly
