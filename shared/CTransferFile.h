#pragma once
// The transfer file that hands the texts of one tape from the catalogue to the label editor:
// "\KZRTmp.dat" in the shared start-up directory, holding the strings for the current title
// label and then those for the current content label, each as a string array in the archive
// form, nothing else. The catalogue writes it and the label editor reads it; both go through
// here, and so do the tests and the fuzz target.

#include <cstddef>
#include <cstdint>

#include "platform/base/CArray.h"
#include "platform/base/CFile.h"
#include "platform/base/CString.h"
#include "platform/base/Types.h"

#include <filesystem>

class CTransferFile {
public:
    static constexpr const char* kFileName = "\\KZRTmp.dat";

    enum Result { written, notOpened, writeFailed };
    // Creates or replaces the transfer file at path, whole or not at all: the bytes go to a new
    // file that then takes the name's place, so a link or a FIFO put at the name is replaced,
    // never written through or waited on, and the label editor never reads half a file.
    // notOpened when no file can be made beside it (or path is empty); writeFailed when the
    // writing or the replacing failed, and then whatever stood at the name is still there.
    static Result Write(const std::filesystem::path& path, CStringArray& arTransferTitle,
                        CStringArray& arTransferContents);

    // Reads both arrays from file and shows nothing. FALSE when the file is short or damaged
    // (also when it is still being written) or holds more than nMaxStrings strings in all; both
    // arrays are then left as they were. The counts are checked before anything is read for them.
    static BOOL Read(CFile& file, CStringArray& arTransferTitle, CStringArray& arTransferContents,
                     std::size_t nMaxStrings = SIZE_MAX);
};
