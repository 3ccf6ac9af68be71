#include "platform/ui/desktop/WindowHints.h"

#include <gtk/gtk.h>

#include <wx/toplevel.h>

void OfferNoResizeBorder(wxTopLevelWindow* window) {
    // Only the decoration goes: managers that drop the resize function also drop maximising.
    // wx hands these to the window manager when the window is realised; with the "all" bit set
    // the other bits name what is taken away.
    auto without = [](int flags, int all, int bit) { return (flags & all) ? flags | bit : flags & ~bit; };
    window->m_gdkDecor = without(window->m_gdkDecor, GDK_DECOR_ALL, GDK_DECOR_RESIZEH);
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (GdkWindow* gdk = widget ? gtk_widget_get_window(widget) : nullptr) {
        gdk_window_set_decorations(gdk, static_cast<GdkWMDecoration>(window->m_gdkDecor));
    }
}

bool AsksForResizeHandles(wxTopLevelWindow* window) {
    const int decor = window->m_gdkDecor;
    return (decor & GDK_DECOR_ALL) ? !(decor & GDK_DECOR_RESIZEH) : (decor & GDK_DECOR_RESIZEH) != 0;
}

void RealizeAtItsSize(wxTopLevelWindow* window) {
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (!widget) return;
    int w = 0, h = 0;
    gtk_window_get_size(GTK_WINDOW(widget), &w, &h);
    gtk_widget_realize(widget);
    if (GdkWindow* gdk = gtk_widget_get_window(widget)) gdk_window_resize(gdk, w, h);
}
