#pragma once
// A keyboard of the test's own: while one lives, GetAsyncKeyState answers from the keys held on
// it instead of from the display's keyboard, which every test on the display shares. Holding a
// key sends no event to any window; a test that wants the window to see the press sends it too.

#include <set>

#include "platform/ui/desktop/CKeyTracker.h"

namespace uitest {

class HeldKeys {
public:
    HeldKeys();
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    void Hold(int nVirtKey) { held_.insert(nVirtKey); }
    void Release(int nVirtKey) { held_.erase(nVirtKey); }
    void ReleaseAll() { held_.clear(); }

private:
    std::set<int> held_;
    KeyStateSource previous_;
};

}  // namespace uitest
