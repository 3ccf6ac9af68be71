// Writes a label file for the key tests of the sheet view: the label file read in, with one title
// ruled line in pure magenta across the middle of its first title area, from the area's left edge
// to its right edge, so a click beside the line lands inside the area.
//   ruled_sheet <in.kzl> <out.kzl>
#include <cstdio>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "tessaly/document/CTessalyDoc.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    CFile in;
    if (!in.Open(std::filesystem::path(argv[1]), CFile::modeRead)) return 1;
    CTessalyDoc doc;
    if (!ReadDocumentFile(doc, in) || doc.arTextRectTitle.GetSize() == 0) return 1;
    CRect rc = doc.arTextRectTitle[0];
    rc.NormalizeRect();
    const int y = (rc.top + rc.bottom) / 2;
    doc.arStartPointTitle.Add(CPoint(rc.left, y));
    doc.arEndPointTitle.Add(CPoint(rc.right, y));
    doc.clrKeisennTitle = RGB(255, 0, 255);
    doc.nKeisennThicknessTitle = 1;
    CFile out;
    if (!out.Open(std::filesystem::path(argv[2]), CFile::modeCreate | CFile::modeWrite)) return 1;
    CArchive ar(&out, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    std::printf("line %d %d %d %d\n", rc.left, y, rc.right, y);
    return 0;
}
