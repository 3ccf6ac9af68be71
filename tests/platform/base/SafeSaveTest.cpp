#include "platform/base/CSafeSaveFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/CArchive.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("ostrela-safe-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        target_ = dir_ / "doc.kzl";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
    }
    std::filesystem::path dir_, target_;
};

TEST_F(SafeSaveTest, ReplacesTheTargetAndKeepsItsPermissions) {
    std::ofstream(target_) << "old";
    ::chmod(target_.c_str(), 0640);
    {
        CSafeSaveFile f;
        ASSERT_TRUE(f.Open(target_, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        ar << CString("new");
        ar.Close();
        EXPECT_EQ(ReadAll(target_), "old") << "nothing reaches the target before the commit";
        f.Commit();
    }
    EXPECT_EQ(ReadAll(target_), "\x03new");
    struct stat st {};
    ASSERT_EQ(::stat(target_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesInDir(), 1u) << "no temporary file is left";
}

TEST_F(SafeSaveTest, AFailureBeforeTheRenameLeavesTheOldFile) {
    std::ofstream(target_) << "precious";
    try {
        CSafeSaveFile f;
        ASSERT_TRUE(f.Open(target_, CFile::modeCreate | CFile::modeWrite));
        f.Write("half", 4);
        throw CArchiveException(CArchiveException::genericException);  // the serializer fails
    } catch (const CArchiveException&) {
    }
    EXPECT_EQ(ReadAll(target_), "precious");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(SafeSaveTest, AMissingFolderFailsToOpen) {
    CSafeSaveFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(dir_ / "no" / "doc.kzl", CFile::modeCreate | CFile::modeWrite, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_TRUE(SafeWriteFile(target_, "abc"));
    EXPECT_EQ(ReadAll(target_), "abc");
    EXPECT_FALSE(SafeWriteFile(dir_ / "no" / "x", "abc"));
}

}  // namespace
