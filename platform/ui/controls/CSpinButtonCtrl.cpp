/*
 * Draws two stacked arrow buttons and turns a press, a held press or a buddy's Up or Down key into
 * Step, keeping a position that, with UDS_SETBUDDYINT, lives in the buddy's text. A left press
 * captures the mouse, steps once and arms the one-shot timer. OnRepeat re-arms the timer every 80
 * ms while m_nPressed is nonzero. EndPress, on button up or capture loss, stops the timer,
 * releases the capture and clears m_nPressed. Step takes its start from GetPos32, lets the parent
 * change or veto the delta through EVT_UDN_DELTAPOS, and hands the clamped result to SetPos32,
 * which writes the buddy.
 */
#include "platform/ui/controls/CSpinButtonCtrl.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textentry.h>
#include <wx/utils.h>

wxDEFINE_EVENT(EVT_UDN_DELTAPOS, CUpDownEvent);

namespace {

// Accepts only a whole decimal int, with optional spaces around it. " 42 " gives 42; "" and "   "
// fail at the empty check; "12a" fails at the trailing check; a number beyond int fails through
// ERANGE or the INT_MIN and INT_MAX tests.
bool ParseInt(const wxString& text, int& value) {
    const std::string s = text.utf8_string();
    const char* p = s.c_str();
    while (*p == ' ') ++p;
    if (!*p) return false;
    char* end = nullptr;
    // strtol sets errno only on overflow, so a stale value must be cleared first or a good number
    // could be refused.
    errno = 0;
    const long v = std::strtol(p, &end, 10);
    if (end == p || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    while (*end == ' ') ++end;
    if (*end) return false;
    value = static_cast<int>(v);
    return true;
}

// A text entry gives its value and any other window its label, so a static buddy can also show and
// supply the position.
wxString BuddyText(const wxWindow* buddy) {
    if (auto* entry = dynamic_cast<const wxTextEntry*>(buddy)) return entry->GetValue();
    return buddy->GetLabel();
}

}  // namespace

// m_repeat(this) makes the control the timer's owner, so its wxEVT_TIMER reaches the OnRepeat
// binding below. The wx window is made borderless whatever dwStyle holds; the style is kept only
// in m_dwStyle.
CSpinButtonCtrl::CSpinButtonCtrl(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size, DWORD dwStyle)
    : wxControl(pParent, nID, pos, size, wxBORDER_NONE), m_repeat(this), m_dwStyle(dwStyle) {
    // OnPaint clears and draws the whole client area itself, so wx is told not to erase the
    // background first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CSpinButtonCtrl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CSpinButtonCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CSpinButtonCtrl::OnLeftDown, this);  // a fast second click is a second step
    Bind(wxEVT_LEFT_UP, &CSpinButtonCtrl::OnLeftUp, this);
    // A lost capture ends the press as a button up would, so the timer does not keep stepping with
    // no button held.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndPress(); });
    Bind(wxEVT_TIMER, &CSpinButtonCtrl::OnRepeat, this);
}

wxSize CSpinButtonCtrl::DoGetBestSize() const { return FromDIP(wxSize(16, 22)); }

wxRect CSpinButtonCtrl::UpRect() const {
    const wxSize s = GetClientSize();
    // With an odd height the down half gets the extra row: a height of 21 gives the up half rows 0
    // to 9 and the down half 11 rows from row 10.
    return wxRect(0, 0, s.x, s.y / 2);
}

wxRect CSpinButtonCtrl::DownRect() const {
    const wxSize s = GetClientSize();
    return wxRect(0, s.y / 2, s.x, s.y - s.y / 2);
}

void CSpinButtonCtrl::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    wxRendererNative& renderer = wxRendererNative::Get();
    const wxColour arrow = IsEnabled() ? GetForegroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    // +1 draws the up half and -1 the down half, the same values m_nPressed holds, so the held
    // half gets wxCONTROL_PRESSED.
    for (const int part : {1, -1}) {
        const wxRect r = part > 0 ? UpRect() : DownRect();
        int flags = IsEnabled() ? 0 : static_cast<int>(wxCONTROL_DISABLED);
        if (m_nPressed == part) flags |= wxCONTROL_PRESSED;
        renderer.DrawPushButton(this, dc, r, flags);
        // A small triangle, pointing up or down, in the middle of the half.
        const int half = std::max(2, std::min(r.width, r.height) / 4);
        const wxPoint c(r.x + r.width / 2, r.y + r.height / 2);
        wxPoint points[3];
        if (part > 0) {
            points[0] = wxPoint(c.x - half, c.y + half / 2);
            points[1] = wxPoint(c.x + half, c.y + half / 2);
            points[2] = wxPoint(c.x, c.y - half / 2 - 1);
        } else {
            points[0] = wxPoint(c.x - half, c.y - half / 2);
            points[1] = wxPoint(c.x + half, c.y - half / 2);
            points[2] = wxPoint(c.x, c.y + half / 2 + 1);
        }
        dc.SetPen(wxPen(arrow));
        dc.SetBrush(wxBrush(arrow));
        dc.DrawPolygon(3, points);
    }
}

void CSpinButtonCtrl::OnLeftDown(wxMouseEvent& e) {
    if (!IsEnabled()) return;
    // Any point outside the up half counts as the down arrow.
    m_nPressed = UpRect().Contains(e.GetPosition()) ? 1 : -1;
    // No grab while the window is off screen (a driven test): there is nothing to grab.
    if (IsShownOnScreen() && !HasCapture()) CaptureMouse();
    Refresh();
    Step(m_nPressed > 0);
    // Step has already run the parent's handler; if EndPress cleared m_nPressed meanwhile, no
    // repeat is armed. The first repeat comes after 400 ms.
    if (m_nPressed) m_repeat.StartOnce(400);
}

void CSpinButtonCtrl::OnLeftUp(wxMouseEvent&) { EndPress(); }

void CSpinButtonCtrl::OnRepeat(wxTimerEvent&) {
    if (!m_nPressed) return;
    // Held but moved off the arrow: wait without stepping, as a button does.
    const wxRect part = m_nPressed > 0 ? UpRect() : DownRect();
    // No mouse event carries the position here, so it is read from the screen. The timer keeps
    // running off the arrow, so stepping resumes when the pointer comes back.
    if (part.Contains(ScreenToClient(wxGetMousePosition()))) Step(m_nPressed > 0);
    if (m_nPressed) m_repeat.StartOnce(80);
}

void CSpinButtonCtrl::EndPress() {
    // The timer stops first, so no OnRepeat follows the end of a press. The capture is released
    // only when held, since OnLeftDown skips it off screen.
    m_repeat.Stop();
    if (HasCapture()) ReleaseMouse();
    if (m_nPressed) Refresh();
    m_nPressed = 0;
}

// Unbind uses the same handler and this as the earlier Bind, so the key binding moves from the
// previous buddy to the new one. A null buddy only detaches.
wxWindow* CSpinButtonCtrl::SetBuddy(wxWindow* pBuddy) {
    wxWindow* previous = m_pBuddy;
    if (previous && (m_dwStyle & UDS_ARROWKEYS)) previous->Unbind(wxEVT_KEY_DOWN, &CSpinButtonCtrl::OnBuddyKey, this);
    m_pBuddy = pBuddy;
    if (m_pBuddy) {
        // Bound with this as the handler, so the binding goes when the up-down does.
        if (m_dwStyle & UDS_ARROWKEYS) m_pBuddy->Bind(wxEVT_KEY_DOWN, &CSpinButtonCtrl::OnBuddyKey, this);
        if (m_dwStyle & UDS_ALIGNRIGHT) AlignToBuddy();
    }
    return previous;
}

void CSpinButtonCtrl::AlignToBuddy() {
    const wxRect r = m_pBuddy->GetRect();
    // The narrower of the control's own width and half the buddy: a 100 wide buddy and a 16 wide
    // up-down give an 84 wide buddy with the up-down at x + 84; a 20 wide buddy splits 10 and 10.
    const int width = std::min(GetSize().x, r.width / 2);
    m_pBuddy->SetSize(r.x, r.y, r.width - width, r.height);
    SetSize(r.x + r.width - width, r.y, width, r.height);
}

// Only the bounds change; m_nPos is clamped at the next SetPos32 or Step.
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
    m_nLower = nLower;
    m_nUpper = nUpper;
}

void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const {
    nLower = m_nLower;
    nUpper = m_nUpper;
}

int CSpinButtonCtrl::SetPos32(int nPos) {
    const int previous = GetPos32();
    // min and max let a downward range clamp too: with the range 100 to 0, 150 gives 100 and -5
    // gives 0.
    m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    if (m_pBuddy && (m_dwStyle & UDS_SETBUDDYINT)) {
        // Plain "%d": no separator, so the number reads back as an integer at 1000 and above.
        const wxString text = wxString::Format("%d", m_nPos);
        if (BuddyText(m_pBuddy) != text) {
            if (auto* entry = dynamic_cast<wxTextEntry*>(m_pBuddy))
                entry->SetValue(text);  // SetValue, not ChangeValue: the buddy's EN_CHANGE fires
            else
                m_pBuddy->SetLabel(text);
        }
    }
    return previous;
}

// The buddy's number is not clamped to the range: "500" with the range 0 to 100 returns 500. Text
// that is no number returns the last stored position.
int CSpinButtonCtrl::GetPos32(BOOL* pbError) const {
    if (pbError) *pbError = FALSE;
    if (!m_pBuddy || !(m_dwStyle & UDS_SETBUDDYINT)) return m_nPos;
    int value = 0;
    if (ParseInt(BuddyText(m_pBuddy), value)) return value;
    if (pbError) *pbError = TRUE;
    return m_nPos;
}

void CSpinButtonCtrl::Step(bool bUp) {
    const int towardsUpper = bUp ? 1 : -1;
    // With the default range 100 to 0, upper < lower, so the up arrow from 50 proposes a delta of
    // -1, and 49. Equal bounds count as upward.
    CUpDownEvent e(EVT_UDN_DELTAPOS, GetId(), GetPos32(), m_nUpper >= m_nLower ? towardsUpper : -towardsUpper);
    e.SetEventObject(this);
    ProcessWindowEvent(e);  // a notify event travels up to the parent, as a command does
    if (!e.IsAllowed()) return;
    // The sum is taken in long long, so a handler's large iDelta cannot overflow: iPos INT_MAX
    // plus 1 clamps back to the top. The handler may also change iPos, which is the start used
    // here.
    const long long target = static_cast<long long>(e.iPos) + e.iDelta;
    const long long lo = std::min(m_nLower, m_nUpper), hi = std::max(m_nLower, m_nUpper);
    SetPos32(static_cast<int>(std::clamp(target, lo, hi)));
}

// Up and Down are consumed and not skipped, so the buddy does not handle them as well; every other
// key goes on to the buddy.
void CSpinButtonCtrl::OnBuddyKey(wxKeyEvent& e) {
    switch (e.GetKeyCode()) {
    case WXK_UP:
    case WXK_NUMPAD_UP: Step(true); break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: Step(false); break;
    default: e.Skip(); break;
    }
}

wxWindow* CreateSpinButtonFromTemplate(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size,
                                       DWORD dwStyle) {
    // Template order is creation order: the buddy is the last child made so far.
    const wxWindowList& made = pParent->GetChildren();
    // The children are read before the up-down is created, since creating it appends it to the
    // list and it would become its own buddy.
    wxWindow* buddy = (dwStyle & UDS_AUTOBUDDY) && !made.empty() ? made.back() : nullptr;
    auto* spin = new CSpinButtonCtrl(pParent, nID, pos, size, dwStyle);
    if (buddy) spin->SetBuddy(buddy);
    return spin;
}
