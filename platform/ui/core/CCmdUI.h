#pragma once
// What an update handler sees of a menu item, toolbar button or status pane: it enables,
// checks or retitles it, and never changes anything else.

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CCmdUI {
public:
    virtual ~CCmdUI() = default;
    UINT m_nID = 0;
    virtual void Enable(BOOL on = TRUE) = 0;
    virtual void SetCheck(int check = 1) = 0;
    virtual void SetText(const CString& text) = 0;
};
