// Prints the frame lines of each text area of a label file, one area a line: "T <index>
// <thickness> <top> <bottom> <left> <right>" for the title areas, then "C ..." for the content
// areas.
//   area_frames <file.kzl>
#include <cstdio>

#include "platform/base/CFile.h"
#include "tessaly/document/CTessalyDoc.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    CFile file;
    if (!file.Open(std::filesystem::path(argv[1]), CFile::modeRead)) return 1;
    CTessalyDoc doc;
    if (!ReadDocumentFile(doc, file)) return 1;
    auto print = [](char kind, const CIntArray& thickness, const CFrameSideArray& sides) {
        for (int i = 0; i < thickness.GetSize(); ++i) {
            const FRAMESIDE& s = sides[i];
            std::printf("%c %d %d %d %d %d %d\n", kind, i, thickness[i], s.bTop, s.bBottom, s.bLeft, s.bRight);
        }
    };
    print('T', doc.arFrameThicknessTitle, doc.arFrameSideTitle);
    print('C', doc.arFrameThicknessContents, doc.arFrameSideContents);
    return 0;
}
