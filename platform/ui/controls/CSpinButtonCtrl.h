#pragma once
// An up-down control with a buddy edit: the arrows (and, with UDS_ARROWKEYS, the Up and Down keys
// in the buddy) step a position inside a range, and with UDS_SETBUDDYINT the buddy shows it as a
// plain decimal number, never with a thousands separator, so 1000 and more still read back through
// DDX_Text as an integer. With UDS_SETBUDDYINT the position is the buddy's number: GetPos reads
// the text, so a value typed or written by data exchange is where the next step starts.
//
// A step runs in this order:
//   1. iPos = GetPos(); iDelta = +1 for the up arrow, -1 for the down arrow; when the range runs
//      downwards (SetRange with lower > upper) the up arrow still moves towards upper, so iDelta
//      is -1 for it.
//   2. A CUpDownEvent of type EVT_UDN_DELTAPOS with iPos and iDelta goes to the parent, also at
//      either end of the range. The parent binds it by the up-down's id, like a command:
//          Bind(EVT_UDN_DELTAPOS, &CMyDlg::OnDeltaposRows, this, IDC_ROWS_SPIN);
//      The handler may change iDelta, or cancel the step with e.Veto() (a nonzero result).
//   3. Unless cancelled, the position becomes iPos + iDelta held inside the range, and the buddy
//      gets its text when that differs from what it shows, which fires the buddy's EN_CHANGE.
//      The handler's own writes to the buddy are overwritten by this step unless it cancels.

#include <wx/control.h>
#include <wx/event.h>
#include <wx/timer.h>

#include "platform/base/Types.h"

// Up-down styles, as dialog templates give them (DlgControlRes::style).
enum : DWORD {
    UDS_SETBUDDYINT = 0x0001,  // the buddy shows the position
    UDS_ALIGNRIGHT = 0x0002,   // sits inside the buddy's right edge; the buddy gets narrower
    UDS_AUTOBUDDY = 0x0004,    // the buddy is the control created just before it
    UDS_ARROWKEYS = 0x0008,    // Up and Down in the buddy step as the arrows do
    UDS_NOTHOUSANDS = 0x0010,  // no separator: always the case here
};

class CUpDownEvent : public wxNotifyEvent {
public:
    CUpDownEvent(wxEventType type, int id, int pos, int delta) : wxNotifyEvent(type, id), iPos(pos), iDelta(delta) {}
    wxEvent* Clone() const override { return new CUpDownEvent(*this); }

    int iPos;    // the position before the step
    int iDelta;  // the proposed change; the step applies the value it has after the handler
};
wxDECLARE_EVENT(EVT_UDN_DELTAPOS, CUpDownEvent);

// Drawn here as two stacked arrow buttons: GTK's spin button lays its buttons side by side and
// will not shrink to the narrow strip beside an edit that the templates give an up-down.
class CSpinButtonCtrl : public wxControl {
public:
    CSpinButtonCtrl(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size, DWORD dwStyle);

    // Returns the previous buddy. With UDS_ALIGNRIGHT the up-down moves into the buddy's right edge.
    wxWindow* SetBuddy(wxWindow* pBuddy);
    wxWindow* GetBuddy() const { return m_pBuddy; }

    // The range keeps the position and the buddy as they are; lower may exceed upper.
    void SetRange(int nLower, int nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& nLower, int& nUpper) const;
    // Held inside the range; the buddy shows it (firing EN_CHANGE). Returns the previous position.
    int SetPos(int nPos) { return SetPos32(nPos); }
    int SetPos32(int nPos);
    // With a buddy integer: the buddy's number; *pbError is TRUE (and the last position returned)
    // when its text is no number.
    int GetPos() const { return GetPos32(); }
    int GetPos32(BOOL* pbError = nullptr) const;

    // One step of the up (true) or down arrow, in the order described above. A press on an arrow
    // steps once, and again every 80 ms after 400 ms while it is held.
    void Step(bool bUp);

    // The arrows' halves of the control, for a click.
    wxRect UpRect() const;
    wxRect DownRect() const;

    bool AcceptsFocus() const override { return false; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void AlignToBuddy();
    void OnBuddyKey(wxKeyEvent& e);
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent& e);
    void OnLeftUp(wxMouseEvent&);
    void OnRepeat(wxTimerEvent&);
    void EndPress();

    int m_nPressed = 0;  // +1 the up arrow is held, -1 the down arrow, 0 none
    wxTimer m_repeat;

    DWORD m_dwStyle;
    wxWindow* m_pBuddy = nullptr;
    // Up-downs start with the range 100 down to 0, so the up arrow lowers the number until a
    // caller sets the range it wants.
    int m_nLower = 100;
    int m_nUpper = 0;
    int m_nPos = 0;
};

// The up-down of a dialog template; with UDS_AUTOBUDDY its buddy is the last control created on
// pParent before it.
wxWindow* CreateSpinButtonFromTemplate(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size,
                                       DWORD dwStyle);
