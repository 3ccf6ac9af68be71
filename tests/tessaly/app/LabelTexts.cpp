// Prints the texts of a label file, one per line in UTF-8: "T <label> <text>" for each title
// area, then "C <label> <text>" for each content area.
//   label_texts <file.kzl>
#include <cstdio>

#include "platform/base/CFile.h"
#include "tessaly/document/CTessalyDoc.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    CFile file;
    if (!file.Open(std::filesystem::path(argv[1]), CFile::modeRead)) return 1;
    CTessalyDoc doc;
    if (!ReadDocumentFile(doc, file)) return 1;
    for (int i = 0; i < doc.arTextTitle.GetSize(); ++i)
        std::printf("T %d %s\n", doc.arLabelNoTitle[i], doc.arTextTitle[i].ToUtf8().c_str());
    for (int i = 0; i < doc.arTextContents.GetSize(); ++i)
        std::printf("C %d %s\n", doc.arLabelNoContents[i], doc.arTextContents[i].ToUtf8().c_str());
    return 0;
}
