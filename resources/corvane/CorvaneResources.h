#pragma once
// Corvane's resources: menus, accelerators, toolbar with captions, strings, the About box, icons.

#include "platform/ui/framework/CResources.h"
#include "resources/corvane/CorvaneIds.h"

namespace corvane {

const ResourceSet& Resources();

// The editing dialogs' templates, the memo's menu and the dialogs' pictures, added to the set.
void AddEditResources(ResourceSet& set);

// The view's form, the send-option dialog and the shortcut menu (ViewForms.cpp).
std::vector<DialogRes> ViewDialogs();
std::vector<MenuRes> ViewMenus();
// The pictures of the contents list's row icons 0 to 8, by image index.
const char* ContentsIconImage(int index);

}  // namespace corvane
