// Reads arbitrary bytes as a catalogue file through the document's own reader: every input must
// either load with columns of equal length or be refused, never read out of bounds or
// allocate without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "corvane/document/CCorvaneDoc.h"
#include "platform/base/CFile.h"
#include "platform/ui/core/CDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
    CCorvaneDoc doc;
    if (!ReadDocumentFile(doc, file)) return 0;
    const int tapes = doc.GetTapeCount();
    const int contents = doc.GetContentsCount();
    doc.ForEachTapeColumn([&](const auto& c) { if (c.GetSize() != tapes) std::abort(); });
    doc.ForEachContentsColumn([&](const auto& c) { if (c.GetSize() != contents) std::abort(); });
    // What loaded saves to no more bytes than it was read from; an empty file opens as a new
    // catalogue, which has bytes of its own.
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
    }
    if (size > 0 && out.Data().size() > size) std::abort();
    return 0;
}
