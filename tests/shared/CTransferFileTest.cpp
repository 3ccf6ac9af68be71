#include "shared/CTransferFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Paths.h"

namespace {

std::filesystem::path DataDir() {
    const char* d = std::getenv("OSTRELA_TEST_DATA");
    return std::filesystem::path(d ? d : "tests/data") / "shared" / "transfer";
}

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
    std::string tmpl = (std::filesystem::temp_directory_path() / "ostrela-transfer-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(tmpl.data());
    const CString path = JoinDataFile(FromFsPath(dir), CTransferFile::kFileName);
    CStringArray title = Strings({"ビデオ\\表", ""}), contents = Strings({"一", "二　", "三"});
    ASSERT_EQ(CTransferFile::Write(path, title, contents), CTransferFile::written);

    CStringArray readTitle = Strings({"stale"}), readContents;
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    ASSERT_TRUE(CTransferFile::Read(file, readTitle, readContents));
    EXPECT_EQ(readTitle, title);
    EXPECT_EQ(readContents, contents);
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
    for (std::size_t n = 0; n < good.size(); ++n) expectRefused(good.substr(0, n), "cut after " + std::to_string(n));
    int rejected = 0;
    for (const auto& e : std::filesystem::directory_iterator(DataDir() / "rejected")) {
        expectRefused(ReadBytes(e.path()), e.path().filename().string());
        ++rejected;
    }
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
