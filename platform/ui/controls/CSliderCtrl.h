#pragma once
// A horizontal trackbar, 0..100 until SetRange. A user's move (drag, click, key) tells the parent
// as WM_HSCROLL does: the dialog binds wxEVT_SLIDER without an id, so one handler serves every
// trackbar; e.GetEventObject() is the CSliderCtrl and e.GetInt() its new position. SetPos from
// code tells nobody.

#include <wx/slider.h>

class CSliderCtrl : public wxSlider {
public:
    CSliderCtrl(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size);

    // A position outside the range is held at its nearer end, as a range change holds the
    // position inside the new range.
    void SetRange(int nMin, int nMax);
    void SetPos(int nPos);
    int GetPos() const { return GetValue(); }
};

wxWindow* CreateSliderFromTemplate(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size);
