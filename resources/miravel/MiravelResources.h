#pragma once
// Miravel's resources: menus, accelerators, two toolbars, strings, the About box and icons.

#include "platform/ui/CResources.h"

namespace miravel {

enum : UINT {
    IDR_MAINFRAME = 128,
    IDR_DOCUMENT_ICON = 129,
    IDR_TOOLMODES = 340,
    IDD_ABOUTBOX = 100,
    IDP_OLE_INIT_FAILED = 180,
    ID_INDICATOR_XY = 181,
    ID_INDICATOR_RECT = 182,
};

const ResourceSet& Resources();

}  // namespace miravel
