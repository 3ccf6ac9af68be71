#pragma once
// The message box the program shows: the icon that the flags ask for (or, as the framework's
// boxes do, the question icon for a yes/no box and the warning icon otherwise), the text and a
// row of buttons. A button's letter chooses it alone, without Alt: Y is はい, N is いいえ. The
// box is at least as wide as its caption needs, so the window manager shows the whole title.

#include <wx/string.h>

#include "platform/base/Types.h"

class wxWindow;

// IDOK, IDCANCEL, IDYES or IDNO. Escape and the window's close button give Cancel where there is
// one, No in a yes/no box and OK in an OK box.
int RunMessageBox(wxWindow* parent, const wxString& text, const wxString& caption, UINT flags);
