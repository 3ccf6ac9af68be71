#pragma once
// What the catalogue's dialogs share.

#include <filesystem>

#include "platform/base/CString.h"

class CControlHost;
class CDateTimeCtrl;

namespace corvane {

// The pickers offer 1970 to 3000: the catalogue's days are counted from 1970, and no tape is
// recorded after 3000.
void LimitDateRange(CDateTimeCtrl& picker);

// The catalogue names a tape's label file and a content's capture file in code page 932. A file
// whose path has no such form cannot be linked: a '?' in its place would name another file. The
// linked path as stored, or empty, having said so.
CString LinkedPath(const std::filesystem::path& chosen);
// Whether the path typed into the edit nID has that form; when not, says so and puts the
// focus there.
bool LinkFieldStorable(CControlHost& dlg, int nID);

inline CString Number(int n) {
    CString s;
    s.Format("%d", n);
    return s;
}

}  // namespace corvane
