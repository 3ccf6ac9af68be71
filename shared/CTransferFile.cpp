/*
 * Moves the two string arrays between the catalogue and the label editor. Write serializes both
 * through SafeWriteArchive into an in-memory save and maps its three outcomes onto Result. Read
 * first skims both counts and strings against one shared budget, then builds the arrays into
 * locals and swaps them into the caller's arrays only when everything was read.
 */
#include "shared/CTransferFile.h"

#include <string>
#include <utility>

#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CSafeSaveFile.h"

CTransferFile::Result CTransferFile::Write(const std::filesystem::path& path, CStringArray& arTransferTitle,
                                           CStringArray& arTransferContents) {
    const SafeArchiveWrite result = SafeWriteArchive(path, CSafeSaveFile::inMemory, [&](CArchive& ar) {
        arTransferTitle.Serialize(ar);
        arTransferContents.Serialize(ar);
    });
    // notOpened and a failed write map one to one; only done falls through to written.
    switch (result) {
    case SafeArchiveWrite::notOpened: return notOpened;
    case SafeArchiveWrite::failed: return writeFailed;
    case SafeArchiveWrite::done: break;
    }
    return written;
}

BOOL CTransferFile::Read(CFile& file, CStringArray& arTransferTitle, CStringArray& arTransferContents,
                         std::size_t nMaxStrings) {
    CStringArray title, contents;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        // Two independent arrays: a skim over both bounds the first one's count by the whole file,
        // and both counts together by nMaxStrings, before the read builds anything.
        ar.SkimAhead([nMaxStrings](CArchive& ahead) {
            // The budget is shared by both arrays: with nMaxStrings 10 and 6 title strings, 4
            // remain, so 5 contents strings throw badIndex.
            std::size_t left = nMaxStrings;
            std::string spill;
            for (int list = 0; list < 2; ++list) {
                const std::size_t n = ahead.ReadArrayCount(nullptr, CStringArray::kMinElementBytes);
                if (n > left) throw CArchiveException(CArchiveException::badIndex);
                left -= n;
                // The strings are read into spill and discarded, only to reach the second count.
                for (std::size_t i = 0; i < n; ++i) ahead.ReadString(spill);
            }
        });
        title.Serialize(ar);
        contents.Serialize(ar);
    } catch (const CException&) {
        return FALSE;
    }
    // The caller's previous contents move into the locals and are dropped on return.
    std::swap(arTransferTitle, title);
    std::swap(arTransferContents, contents);
    return TRUE;
}
