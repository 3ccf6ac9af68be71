// Reads arbitrary bytes as a template file through the programs' reader: every input must
// either load or be refused with the template untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/CFile.h"
#include "shared/CLabelSheetTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
    CLabelSheetTemplate t;
    t.arTextRectTitle.Add(CRect(1, 2, 3, 4));
    if (!t.Read(file) && (t.arTextRectTitle.GetSize() != 1 || t.nReserved5 != 0)) std::abort();
    return 0;
}
