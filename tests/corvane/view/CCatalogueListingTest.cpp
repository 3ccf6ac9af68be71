#include "corvane/view/CCatalogueListing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "corvane/view/CCatalogueRows.h"
#include "corvane/view/CTapeListCsv.h"
#include "corvane/view/CTextFile.h"
#include "platform/base/CException.h"
#include "platform/base/Paths.h"
#include "tests/corvane/document/CatalogueTestUtil.h"
#include "tests/support/Scratch.h"

namespace {

// Expected texts are written out from the listing rules in UTF-8 with "\n"; the files hold
// them in code page 932 with CR LF.
std::string File(const std::string& utf8) {
    const CString bytes = J(utf8.c_str());
    std::string out;
    for (char ch : bytes.str()) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

const std::string kDouble = std::string(100, '=') + "\n";
const std::string kSingle = std::string(100, '-') + "\n";

// Tape A (two contents, with a content of B between them) and tape B without contents of its own
// but for that one.
void Fill(CCorvaneDoc& doc) {
    AddTape(doc, {.manageNo = "A-1", .title = "旅", .recTime = 120, .useTime = 60, .genre = "映画",
                  .rating = "良い", .date = "2003/04/05", .contentsCount = 2});
    doc.arTapeKind[0] = CString("VHS");
    doc.arTapeGrade[0] = J("スタンダード");
    doc.arTapeMaker[0] = CString("TDK");
    doc.arTapeProduct[0] = CString("T-120");
    doc.arTapeRemarks[0] = J("備考あり");
    AddTape(doc, {.manageNo = "B-2", .title = "A,B", .recMode = "3倍", .recTime = 100, .useTime = 104,
                  .date = "2003/05/01", .contentsCount = 1});
    doc.arTapeLabelFile[1] = J("C:\\ラベル\\表.kzl");
    AddContent(doc, {.manageNo = "A-1", .name = "第1話", .time = 30, .recMode = "3倍", .memo = "一行目\n二行目",
                     .date = "2003/04/06", .watch = "未", .capture = "済", .genre = "ドラマ"});
    doc.arContentsRecMode2[0] = CString("VHS");
    doc.arContentsSource[0] = CString("TV");
    doc.arContentsAudio[0] = J("ステレオ");
    AddContent(doc, {.manageNo = "B-2", .name = "映画", .time = 90});
    AddContent(doc, {.manageNo = "A-1", .name = "第2話", .time = 15, .date = "2003/04/07"});
    doc.arContentsRemarks[2] = J("再放送");
}

const std::string kTapeA =
    "ビデオテープリストNo.2\n管理No.：A-1　　タイトル：旅\n評価:良い　　ジャンル：映画　　使用時間：60分　　残り時間：60分\n"
    "合計時間：120分　　録画モード：標準　　種類：VHS　　グレード：スタンダード\n"
    "メーカー：TDK　　品名・型番：T-120　　日付：2003/04/05\nラベルエディタファイル：\nコンテンツ数：2　　備考：備考あり\n";
const std::string kTapeB =
    "ビデオテープリストNo.1\n管理No.：B-2　　タイトル：A,B\n評価:　　ジャンル：　　使用時間：104分　　残り時間：-4分\n"
    "合計時間：100分　　録画モード：3倍　　種類：　　グレード：\n"
    "メーカー：　　品名・型番：　　日付：2003/05/01\nラベルエディタファイル：C:\\ラベル\\表.kzl\nコンテンツ数：1　　備考：\n";
const std::string kContent1 =
    "コンテンツリストNo.1\nコンテンツ名：第1話\n評価：　　ジャンル：ドラマ　　時間：30分　　録画モード：3倍\n"
    "録画モード2：VHS　　ソース：TV　　音声：ステレオ　　日付：2003/04/06\n視聴：未　　キャプチャー：済\n"
    "キャプチャーファイル：\n備考：\n内容：一行目\n二行目\n";
const std::string kContent2 =
    "コンテンツリストNo.2\nコンテンツ名：第2話\n評価：　　ジャンル：　　時間：15分　　録画モード：標準\n"
    "録画モード2：　　ソース：　　音声：　　日付：2003/04/07\n視聴：指定なし　　キャプチャー：指定なし\n"
    "キャプチャーファイル：\n備考：再放送\n内容：\n";

// The list as the user left it: sorted so that B stands first.
CListRows Rows(const CCorvaneDoc& doc) {
    return {CCatalogueRows::TapeCells(doc, 1, 1), CCatalogueRows::TapeCells(doc, 0, 2)};
}

TEST(CCatalogueListing, TapeListOnly) {
    CCorvaneDoc doc;
    Fill(doc);
    EXPECT_EQ(CCatalogueListing::TapeListOnly(Rows(doc)).str(), File(kDouble + kTapeB + kDouble + kTapeA + kDouble));
}

TEST(CCatalogueListing, AllTapesFollowsTheRowsAndListsEachTapesContents) {
    CCorvaneDoc doc;
    Fill(doc);
    const std::string contentB =
        "コンテンツリストNo.1\nコンテンツ名：映画\n評価：　　ジャンル：　　時間：90分　　録画モード：標準\n"
        "録画モード2：　　ソース：　　音声：　　日付：2024/01/01\n視聴：指定なし　　キャプチャー：指定なし\n"
        "キャプチャーファイル：\n備考：\n内容：\n";
    EXPECT_EQ(CCatalogueListing::AllTapes(doc, Rows(doc)).str(),
              File(kDouble + kTapeB + kSingle + contentB + kDouble + kTapeA + kSingle + kContent1 + kSingle +
                   kContent2 + kDouble));
    // A tape without contents is followed directly by its closing rule.
    doc.arContentsManageNo[1] = CString("gone");
    EXPECT_EQ(CCatalogueListing::AllTapes(doc, {CCatalogueRows::TapeCells(doc, 1, 1)}).str(),
              File(kDouble + kTapeB + kDouble));
}

// The whole listing reads the contents of many tapes at once, column by column, and copies their
// fields aside; the listing of one tape builds each block from its row. A large catalogue whose
// contents are spread over the columns, in a shuffled row order, must read the same as the tapes
// listed one by one: a field taken from the wrong content or cut where a batch of tapes ends
// would show here.
TEST(CCatalogueListing, AllTapesOfALargeCatalogueReadsAsEachTapeListedAlone) {
    CCorvaneDoc doc;
    constexpr int kTapes = 3000;
    std::vector<std::string> numbers;
    for (int t = 0; t < kTapes; ++t) {
        numbers.push_back("T" + std::to_string(t));
        AddTape(doc, {.manageNo = numbers.back().c_str(), .title = t % 2 ? "表ソ" : "旅"});
    }
    std::mt19937 rng(5);
    const char* memos[] = {"", "一行目\n二行目", "表\n", "ソ"};
    for (int j = 0; j < 40000; ++j) {
        const std::string name = "番組表" + std::to_string(j);
        AddContent(doc, {.manageNo = numbers[rng() % kTapes].c_str(), .name = name.c_str(), .time = j % 200,
                         .memo = memos[j % 4], .genre = j % 3 ? "ドラマ" : ""});
    }
    std::vector<int> order(kTapes);
    for (int t = 0; t < kTapes; ++t) order[static_cast<std::size_t>(t)] = t;
    std::shuffle(order.begin(), order.end(), rng);
    CListRows rows;
    std::string expected;
    for (int t : order) {
        rows.push_back(CCatalogueRows::TapeCells(doc, t, static_cast<int>(rows.size()) + 1));
        CListRows contents;
        for (int j : CCatalogueRows::ContentsOfTape(doc, t))
            contents.push_back(CCatalogueRows::ContentsCells(doc, j, static_cast<int>(contents.size()) + 1));
        expected += CCatalogueListing::SelectedTape(doc, rows.back(), contents).str();
    }
    expected += File(kDouble);
    const std::string all = CCatalogueListing::AllTapes(doc, rows).str();
    ASSERT_EQ(all.size(), expected.size());
    EXPECT_TRUE(all == expected);
}

// The bytes of the whole listing of a varied catalogue, pinned by their length and FNV-1a hash:
// enough tapes and contents to be read in several windows and batches, tapes that share a
// management number (their contents listed under each), contents of no tape, memos with line
// breaks, carriage returns and more than 255 bytes, trail bytes 0x5C, and times of every sign.
// However the listing is put together, these must stay as they are.
TEST(CCatalogueListing, AllTapesOfAVariedCatalogueKeepsItsBytes) {
    CCorvaneDoc doc;
    constexpr int kTapes = 6000;
    constexpr int kContents = 70000;
    std::mt19937 rng(11);
    const char* titles[] = {"表ソ", "旅", "", "A,B", "映画\n第一部"};
    const char* memos[] = {"", "一行目\n二行目", "表\n", "ソ", "a\r\nb", "\n", "終わり\n\n"};
    std::string longMemo;
    for (int i = 0; i < 60; ++i) longMemo += "長い表";
    std::vector<std::string> numbers;
    for (int t = 0; t < kTapes; ++t) {
        // Every 97th tape has the number of the one before.
        numbers.push_back(t % 97 == 1 ? numbers.back() : "T" + std::to_string(t));
        AddTape(doc, {.manageNo = numbers.back().c_str(), .title = titles[rng() % 5], .recTime = static_cast<int>(rng() % 500),
                      .useTime = static_cast<int>(rng() % 700), .genre = t % 3 ? "ドラマ" : "",
                      .contentsCount = static_cast<int>(rng() % 30)});
        if (t % 7 == 0) doc.arTapeRemarks[t] = J("備考\n二行");
    }
    const int times[] = {0, 15, -5, 2147483647, -2147483647 - 1};
    for (int j = 0; j < kContents; ++j) {
        const std::string number = j % 50 == 0 ? "gone" : numbers[rng() % kTapes];
        const std::string name = "番組表" + std::to_string(j);
        const std::string memo = j % 101 == 0 ? longMemo : memos[rng() % 7];
        AddContent(doc, {.manageNo = number.c_str(), .name = name.c_str(),
                         .time = j % 13 == 0 ? times[rng() % 5] : static_cast<int>(rng() % 200), .memo = memo.c_str(),
                         .watch = j % 2 ? "未" : "済", .genre = j % 3 ? "ソフト" : ""});
        if (j % 11 == 0) doc.arContentsRemarks[j] = J("再放送");
    }
    // Shuffled by hand: std::shuffle's draws differ between standard libraries.
    std::vector<int> order(kTapes);
    for (int t = 0; t < kTapes; ++t) order[static_cast<std::size_t>(t)] = t;
    for (std::size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[rng() % (i + 1)]);
    CListRows rows;
    for (int t : order) rows.push_back(CCatalogueRows::TapeCells(doc, t, static_cast<int>(rows.size()) + 1));
    const std::string all = CCatalogueListing::AllTapes(doc, rows).str();
    std::uint64_t hash = 14695981039346656037u;
    for (const char ch : all) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211u;
    EXPECT_EQ(all.size(), 27119760u);
    EXPECT_EQ(hash, 13865100462861408036u);
}

TEST(CCatalogueListing, SelectedTapeHasNoClosingRule) {
    CCorvaneDoc doc;
    Fill(doc);
    const CListRows contents = {CCatalogueRows::ContentsCells(doc, 0, 1), CCatalogueRows::ContentsCells(doc, 2, 2)};
    EXPECT_EQ(CCatalogueListing::SelectedTape(doc, CCatalogueRows::TapeCells(doc, 0, 2), contents).str(),
              File(kDouble + kTapeA + kSingle + kContent1 + kSingle + kContent2));
    EXPECT_EQ(CCatalogueListing::SelectedTape(doc, CCatalogueRows::TapeCells(doc, 1, 1), {}).str(),
              File(kDouble + kTapeB));
}

TEST(CCatalogueListing, LineFeedsBecomeCrLfAndNothingElseChanges) {
    struct Row {
        std::string in, out;
    };
    const std::vector<Row> rows = {
        {"", ""}, {"\n", "\r\n"}, {"a\r\nb", "a\r\r\nb"}, {"\x95\x5C\n\x83\x5C", "\x95\x5C\r\n\x83\x5C"}, {"\n\n", "\r\n\r\n"}};
    for (const Row& r : rows) EXPECT_EQ(CTextFile::ToCrLf(CString(r.in)).str(), r.out);
}

// A cell with a comma is quoted as it is; one with a double quote or a line break is quoted with
// its inner quotes doubled, so that a spreadsheet reads it back as one cell.
TEST(CTapeListCsv, HeaderAndOneLinePerRowQuotingCommasQuotesAndLineBreaks) {
    CCorvaneDoc doc;
    Fill(doc);
    doc.arTapeTitle[0] = CString("say \"hi\"");
    doc.arTapeRemarks[0] = CString("x\",y");
    doc.arTapeRemarks[1] = CString("two\nlines");
    const std::string header =
        "ビデオテープリストNo.,管理No.,タイトル,評価,ジャンル,使用時間（分）,残り時間（分）,録画時間（分）,録画モード,"
        "種類,グレード,メーカー,品名・型番,日付,ラベルエディタファイル,コンテンツ数,備考\n";
    EXPECT_EQ(CTapeListCsv::Build(Rows(doc)).str(),
              File(header +
                   "1,B-2,\"A,B\",,,104,-4,100,3倍,,,,,2003/05/01,C:\\ラベル\\表.kzl,1,\"two\nlines\"\n"
                   "2,A-1,\"say \"\"hi\"\"\",良い,映画,60,60,120,標準,VHS,スタンダード,TDK,T-120,2003/04/05,,2,\"x\"\",y\"\n"));
    EXPECT_EQ(CTapeListCsv::Build({}).str(), File(header));
}

TEST(CTextFile, WritesAndReplaces) {
    const auto dir = testsupport::ScratchDir() / ("corvane-text-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "out.txt";
    ASSERT_EQ(CTextFile::Write(path, CString("long text\r\n")), CTextFile::written);
    ASSERT_EQ(CTextFile::Write(path, CString("ab")), CTextFile::written);
    std::ifstream in(dir / "out.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "ab");
    EXPECT_EQ(CTextFile::Write(dir / "missing" / "x.txt", CString("ab")), CTextFile::notCreated);
    std::filesystem::remove_all(dir);
}

// A listing's file goes once it is handed over: the name at once, a link without what it names,
// and a file that is not there is the caller's to hear of.
TEST(CTextFile, RemoveTakesTheNameAtOnce) {
    const auto dir = testsupport::ScratchDir() / ("corvane-remove-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "AllVideoTapeList.txt";
    ASSERT_EQ(CTextFile::Write(path, CString(std::string(1 << 20, 'x'))), CTextFile::written);
    CTextFile::Remove(path);
    EXPECT_FALSE(std::filesystem::exists(dir / "AllVideoTapeList.txt"));
    ASSERT_EQ(CTextFile::Write(dir / "kept.txt", CString("kept")), CTextFile::written);
    std::filesystem::create_symlink(dir / "kept.txt", dir / "link.txt");
    CTextFile::Remove(dir / "link.txt");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "link.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "kept.txt"));
    EXPECT_THROW(CTextFile::Remove(path), CFileException);
    // A FIFO at the name goes without waiting for a writer (the test would hang).
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    CTextFile::Remove(dir / "fifo");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "fifo")));
    std::filesystem::remove_all(dir);
}

}  // namespace
