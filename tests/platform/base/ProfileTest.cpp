#include "platform/base/CProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("ostrela-profile-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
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
    const std::vector<CString> files = {CString("/a/\x95\x5C.kzt"), CString("/b.kzt"), CString("/c.kzt"),
                                        CString("/d.kzt"), CString("/e.kzt")};
    ASSERT_TRUE(p.SaveRecentFileList(files, 4));
    CProfile q;
    q.SetName("miravel.ini");
    const auto back = q.LoadRecentFileList(4);
    EXPECT_EQ(back, std::vector<CString>(files.begin(), files.begin() + 4));
    ASSERT_TRUE(q.SaveRecentFileList({CString("/z.kzt")}, 4));
    CProfile r;
    r.SetName("miravel.ini");
    EXPECT_EQ(r.LoadRecentFileList(4), std::vector<CString>{CString("/z.kzt")});
}

TEST_F(ProfileTest, AHandEditedFileIsRead) {
    std::filesystem::create_directories(dir_ / "ostrela");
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

}  // namespace
