/*
 * A horizontal wx slider, initially ranged 0 to 100, whose setters clamp instead of rejecting: an
 * inverted range collapses to its minimum.
 */
#include "platform/ui/CSliderCtrl.h"

#include <algorithm>

CSliderCtrl::CSliderCtrl(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size)
    : wxSlider(pParent, nID, 0, 0, 100, pos, size, wxSL_HORIZONTAL) {}

void CSliderCtrl::SetRange(int nMin, int nMax) {
    if (nMax < nMin) nMax = nMin;
    // The current value is clamped before the range changes: a value of 80 with a new range of 0
    // to 50 becomes 50.
    const int pos = std::clamp(GetValue(), nMin, nMax);
    wxSlider::SetRange(nMin, nMax);
    wxSlider::SetValue(pos);
}

void CSliderCtrl::SetPos(int nPos) { wxSlider::SetValue(std::clamp(nPos, GetMin(), GetMax())); }

wxWindow* CreateSliderFromTemplate(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size) {
    return new CSliderCtrl(pParent, nID, pos, size);
}
