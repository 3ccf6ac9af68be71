#include "platform/base/Paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/base/CFile.h"

namespace {

class CurrentDir {
public:
    explicit CurrentDir(const std::filesystem::path& p) : old_(std::filesystem::current_path()) {
        std::filesystem::create_directories(p);
        std::filesystem::current_path(p);
    }
    ~CurrentDir() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

std::filesystem::path TempRoot() {
    return std::filesystem::temp_directory_path() / ("ostrela-paths-" + std::to_string(::getpid()));
}

TEST(Paths, BackslashesChangeOnDecodedTextOnly) {
    // "C:\表\a.jpg": the 0x5C inside 表 must survive, the separators must not.
    const CString stored("C:\\\x95\x5C\\a.jpg");
    EXPECT_EQ(ToFsPath(stored).string(), "C:/表/a.jpg");
    EXPECT_EQ(FromFsPath("/tmp/表"), CString("/tmp/\x95\x5C"));
}

TEST(Paths, DataFilesJoinWithASlash) {
    EXPECT_EQ(JoinDataFile(CString("/home/u"), "\\KZRLUTmpFile.dat"), "/home/u/KZRLUTmpFile.dat");
    EXPECT_EQ(JoinDataFile(CString(), "\\KZRTmp.dat"), "/KZRTmp.dat") << "no start-up directory: the root";
}

TEST(Paths, StartupDirectoryIsCapturedInCodePage932) {
    const auto dir = TempRoot() / "表";
    CurrentDir cd(dir);
    char buf[260];
    ASSERT_TRUE(GetCurrentDirectoryCp932(buf, sizeof buf));
    EXPECT_EQ(ToFsPath(CString(buf)), std::filesystem::current_path());
    EXPECT_EQ(CString(buf).Right(2), CString("\x95\x5C"));
    std::filesystem::current_path("/");
    std::filesystem::remove_all(TempRoot());
}

TEST(Paths, StartupDirectoryThatCannotBeStoredIsRefused) {
    char buf[260];
    {
        CurrentDir cd(TempRoot() / "caf\xC3\xA9");  // é has no code page 932 form
        EXPECT_FALSE(GetCurrentDirectoryCp932(buf, sizeof buf));
    }
    {
        // 259 bytes fit with the terminator; one more does not.
        const std::string root = TempRoot().string() + "/";
        const std::string fits = root + std::string(259 - root.size(), 'd');
        {
            CurrentDir cd(fits);
            EXPECT_TRUE(GetCurrentDirectoryCp932(buf, sizeof buf));
            EXPECT_EQ(std::string(buf).size(), 259u);
        }
        CurrentDir cd(fits + "e");
        EXPECT_FALSE(GetCurrentDirectoryCp932(buf, sizeof buf));
    }
    std::filesystem::remove_all(TempRoot());
}

TEST(Paths, FilesOpenByTheirStoredName) {
    const auto dir = TempRoot() / "ソ";
    std::filesystem::create_directories(dir);
    const CString stored = FromFsPath(dir) + "\\a.dat";
    {
        CFile f;
        ASSERT_TRUE(f.Open(stored, CFile::modeCreate | CFile::modeWrite));
        f.Write("x", 1);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "a.dat"));
    CFile::Remove(stored);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.dat"));
    EXPECT_THROW(CFile::Remove(stored), CFileException);
    CFile missing;
    CFileException e;
    EXPECT_FALSE(missing.Open(stored, CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    std::filesystem::remove_all(TempRoot());
}

}  // namespace
