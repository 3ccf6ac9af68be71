// Reads arbitrary bytes as a transfer file through the label editor's reader: every input must
// either give two arrays or be refused with the texts untouched, never read out of bounds or
// allocate without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/CFile.h"
#include "shared/CTransferFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
    CStringArray title, contents;
    title.Add(CString("kept"));
    if (!CTransferFile::Read(file, title, contents) && (title.GetSize() != 1 || !contents.IsEmpty())) std::abort();
    return 0;
}
