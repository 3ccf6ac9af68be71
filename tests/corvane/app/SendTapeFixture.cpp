// Writes the catalogue of the real-process send test and the transfer file that sending one of
// its tapes with every option off must give, through the program's own writers:
//   corvane_send_fixture <folder> <tape>
// makes <folder>/catalogue.kzr (1 000 tapes, the chosen one with two contents) and
// <folder>/expected.dat.

#include <cstdlib>
#include <string>

#include "corvane/document/CCatalogueRows.h"
#include "corvane/document/CCorvaneDoc.h"
#include "corvane/document/CTransferData.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "shared/CTransferFile.h"
#include "tests/corvane/document/CatalogueTestUtil.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string dir = argv[1];
    const int chosen = std::atoi(argv[2]);
    CCorvaneDoc doc;
    for (int i = 0; i < 1000; ++i) {
        const std::string no = "T" + std::to_string(1000 + i);
        const std::string title = "テープ" + std::to_string(i);
        AddTape(doc, {.manageNo = no.c_str(), .title = title.c_str()});
    }
    const std::string no = "T" + std::to_string(1000 + chosen);
    AddContent(doc, {.manageNo = no.c_str(), .name = "ニュース", .time = 30});
    AddContent(doc, {.manageNo = no.c_str(), .name = "映画", .time = 90});
    {
        CFile f;
        if (!f.Open(CString((dir + "/catalogue.kzr").c_str()), CFile::modeCreate | CFile::modeWrite)) return 1;
        CArchive ar(&f, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
        f.Close();
    }
    CListRows contents;
    const std::vector<int> of = CCatalogueRows::ContentsOfTape(doc, chosen);
    for (std::size_t k = 0; k < of.size(); ++k)
        contents.push_back(CCatalogueRows::ContentsCells(doc, of[k], static_cast<int>(k) + 1));
    CStringArray title, content;
    CTransferData::Build(CSendDataOptions{}, CCatalogueRows::TapeCells(doc, chosen, chosen + 1), contents, title, content);
    return CTransferFile::Write(CString((dir + "/expected.dat").c_str()), title, content) == CTransferFile::written ? 0 : 1;
}
