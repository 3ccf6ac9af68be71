#include "platform/base/CSafeSaveFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    auto saveInChild = [&] {
        const pid_t pid = ::fork();
        if (pid == 0) {
            CSafeSaveFile f;
            if (!f.Open(target_, CFile::modeCreate | CFile::modeWrite)) ::_exit(2);
            for (std::size_t at = 0; at < newBytes.size(); at += 65536)
                f.Write(newBytes.data() + at, static_cast<UINT>(std::min<std::size_t>(65536, newBytes.size() - at)));
            f.Commit();
            ::_exit(0);
        }
        return pid;
    };
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(saveInChild(), &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(ReadAll(target_), newBytes);

    std::mt19937 gen(7);
    std::uniform_int_distribution<long> delay(0, whole.count() * 6 / 5);
    int killedMidway = 0, leftNamed = 0;
    for (int round = 0; round < 40; ++round) {
        std::ofstream(target_, std::ios::binary | std::ios::trunc) << oldBytes;
        const pid_t pid = saveInChild();
        ::usleep(static_cast<useconds_t>(delay(gen)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        const std::string now = ReadAll(target_);
        ASSERT_TRUE(now == oldBytes || now == newBytes) << "round " << round << ": " << now.size() << " bytes";
        if (now == oldBytes) ++killedMidway;
        leftNamed += static_cast<int>(FilesInDir()) - 1;
        CSafeSaveFile::RemoveStaleTemporaries(target_);
        ASSERT_EQ(FilesInDir(), 1u) << "round " << round;
    }
    EXPECT_GT(killedMidway, 0) << "the kills must land inside saves for this test to mean anything";
    EXPECT_LE(leftNamed, 2) << "only a kill between naming and renaming leaves a name";
}

}  // namespace
