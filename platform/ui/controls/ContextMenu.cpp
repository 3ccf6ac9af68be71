/*
 * Builds context menus from menu resources, shows them at the mouse position through a replaceable
 * driver, and sends the chosen item to the owner as a menu command. TrackPopupMenu loads the
 * submenu, runs the owner's update handlers on it, calls Track and routes the result.
 */
#include "platform/ui/controls/ContextMenu.h"

#include <memory>

#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "platform/ui/framework/CFrameWnd.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CWinApp.h"

namespace {

CContextMenu::Driver& CurrentDriver() {
    // An empty driver, the state on first use, makes Track show the real popup.
    static CContextMenu::Driver driver;
    return driver;
}

// Submenu n of a menu resource, detached from the menu bar it was built in.
std::unique_ptr<wxMenu> LoadSubMenu(UINT nIDMenu, int n) {
    const MenuRes* res = resources::FindMenu(nIDMenu);
    if (!res) return nullptr;
    std::unique_ptr<wxMenuBar> bar(resources::BuildMenuBar(*res));
    if (n < 0 || static_cast<size_t>(n) >= bar->GetMenuCount()) return nullptr;
    // Remove detaches the submenu, so it outlives the bar deleted on return.
    return std::unique_ptr<wxMenu>(bar->Remove(static_cast<size_t>(n)));
}

}  // namespace

CContextMenu::Driver CContextMenu::SetDriver(Driver driver) {
    Driver previous = std::move(CurrentDriver());
    CurrentDriver() = std::move(driver);
    return previous;
}

int CContextMenu::Track(wxMenu& menu, wxWindow& owner) {
    const wxPoint pt = wxGetMousePosition();
    if (const Driver& driver = CurrentDriver()) return driver(menu, owner, pt);
    // The popup call takes client coordinates and returns wxID_NONE when dismissed.
    return owner.GetPopupMenuSelectionFromUser(menu, owner.ScreenToClient(pt));
}

BOOL CContextMenu::TrackPopupMenu(UINT nIDMenu, int nSubMenu, wxWindow* pOwner) {
    if (!pOwner)
        if (CWinApp* app = AfxGetApp()) pOwner = app->m_pMainWnd;
    std::unique_ptr<wxMenu> menu = LoadSubMenu(nIDMenu, nSubMenu);
    if (!pOwner || !menu) return FALSE;
    menu->UpdateUI(pOwner);
    const int id = Track(*menu, *pOwner);
    const wxMenuItem* item = id == wxID_NONE ? nullptr : menu->FindItem(id);
    // A dismissed menu or a disabled item still returns TRUE: the menu was shown.
    if (!item || !item->IsEnabled()) return TRUE;
    wxCommandEvent e(wxEVT_MENU, id);
    e.SetEventObject(pOwner);
    // The event carries the state after the toggle: an unchecked item sends 1.
    if (item->IsCheckable()) e.SetInt(!item->IsChecked());
    pOwner->ProcessWindowEvent(e);
    return TRUE;
}
