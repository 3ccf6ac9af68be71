// Reads arbitrary bytes as the template editor's undo snapshot through its own Undo and Redo:
// the template is then either what the template reader makes of the bytes or, when it refuses
// them, exactly what it was with Redo off; after a good one Redo brings back the state before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "miravel/document/CMiravelDoc.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"

namespace {

std::string Bytes(CLabelSheetTemplate& t) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        t.Serialize(ar);
    }
    return file.Data();
}

// One folder for the whole run, removed at exit (kept in a plain buffer, which outlives every
// static destructor).
char folderName[4096];

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folderName, ec);
}

std::filesystem::path Folder() {
    if (!folderName[0]) {
        const std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-snapshot-XXXXXX").string();
        if (pattern.size() >= sizeof folderName) std::abort();
        pattern.copy(folderName, pattern.size());
        if (!mkdtemp(folderName)) std::abort();
        std::atexit(RemoveFolder);
    }
    return folderName;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CMiravelDoc doc;
    doc.DeleteContents();
    doc.undo.SetFolder(Folder());
    doc.labelTemplate.arLabelRectTitle.Add(CRect(10, -10, 500, -200));
    doc.SaveUndoSnapshot();
    if (!doc.bCanUndo) std::abort();
    doc.labelTemplate.arTextRectTitle.Add(CRect(20, -20, 400, -100));
    const std::string before = Bytes(doc.labelTemplate);

    std::ofstream(Folder() / "KZRTUTmpFile.dat", std::ios::binary | std::ios::trunc) << input;
    CMemFile file(input);
    CLabelSheetTemplate expected = doc.labelTemplate;
    const BOOL readable = expected.Read(file);

    doc.OnEditUndo();
    if (Bytes(doc.labelTemplate) != (readable ? Bytes(expected) : before)) std::abort();
    if (doc.bCanUndo) std::abort();
    // A damaged snapshot turns Redo off; a good one can be redone.
    if (doc.bCanRedo != readable) std::abort();
    if (!readable) return 0;
    doc.OnEditRedo();
    if (Bytes(doc.labelTemplate) != before || !doc.bCanUndo) std::abort();
    return 0;
}
