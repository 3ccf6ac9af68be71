#include "platform/ui/controls/CComboBox.h"

#include <gtk/gtk.h>

#include "platform/ui/framework/Afx.h"

namespace {
// The toolkit's combo box is an entry (read-only for a fixed list) and a button, each a Tab stop
// of its own, and Down on the button steps the value. The button stays a mouse target only.
void KeepButtonOutOfTabOrder(GtkWidget* widget, gpointer) {
    if (GTK_IS_TOGGLE_BUTTON(widget))
        gtk_widget_set_can_focus(widget, FALSE);
    else if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), KeepButtonOutOfTabOrder, nullptr);
}
}  // namespace

CComboBox::CComboBox(wxWindow* parent, int id, const wxPoint& pos, int cx, bool bDropList,
                     const wxArrayString& items)
    // The template's height is the open list's; the closed box takes its natural height.
    : wxComboBox(parent, id, wxEmptyString, pos, wxSize(cx, -1), items, bDropList ? wxCB_READONLY : wxCB_DROPDOWN) {
    KeepButtonOutOfTabOrder(GetHandle(), nullptr);
}


int CComboBox::GetCurSel() const {
    const int sel = GetSelection();
    return sel == wxNOT_FOUND ? CB_ERR : sel;
}

int CComboBox::SetCurSel(int nSelect) {
    if (nSelect < 0 || nSelect >= static_cast<int>(GetCount())) {
        SetSelection(wxNOT_FOUND);
        // GTK keeps the entry's text when the selection is cleared; no selection shows no text.
        ChangeValue(wxEmptyString);
        return CB_ERR;
    }
    SetSelection(nSelect);
    return nSelect;
}

int CComboBox::SelectString(int nStartAfter, const CString& text) {
    const wxString prefix = ToWx(text).Lower();
    const int n = static_cast<int>(GetCount());
    for (int i = nStartAfter < 0 ? 0 : nStartAfter + 1; i < n; ++i)
        if (GetString(static_cast<unsigned>(i)).Lower().StartsWith(prefix)) {
            SetSelection(i);
            return i;
        }
    return CB_ERR;
}
