#pragma once
// Corvane's resources: menus, accelerators, toolbar with captions, strings, the About box, icons.

#include "platform/ui/CResources.h"

namespace corvane {

enum : UINT {
    IDR_MAINFRAME = 128,
    IDD_ABOUTBOX = 100,
    IDP_OLE_INIT_FAILED = 180,
};

const ResourceSet& Resources();

}  // namespace corvane
