/*
 * While a HeldKeys lives, GetAsyncKeyState answers from held_ through the installed source; the
 * destructor restores the source it replaced.
 */
#include "platform/ui/testing/HeldKeys.h"

namespace uitest {

HeldKeys::HeldKeys() : previous_(InstallKeyStateSource([this](int nVirtKey) { return held_.count(nVirtKey) > 0; })) {}

HeldKeys::~HeldKeys() { InstallKeyStateSource(previous_); }

}  // namespace uitest
