// Key state at a mouse press: the keys a view tracks from its own key events (Home, Left, End,
// Right), forgotten on release and on focus loss, and Ctrl and Shift as the mouse event has them.

#include <wx/frame.h>

#include "StaticsFixture.h"
#include "platform/ui/CKeyTracker.h"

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

// One step of a case: "+Home" presses a key, "-Home" releases it, "blur" takes the focus away,
// "click" presses the left button, "ctrl-click" and "shift-click" with that modifier.
struct KeyCase {
    std::vector<const char*> steps;
    const char* seen;  // what the last click saw
    const char* why;
};

int KeyCode(const std::string& name) {
    if (name == "Home") return WXK_HOME;
    if (name == "Left") return WXK_LEFT;
    if (name == "End") return WXK_END;
    if (name == "Right") return WXK_RIGHT;
    if (name == "NumLeft") return WXK_NUMPAD_LEFT;
    if (name == "Ctrl") return WXK_CONTROL;
    if (name == "Shift") return WXK_SHIFT;
    return 'A';
}

class KeyTrackerTest : public StaticsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTrackerTest, PressSeesTheKeysHeldAtThatMoment) {
    const KeyCase c = GetParam();
    wxFrame top(nullptr, wxID_ANY, "k");
    auto* view = new KeyView(&top);
    for (const std::string step : c.steps) {
        if (step[0] == '+' || step[0] == '-') {
            wxKeyEvent e(step[0] == '+' ? wxEVT_KEY_DOWN : wxEVT_KEY_UP);
            e.m_keyCode = KeyCode(step.substr(1));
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
        KeyCase{{"+End", "blur", "click"}, "", "focus loss forgets a held key: its release goes elsewhere"},
        KeyCase{{"+Left", "+Right", "-Left", "click"}, "Right", "each key on its own"},
        KeyCase{{"+NumLeft", "click"}, "Left", "the keypad's arrow is Left too"},
        KeyCase{{"ctrl-click"}, "Ctrl", "Ctrl from the mouse event"},
        KeyCase{{"+End", "shift-click"}, "End+Shift", "a held key and Shift"},
        KeyCase{{"+Ctrl", "click"}, "", "the mouse event's modifiers are the newest word on Ctrl"},
        KeyCase{{"+Home", "click", "click"}, "Home", "a click does not end the hold"}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace statics
