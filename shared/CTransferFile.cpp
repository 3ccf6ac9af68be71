#include "shared/CTransferFile.h"

#include <utility>

#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CSafeSaveFile.h"

CTransferFile::Result CTransferFile::Write(const std::filesystem::path& path, CStringArray& arTransferTitle,
                                           CStringArray& arTransferContents) {
    if (path.empty()) return notOpened;
    CSafeSaveFile file(CSafeSaveFile::inMemory);
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return notOpened;
    try {
        CArchive ar(&file, CArchive::store, 4096);
        try {
            arTransferTitle.Serialize(ar);
            arTransferContents.Serialize(ar);
            ar.Close();
        } catch (const CException&) {
            ar.Abort();
            throw;
        }
        file.Commit();
    } catch (const CException&) {
        file.Discard();
        return writeFailed;
    }
    return written;
}

BOOL CTransferFile::Read(CFile& file, CStringArray& arTransferTitle, CStringArray& arTransferContents) {
    CStringArray title, contents;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        // Two independent arrays: a skim over both bounds the first one's count by the whole file.
        ar.SkimAhead([](CArchive& ahead) {
            CStringArray t, c;
            t.Serialize(ahead);
            c.Serialize(ahead);
        });
        title.Serialize(ar);
        contents.Serialize(ar);
    } catch (const CException&) {
        return FALSE;
    }
    std::swap(arTransferTitle, title);
    std::swap(arTransferContents, contents);
    return TRUE;
}
