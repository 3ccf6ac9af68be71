// Opens arbitrary bytes as a label file through the program's own reader: every input must
// either load into a document whose arrays agree in length or be refused with the document left
// as DeleteContents left it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/CFile.h"
#include "platform/ui/core/CDocument.h"
#include "tessaly/document/CTessalyDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CTessalyDoc* doc = [] {
        setenv("XDG_CONFIG_HOME", "/nonexistent-ostrela-fuzz", 1);
        return new CTessalyDoc;
    }();
    CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
    if (!ReadDocumentFile(*doc, file)) {
        if (!doc->arTextTitle.IsEmpty() || !doc->arLabelRectContents.IsEmpty()) std::abort();
        return 0;
    }
    if (doc->arFontTitle.GetSize() != doc->arTextTitle.GetSize() ||
        doc->arReserved5Contents.GetSize() != doc->arTextContents.GetSize() ||
        doc->arLabelReserved2Title.GetSize() != doc->arLabelRectTitle.GetSize() ||
        doc->arTextRectLabelNoContents.GetSize() != doc->arTextRectContents.GetSize())
        std::abort();
    return 0;
}
