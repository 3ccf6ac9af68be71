#pragma once
// The colour dialog. It opens on the initial colour with or without CC_RGBINIT: a colour of 0 is
// black either way, and any other sets the flag. The 16 custom colours are one table for the
// whole run, so a colour added in one dialog is offered in the next. The picker runs through the
// installed CUiDriver and opens above the active window, whatever parent is passed.

#include "platform/base/Types.h"

class wxWindow;

enum : DWORD {
    CC_RGBINIT = 0x0001,   // kept for the callers: the initial colour is always preselected
    CC_FULLOPEN = 0x0002,  // the custom-colour part shown at once
};

class CColorDialog {
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, wxWindow* pParentWnd = nullptr);
    virtual ~CColorDialog() = default;

    // IDOK or IDCANCEL.
    virtual int DoModal();
    // The chosen colour after OK, the initial one before or after Cancel.
    COLORREF GetColor() const { return m_clrResult; }

    // The run's custom colours, 16 of them, white until the user sets them.
    static COLORREF* GetSavedCustomColors();

private:
    COLORREF m_clrResult;
    bool m_bFullOpen;
};
