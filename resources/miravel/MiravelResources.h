#pragma once
// Miravel's resources: menus, accelerators, two toolbars, strings, the About box and icons.

#include "platform/ui/framework/CResources.h"
#include "resources/miravel/MiravelIds.h"

namespace miravel {

// dialogs followed by the templates of the property sheet pane and its dialogs.
std::vector<DialogRes> WithFormDialogs(std::vector<DialogRes> dialogs);

const ResourceSet& Resources();

}  // namespace miravel
