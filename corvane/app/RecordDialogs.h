#pragma once
// What the catalogue's dialogs share.

#include "platform/base/CString.h"

class CDateTimeCtrl;

namespace corvane {

// The pickers offer 1970 to 3000: the catalogue's days are counted from 1970, and no tape is
// recorded after 3000.
void LimitDateRange(CDateTimeCtrl& picker);

inline CString Number(int n) {
    CString s;
    s.Format("%d", n);
    return s;
}

}  // namespace corvane
