// Prints a template file's frames and text areas, one per line, for the tests that drive the
// template editor as a person would: "L|T title|contents left top right bottom".
//   template_rects FILE
#include <cstdio>
#include <filesystem>

#include "platform/base/CFile.h"
#include "shared/CLabelSheetTemplate.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    CFile file;
    if (!file.Open(std::filesystem::path(argv[1]), CFile::modeRead)) return 1;
    CLabelSheetTemplate t;
    if (!t.Read(file)) return 1;
    const struct {
        const char* what;
        const CRectArray& rects;
    } lists[] = {{"L title", t.arLabelRectTitle},
                 {"L contents", t.arLabelRectContents},
                 {"T title", t.arTextRectTitle},
                 {"T contents", t.arTextRectContents}};
    for (const auto& l : lists)
        for (int i = 0; i < l.rects.GetSize(); ++i) {
            const CRect& r = l.rects[i];
            std::printf("%s %ld %ld %ld %ld\n", l.what, static_cast<long>(r.left), static_cast<long>(r.top),
                        static_cast<long>(r.right), static_cast<long>(r.bottom));
        }
    return 0;
}
