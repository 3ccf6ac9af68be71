#pragma once
// Drives the up-down, trackbar and date picker as a user would, through the same handlers their
// clicks reach, without showing anything and without blocking.

#include "platform/ui/controls/CDateTimeCtrl.h"
#include "platform/ui/controls/CSliderCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"

namespace uitest {

// A click on the up (true) or down arrow: UDN_DELTAPOS, then the step into the buddy.
void ClickUpDown(CSpinButtonCtrl& spin, bool up);
// The Up or Down key pressed in the up-down's buddy.
void PressKeyInBuddy(CSpinButtonCtrl& spin, bool up);
// The thumb dragged to pos: the trackbar moves and its parent hears of it.
void DragSlider(CSliderCtrl& slider, int pos);
// The calendar brought to that month and the day clicked; false when the day is not in the
// calendar or outside the picker's range (the picker's date then stays).
bool PickDate(CDateTimeCtrl& picker, int year, int month, int day);

}  // namespace uitest
