#pragma once
// Control notifications as the windows expect them: a control fills a header (and the record
// that starts with it) and sends it to its parent, where a handler bound to the control's id and
// the notification code reads it and may set a result. The notification travels up the parent
// chain like a command, so a form view or a dialog receives the notifications of its controls.

#include <cstdint>

#include <wx/event.h>

#include "platform/base/Types.h"

class wxWindow;

using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct NMHDR {
    wxWindow* hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

// Codes common to all controls; each control's own codes live with it.
enum : UINT {
    NM_CLICK = 0u - 2u,
    NM_KILLFOCUS = 0u - 8u,
};

class CNotifyEvent : public wxCommandEvent {
public:
    CNotifyEvent(wxEventType type, int id, NMHDR* pHdr) : wxCommandEvent(type, id), m_pHdr(pHdr) {}
    wxEvent* Clone() const override { return new CNotifyEvent(*this); }

    NMHDR* m_pHdr;
    LRESULT m_result = 0;
};

wxDECLARE_EVENT(EVT_CONTROL_NOTIFY, CNotifyEvent);

// Sends hdr (its hwndFrom, idFrom and code filled in here from the control) to the control's
// parent chain; the result the handler set, 0 when nobody handled it.
LRESULT SendNotify(wxWindow* pControl, UINT code, NMHDR& hdr);

// Binds fn to the notification code of the control with id nID among h's descendants.
template <class T>
void OnNotify(wxEvtHandler& h, UINT code, int nID, T* obj, void (T::*fn)(NMHDR*, LRESULT*)) {
    h.Bind(EVT_CONTROL_NOTIFY, [code, obj, fn](CNotifyEvent& e) {
        if (e.m_pHdr->code != code) {
            e.Skip();  // another code of the same control may have its own handler
            return;
        }
        (obj->*fn)(e.m_pHdr, &e.m_result);
    }, nID);
}
