// Reads arbitrary bytes as a transfer file through the label editor's receive and applies what it
// takes to the current labels of a new document, in both edit modes: every input must be refused
// or hold no more strings than the receive's bound, and leave a document whose parallel arrays
// still go together. The seeds reach the bound and go far past it (millions of strings).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/CFile.h"
#include "tessaly/document/CTransferReceive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
    CStringArray title, contents;
    if (!CTransferReceive::Read(file, title, contents)) return 0;
    if (title.GetSize() + contents.GetSize() > CTransferReceive::kMaxStrings) std::abort();
    for (int nEditMode : {0, 1}) {
        CTessalyDoc doc;
        if (!doc.OnNewDocument()) std::abort();
        doc.nEditMode = nEditMode;
        CTransferReceive::Apply(doc, title, contents);
        if (!doc.TitleKind().Consistent() || !doc.ContentsKind().Consistent()) std::abort();
        // All-label mode keeps as many areas in the current label as it has rects.
        if (nEditMode == 1 && doc.arTextTitle.GetSize() != doc.arTextRectTitle.GetSize()) std::abort();
    }
    return 0;
}
