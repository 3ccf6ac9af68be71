// Key state at a mouse press: Home, Left, End and Right as the keyboard holds them at that moment,
// whatever the view's own key events said and whichever window had the focus, and Ctrl and Shift
// as the mouse event has them.

#include <wx/frame.h>

#include "StaticsFixture.h"
#include "platform/ui/desktop/CKeyTracker.h"
#include "platform/ui/testing/HeldKeys.h"

namespace statics {
namespace {

struct KeyView : wxWindow {
    explicit KeyView(wxWindow* parent) : wxWindow(parent, wxID_ANY), keys(*this) {
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
            seen.clear();
            for (auto [vk, name] : {std::pair{VK_HOME, "Home"}, {VK_LEFT, "Left"}, {VK_END, "End"},
                                    {VK_RIGHT, "Right"}, {VK_CONTROL, "Ctrl"}, {VK_SHIFT, "Shift"}})
                if (keys.IsKeyDown(vk)) seen += std::string(seen.empty() ? "" : "+") + name;
            e.Skip();
        });
    }
    ~KeyView() override = default;
    CKeyTracker keys;
    std::string seen = "not pressed";
};

// One step of a case: "+Home" presses a key while the view has the focus (the keyboard holds it
// and the view gets the press), "-Home" releases it likewise, "*Home" presses it while another
// window has the focus (only the keyboard holds it), "^Home" is a press the view gets while the
// keyboard no longer holds the key, "blur" takes the focus away, "click" presses the left
// button, "ctrl-click" and "shift-click" with that modifier.
struct KeyCase {
    std::vector<const char*> steps;
    const char* seen;  // what the last click saw
    const char* why;
};

struct Key {
    int nKeyCode, nVirtKey;
};
Key KeyOf(const std::string& name) {
    if (name == "Home") return {WXK_HOME, VK_HOME};
    if (name == "Left") return {WXK_LEFT, VK_LEFT};
    if (name == "End") return {WXK_END, VK_END};
    if (name == "Right") return {WXK_RIGHT, VK_RIGHT};
    if (name == "Ctrl") return {WXK_CONTROL, VK_CONTROL};
    if (name == "Shift") return {WXK_SHIFT, VK_SHIFT};
    return {'A', 0};
}

class KeyTrackerTest : public StaticsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTrackerTest, PressSeesTheKeysHeldAtThatMoment) {
    const KeyCase c = GetParam();
    wxFrame top(nullptr, wxID_ANY, "k");
    auto* view = new KeyView(&top);
    uitest::HeldKeys keyboard;
    for (const std::string step : c.steps) {
        if (std::string("+-*^").find(step[0]) != std::string::npos) {
            const Key key = KeyOf(step.substr(1));
            if (step[0] == '+' || step[0] == '*') keyboard.Hold(key.nVirtKey);
            if (step[0] == '-') keyboard.Release(key.nVirtKey);
            if (step[0] == '*') continue;
            wxKeyEvent e(step[0] == '-' ? wxEVT_KEY_UP : wxEVT_KEY_DOWN);
            e.m_keyCode = key.nKeyCode;
            e.SetEventObject(view);
            view->GetEventHandler()->ProcessEvent(e);
        } else if (step == "blur") {
            wxFocusEvent e(wxEVT_KILL_FOCUS, view->GetId());
            e.SetEventObject(view);
            view->GetEventHandler()->ProcessEvent(e);
        } else {
            wxMouseEvent e(wxEVT_LEFT_DOWN);
            e.SetControlDown(step == "ctrl-click");
            e.SetShiftDown(step == "shift-click");
            e.SetEventObject(view);
            view->GetEventHandler()->ProcessEvent(e);
        }
    }
    EXPECT_EQ(view->seen, c.seen) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTrackerTest,
    ::testing::Values(
        KeyCase{{"+Home", "click"}, "Home", "Home held at the press"},
        KeyCase{{"+Home", "-Home", "click"}, "", "released before the press"},
        KeyCase{{"+End", "blur", "click"}, "End", "a focus loss does not end the hold"},
        KeyCase{{"*End", "click"}, "End", "held while another window had the focus"},
        KeyCase{{"^Left", "click"}, "", "a press the view saw is not a hold: its release may have gone elsewhere"},
        KeyCase{{"+Left", "+Right", "-Left", "click"}, "Right", "each key on its own"},
        KeyCase{{"ctrl-click"}, "Ctrl", "Ctrl from the mouse event"},
        KeyCase{{"+End", "shift-click"}, "End+Shift", "a held key and Shift"},
        KeyCase{{"+Ctrl", "click"}, "", "the mouse event's modifiers are the newest word on Ctrl"},
        KeyCase{{"+Home", "click", "click"}, "Home", "a click does not end the hold"}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace statics
