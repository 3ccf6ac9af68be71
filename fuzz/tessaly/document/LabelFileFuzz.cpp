// Opens arbitrary bytes as a label file the way the program does: every input must either load
// into a document whose arrays agree in length or end in an archive error with the document
// left as DeleteContents left it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/CArchive.h"
#include "tessaly/document/CTessalyDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CTessalyDoc* doc = [] {
        setenv("XDG_CONFIG_HOME", "/nonexistent-ostrela-fuzz", 1);
        return new CTessalyDoc;
    }();
    CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
    doc->DeleteContents();
    try {
        CArchive ar(&file, CArchive::load);
        doc->Serialize(ar);
    } catch (const CException&) {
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
