#pragma once
// A multi-line memo: its text reads with CR LF line breaks and is set from CR LF text (the
// catalogue stores memos that way), Enter starts a new line, and a right click opens the standard
// edit menu. GTK's text view keeps no undo, so the memo keeps one step of its own: the text
// before the last edit (a run of typing counts as one), and undoing twice brings the edit back.

#include <wx/textctrl.h>

class CMemoCtrl : public wxTextCtrl {
public:
    CMemoCtrl(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size);

    // CR LF text; DDX_Text and the dialogs see it through these.
    wxString GetValue() const override;

    bool CanUndo() const override;
    void Undo() override;
    // Deletes the selection, as the menu's delete does (wx's Clear empties the whole text).
    void DeleteSelection();
    void Cut() override;
    void Paste() override;

    // The edit menu's items as the menu enables them: undo only when there is something to undo,
    // paste only while the clipboard holds text.
    bool CanPasteText() const;

    // What the edit menu runs for each of its items (wxID_UNDO, wxID_CUT, wxID_COPY, wxID_PASTE,
    // wxID_CLEAR, wxID_SELECTALL).
    void RunMenuCommand(int id);

protected:
    void DoSetValue(const wxString& value, int flags) override;

private:
    void OnText(wxCommandEvent& e);
    void OnContextMenu(wxContextMenuEvent& e);
    void OnKeyDown(wxKeyEvent& e);
    // Wraps an edit that is one undo step of its own.
    template <class F>
    void UndoStep(F edit);

    wxString m_strUndo;    // the text that Undo brings back, LF line breaks
    wxString m_strLast;    // the text after the last change
    bool m_bCanUndo = false;
    bool m_bTyping = false;   // a run of typing is open: further changes join its step
    bool m_bInternal = false; // a change of our own: no undo bookkeeping
};
