/*
 * Tests CProfile, which keeps a named settings file under $XDG_CONFIG_HOME/ostrela. It reads and
 * writes integer and string values by section and key, and saves and loads a recent file list of
 * up to a given count. The fixture points XDG_CONFIG_HOME at a per-process scratch folder for each
 * test and restores it afterwards, so the real settings are never touched. Further tests pass text
 * straight through ReadText and WriteText to check escapes, line ends, repeated sections and keys,
 * and that a write then a read keeps the same entries and bytes.
 */
#include "platform/base/CProfile.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testsupport::ScratchDir() / ("ostrela-profile-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        // Both the old value and whether the variable existed are kept, so TearDown can unset a
        // variable that was never set instead of leaving it empty.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        old_ = old ? old : "";
        hadOld_ = old != nullptr;
        ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (hadOld_) ::setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::string old_;
    bool hadOld_ = false;
};

TEST_F(ProfileTest, ValuesSurviveARestart) {
    {
        CProfile p;
        p.SetName("tessaly.ini");
        EXPECT_EQ(p.GetProfileInt("DY", "BN", 1), 1) << "default before anything is written";
        EXPECT_TRUE(p.WriteProfileInt("DY", "BN", 3));
        EXPECT_TRUE(p.WriteProfileInt("QMOX", "PosX", -25));
        // The value holds code page 932 bytes and a backslash and must come back byte for byte.
        EXPECT_TRUE(p.WriteProfileString("Misc", "Name", CString("\x95\x5C\\x")));
    }
    EXPECT_TRUE(std::filesystem::exists(dir_ / "ostrela" / "tessaly.ini"));
    CProfile p;
    p.SetName("tessaly.ini");
    EXPECT_EQ(p.GetProfileInt("DY", "BN", 1), 3);
    EXPECT_EQ(p.GetProfileInt("QMOX", "PosX", 0), -25);
    EXPECT_EQ(p.GetProfileInt("QMOX", "PosY", 0), 0);
    EXPECT_EQ(p.GetProfileString("Misc", "Name"), CString("\x95\x5C\\x"));
    CProfile other;
    other.SetName("corvane.ini");
    EXPECT_EQ(other.GetProfileInt("DY", "BN", 1), 1) << "each program has its own file";
}

TEST_F(ProfileTest, RecentFileListKeepsFourInOrder) {
    CProfile p;
    p.SetName("miravel.ini");
    using Paths = std::vector<std::filesystem::path>;
    // Five paths saved with a count of four keep only the first four, in their order.
    const Paths files = {"/a/表.kzt", "/b.kzt", "/c.kzt", "/d.kzt", "/e.kzt"};
    ASSERT_TRUE(p.SaveRecentFileList(files, 4));
    CProfile q;
    q.SetName("miravel.ini");
    const auto back = q.LoadRecentFileList(4);
    EXPECT_EQ(back, Paths(files.begin(), files.begin() + 4));
    // Saving a one-entry list replaces the whole old list; none of the four earlier entries
    // remain.
    ASSERT_TRUE(q.SaveRecentFileList({"/z.kzt"}, 4));
    CProfile r;
    r.SetName("miravel.ini");
    EXPECT_EQ(r.LoadRecentFileList(4), Paths{"/z.kzt"});
}

// The list once went through code page 932 text: a file in a folder named with an emoji or an
// accented letter came back with '?' in its name and could not be opened again.
TEST_F(ProfileTest, RecentFilesKeepEveryPathTheFileSystemAllows) {
    using Paths = std::vector<std::filesystem::path>;
    // These paths mix multi-byte text, a backslash with an equals sign, bytes that are not UTF-8,
    // and a trailing blank; each must load back unchanged.
    const Paths files = {"/home/caf\xC3\xA9/\xF0\x9F\x93\xBC \xE3\x83\x86\xE3\x83\xBC\xE3\x83\x97.kzl",
                         "/t/a\\b=c.kzl", "/t/not utf-8 \xFF\xFE.kzl", "/t/ends with a blank .kzl "};
    {
        CProfile p;
        p.SetName("tessaly.ini");
        ASSERT_TRUE(p.SaveRecentFileList(files, 4));
    }
    CProfile q;
    q.SetName("tessaly.ini");
    EXPECT_EQ(q.LoadRecentFileList(4), files);
}

// Entries written before paths kept their own bytes (UTF-8 text of the code page 932 path) read
// as the same files.
TEST_F(ProfileTest, EarlierRecentFileEntriesStayReadable) {
    std::filesystem::create_directories(dir_ / "ostrela");
    // The doubled backslash in the file reads back as one, so File2 names a\b.
    std::ofstream(dir_ / "ostrela" / "corvane.ini")
        << "[Recent File List]\nFile1=/home/u/\xE8\xA1\xA8.kzr\nFile2=/home/u/a\\\\b.kzr\n";
    CProfile p;
    p.SetName("corvane.ini");
    EXPECT_EQ(p.LoadRecentFileList(4), (std::vector<std::filesystem::path>{"/home/u/表.kzr", "/home/u/a\\b.kzr"}));
}

TEST_F(ProfileTest, AHandEditedFileIsRead) {
    std::filesystem::create_directories(dir_ / "ostrela");
    // The comment line is skipped and the blank before BN does not stop the key matching. The
    // value's blanks still let it parse as 4, while abc falls back to the default.
    std::ofstream(dir_ / "ostrela" / "t.ini") << "; comment\n[DY]\n BN = 4\n[QMOX]\nPosX=abc\n";
    CProfile p;
    p.SetName("t.ini");
    EXPECT_EQ(p.GetProfileInt("DY", "BN", 1), 4);
    EXPECT_EQ(p.GetProfileInt("QMOX", "PosX", 7), 7) << "not a number: the default";
}

// A section or key named twice used to be read from its first occurrence and written into its
// last, so a changed zoom never came back.
TEST_F(ProfileTest, ASectionNamedTwiceIsReadAndWrittenAsItsFirst) {
    std::filesystem::create_directories(dir_ / "ostrela");
    // DY appears twice and BN twice in the first DY. Reads take that first BN (2), Other in the
    // second DY still counts, and the write must change that same first BN so it reads back as 4.
    std::ofstream(dir_ / "ostrela" / "t.ini") << "[DY]\nBN=2\nBN=9\n[QMOX]\nPosX=5\n[DY]\nBN=3\nOther=1\n";
    {
        CProfile p;
        p.SetName("t.ini");
        EXPECT_EQ(p.GetProfileInt("DY", "BN", 0), 2);
        EXPECT_EQ(p.GetProfileInt("DY", "Other", 0), 1) << "the later lines of the section still count";
        ASSERT_TRUE(p.WriteProfileInt("DY", "BN", 4));
        EXPECT_EQ(p.GetProfileInt("DY", "BN", 0), 4);
    }
    CProfile q;
    q.SetName("t.ini");
    EXPECT_EQ(q.GetProfileInt("DY", "BN", 0), 4) << "what was written is what is read after a restart";
    EXPECT_EQ(q.GetProfileInt("QMOX", "PosX", 0), 5);
    EXPECT_EQ(q.GetProfileInt("DY", "Other", 0), 1);
}

// Every fixture profile, read, written and read again, holds the same entries; written again,
// the same bytes.
TEST(ProfileTextTest, WhatIsWrittenReadsBackAsTheSameEntries) {
    // Requires OSTRELA_TEST_DATA to be set; every file in the profile folder is one fixture.
    const std::filesystem::path dir = std::filesystem::path(std::getenv("OSTRELA_TEST_DATA")) / "platform/base/profile";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        CProfile read;
        read.ReadText(std::string(std::istreambuf_iterator<char>(in), {}));
        // The first WriteText may change the source's layout, so bytes are compared only between
        // the first and second writes, and entries between the two reads.
        const std::string written = read.WriteText();
        CProfile again;
        again.ReadText(written);
        EXPECT_TRUE(again.SameEntries(read)) << written;
        EXPECT_EQ(again.WriteText(), written);
        ++files;
    }
    // At least two fixtures must be read, so a wrong or empty folder cannot pass by running zero
    // iterations.
    EXPECT_GE(files, 2);
}

struct TextCase {
    const char* why;
    std::string text;
    const char* section;
    const char* key;
    const char* value;  // after a write and a read
    // Makes test output name each case by its why text instead of a byte dump.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.why; }
};

class ProfileTextCaseTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ProfileTextCaseTest, ValueSurvivesAWriteAndARead) {
    const TextCase& c = GetParam();
    CProfile read;
    read.ReadText(c.text);
    CProfile again;
    again.ReadText(read.WriteText());
    // Each row writes its text and reads it back before the lookup, so the writer's escaping is
    // checked as well as the reader. "(none)" is what a missing key returns.
    EXPECT_EQ(again.GetProfileString(c.section, c.key, CString("(none)")).ToUtf8(), c.value) << read.WriteText();
}

// Rows are named row0, row1 and so on because the why texts are not valid test names.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileTextCaseTest,
    ::testing::Values(
        TextCase{"an escaped line break and backslash", "[s]\nk=a\\nb\\\\c\n", "s", "k", "a\nb\\c"},
        TextCase{"blanks after the equals sign belong to the value", "[s]\nk =  v\n", "s", "k", "  v"},
        // The blank at the end used to be written bare, and the trimmed line then read as a section.
        TextCase{"a key opening with a bracket keeps a value ending in a bracket and a blank",
                 "[s]\n[a=b]\\ \n", "s", "[a", "b] "},
        TextCase{"CR LF line ends leave no CR in the value", "[s]\r\nk=v\r\n", "s", "k", "v"},
        TextCase{"an escaped CR stays in the value", "[s]\nk=v\\r\n", "s", "k", "v\r"},
        TextCase{"a key before any section is not read", "k=v\n[s]\n", "s", "k", "(none)"},
        TextCase{"the last line needs no line break", "[s]\nk=v", "s", "k", "v"}),
    [](const auto& info) { return "row" + std::to_string(info.index); });

}  // namespace
