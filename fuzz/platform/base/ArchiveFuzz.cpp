// Reads arbitrary bytes as the archive forms the programs' files use: every input must either
// load or end in a CArchiveException, never read out of bounds or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/CArchive.h"
#include "platform/base/CArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
    try {
        CArchive ar(&file, CArchive::load);
        CString s;
        LONG n;
        CStringArray strings;
        CRectArray rects;
        CLogFontArray fonts;
        CIntArray ints;
        ar >> n >> s;
        strings.Serialize(ar);
        rects.Serialize(ar);
        fonts.Serialize(ar);
        ints.Serialize(ar);
    } catch (const CException&) {
    }
    return 0;
}
