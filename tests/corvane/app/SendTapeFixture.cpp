// Writes the catalogues of the real-process tests through the program's own writers, with what
// the program must make of them:
//   corvane_send_fixture <folder> <tape> [option...]
// makes <folder>/catalogue.kzr (1 000 tapes, the chosen one with two contents) and
// <folder>/expected.dat, the transfer file that sending that tape gives with the named options of
// the option dialog checked (their member names, bSendTapeManageNo and so on) and every other off;
//   corvane_send_fixture <folder> files <label file>
// makes <folder>/catalogue.kzr (three tapes, the second one linked to the label file), the
// listings of all tapes and of the second tape as the catalogue writes them
// (<folder>/expected_all.txt, <folder>/expected_selected.txt) and the cells of the tape list,
// one row a line, each cell as the hex digits of its code page 932 bytes
// (<folder>/expected_cells.txt).

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "corvane/document/CCorvaneDoc.h"
#include "corvane/view/CCatalogueListing.h"
#include "corvane/view/CCatalogueRows.h"
#include "corvane/view/CTextFile.h"
#include "corvane/view/CTransferData.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/Paths.h"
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

bool Save(CCorvaneDoc& doc, const std::string& dir) {
    CFile f;
    if (!f.Open(std::filesystem::path(dir) / "catalogue.kzr", CFile::modeCreate | CFile::modeWrite)) return false;
    CArchive ar(&f, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    f.Close();
    return true;
}

CListRows ContentsRows(const CCorvaneDoc& doc, int tape) {
    CListRows rows;
    const std::vector<int> of = CCatalogueRows::ContentsOfTape(doc, tape);
    for (std::size_t k = 0; k < of.size(); ++k)
        rows.push_back(CCatalogueRows::ContentsCells(doc, of[k], static_cast<int>(k) + 1));
    return rows;
}

int SendFixture(const std::string& dir, int chosen, const CSendDataOptions& options) {
    CCorvaneDoc doc;
    for (int i = 0; i < 1000; ++i) {
        const std::string no = "T" + std::to_string(1000 + i);
        const std::string title = "テープ" + std::to_string(i);
        AddTape(doc, {.manageNo = no.c_str(), .title = title.c_str()});
    }
    const std::string no = "T" + std::to_string(1000 + chosen);
    AddContent(doc, {.manageNo = no.c_str(), .name = "ニュース", .time = 30});
    AddContent(doc, {.manageNo = no.c_str(), .name = "映画", .time = 90});
    if (!Save(doc, dir)) return 1;
    CStringArray title, content;
    CTransferData::Build(options, CCatalogueRows::TapeCells(doc, chosen, chosen + 1), ContentsRows(doc, chosen),
                         title, content);
    return CTransferFile::Write(std::filesystem::path(dir) / "expected.dat", title, content) == CTransferFile::written ? 0 : 1;
}

// Cells that a CSV reader or a path conversion gets wrong when the writer is careless: commas,
// a leading double quote, 0x5C trail bytes (表, ソ, 能), a negative remaining time, multi-line and
// empty memos, a tape without contents.
int FilesFixture(const std::string& dir, const std::filesystem::path& labelFile) {
    CCorvaneDoc doc;
    const int news = AddTape(doc, {.manageNo = "T001", .title = "朝のニュース, 天気", .recTime = 120, .useTime = 90,
                                   .genre = "報道", .rating = "★★★", .date = "2024/03/01", .contentsCount = 2});
    doc.arTapeRemarks.SetAt(news, J("予備, 保存用"));
    doc.arTapeMaker.SetAt(news, J("東方電機"));
    const int special = AddTape(doc, {.manageNo = "T002", .title = "\"特集\"版 表紙", .recMode = "3倍", .recTime = 120,
                                      .useTime = 150, .genre = "ドキュメンタリー", .date = "2024/04/02", .contentsCount = 1});
    doc.arTapeLabelFile.SetAt(special, FromFsPath(labelFile));
    doc.arTapeKind.SetAt(special, J("S-VHS"));
    doc.arTapeProduct.SetAt(special, J("ソフト能力 ST-120"));
    AddTape(doc, {.manageNo = "T003", .title = "空のテープ", .recTime = 180, .date = "2024/05/03"});
    AddContent(doc, {.manageNo = "T001", .name = "七時のニュース", .time = 30, .memo = "一行目\n二行目", .watch = "未"});
    AddContent(doc, {.manageNo = "T002", .name = "特集「表現の力」", .time = 150, .recMode = "3倍", .memo = "ソ連の記録",
                     .watch = "済", .capture = "未"});
    AddContent(doc, {.manageNo = "T001", .name = "天気予報", .time = 60, .capture = "済"});
    if (!Save(doc, dir)) return 1;

    CListRows rows;
    for (int i = 0; i < doc.GetTapeCount(); ++i) rows.push_back(CCatalogueRows::TapeCells(doc, i, i + 1));
    const auto write = [&](const char* name, const CString& text) {
        return CTextFile::Write(std::filesystem::path(dir) / name, text) == CTextFile::written;
    };
    if (!write("expected_all.txt", CCatalogueListing::AllTapes(doc, rows))) return 1;
    if (!write("expected_selected.txt", CCatalogueListing::SelectedTape(doc, rows[special], ContentsRows(doc, special))))
        return 1;
    std::ofstream cells(std::filesystem::path(dir) / "expected_cells.txt");
    static const char* const hex = "0123456789abcdef";
    for (const CListRow& row : rows) {
        for (int c = 0; c < row.GetSize(); ++c) {
            if (c > 0) cells << ' ';
            cells << '-';  // an empty cell still makes a field
            for (unsigned char b : row.GetAt(c).view()) cells << hex[b >> 4] << hex[b & 15];
        }
        cells << '\n';
    }
    return cells.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[2]) == "files") return FilesFixture(argv[1], argv[3]);
    if (argc < 3) return 2;
    CSendDataOptions options;
    for (int i = 3; i < argc; ++i) {
        BOOL* option = OptionNamed(options, argv[i]);
        if (!option) return 2;
        *option = TRUE;
    }
    return SendFixture(argv[1], std::atoi(argv[2]), options);
}
