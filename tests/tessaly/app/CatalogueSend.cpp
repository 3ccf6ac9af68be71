// What the catalogue's send writes for one tape, run as a process of its own: the tape "ソ表の記録"
// (or the title given) with management number VT-7 and 90 used minutes, appended, and its two
// contents, into <folder>/KZRTmp.dat.
//   catalogue_send <folder> [title]
#include <cstdio>

#include "corvane/view/CTransferData.h"
#include "platform/base/Paths.h"
#include "shared/CTransferFile.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    CListRow tape;
    tape.SetSize(17);
    tape[1] = CString::FromUtf8("VT-7");
    tape[2] = CString::FromUtf8(argc == 3 ? argv[2] : "ソ表の記録");
    tape[5] = CString::FromUtf8("90");
    CListRows contents(2);
    for (CListRow& row : contents) row.SetSize(14);
    contents[0][1] = CString::FromUtf8("第1話");
    contents[1][1] = CString::FromUtf8("第2話");
    CSendDataOptions o;
    o.bSendTapeManageNo = o.bSendTapeUseTime = TRUE;
    CStringArray title, face;
    CTransferData::Build(o, tape, contents, title, face);
    const std::filesystem::path path = JoinDataFile(std::filesystem::path(argv[1]), CTransferFile::kFileName);
    return CTransferFile::Write(path, title, face) == CTransferFile::written ? 0 : 1;
}
