// Writes the catalogue of the real-process send tests and the transfer file that sending one of
// its tapes must give, through the program's own writers:
//   corvane_send_fixture <folder> <tape> [option...]
// makes <folder>/catalogue.kzr (1 000 tapes, the chosen one with two contents) and
// <folder>/expected.dat, sent with the named options of the option dialog checked (their member
// names, bSendTapeManageNo and so on) and every other one off.

#include <cstdlib>
#include <cstring>
#include <string>

#include "corvane/document/CCatalogueRows.h"
#include "corvane/document/CCorvaneDoc.h"
#include "corvane/document/CTransferData.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "shared/CTransferFile.h"
#include "tests/corvane/document/CatalogueTestUtil.h"

namespace {
BOOL* OptionNamed(CSendDataOptions& o, const char* name) {
    const struct {
        const char* name;
        BOOL CSendDataOptions::*member;
    } table[] = {{"bSendTapeManageNo", &CSendDataOptions::bSendTapeManageNo},
                 {"bSendTapeUseTime", &CSendDataOptions::bSendTapeUseTime},
                 {"bSendTapeDate", &CSendDataOptions::bSendTapeDate},
                 {"bSendContentsTime", &CSendDataOptions::bSendContentsTime},
                 {"bSendContentsRecMode", &CSendDataOptions::bSendContentsRecMode},
                 {"bSendContentsDate", &CSendDataOptions::bSendContentsDate},
                 {"bTitleSeparate", &CSendDataOptions::bTitleSeparate},
                 {"bContentsSeparate", &CSendDataOptions::bContentsSeparate},
                 {"bIncludeTitleData", &CSendDataOptions::bIncludeTitleData}};
    for (const auto& row : table)
        if (std::strcmp(row.name, name) == 0) return &(o.*row.member);
    return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string dir = argv[1];
    const int chosen = std::atoi(argv[2]);
    CSendDataOptions options;
    for (int i = 3; i < argc; ++i) {
        BOOL* option = OptionNamed(options, argv[i]);
        if (!option) return 2;
        *option = TRUE;
    }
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
    CTransferData::Build(options, CCatalogueRows::TapeCells(doc, chosen, chosen + 1), contents, title, content);
    return CTransferFile::Write(CString((dir + "/expected.dat").c_str()), title, content) == CTransferFile::written ? 0 : 1;
}
