#include "platform/ui/testing/ControlDriver.h"

#include <wx/log.h>

#include "platform/ui/controls/CCalendarPopup.h"

namespace uitest {

namespace {
void Click(wxWindow& w, const wxPoint& at) {
    wxMouseEvent e(wxEVT_LEFT_DOWN);
    e.SetEventObject(&w);
    e.SetPosition(at);
    e.SetLeftDown(true);
    w.ProcessWindowEvent(e);
}
}  // namespace

void ClickUpDown(CSpinButtonCtrl& spin, bool up) {
    const wxRect arrow = up ? spin.UpRect() : spin.DownRect();
    const wxPoint at = arrow.GetPosition() + wxPoint(arrow.width / 2, arrow.height / 2);
    Click(spin, at);
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetEventObject(&spin);
    release.SetPosition(at);
    spin.ProcessWindowEvent(release);
}

void PressKeyInBuddy(CSpinButtonCtrl& spin, bool up) {
    wxWindow* buddy = spin.GetBuddy();
    if (!buddy) return;
    wxKeyEvent e(wxEVT_KEY_DOWN);
    e.SetEventObject(buddy);
    e.m_keyCode = up ? WXK_UP : WXK_DOWN;
    buddy->ProcessWindowEvent(e);
}

void DragSlider(CSliderCtrl& slider, int pos) {
    // As the toolkit does for a drag: the value moves first, then the slider event is sent.
    slider.SetValue(pos);
    wxCommandEvent e(wxEVT_SLIDER, slider.GetId());
    e.SetEventObject(&slider);
    e.SetInt(slider.GetValue());
    slider.ProcessWindowEvent(e);
}

bool PickDate(CDateTimeCtrl& picker, int year, int month, int day) {
    CCalendarPopup& calendar = *picker.Calendar();
    // Opened as the drop-down button opens it (a popup waits for nothing); a pick closes it.
    // The dialog of a driven test is never on screen, and wx says so at every placement.
    wxLogNull quiet;
    picker.ShowPopup();
    // Walk the month arrows as a user would while the month is near; jump the rest of the way.
    const int target = year * 12 + month - 1;
    for (int clicks = 0;; ++clicks) {
        const int shown = calendar.ShownYear() * 12 + calendar.ShownMonth() - 1;
        if (shown == target) break;
        if (clicks == 24) {  // the arrows did not move the calendar
            picker.HidePopup();
            return false;
        }
        if (shown - target > 24 || target - shown > 24) {
            calendar.ShowMonth(year, month);
            continue;
        }
        const wxRect arrow = shown < target ? calendar.NextRect() : calendar.PrevRect();
        Click(calendar, arrow.GetPosition() + wxPoint(arrow.width / 2, arrow.height / 2));
    }
    const wxRect cell = calendar.DayRect(day);
    if (cell.IsEmpty()) {
        picker.HidePopup();
        return false;
    }
    Click(calendar, cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2));
    CTime picked;
    picker.GetTime(picked);
    if (picked.GetYear() == year && picked.GetMonth() == month && picked.GetDay() == day) return true;
    picker.HidePopup();  // a day outside the picker's range: the click did not take
    return false;
}

}  // namespace uitest
