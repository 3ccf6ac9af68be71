/*
 * Gives toolbar tests the geometry GTK chose and checks the image resources. ToolPlaces reads each
 * non-separator item's label, whether GTK kept it on the bar, and its allocation in screen pixels;
 * ResizeAndLayOut sizes a window and pumps wx and GTK events until the new layout should have
 * taken effect. ImagesWithoutPicture renders each listed toolbar button's and icon's SVG at its
 * size and twice that, and names those that are missing or nearly transparent.
 */
#include "platform/ui/testing/ToolbarTesting.h"

#include <gtk/gtk.h>
#include <wx/bmpbndl.h>
#include <wx/image.h>
#include <wx/toolbar.h>

#include "platform/ui/framework/CResources.h"

#include "platform/ui/testing/UiTesting.h"

namespace uitest {

std::vector<ToolPlace> ToolPlaces(wxToolBar* bar) {
    std::vector<ToolPlace> places;
    GtkToolbar* gtkBar = bar->GTKGetToolbar();
    const wxPoint origin = bar->GetScreenPosition();
    GtkAllocation barAlloc;
    gtk_widget_get_allocation(GTK_WIDGET(gtkBar), &barAlloc);
    for (int i = 0, n = gtk_toolbar_get_n_items(gtkBar); i < n; ++i) {
        GtkToolItem* item = gtk_toolbar_get_nth_item(gtkBar, i);
        if (GTK_IS_SEPARATOR_TOOL_ITEM(item)) continue;
        ToolPlace p;
        const char* label = GTK_IS_TOOL_BUTTON(item) ? gtk_tool_button_get_label(GTK_TOOL_BUTTON(item)) : nullptr;
        p.label = label ? label : "";
        // GtkToolbar hides the buttons it has no room for and lists them in its overflow menu.
        p.onBar = gtk_widget_get_child_visible(GTK_WIDGET(item)) && gtk_widget_get_mapped(GTK_WIDGET(item));
        GtkAllocation a;
        gtk_widget_get_allocation(GTK_WIDGET(item), &a);
        // Item allocations are relative to the toolbar's window, which is the bar's own.
        p.rect = wxRect(origin.x + a.x - barAlloc.x, origin.y + a.y - barAlloc.y, a.width, a.height);
        places.push_back(p);
    }
    return places;
}

void ResizeAndLayOut(wxWindow* window, int cx, int cy) {
    window->SetSize(0, 0, cx, cy);
    // Twenty rounds of 10 ms (about 200 ms), each draining wx's pending events and then GTK's.
    for (int i = 0; i < 20; ++i) {
        RunPendingEvents();
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        wxMilliSleep(10);
    }
}

}  // namespace uitest

namespace uitest {

namespace {
bool DrawsSomething(const wxBitmapBundle& picture, int size) {
    const wxImage image = picture.GetBitmap(wxSize(size, size)).ConvertToImage();
    // A render of the wrong size or without alpha cannot be judged, so it counts as drawing
    // nothing.
    if (image.GetWidth() != size || !image.HasAlpha()) return false;
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) opaque += image.GetAlpha(x, y) > 128;
    // At least a sixteenth of the pixels must be more than half opaque: 16 of 256 at 16 × 16, 64
    // of 1024 at 32 × 32.
    return opaque >= size * size / 16;
}
}  // namespace

std::vector<std::string> ImagesWithoutPicture() {
    std::vector<std::string> missing;
    auto check = [&](const char* name, int size) {
        const ImageRes* picture = resources::FindImage(name);
        if (!picture || !DrawsSomething(wxBitmapBundle::FromSVG(picture->svg, wxSize(size, size)), size) ||
            !DrawsSomething(wxBitmapBundle::FromSVG(picture->svg, wxSize(size, size)), 2 * size))
            missing.push_back(name ? name : "(none)");
    };
    for (UINT id : {128u, 129u, 340u}) {
        if (const ToolBarRes* bar = resources::FindToolBar(id))
            for (const ToolRes& t : bar->tools)
                if (t.id != 0) check(t.image, 16);
        if (const IconRes* icon = resources::FindIcon(id)) check(icon->image, 32);
    }
    return missing;
}

}  // namespace uitest
