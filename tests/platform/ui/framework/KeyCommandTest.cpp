// A command that comes from a key runs only while its update handler leaves it enabled: every key
// of the three programs' accelerator tables, pressed on a view of a frame built from that
// program's resources, on its way through GTK's key handling and the toolkit's accelerators.
// A command that its update handler disabled (Undo right after an Undo) would otherwise run.

#include <gtk/gtk.h>

#include <cctype>
#include <string>
#include <vector>

#include <wx/accel.h>

#include "Fixture.h"

#include "platform/ui/framework/CmdMap.h"
#include "resources/corvane/CorvaneResources.h"
#include "resources/miravel/MiravelResources.h"
#include "resources/tessaly/TessalyResources.h"

namespace fixture {
namespace {

// The active view of the frame: it takes every command and answers every update request.
struct KeyView : CViewWnd<wxWindow> {
    enum class Update { disables, enables, none };

    explicit KeyView(wxWindow* parent) : CViewWnd<wxWindow>(parent) {
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { ran.push_back(CmdId(e.GetId())); });
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
            if (update == Update::none) {
                e.Skip();
                return;
            }
            CCmdUIEvent ui(e);
            ui.Enable(update == Update::enables);
        });
    }
    void OnDraw(CDC*) override {}

    Update update = Update::none;
    std::vector<UINT> ran;
};

// The key of an accelerator as GTK names it; 0 for a key this test does not know.
guint KeyvalOf(const wxAcceleratorEntry& key) {
    const int code = key.GetKeyCode();
    if (code >= 'A' && code <= 'Z') return gdk_unicode_to_keyval(static_cast<guint32>(std::tolower(code)));
    if (code >= '0' && code <= '9') return gdk_unicode_to_keyval(static_cast<guint32>(code));
    if (code >= WXK_F1 && code <= WXK_F12) return GDK_KEY_F1 + static_cast<guint>(code - WXK_F1);
    switch (code) {
    case WXK_BACK: return GDK_KEY_BackSpace;
    case WXK_DELETE: return GDK_KEY_Delete;
    case WXK_INSERT: return GDK_KEY_Insert;
    default: return 0;
    }
}

// Presses the key on the frame of wnd, whose focus wnd holds, as the display delivers a key to a
// frame: GTK hands it to the focused widget first, whose key handler looks up the accelerator
// tables of the window and its parents.
void PressKey(wxWindow* wnd, const wxAcceleratorEntry& key) {
    auto* widget = static_cast<GtkWidget*>(wxGetTopLevelParent(wnd)->GetHandle());
    // No window manager gives the frame the focus: the frame's focus widget is set directly.
    gtk_window_set_focus(GTK_WINDOW(widget), static_cast<GtkWidget*>(wnd->GetHandle()));
    GdkDisplay* display = gdk_display_get_default();
    GdkEvent* ev = gdk_event_new(GDK_KEY_PRESS);
    ev->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    ev->key.send_event = TRUE;
    // Each press a moment after the last: the toolkit takes a second press of the same key at the
    // same time for the same press delivered twice.
    static guint32 time = 1;
    ev->key.time = ++time;
    ev->key.keyval = KeyvalOf(key);
    guint state = 0;
    if (key.GetFlags() & wxACCEL_CTRL) state |= GDK_CONTROL_MASK;
    if (key.GetFlags() & wxACCEL_SHIFT) state |= GDK_SHIFT_MASK;
    if (key.GetFlags() & wxACCEL_ALT) state |= GDK_MOD1_MASK;
    ev->key.state = state;
    GdkKeymapKey* keys = nullptr;
    gint nKeys = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), ev->key.keyval, &keys, &nKeys) &&
        nKeys > 0) {
        ev->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        ev->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    gdk_event_set_device(ev, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_widget_event(widget, ev);
    gdk_event_free(ev);
    uitest::RunPendingEvents();
}

struct Program {
    const char* name;
    const ResourceSet& (*resources)();
};

using KeyCommandTest = UiTest;

TEST_F(KeyCommandTest, EveryKeyOfEveryProgramRunsItsCommandOnlyWhileItIsEnabled) {
    const Program programs[] = {
        {"tessaly", &tessaly::Resources}, {"corvane", &corvane::Resources}, {"miravel", &miravel::Resources}};
    // The menus show what the update handlers said at the last idle pass. The disabled case comes
    // right after a change of state that no idle pass has shown yet, as the second Undo does:
    // the menu still shows Undo enabled, which is not what decides.
    const struct {
        const char* why;
        KeyView::Update update;
        bool bShown;  // an idle pass showed the state in the menus before the key
        bool runs;
    } states[] = {
        {"without an update handler: runs", KeyView::Update::none, true, true},
        {"enabled by its update handler: runs", KeyView::Update::enables, true, true},
        {"just disabled by its update handler: dropped", KeyView::Update::disables, false, false},
    };
    int nKeys = 0;
    for (const Program& p : programs) {
        const ResourceSet& set = p.resources();
        resources::Install(&set);
        ASSERT_FALSE(set.accelerators.empty()) << p.name;
        for (const AccelTableRes& table : set.accelerators) {
            auto* frame = new CFrameWnd;
            ASSERT_TRUE(frame->LoadFrame(table.id, nullptr)) << p.name;
            auto* view = new KeyView(frame);
            frame->SetClientWindow(view);
            frame->SetActiveView(view, FALSE);
            frame->RecalcLayout();
            frame->Show();
            view->SetFocus();
            uitest::RunPendingEvents();
            for (const AccelRes& a : table.keys) {
                wxAcceleratorEntry key;
                ASSERT_TRUE(key.FromString(wxString::FromUTF8(a.key))) << p.name << " " << a.key;
                ASSERT_NE(KeyvalOf(key), 0u) << p.name << " " << a.key << ": a key this test cannot press";
                for (const auto& s : states) {
                    view->update = s.update;
                    view->ran.clear();
                    if (s.bShown) uitest::RunPendingEvents();
                    PressKey(view, key);
                    EXPECT_EQ(view->ran, s.runs ? std::vector<UINT>{a.id} : std::vector<UINT>{})
                        << p.name << " " << a.key << " (command " << a.id << "), " << s.why;
                }
                // The menus enabled again for the next key.
                view->update = KeyView::Update::enables;
                uitest::RunPendingEvents();
                ++nKeys;
            }
            frame->Destroy();
            uitest::RunPendingEvents();
        }
    }
    EXPECT_GT(nKeys, 30) << "the programs' tables hold the standard keys";
}

}  // namespace
}  // namespace fixture
