#pragma once
// Context menus, opened at the mouse position whatever asked for them (a right click or the menu
// key). A menu of a menu resource is owned by the main window, so its items are enabled by the
// update handlers the frame's routing finds and the chosen command is routed like a menu command.
// A test installs a driver that chooses an item instead of a person.

#include <functional>

#include <wx/gdicmn.h>

#include "platform/base/Types.h"

class wxMenu;
class wxWindow;

class CContextMenu {
public:
    // Opens submenu nSubMenu of menu resource nIDMenu; pOwner (the main window when null) gets
    // the update requests of its items and the chosen command. FALSE when there is no such menu
    // or no owner.
    static BOOL TrackPopupMenu(UINT nIDMenu, int nSubMenu, wxWindow* pOwner = nullptr);

    // Opens menu as it stands and returns the wx id of the chosen item, wxID_NONE when the menu
    // was dismissed; nothing is sent.
    static int Track(wxMenu& menu, wxWindow& owner);

    // Chooses from menu instead of a person, ptScreen being where it would open; returns the wx id
    // of the chosen item or wxID_NONE. Returns the previous driver; an empty one shows the menu.
    using Driver = std::function<int(wxMenu& menu, wxWindow& owner, const wxPoint& ptScreen)>;
    static Driver SetDriver(Driver driver);
};
