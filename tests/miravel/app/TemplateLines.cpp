// The ruled lines of a template file, for the tests that drag them in the running template editor:
//   template_lines FILE                          prints each line, "title|contents sx sy ex ey"
//   template_lines --new FILE [sx sy ex ey]      writes a new A4 template, with one title line
// Points are the template's own: 0.1 mm, y up from the sheet's top edge.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "shared/CLabelSheetTemplate.h"

namespace {

int Show(const char* path) {
    CFile file;
    if (!file.Open(std::filesystem::path(path), CFile::modeRead)) return 1;
    CLabelSheetTemplate t;
    if (!t.Read(file)) return 1;
    const struct {
        const char* kind;
        const CPointArray& start;
        const CPointArray& end;
    } kinds[] = {{"title", t.arStartPointTitle, t.arEndPointTitle}, {"contents", t.arStartPointContents, t.arEndPointContents}};
    for (const auto& k : kinds)
        for (int i = 0; i < k.start.GetSize(); ++i)
            std::printf("%s %ld %ld %ld %ld\n", k.kind, static_cast<long>(k.start[i].x), static_cast<long>(k.start[i].y),
                        static_cast<long>(k.end[i].x), static_cast<long>(k.end[i].y));
    return 0;
}

int New(const char* path, char** line, int nLine) {
    CLabelSheetTemplate t;
    t.rcSheet = CRect(0, 0, 2100, -2970);
    t.nMarginTopTitle = t.nMarginBottomTitle = t.nMarginLeftTitle = t.nMarginRightTitle = 10;
    t.nMarginTopContents = t.nMarginBottomContents = t.nMarginLeftContents = t.nMarginRightContents = 10;
    if (nLine == 4) {
        t.arStartPointTitle.Add(CPoint(std::atoi(line[0]), std::atoi(line[1])));
        t.arEndPointTitle.Add(CPoint(std::atoi(line[2]), std::atoi(line[3])));
    } else if (nLine != 0) {
        return 2;
    }
    CFile file;
    if (!file.Open(std::filesystem::path(path), CFile::modeCreate | CFile::modeWrite)) return 1;
    CArchive ar(&file, CArchive::store);
    t.Serialize(ar);
    ar.Close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) return Show(argv[1]);
    if (argc >= 3 && std::strcmp(argv[1], "--new") == 0) return New(argv[2], argv + 3, argc - 3);
    return 2;
}
