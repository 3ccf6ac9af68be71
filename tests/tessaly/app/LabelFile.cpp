// Prints what the tests read of a label file, one line per text area, title areas ("T") first,
// then content areas ("C"):
//   label_file <file.kzl>           "T <label> <text>", the texts in UTF-8
//   label_file --frames <file.kzl>  "T <index> <thickness> <top> <bottom> <left> <right>"
#include <cstdio>
#include <cstring>

#include "platform/base/CFile.h"
#include "tessaly/document/CTessalyDoc.h"

int main(int argc, char** argv) {
    const bool bFrames = argc == 3 && std::strcmp(argv[1], "--frames") == 0;
    if (argc != (bFrames ? 3 : 2)) return 2;
    CFile file;
    if (!file.Open(std::filesystem::path(argv[argc - 1]), CFile::modeRead)) return 1;
    CTessalyDoc doc;
    if (!ReadDocumentFile(doc, file)) return 1;
    for (const CTessalyDoc::Kind& k : {doc.TitleKind(), doc.ContentsKind()}) {
        const char kind = k.bTitle ? 'T' : 'C';
        if (bFrames) {
            for (int i = 0; i < k.arFrameThickness.GetSize(); ++i) {
                const FRAMESIDE& s = k.arFrameSide[i];
                std::printf("%c %d %d %d %d %d %d\n", kind, i, k.arFrameThickness[i], s.bTop, s.bBottom, s.bLeft,
                            s.bRight);
            }
        } else {
            for (int i = 0; i < k.arText.GetSize(); ++i)
                std::printf("%c %d %s\n", kind, k.arLabelNo[i], k.arText[i].ToUtf8().c_str());
        }
    }
    return 0;
}
