#pragma once
// Tessaly's resources: menus, accelerators, toolbar, strings, the About box and icons.

#include "platform/ui/CResources.h"

namespace tessaly {

enum : UINT {
    IDR_MAINFRAME = 128,
    IDD_ABOUTBOX = 100,
    IDP_OLE_INIT_FAILED = 200,
    ID_INDICATOR_XY = 202,
    ID_INDICATOR_RECT = 130,
    ID_INDICATOR_TEMPLATE = 131,
    ID_RECEIVE_DATABASE = 184,
};

const ResourceSet& Resources();

}  // namespace tessaly
