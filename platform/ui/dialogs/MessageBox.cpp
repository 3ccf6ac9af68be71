/*
 * Builds and runs a modal dialog in place of the framework's message box: the flags' low nibble
 * picks the buttons and the next nibble the icon. A result variable starts at the escape result,
 * and each way of closing, a button, a letter key, Escape or the close box, sets it before ending
 * the modal loop, so ShowModal's own return is ignored and the framework id is returned.
 */
#include "platform/ui/dialogs/MessageBox.h"

#include <algorithm>
#include <vector>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "platform/ui/controls/CControlHost.h"
#include "platform/ui/framework/Afx.h"

namespace {

struct Button {
    int nResult;
    const char* label;
    int letter;  // 0: none
};

// The returned order is the row order; the first button becomes the default and takes the focus.
std::vector<Button> ButtonsOf(UINT flags) {
    const Button ok{IDOK, "OK", 0}, cancel{IDCANCEL, "キャンセル", 0};
    const Button yes{IDYES, "はい(&Y)", 'Y'}, no{IDNO, "いいえ(&N)", 'N'};
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_YESNO: return {yes, no};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    default: return {ok};
    }
}

// An explicit icon wins: MB_YESNO | MB_ICONEXCLAMATION shows the warning icon, MB_YESNO alone the
// question icon, MB_OK alone the warning icon.
wxArtID IconOf(UINT flags) {
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: return wxART_ERROR;
    case MB_ICONQUESTION: return wxART_QUESTION;
    case MB_ICONEXCLAMATION: return wxART_WARNING;
    case MB_ICONINFORMATION: return wxART_INFORMATION;
    default: break;
    }
    const UINT type = flags & MB_TYPEMASK;
    return type == MB_YESNO || type == MB_YESNOCANCEL ? wxART_QUESTION : wxART_WARNING;
}

// What Escape and the close button give.
int EscapeResult(UINT flags) {
    // MB_OKCANCEL and MB_YESNOCANCEL give Cancel, as does every other type value.
    switch (flags & MB_TYPEMASK) {
    case MB_YESNO: return IDNO;
    case MB_OK: return IDOK;
    default: return IDCANCEL;
    }
}

}  // namespace

int RunMessageBox(wxWindow* parent, const wxString& text, const wxString& caption, UINT flags) {
    wxDialog dlg(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    dlg.SetFont(DialogFont());
    int result = EscapeResult(flags);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    const wxBitmap icon = wxArtProvider::GetBitmap(IconOf(flags), wxART_MESSAGE_BOX);
    if (icon.IsOk()) body->Add(new wxStaticBitmap(&dlg, wxID_ANY, icon), 0, wxALIGN_TOP | wxRIGHT, 16);
    body->Add(new wxStaticText(&dlg, wxID_ANY, text), 1, wxALIGN_CENTER_VERTICAL);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const std::vector<Button> buttons = ButtonsOf(flags);
    std::vector<wxButton*> made;
    for (const Button& b : buttons) {
        auto* button = new wxButton(&dlg, wxID_ANY, wxString::FromUTF8(b.label));
        // b is captured by value so each button keeps its own result; dlg and result are locals
        // that outlive ShowModal.
        button->Bind(wxEVT_BUTTON, [&dlg, &result, b](wxCommandEvent&) {
            result = b.nResult;
            dlg.EndModal(wxID_OK);
        });
        row->Add(button, 0, wxLEFT | wxRIGHT, 4);
        made.push_back(button);
    }
    made.front()->SetDefault();

    // The char hook sees keys before the focused button does, so Escape and a bare letter act
    // wherever the focus is; other keys are skipped on to their usual handling, such as Enter and
    // Tab.
    dlg.Bind(wxEVT_CHAR_HOOK, [&dlg, &result, &buttons, flags](wxKeyEvent& e) {
        const int key = e.GetKeyCode();
        if (key == WXK_ESCAPE) {
            result = EscapeResult(flags);
            dlg.EndModal(wxID_CANCEL);
            return;
        }
        if (!e.ControlDown() && !e.MetaDown()) {
            // ASCII lower case is raised, so 'y' and 'Y' both choose はい.
            const int upper = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
            for (const Button& b : buttons)
                if (b.letter && b.letter == upper) {
                    result = b.nResult;
                    dlg.EndModal(wxID_OK);
                    return;
                }
        }
        e.Skip();
    });
    dlg.Bind(wxEVT_CLOSE_WINDOW, [&dlg, &result, flags](wxCloseEvent&) {
        result = EscapeResult(flags);
        dlg.EndModal(wxID_CANCEL);
    });

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(body, 1, wxALL | wxEXPAND, 16);
    all->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    dlg.SetSizer(all);
    all->SetSizeHints(&dlg);
    // Room for the whole caption beside the window manager's icon and buttons, whose title font
    // is bold and may be larger than the dialogs'.
    wxFont titleFont = dlg.GetFont().Bold();
    // With a caption 300 pixels wide in this enlarged bold font, the box is made at least 440
    // pixels wide.
    titleFont.SetFractionalPointSize(titleFont.GetFractionalPointSize() * 1.2);
    int titleWidth = 0;
    dlg.GetTextExtent(caption, &titleWidth, nullptr, nullptr, nullptr, &titleFont);
    const wxSize size = dlg.GetSize();
    dlg.SetSize(std::max(size.x, titleWidth + 140), size.y);
    dlg.CentreOnParent();
    made.front()->SetFocus();
    dlg.ShowModal();
    return result;
}
