// Reads arbitrary bytes as a template file: every input must either load or end in an archive
// error that leaves the template untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/CArchive.h"
#include "shared/CLabelSheetTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
    CLabelSheetTemplate t;
    t.arTextRectTitle.Add(CRect(1, 2, 3, 4));
    try {
        CArchive ar(&file, CArchive::load);
        t.Serialize(ar);
    } catch (const CException&) {
        if (t.arTextRectTitle.GetSize() != 1 || t.nReserved5 != 0) std::abort();
    }
    return 0;
}
