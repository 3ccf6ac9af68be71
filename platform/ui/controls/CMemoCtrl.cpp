/*
 * Keeps the memo's text with LF breaks inside the text view while callers read and set CR LF, and
 * keeps a single undo step. OnText saves the text as it stood before the first change of a run of
 * typing. Clicks, focus loss, caret keys and the UndoStep wrapper end that run. m_bInternal marks
 * changes the memo makes itself, so they are not recorded. Undo swaps the current text with the
 * saved one, so a second Undo brings the edit back.
 */
#include "platform/ui/controls/CMemoCtrl.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>

#include "platform/ui/controls/ContextMenu.h"

namespace {

// The stored text holds only LF, because DoSetValue passes it through ToLf: "a\nb" reads as
// "a\r\nb".
wxString ToCrLf(const wxString& text) {
    wxString out = text;
    out.Replace("\n", "\r\n");
    return out;
}

// CR LF, and a CR on its own, become the one line break the text view knows.
wxString ToLf(const wxString& text) {
    // CR LF must be replaced first: otherwise "a\r\nb" would become "a\n\nb", a blank line too
    // many.
    wxString out = text;
    out.Replace("\r\n", "\n");
    out.Replace("\r", "\n");
    return out;
}

}  // namespace

CMemoCtrl::CMemoCtrl(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size)
    : wxTextCtrl(pParent, nID, wxEmptyString, pos, size, wxTE_MULTILINE | wxVSCROLL) {
    Bind(wxEVT_TEXT, &CMemoCtrl::OnText, this);
    Bind(wxEVT_CONTEXT_MENU, &CMemoCtrl::OnContextMenu, this);
    Bind(wxEVT_KEY_DOWN, &CMemoCtrl::OnKeyDown, this);
    // A click or leaving the memo ends a run of typing.
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
        m_bTyping = false;
        e.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        m_bTyping = false;
        e.Skip();
    });
}

wxString CMemoCtrl::GetValue() const { return ToCrLf(wxTextCtrl::GetValue()); }

void CMemoCtrl::DoSetValue(const wxString& value, int flags) {
    // Setting the whole text starts afresh: nothing to undo.
    m_bInternal = true;
    // m_bInternal keeps the text event that this set may raise from recording an undo step;
    // m_strLast then becomes the new baseline.
    wxTextCtrl::DoSetValue(ToLf(value), flags);
    m_bInternal = false;
    m_strLast = wxTextCtrl::GetValue();
    m_bCanUndo = false;
    m_bTyping = false;
}

void CMemoCtrl::OnText(wxCommandEvent& e) {
    if (!m_bInternal) {
        // Only the first change of a run saves an undo text, and it saves m_strLast, the text
        // before that change. After typing "ab" onto "x", the undo text is "x", not "xa".
        if (!m_bTyping) {
            m_strUndo = m_strLast;
            m_bCanUndo = true;
            m_bTyping = true;
        }
        m_strLast = wxTextCtrl::GetValue();
    }
    e.Skip();
}

template <class F>
void CMemoCtrl::UndoStep(F edit) {
    // The run is closed before the edit, so its text event saves the text from before the edit. It
    // is closed again after, so the next typing starts a step of its own.
    m_bTyping = false;
    edit();
    m_bTyping = false;
}

bool CMemoCtrl::CanUndo() const { return IsEditable() && m_bCanUndo; }

void CMemoCtrl::Undo() {
    if (!CanUndo()) return;
    // The current text becomes the new undo text, so undoing twice restores the edit. m_bInternal
    // stops the event from overwriting it.
    const wxString current = wxTextCtrl::GetValue();
    m_bInternal = true;
    wxTextCtrl::DoSetValue(m_strUndo, SetValue_SendEvent);
    m_bInternal = false;
    m_strUndo = current;
    m_strLast = wxTextCtrl::GetValue();
    m_bTyping = false;
}

void CMemoCtrl::DeleteSelection() {
    if (!IsEditable()) return;
    long from = 0, to = 0;
    GetSelection(&from, &to);
    // An empty selection changes nothing, so no undo step is taken.
    if (from != to) UndoStep([&] { Remove(from, to); });
}

void CMemoCtrl::Cut() {
    UndoStep([this] { wxTextCtrl::Cut(); });
}

void CMemoCtrl::Paste() {
    UndoStep([this] { wxTextCtrl::Paste(); });
}

bool CMemoCtrl::CanPasteText() const {
    // The clipboard must be open to be queried. If it cannot be opened, paste stays disabled.
    if (!IsEditable() || !wxTheClipboard->Open()) return false;
    const bool text = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
    wxTheClipboard->Close();
    return text;
}

void CMemoCtrl::RunMenuCommand(int id) {
    switch (id) {
    case wxID_UNDO: Undo(); break;
    case wxID_CUT: Cut(); break;
    case wxID_COPY: Copy(); break;
    case wxID_PASTE: Paste(); break;
    case wxID_CLEAR: DeleteSelection(); break;
    case wxID_SELECTALL: SelectAll(); break;
    default: break;
    }
}

void CMemoCtrl::OnContextMenu(wxContextMenuEvent&) {
    // Not skipped: GTK's own menu of the text view must not open as well.
    long from = 0, to = 0;
    GetSelection(&from, &to);
    const bool selection = from != to;
    const bool editable = IsEditable();
    wxMenu menu;
    menu.Append(wxID_UNDO, wxString::FromUTF8("元に戻す(&U)"))->Enable(CanUndo());
    menu.AppendSeparator();
    menu.Append(wxID_CUT, wxString::FromUTF8("切り取り(&T)"))->Enable(editable && selection);
    menu.Append(wxID_COPY, wxString::FromUTF8("コピー(&C)"))->Enable(selection);
    menu.Append(wxID_PASTE, wxString::FromUTF8("貼り付け(&P)"))->Enable(CanPasteText());
    menu.Append(wxID_CLEAR, wxString::FromUTF8("削除(&D)"))->Enable(editable && selection);
    menu.AppendSeparator();
    menu.Append(wxID_SELECTALL, wxString::FromUTF8("すべて選択(&A)"))->Enable(GetLastPosition() > 0);
    const int id = CContextMenu::Track(menu, *this);
    // A dismissed menu gives wxID_NONE; an item that is disabled runs nothing.
    const wxMenuItem* item = id == wxID_NONE ? nullptr : menu.FindItem(id);
    if (item && item->IsEnabled()) RunMenuCommand(id);
}

void CMemoCtrl::OnKeyDown(wxKeyEvent& e) {
    const int key = e.GetKeyCode();
    // Only Ctrl alone with Z counts. The key is not skipped, so it goes no further.
    if (e.GetModifiers() == wxMOD_CONTROL && key == 'Z') {
        Undo();
        return;
    }
    // Moving the caret ends a run of typing; the next typed text is an undo step of its own.
    switch (key) {
    case WXK_LEFT: case WXK_RIGHT: case WXK_UP: case WXK_DOWN: case WXK_HOME: case WXK_END:
    case WXK_PAGEUP: case WXK_PAGEDOWN:
        m_bTyping = false;
        break;
    default: break;
    }
    e.Skip();
}
