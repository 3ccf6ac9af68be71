#include "corvane/document/CCorvaneDoc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "CatalogueTestUtil.h"
#include "tests/platform/base/ReadPeak.h"

namespace {

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s += static_cast<char>(x);
    return s;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path DataDir() {
    const char* root = std::getenv("OSTRELA_TEST_DATA");
    return std::filesystem::path(root ? root : "tests/data") / "corvane" / "document";
}

TEST(CCorvaneDoc, NewCatalogueIsVersionOneAndThirtySixEmptyArrays) {
    CCorvaneDoc doc;
    AddTape(doc, {"x"});
    doc.nVersion = 9;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetTapeCount(), 0);
    EXPECT_EQ(doc.nVersion, 1);
    const std::string bytes = SaveBytes(doc);
    EXPECT_EQ(bytes.size(), 76u);
    EXPECT_EQ(bytes, Bytes({1, 0, 0, 0}) + std::string(72, '\0'));
}

TEST(CCorvaneDoc, OneTapeWithoutContentsStoresTheGenreThirteenth) {
    CCorvaneDoc doc;
    doc.OnNewDocument();
    AddTape(doc, {.manageNo = "M1", .title = "T", .recTime = 120, .useTime = 5, .genre = "G",
                  .date = "2024/01/02"});
    const std::string one = Bytes({1, 0});
    const std::string expected =
        Bytes({1, 0, 0, 0}) +
        one + Bytes({2}) + "M1" +                      // management number
        one + Bytes({1}) + "T" +                       // title
        one + Bytes({0}) +                             // rating
        one + Bytes({5, 0, 0, 0}) +                    // used minutes
        one + Bytes({120, 0, 0, 0}) +                  // total minutes
        one + Bytes({10}) + "2024/01/02" +             // date
        one + Bytes({0}) +                             // remarks
        one + Bytes({4, 0x95, 0x57, 0x8F, 0x80}) +     // mode "標準"
        Repeat(one + Bytes({0}), 4) +                  // kind, grade, maker, product
        one + Bytes({1}) + "G" +                       // genre, thirteenth
        one + Bytes({0}) +                             // label file
        one + Bytes({0, 0, 0, 0}) +                    // contents count
        std::string(15 * 2, '\0') +                    // fifteen empty content arrays
        Repeat(one + Bytes({0}), 3) +                  // reserved tape columns: one empty string
        std::string(3 * 2, '\0');                      // reserved content columns
    EXPECT_EQ(SaveBytes(doc), expected);
}

// Every column gets its own value so that a swapped or dropped column shows.
void FillFull(CCorvaneDoc& doc) {
    int n = 0;
    auto text = [&n](const char* utf8) { return J(utf8) + CString(std::to_string(++n)); };
    for (int t = 0; t < 2; ++t) {
        doc.arTapeManageNo.Add(text("管理"));
        doc.arTapeTitle.Add(text("表示ソフト"));
        doc.arTapeRating.Add(text("最高"));
        doc.arTapeGenre.Add(text("ドラマ"));
        doc.arTapeDate.Add(text("2024/02/0"));
        doc.arTapeUseTime.Add(++n);
        doc.arTapeRecTime.Add(-(++n));
        doc.arTapeRemarks.Add(CString(std::string(300, 'r')));  // the 16-bit length form
        doc.arTapeRecMode.Add(text("混在（5倍メイン）"));
        doc.arTapeKind.Add(text("VHS"));
        doc.arTapeGrade.Add(text("ハイグレード"));
        doc.arTapeMaker.Add(text("その他"));
        doc.arTapeProduct.Add(text("型番"));
        doc.arTapeLabelFile.Add(text("C:\\ラベル\\表.kzl"));
        doc.arTapeContentsCount.Add(++n);
        doc.arTapeReserve1.Add(text("r1"));
        doc.arTapeReserve2.Add(text("r2"));
        doc.arTapeReserve3.Add(text("r3"));
    }
    for (int c = 0; c < 3; ++c) {
        doc.arContentsManageNo.Add(text("管理"));
        doc.arContentsName.Add(text("名前"));
        doc.arContentsRating.Add(text("良い"));
        doc.arContentsGenre.Add(text("映画"));
        doc.arContentsMemo.Add(text("一行目\r\n二行目"));
        doc.arContentsTime.Add(++n);
        doc.arContentsDate.Add(text("2023/12/3"));
        doc.arContentsRemarks.Add(text("備考"));
        doc.arContentsRecMode.Add(text("3倍"));
        doc.arContentsRecMode2.Add(text("S-VHS ET"));
        doc.arContentsSource.Add(text("BS"));
        doc.arContentsAudio.Add(text("2ヶ国語"));
        doc.arContentsWatch.Add(text("済"));
        doc.arContentsCapture.Add(text("未"));
        doc.arContentsCaptureFile.Add(text("D:\\cap\\ソ.avi"));
        doc.arContentsReserve1.Add(text("c1"));
        doc.arContentsReserve2.Add(text("c2"));
        doc.arContentsReserve3.Add(text("c3"));
    }
}

TEST(CCorvaneDoc, RoundTripKeepsEveryColumnAndTheBytes) {
    CCorvaneDoc doc;
    FillFull(doc);
    const std::string first = SaveBytes(doc);
    CCorvaneDoc back;
    ASSERT_TRUE(LoadBytes(back, first));
    CCorvaneDoc expected;
    FillFull(expected);
    std::vector<std::string> want, got;
    auto collect = [](std::vector<std::string>& out) {
        return [&out](const auto& column) {
            std::string s;
            for (const auto& e : column) {
                if constexpr (std::is_same_v<std::decay_t<decltype(e)>, CString>) s += e.str();
                else s += std::to_string(e);
                s += '|';
            }
            out.push_back(s);
        };
    };
    expected.ForEachTapeColumn(collect(want));
    expected.ForEachContentsColumn(collect(want));
    back.ForEachTapeColumn(collect(got));
    back.ForEachContentsColumn(collect(got));
    EXPECT_EQ(got, want);
    EXPECT_EQ(SaveBytes(back), first);
}

// What a catalogue held goes with it, so that the read replacing it (Undo, Redo, Open) takes
// its room instead of building beside arrays that kept their capacity.
TEST(CCorvaneDoc, AnEmptiedCatalogueHoldsNoMemory) {
    CCorvaneDoc doc;
    FillFull(doc);
    ASSERT_TRUE(LoadBytes(doc, SaveBytes(doc)));  // the columns as a read leaves them
    doc.DeleteContents();
    int columns = 0;
    auto check = [&columns](const auto& column) {
        ++columns;
        if constexpr (std::is_same_v<std::decay_t<decltype(column)>, CStringColumn>)
            EXPECT_EQ(column.ReservedBytes(), 0u) << "column " << columns;
        else
            EXPECT_EQ(column.vec().capacity(), 0u) << "column " << columns;
    };
    doc.ForEachTapeColumn(check);
    doc.ForEachContentsColumn(check);
    EXPECT_EQ(columns, 36);
}

// A read that replaces a catalogue fills the memory the old one had: nothing of the old one
// may show, whether the new one is smaller, larger or the old one was edited.
TEST(CCorvaneDoc, AReadIntoTheMemoryOfTheCatalogueItReplacesKeepsNothingOfIt) {
    auto catalogue = [](int tapes, const char* word) {
        CCorvaneDoc doc;
        for (int t = 0; t < tapes; ++t) {
            const std::string no = word + std::to_string(t);
            AddTape(doc, {.manageNo = no.c_str(), .title = word, .genre = "ドラマ"});
            AddContent(doc, {.manageNo = no.c_str(), .name = word, .memo = t % 3 ? word : ""});
        }
        return SaveBytes(doc);
    };
    const std::string large = catalogue(60000, "大きい");
    const std::string small = catalogue(1000, "小");
    CCorvaneDoc doc;
    for (const std::string* bytes : {&large, &small, &large, &small}) {
        ASSERT_TRUE(LoadBytes(doc, *bytes));
        EXPECT_EQ(SaveBytes(doc), *bytes);
    }
    ASSERT_TRUE(LoadBytes(doc, large));
    doc.arTapeTitle.SetAt(5, J("書き換え"));
    doc.arContentsName.InsertAt(100, J("挿入"));
    doc.arContentsMemo.RemoveAt(0, 20000);
    ASSERT_TRUE(LoadBytes(doc, large));
    EXPECT_EQ(SaveBytes(doc), large);
}

// An empty catalogue is read in one pass, checked as it is built: every damaged file must still
// be refused and leave it exactly as it was, its version too.
TEST(CCorvaneDoc, ARefusedFileLeavesAnEmptyCatalogueAsItWas) {
    CCorvaneDoc full;
    FillFull(full);
    full.arTapeReserve1.Add(CString());  // one column longer than the others of its kind
    const std::string unequal = SaveBytes(full);
    full.arTapeReserve1.RemoveAt(2);
    const std::string bytes = SaveBytes(full);
    CCorvaneDoc untouched;
    untouched.nVersion = 3;
    const std::string before = SaveBytes(untouched);
    std::vector<std::string> damaged = {unequal};
    for (std::size_t len = 0; len < bytes.size(); ++len) damaged.push_back(bytes.substr(0, len));
    for (const std::string& file : damaged) {
        CCorvaneDoc doc;
        doc.nVersion = 3;
        ASSERT_FALSE(LoadBytes(doc, file)) << file.size();
        ASSERT_EQ(SaveBytes(doc), before) << file.size();
    }
}

TEST(CCorvaneDoc, AnotherVersionLoadsAndSavesAsRead) {
    std::string bytes = Bytes({7, 0, 0, 0}) + std::string(72, '\0');
    CCorvaneDoc doc;
    ASSERT_TRUE(LoadBytes(doc, bytes));
    EXPECT_EQ(doc.nVersion, 7);
    EXPECT_EQ(SaveBytes(doc), bytes);
    doc.DeleteContents();
    EXPECT_EQ(doc.nVersion, 1);
}

TEST(CCorvaneDoc, EveryTruncationFailsAndLeavesTheCatalogue) {
    CCorvaneDoc full;
    FillFull(full);
    const std::string bytes = SaveBytes(full);
    for (std::size_t len = 0; len < bytes.size(); ++len) {
        CCorvaneDoc doc;
        AddTape(doc, {"keep"});
        ASSERT_FALSE(LoadBytes(doc, bytes.substr(0, len))) << len;
        ASSERT_EQ(doc.GetTapeCount(), 1) << len;
        ASSERT_EQ(doc.arTapeManageNo[0], CString("keep")) << len;
        // Opened as the program opens it: an empty file is a new catalogue, anything else
        // short is refused and leaves an empty one.
        CMemFile file(bytes.substr(0, len));
        ASSERT_EQ(ReadDocumentFile(doc, file), len == 0) << len;
        ASSERT_EQ(doc.GetTapeCount(), 0) << len;
    }
}

TEST(CCorvaneDoc, HugeCountsFailWithoutAllocating) {
    // Version, then the management number column announcing 0x7FFFFFFF strings.
    const std::string strings = Bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0});
    // Three empty string columns, then the used minutes announcing 0x40000000 ints.
    const std::string ints = Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0x40, 1, 2, 3, 4});
    for (const std::string& b : {strings, ints}) {
        CCorvaneDoc doc;
        EXPECT_FALSE(LoadBytes(doc, b));
    }
}

TEST(CCorvaneDoc, AcceptedFixturesLoadAndSaveTheSameBytes) {
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(DataDir() / "accepted")) {
        const std::string bytes = ReadFile(e.path());
        CCorvaneDoc doc;
        ASSERT_TRUE(LoadBytes(doc, bytes)) << e.path();
        EXPECT_EQ(SaveBytes(doc), bytes) << e.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(CCorvaneDoc, RejectedFixturesFail) {
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(DataDir() / "rejected")) {
        CCorvaneDoc doc;
        EXPECT_FALSE(LoadBytes(doc, ReadFile(e.path()))) << e.path();
        EXPECT_EQ(doc.GetTapeCount(), 0) << e.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(CCorvaneDoc, UnequalColumnsAreRefused) {
    // One tape in every tape column but the title; one content without a memo.
    for (int kind = 0; kind < 2; ++kind) {
        CCorvaneDoc doc;
        FillFull(doc);
        if (kind == 0) doc.arTapeTitle.RemoveAt(0);
        else doc.arContentsReserve3.RemoveAt(2);
        const std::string bytes = SaveBytes(doc);
        CCorvaneDoc back;
        EXPECT_FALSE(LoadBytes(back, bytes)) << kind;
        EXPECT_EQ(back.GetTapeCount(), 0);
    }
}

// A column's count used to be checked against the bytes left for that column alone, so a file
// could fill one column with empty strings and let the reader build it before the other
// columns of its records were found missing. Now a count pays for whole records first.
TEST(CCorvaneDoc, AHugeCountIsRefusedWithinAFewTimesTheFileInMemory) {
    constexpr std::uint32_t kHuge = 8u << 20;
    struct Case {
        const char* why;
        int before;  // empty columns in front of the huge one
    };
    const Case cases[] = {
        {"management numbers, the first tape column", 0},
        {"content management numbers after no tapes", 15},
        {"the last reserved content column after no records", 35},
    };
    for (const Case& c : cases) {
        const std::string bytes = readpeak::HugeColumn(Bytes({1, 0, 0, 0}), c.before, kHuge);
        const readpeak::Outcome o = readpeak::Measure([&] {
            CCorvaneDoc doc;
            if (LoadBytes(doc, bytes)) return;
            throw CArchiveException(CArchiveException::badIndex);
        });
        EXPECT_EQ(o.end, readpeak::Outcome::refused) << c.why;
        if (readpeak::kPeakIsTheReaders) {
            EXPECT_LE(o.peakBytes, 4 * bytes.size() + (16u << 20)) << c.why;
        }
    }
}

TEST(CCorvaneDoc, ACatalogueOfEmptyRecordsAtTheBoundLoads) {
    // Empty texts are the fewest bytes a record can take: the tightest file a count check must
    // still let through.
    const auto addEmpty = [](auto& column) {
        if constexpr (std::is_same_v<std::decay_t<decltype(column)>, CIntArray>) column.Add(0);
        else column.Add(CString());
    };
    CCorvaneDoc full;
    for (int i = 0; i < 200000; ++i) {
        full.ForEachTapeColumn(addEmpty);
        full.ForEachContentsColumn(addEmpty);
    }
    const std::string bytes = SaveBytes(full);
    const readpeak::Outcome o = readpeak::Measure([&] {
        CCorvaneDoc doc;
        if (!LoadBytes(doc, bytes) || doc.GetTapeCount() != 200000 || doc.GetContentsCount() != 200000)
            throw std::runtime_error("not all of it read");
    });
    EXPECT_EQ(o.end, readpeak::Outcome::accepted);
    if (readpeak::kPeakIsTheReaders) {
        EXPECT_LE(o.peakBytes, 4 * bytes.size() + (16u << 20));
    }
}

}  // namespace
