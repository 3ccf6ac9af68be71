#include "platform/base/CSafeSaveFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/CArchive.h"
#include "tests/platform/base/KillDuringSave.h"
#include "tests/support/Scratch.h"

namespace {

using killsave::ReadAll;

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testsupport::ScratchDir() / ("ostrela-safe-" + std::to_string(::getpid()));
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

TEST_F(SafeSaveTest, ASaveRemovesTheTemporaryFilesKilledSavesLeft) {
    std::ofstream(target_) << "old";
    std::ofstream(dir_ / ".doc.kzl.Ab3xYz") << "left by a killed save";
    std::ofstream(dir_ / ".doc.kzl.Held01") << "a save still running";
    std::ofstream(dir_ / ".doc.kzl.toolong7") << "not ours: seven characters";
    std::ofstream(dir_ / ".other.kzl.Ab3xYz") << "another document's";
    const int live = ::open((dir_ / ".doc.kzl.Held01").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    EXPECT_TRUE(SafeWriteFile(target_, "new"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / ".doc.kzl.Ab3xYz"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / ".doc.kzl.Held01")) << "a locked file belongs to a live save";
    EXPECT_TRUE(std::filesystem::exists(dir_ / ".doc.kzl.toolong7"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / ".other.kzl.Ab3xYz"));
    ::close(live);
    EXPECT_EQ(CSafeSaveFile::RemoveStaleTemporaries(target_), 1) << "unlocked now";
    EXPECT_EQ(ReadAll(target_), "new");
}

// A child process saves a large file and is killed at a random moment, many times: the target
// is always the old or the whole new file, and a kill leaves no temporary file behind (the
// temporary file has no name until its last moments, and the next save clears that window).
TEST_F(SafeSaveTest, AKilledSaveLeavesTheOldOrTheWholeNewFileAndNoTemporary) {
    const std::string oldBytes(300 * 1024, 'o');
    std::string newBytes(8 * 1024 * 1024, 'n');
    for (std::size_t i = 0; i < newBytes.size(); i += 4096) newBytes[i] = static_cast<char>('A' + (i / 4096) % 26);
    const killsave::Outcome o = killsave::KillSavesAtRandom(target_, oldBytes, newBytes, [&] {
        CSafeSaveFile f;
        if (!f.Open(target_, CFile::modeCreate | CFile::modeWrite)) ::_exit(2);
        for (std::size_t at = 0; at < newBytes.size(); at += 65536)
            f.Write(newBytes.data() + at, static_cast<UINT>(std::min<std::size_t>(65536, newBytes.size() - at)));
        f.Commit();
    }, 40);
    ASSERT_TRUE(o.firstSaveWhole);
    EXPECT_EQ(o.torn, -1) << "a kill left a torn target";
    EXPECT_EQ(o.rounds, 40);
    EXPECT_GT(o.killedMidway, 0) << "the kills must land inside saves for this test to mean anything";
    EXPECT_LE(o.leftNamed, 2) << "only a kill between naming and renaming leaves a name";
    EXPECT_EQ(o.leftAfterCleanup, 0);
}

}  // namespace
