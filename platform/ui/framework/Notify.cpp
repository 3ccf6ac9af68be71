#include "platform/ui/framework/Notify.h"

#include <wx/window.h>

wxDEFINE_EVENT(EVT_CONTROL_NOTIFY, CNotifyEvent);

LRESULT SendNotify(wxWindow* pControl, UINT code, NMHDR& hdr) {
    hdr.hwndFrom = pControl;
    hdr.idFrom = static_cast<UINT_PTR>(pControl->GetId());
    hdr.code = code;
    CNotifyEvent e(EVT_CONTROL_NOTIFY, pControl->GetId(), &hdr);
    e.SetEventObject(pControl);
    // Start at the parent: the control's own handlers are wx's, not the program's.
    wxWindow* parent = pControl->GetParent();
    if (!parent) return 0;
    parent->GetEventHandler()->ProcessEvent(e);
    return e.m_result;
}
