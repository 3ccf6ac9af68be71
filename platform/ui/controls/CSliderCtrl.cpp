#include "platform/ui/controls/CSliderCtrl.h"

#include <algorithm>

#include <gtk/gtk.h>

CSliderCtrl::CSliderCtrl(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size)
    : wxSlider(pParent, nID, 0, 0, 100, pos, size, wxSL_HORIZONTAL) {}

void CSliderCtrl::SetRange(int nMin, int nMax) {
    if (nMax < nMin) nMax = nMin;
    const int pos = std::clamp(GetValue(), nMin, nMax);
    wxSlider::SetRange(nMin, nMax);
    wxSlider::SetValue(pos);
}

void CSliderCtrl::SetPos(int nPos) {
    wxSlider::SetValue(std::clamp(nPos, GetMin(), GetMax()));
    // The toolkit places the thumb when it lays the scale out, and a value set from code asks
    // for a layout that the dialog's container never runs: the thumb stayed where the old value
    // had it until the pointer passed over it. Lay the scale out again where it stands.
    // Not before its first layout, which places the thumb anyway.
    if (!gtk_widget_get_mapped(m_scale)) return;
    GtkAllocation allocation;
    gtk_widget_get_allocation(m_scale, &allocation);
    gtk_widget_size_allocate(m_scale, &allocation);
    gtk_widget_queue_draw(m_scale);
}

wxWindow* CreateSliderFromTemplate(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size) {
    return new CSliderCtrl(pParent, nID, pos, size);
}
