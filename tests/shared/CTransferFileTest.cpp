/*
 * Tests CTransferFile, a file holding a title string array followed by a contents string array.
 * Write is checked for a round trip, for replacing whatever stands at the name (a symbolic link, a
 * dangling link, a hard link, a FIFO) without touching what it points to, and for its failure
 * results on bad paths. Read is checked to refuse every truncation of a good file and each sample
 * in the rejected data folder, leaving the caller's arrays as they were. It is also checked to
 * honour an optional bound on the number of strings, counted over both arrays together.
 */
#include "shared/CTransferFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/Paths.h"
#include "tests/support/Scratch.h"

namespace {

// The environment variable lets the data folder be found from any working directory; otherwise the
// path is relative to the current one.
std::filesystem::path DataDir() {
    const char* d = std::getenv("OSTRELA_TEST_DATA");
    return std::filesystem::path(d ? d : "tests/data") / "shared" / "transfer";
}

// A file that cannot be opened reads as an empty string, so callers that need data assert that it
// is not empty.
std::string ReadBytes(const std::filesystem::path& p) {
    CFile f;
    if (!f.Open(p, CFile::modeRead)) return {};
    std::string s(static_cast<std::size_t>(f.GetLength()), '\0');
    f.Read(s.data(), static_cast<UINT>(s.size()));
    return s;
}

CStringArray Strings(std::initializer_list<const char*> utf8) {
    CStringArray a;
    for (const char* s : utf8) a.Add(CString::FromUtf8(s));
    return a;
}

TEST(CTransferFile, WhatTheCatalogueWritesTheLabelEditorReadsBack) {
    const testsupport::TempFolder folder("ostrela-transfer");
    const std::filesystem::path& dir = folder.path();
    const std::filesystem::path path = JoinDataFile(dir, CTransferFile::kFileName);
    // The texts cover non-ASCII characters, a backslash, an empty string and a trailing full-width
    // space, each of which must come back unchanged.
    CStringArray title = Strings({"ビデオ\\表", ""}), contents = Strings({"一", "二　", "三"});
    ASSERT_EQ(CTransferFile::Write(path, title, contents), CTransferFile::written);

    // The title is filled beforehand so the comparison shows that Read replaces the array rather
    // than appending to it.
    CStringArray readTitle = Strings({"stale"}), readContents;
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    ASSERT_TRUE(CTransferFile::Read(file, readTitle, readContents));
    EXPECT_EQ(readTitle, title);
    EXPECT_EQ(readContents, contents);
    std::filesystem::remove_all(dir);
}

// Anyone who can write in the shared folder can put something at the transfer file's name. The
// send once wrote through a link into the file it pointed to, and a FIFO there held the program
// in open() until someone opened its other end.
TEST(CTransferFile, WhatStandsAtTheNameIsReplacedNeverWrittenThroughOrWaitedOn) {
    const testsupport::TempFolder folder("ostrela-transfer");
    const std::filesystem::path& dir = folder.path();
    const std::filesystem::path path = JoinDataFile(dir, CTransferFile::kFileName);
    const std::filesystem::path victim = dir / "someone's file";
    struct Case {
        const char* why;
        void (*plant)(const std::filesystem::path& name, const std::filesystem::path& victim);
    };
    const Case cases[] = {
        {"a link to another file", [](const auto& name, const auto& v) { std::filesystem::create_symlink(v, name); }},
        {"a link to nowhere", [](const auto& name, const auto&) { std::filesystem::create_symlink("nowhere", name); }},
        {"a hard link to another file", [](const auto& name, const auto& v) { std::filesystem::create_hard_link(v, name); }},
        {"a FIFO", [](const auto& name, const auto&) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts from an empty name, so nothing planted by the previous case is left
        // there.
        std::filesystem::remove(path);
        { std::ofstream(victim, std::ios::binary | std::ios::trunc) << "precious"; }
        c.plant(path, victim);
        CStringArray title = Strings({"ABC"}), contents;
        ASSERT_EQ(CTransferFile::Write(path, title, contents), CTransferFile::written);
        EXPECT_EQ(ReadBytes(victim), "precious");
        // symlink_status does not follow links, so a link still standing at the name would fail
        // this check even if its target were a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        // These are the whole expected bytes for the single title string and the empty contents,
        // so nothing from the victim may appear in them.
        EXPECT_EQ(ReadBytes(path), std::string("\x01\x00\x03" "ABC\x00\x00", 8));
    }
    std::filesystem::remove_all(dir);
}

TEST(CTransferFile, AFailedWriteLeavesWhatWasThere) {
    const testsupport::TempFolder folder("ostrela-transfer");
    const std::filesystem::path& dir = folder.path();
    CStringArray title = Strings({"ABC"}), contents;
    // An empty path and a missing parent folder both give notOpened, while a folder at the name
    // gives the separate writeFailed.
    EXPECT_EQ(CTransferFile::Write({}, title, contents), CTransferFile::notOpened) << "no start-up directory";
    EXPECT_EQ(CTransferFile::Write(dir / "missing" / "KZRTmp.dat", title, contents), CTransferFile::notOpened);
    // A folder at the name cannot be replaced: the send fails and the folder stays.
    std::filesystem::create_directory(dir / "KZRTmp.dat");
    EXPECT_EQ(CTransferFile::Write(dir / "KZRTmp.dat", title, contents), CTransferFile::writeFailed);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "KZRTmp.dat"));
    // The only entry left is the planted folder, so nothing else Write created in the directory
    // remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file stays";
    std::filesystem::remove_all(dir);
}

TEST(CTransferFile, AShortOrDamagedFileIsRefusedAndChangesNothing) {
    const std::string good = ReadBytes(DataDir() / "accepted" / "title-and-contents.dat");
    ASSERT_FALSE(good.empty());
    {
        CMemFile file(good);
        CStringArray title, contents;
        ASSERT_TRUE(CTransferFile::Read(file, title, contents));
        EXPECT_EQ(title, Strings({"ABC", "12"}));
        EXPECT_EQ(contents, Strings({"x"}));
    }
    auto expectRefused = [](const std::string& bytes, const std::string& why) {
        SCOPED_TRACE(why);
        CMemFile file(bytes);
        CStringArray title = Strings({"kept"}), contents = Strings({"kept too"});
        EXPECT_FALSE(CTransferFile::Read(file, title, contents));
        EXPECT_EQ(title, Strings({"kept"}));  // a file still being written leaves the texts alone
        EXPECT_EQ(contents, Strings({"kept too"}));
    };
    // Every prefix from zero bytes up to one byte short of the whole file must be refused.
    for (std::size_t n = 0; n < good.size(); ++n) expectRefused(good.substr(0, n), "cut after " + std::to_string(n));
    int rejected = 0;
    for (const auto& e : std::filesystem::directory_iterator(DataDir() / "rejected")) {
        expectRefused(ReadBytes(e.path()), e.path().filename().string());
        ++rejected;
    }
    // Requiring at least two samples makes a missing or empty rejected folder fail rather than
    // pass with nothing checked.
    EXPECT_GE(rejected, 2);
}

// count in the archive's form (short below 0xFFFF, else 0xFFFF and 32 bits), then n empty strings.
std::string EmptyStrings(std::uint32_t n) {
    std::string bytes;
    if (n < 0xFFFF) {
        bytes = {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)};
    } else {
        bytes = {'\xFF', '\xFF', static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                 static_cast<char>((n >> 16) & 0xFF), static_cast<char>(n >> 24)};
    }
    return bytes + std::string(n, '\0');
}

// The fourth argument of Read caps the sum of both counts: 4 + 6 = 10 is read, while 5 + 6 = 11 is
// refused even though each array alone stays under the bound.
TEST(CTransferFile, ABoundOnTheStringsCountsBothArraysBeforeAnythingIsRead) {
    struct Case {
        const char* why;
        std::uint32_t nTitle, nContents;
        bool bRead;
    };
    const Case cases[] = {
        {"both arrays up to the bound", 4, 6, true},
        {"one string too many in the title", 11, 0, false},
        {"one string too many in the contents", 0, 11, false},
        {"one string too many in all", 5, 6, false},
        {"millions of strings, every one of them there", 8u << 20, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CMemFile file(EmptyStrings(c.nTitle) + EmptyStrings(c.nContents));
        CStringArray title = Strings({"kept"}), contents;
        // Read returns a BOOL, so it is compared with FALSE before it is matched against the
        // expected bool.
        EXPECT_EQ(CTransferFile::Read(file, title, contents, 10) != FALSE, c.bRead);
        if (c.bRead) {
            EXPECT_EQ(title.GetSize(), static_cast<int>(c.nTitle));
            EXPECT_EQ(contents.GetSize(), static_cast<int>(c.nContents));
        } else {
            EXPECT_EQ(title, Strings({"kept"}));
            EXPECT_TRUE(contents.IsEmpty());
        }
    }
    // Without a bound the millions are read (the catalogue's own tests and tools).
    CMemFile file(EmptyStrings(1u << 20) + EmptyStrings(0));
    CStringArray title, contents;
    EXPECT_TRUE(CTransferFile::Read(file, title, contents));
    EXPECT_EQ(title.GetSize(), 1 << 20);
}

}  // namespace
