#pragma once
// Message maps as wx event tables: a command handler and an update handler per command id, bound
// on the class that owns them (a window, a document, the application). The update handler sees a
// CCmdUI, so the same handler serves a menu item, a toolbar button and a status pane.

#include <wx/event.h>

#include "platform/ui/core/CCmdUI.h"
#include "platform/ui/framework/Afx.h"

// A CCmdUI over wx's update event: wx applies the state to the menu item or toolbar button.
class CCmdUIEvent : public CCmdUI {
public:
    explicit CCmdUIEvent(wxUpdateUIEvent& e) : e_(e) { m_nID = CmdId(e.GetId()); }
    void Enable(BOOL on = TRUE) override { e_.Enable(on != FALSE); }
    void SetCheck(int check = 1) override { e_.Check(check != 0); }
    void SetText(const CString& text) override { e_.SetText(ToWx(text)); }

private:
    wxUpdateUIEvent& e_;
};

template <class T>
void OnCommand(wxEvtHandler& h, UINT id, T* obj, void (T::*fn)()) {
    h.Bind(wxEVT_MENU, [obj, fn](wxCommandEvent&) { (obj->*fn)(); }, WxId(id));
}

// A range of ids for one handler that takes the id (the recent files).
template <class T>
void OnCommandRange(wxEvtHandler& h, UINT first, UINT last, T* obj, void (T::*fn)(UINT)) {
    h.Bind(wxEVT_MENU, [obj, fn](wxCommandEvent& e) { (obj->*fn)(CmdId(e.GetId())); },
           WxId(first), WxId(last));
}

template <class T>
void OnUpdateCommand(wxEvtHandler& h, UINT id, T* obj, void (T::*fn)(CCmdUI*)) {
    h.Bind(wxEVT_UPDATE_UI, [obj, fn](wxUpdateUIEvent& e) {
        CCmdUIEvent ui(e);
        (obj->*fn)(&ui);
    }, WxId(id));
}

// Commands are menu events (toolbar clicks and accelerators are menu events in wx too) and
// update requests; routing applies to both.
inline bool IsRoutedCommand(const wxEvent& e) {
    return e.GetEventType() == wxEVT_MENU || e.GetEventType() == wxEVT_UPDATE_UI;
}
