/*
 * Tests that CTransferData::Build turns one tape row and its content rows into a title array and a
 * contents array for each mix of send options, and that CTransferFile::Write stores exactly those
 * two arrays. Rows are built by column position, and results are compared as UTF-8 strings, with
 * each case's reason printed on failure.
 */
#include "corvane/view/CTransferData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Paths.h"
#include "shared/CTransferFile.h"
#include "tests/corvane/document/CatalogueTestUtil.h"
#include "tests/support/Scratch.h"

namespace {

// Only the listed columns are filled and the rest stay empty; each index must be below `columns`,
// since SetSize alone makes it valid.
CListRow Cells(std::initializer_list<std::pair<int, const char*>> set, int columns) {
    CListRow row;
    row.SetSize(columns);
    for (const auto& [c, text] : set) row[c] = J(text);
    return row;
}

// Going by the expectations, column 1 is the number, 2 the title, 5 the minutes and 13 the date;
// contents use 1 for the name, 4 for minutes, 5 for the mode and 9 for the date.
CListRow Tape() { return Cells({{1, "M1"}, {2, "TT"}, {5, "90"}, {13, "2003/04/05"}}, 17); }
CListRows Contents() {
    return {Cells({{1, "第1話"}, {4, "30"}, {5, "3倍"}, {9, "2003/04/06"}}, 14),
            Cells({{1, "第2話"}, {4, "15"}, {5, "標準"}, {9, "2003/04/07"}}, 14)};
}

std::vector<std::string> Utf8(const CStringArray& a) {
    std::vector<std::string> out;
    for (const CString& s : a) out.push_back(s.ToUtf8());
    return out;
}

TEST(CTransferData, ListsForEachOption) {
    struct Row {
        const char* reason;
        CSendDataOptions o;
        std::vector<std::string> title, contents;
    };
    const std::vector<Row> rows = {
        {"no options", {}, {"TT"}, {"第1話", "第2話"}},
        {"number and minutes appended with ideographic spaces",
         {.bSendTapeManageNo = TRUE, .bSendTapeUseTime = TRUE}, {"TT　M1　90分"}, {"第1話", "第2話"}},
        {"separate: ASCII spaces after the number and after 分",
         {.bSendTapeManageNo = TRUE, .bSendTapeUseTime = TRUE, .bTitleSeparate = TRUE}, {"TT", "M1 90分 "},
         {"第1話", "第2話"}},
        {"separate without options still sends the empty second string", {.bTitleSeparate = TRUE}, {"TT", ""},
         {"第1話", "第2話"}},
        {"date appended", {.bSendTapeDate = TRUE}, {"TT　2003/04/05"}, {"第1話", "第2話"}},
        {"content extras appended",
         {.bSendContentsTime = TRUE, .bSendContentsRecMode = TRUE, .bSendContentsDate = TRUE}, {"TT"},
         {"第1話　30分　3倍　2003/04/06", "第2話　15分　標準　2003/04/07"}},
        {"content extras separate, ideographic spaces after 分 and the mode, title data first",
         {.bSendContentsTime = TRUE, .bSendContentsRecMode = TRUE, .bTitleSeparate = TRUE,
          .bContentsSeparate = TRUE, .bIncludeTitleData = TRUE},
         {"TT", ""}, {"TT", "", "第1話", "30分　3倍　", "第2話", "15分　標準　"}},
    };
    for (const Row& r : rows) {
        CStringArray title, contents;
        // The stale entry checks that Build replaces the output instead of appending to it, since
        // no expected title contains it.
        title.Add(CString("stale"));
        CTransferData::Build(r.o, Tape(), Contents(), title, contents);
        EXPECT_EQ(Utf8(title), r.title) << r.reason;
        EXPECT_EQ(Utf8(contents), r.contents) << r.reason;
    }
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CTransferData, FileIsTheTwoStringArrays) {
    // The process id keeps the folders of parallel runs apart.
    const auto dir = testsupport::ScratchDir() / ("corvane-send-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = JoinDataFile(dir, CTransferFile::kFileName);
    EXPECT_EQ(path, dir / "KZRTmp.dat");

    CStringArray title, contents;
    CTransferData::Build({}, Cells({{1, "M"}, {2, "TT"}}, 17), Contents(), title, contents);
    ASSERT_EQ(CTransferFile::Write(path, title, contents), CTransferFile::written);
    // Each array is a two-byte count followed by a length byte and the bytes of each string: 2 +
    // (1 + 2 for TT) + 2 + two names of 1 + 5, so each episode name takes five bytes in the file.
    EXPECT_EQ(ReadAll(dir / "KZRTmp.dat").size(), 2u + 3u + 2u + 2 * (1u + 5u));

    // A tape titled ABC without contents and without options: 01 00 03 41 42 43 00 00. It
    // replaces the longer file completely.
    CTransferData::Build({}, Cells({{2, "ABC"}}, 17), {}, title, contents);
    ASSERT_EQ(CTransferFile::Write(path, title, contents), CTransferFile::written);
    // The explicit length of 8 is needed because the embedded NULs would otherwise end the literal
    // after its first byte.
    EXPECT_EQ(ReadAll(dir / "KZRTmp.dat"), std::string("\x01\x00\x03" "ABC\x00\x00", 8));

    // The test expects notOpened when the target's folder does not exist.
    EXPECT_EQ(CTransferFile::Write(dir / "missing" / "KZRTmp.dat", title, contents),
              CTransferFile::notOpened);
    std::filesystem::remove_all(dir);
}

}  // namespace
