#include "platform/ui/testing/PaneTesting.h"

#include <algorithm>

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace uitest {

std::vector<std::string> ControlsCutOff(wxWindow* pane) {
    std::vector<std::string> cut;
    const wxSize client = pane->GetClientSize();
    for (wxWindow* c : pane->GetChildren()) {
        if (!c->IsShown()) continue;
        const wxRect r = c->GetRect();
        const wxString label = c->GetLabel();
        // A static text is cut when its text needs more than its width.
        const bool bTextCut = dynamic_cast<wxStaticText*>(c) && c->GetTextExtent(label).x > r.width;
        if (wxRect(client).Contains(r) && !bTextCut) continue;
        const std::string name = label.empty() ? "#" + std::to_string(c->GetId()) : label.utf8_string();
        cut.push_back(name + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
                      " x " + std::to_string(r.height) + ") in " + std::to_string(client.x) + " x " +
                      std::to_string(client.y));
    }
    return cut;
}

}  // namespace uitest

namespace uitest {

namespace {

// A box in the coordinates of one GdkWindow (a no-window widget's allocation) or of one widget.
struct Box {
    int left, top, right, bottom;
    bool Contains(const Box& b) const { return b.left >= left && b.right <= right && b.top >= top && b.bottom <= bottom; }
    std::string Text() const {
        return std::to_string(left) + ".." + std::to_string(right) + " x " + std::to_string(top) + ".." +
               std::to_string(bottom);
    }
};

Box AllocationBox(GtkWidget* w) {
    GtkAllocation a;
    gtk_widget_get_allocation(w, &a);
    return {a.x, a.y, a.x + a.width, a.y + a.height};
}

// The ink of a layout drawn at (x, y), in the same coordinates, each edge to the nearest pixel:
// an edge pixel less than half covered is the glyph's antialiasing, not its shape.
Box InkBox(PangoLayout* layout, int x, int y) {
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    return {x + PANGO_PIXELS(ink.x), y + PANGO_PIXELS(ink.y), x + PANGO_PIXELS(ink.x + ink.width),
            y + PANGO_PIXELS(ink.y + ink.height)};
}

// Why the label inside control (or the label control itself) cuts its text; empty when whole.
// The label must show its ink inside its own allocation, and that inside the control's.
std::string LabelCut(GtkWidget* control, GtkWidget* label) {
    if (!label || !GTK_IS_LABEL(label)) return "no label";
    if (!*gtk_label_get_text(GTK_LABEL(label))) return {};
    int x = 0, y = 0;
    gtk_label_get_layout_offsets(GTK_LABEL(label), &x, &y);
    const Box ink = InkBox(gtk_label_get_layout(GTK_LABEL(label)), x, y);
    Box room = AllocationBox(label);
    const Box outer = AllocationBox(control);
    if (label != control) {
        // The label is clipped to what the control leaves it.
        room = {std::max(room.left, outer.left), std::max(room.top, outer.top), std::min(room.right, outer.right),
                std::min(room.bottom, outer.bottom)};
    }
    if (room.Contains(ink)) return {};
    const auto rel = [&](Box b) {
        return Box{b.left - outer.left, b.top - outer.top, b.right - outer.left, b.bottom - outer.top};
    };
    return "ink " + rel(ink).Text() + " in " + rel(room).Text();
}

std::string EntryCut(GtkWidget* entry) {
    if (!GTK_IS_ENTRY(entry)) return "no entry";
    if (!*gtk_entry_get_text(GTK_ENTRY(entry))) return {};
    int x = 0, y = 0;
    gtk_entry_get_layout_offsets(GTK_ENTRY(entry), &x, &y);
    const Box ink = InkBox(gtk_entry_get_layout(GTK_ENTRY(entry)), x, y);
    GdkRectangle area;
    gtk_entry_get_text_area(GTK_ENTRY(entry), &area);
    const Box room{area.x, area.y, area.x + area.width, area.y + area.height};
    if (room.Contains(ink)) return {};
    return "ink " + ink.Text() + " in " + room.Text();
}

GtkWidget* FindLabel(GtkWidget* w) {
    if (GTK_IS_LABEL(w)) return w;
    if (GTK_IS_FRAME(w)) return gtk_frame_get_label_widget(GTK_FRAME(w));
    if (GTK_IS_BIN(w))
        if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(w))) return FindLabel(child);
    if (GTK_IS_CONTAINER(w)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(w));
        GtkWidget* found = nullptr;
        for (GList* c = children; c && !found; c = c->next) found = FindLabel(GTK_WIDGET(c->data));
        g_list_free(children);
        return found;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> TextsCutOff(wxWindow* host) {
    std::vector<std::string> cut;
    for (wxWindow* c : host->GetChildren()) {
        if (!c->IsShown()) continue;
        GtkWidget* widget = c->GetHandle();
        std::string why;
        wxString text;
        if (dynamic_cast<wxStaticText*>(c) || dynamic_cast<wxButton*>(c) || dynamic_cast<wxCheckBox*>(c) ||
            dynamic_cast<wxRadioButton*>(c) || dynamic_cast<wxStaticBox*>(c)) {
            text = c->GetLabel();
            why = LabelCut(widget, FindLabel(widget));
            // GTK squeezes a button's text and box into less than they need without showing it.
            int least = 0, natural = 0;
            gtk_widget_get_preferred_width(widget, &least, &natural);
            if (why.empty() && !dynamic_cast<wxStaticText*>(c) && !dynamic_cast<wxStaticBox*>(c) &&
                least > c->GetSize().x)
                why = "needs " + std::to_string(least) + " pixels across";
        } else if (auto* edit = dynamic_cast<wxTextCtrl*>(c); edit && !edit->IsMultiLine()) {
            // Editable or not, the value must show whole, not scrolled aside; an empty one has
            // nothing to cut.
            text = edit->GetValue();
            why = EntryCut(widget);
        } else {
            continue;
        }
        if (why.empty()) continue;
        const wxRect r = c->GetRect();
        cut.push_back((text.empty() ? "#" + std::to_string(c->GetId()) : text.utf8_string()) + " (" +
                      std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
                      std::to_string(r.height) + "): " + why);
    }
    return cut;
}

}  // namespace uitest
