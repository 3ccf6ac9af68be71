#pragma once
// A combo box of a dialog template: a fixed drop-down list or an editable drop-down, never
// sorted. Indexes count from 0; CB_ERR stands for no item.

#include <wx/combobox.h>

#include "platform/base/CString.h"
#include "platform/base/Types.h"

enum : int { CB_ERR = -1 };

class CComboBox : public wxComboBox {
public:
    // bDropList: a fixed list; else the edit part takes any text. items in order.
    CComboBox(wxWindow* parent, int id, const wxPoint& pos, int cx, bool bDropList, const wxArrayString& items);

    bool IsDropList() const { return HasFlag(wxCB_READONLY); }

    // The new item's index.
    // The selected item, CB_ERR when none is.
    int GetCurSel() const;
    // Selects an item without a selection-change notification; -1 (or an index beyond the items)
    // clears the selection and the edit part. CB_ERR when nothing is selected afterwards.
    int SetCurSel(int nSelect);
    // Selects the first item after nStartAfter (-1: from the top) that begins with text, whatever
    // its case; its index, or CB_ERR when none begins with it (the selection then stays).
    int SelectString(int nStartAfter, const CString& text);
};
