/*
 * Checks conversion between the program's stored path text and std::filesystem paths. The stored
 * text is code page 932 with backslash separators. FromFsPathExact returns text only when it maps
 * back to the same path. The tests also check that CFile opens, creates and removes files by
 * stored names. A final test checks that opening anything other than a regular file fails
 * immediately with invalidFile instead of blocking.
 */
#include "platform/base/Paths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <utility>

#include "platform/base/CFile.h"
#include "tests/support/Scratch.h"

namespace {

class CurrentDir {
public:
    // The constructor saves the current directory before creating and entering p, and the
    // destructor returns to it, so a change of directory ends with the scope.
    explicit CurrentDir(const std::filesystem::path& p) : old_(std::filesystem::current_path()) {
        std::filesystem::create_directories(p);
        std::filesystem::current_path(p);
    }
    ~CurrentDir() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

std::filesystem::path TempRoot() {
    // The process id in the name keeps concurrent test runs apart; tests that use the root remove
    // all of it when they finish.
    return testsupport::ScratchDir() / ("ostrela-paths-" + std::to_string(::getpid()));
}

TEST(Paths, BackslashesChangeOnDecodedTextOnly) {
    // "C:\表\a.jpg": the 0x5C inside 表 must survive, the separators must not.
    const CString stored("C:\\\x95\x5C\\a.jpg");
    EXPECT_EQ(ToFsPath(stored).string(), "C:/表/a.jpg");
    EXPECT_EQ(FromFsPath("/tmp/表"), CString("/tmp/\x95\x5C"));
}

TEST(Paths, DataFilesJoinWithASlash) {
    // The data file name's leading backslash becomes the single slash after the folder.
    EXPECT_EQ(JoinDataFile(CString("/home/u"), "\\KZRLUTmpFile.dat"), "/home/u/KZRLUTmpFile.dat");
    EXPECT_EQ(JoinDataFile(std::filesystem::path("/home/u"), "\\KZRTmp.dat"), "/home/u/KZRTmp.dat");
    // A missing start-up directory once put the programs' files at the root.
    EXPECT_EQ(JoinDataFile(CString(), "\\KZRTmp.dat"), CString()) << "no start-up directory: no file";
    EXPECT_EQ(JoinDataFile(std::filesystem::path(), "\\KZRTmp.dat"), std::filesystem::path());
}

TEST(Paths, StoredFormIsExactOrNothing) {
    struct Case {
        const char* why;
        std::filesystem::path folder;
        CString text;
    };
    // Each case expects either the exact stored text or an empty CString when the path cannot be
    // stored without changing which file it names.
    const Case cases[] = {
        {"Japanese converts", "/tmp/\xE8\xA1\xA8", CString("/tmp/\x95\x5C")},
        {"an emoji has no code page 932 form", "/tmp/\xF0\x9F\x93\xBC", CString()},
        {"nor has an accented letter", "/tmp/caf\xC3\xA9", CString()},
        // 〜 (U+301C) is written 81 60, which reads back as ～ (U+FF5E): another file's name.
        {"a character code page 932 maps one way only", "/tmp/a\xE3\x80\x9C", CString()},
        {"a backslash in a name would read back as a folder break", "/tmp/a\\b", CString()},
        {"a long name is no reason to refuse", "/" + std::string(300, 'd'), CString(("/" + std::string(300, 'd')).c_str())},
    };
    for (const Case& c : cases) EXPECT_EQ(FromFsPathExact(c.folder), c.text) << c.why;
}

TEST(Paths, FilesOpenByTheirStoredName) {
    const auto dir = TempRoot() / "ソ";
    std::filesystem::create_directories(dir);
    // The stored name is joined with a backslash, which Open must turn into a slash only after
    // decoding the folder's text.
    const CString stored = FromFsPath(dir) + "\\a.dat";
    {
        CFile f;
        ASSERT_TRUE(f.Open(stored, CFile::modeCreate | CFile::modeWrite));
        f.Write("x", 1);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "a.dat"));
    CFile::Remove(stored);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.dat"));
    // Removing a name that no longer exists throws rather than returning quietly.
    EXPECT_THROW(CFile::Remove(stored), CFileException);
    CFile missing;
    CFileException e;
    // Open reports the missing file through the passed exception object's cause instead of
    // throwing.
    EXPECT_FALSE(missing.Open(stored, CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    std::filesystem::remove_all(TempRoot());
}

}  // namespace

namespace {

// A FIFO at a data file's name once held the program in open() until some other process
// opened its other end. Every open must return at once, and only a regular file opens.
TEST(Paths, ANameThatIsNotARegularFileFailsAtOnce) {
    const auto dir = TempRoot() / "fifo";
    std::filesystem::create_directories(dir);
    const auto fifo = dir / "KZRTmp.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(fifo, dir / "link");
    struct Case {
        const char* why;
        std::filesystem::path path;
        UINT flags;
    } cases[] = {
        {"a FIFO, read", fifo, CFile::modeRead},
        {"a FIFO, written", fifo, CFile::modeCreate | CFile::modeWrite},
        {"a link to a FIFO", dir / "link", CFile::modeRead},
        {"a folder", dir, CFile::modeRead},
        {"a device", "/dev/null", CFile::modeRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The open runs on another thread, so a blocked open shows as a timeout rather than
        // hanging the test.
        auto opened = std::async(std::launch::async, [&] {
            CFile f;
            CFileException e;
            const BOOL ok = f.Open(c.path, c.flags, &e);
            return std::make_pair(ok, e.m_cause);
        });
        if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the blocked open go before failing, or the test never ends.
            const int other = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
            opened.wait();
            ::close(other);
            ADD_FAILURE() << "the open waited";
            continue;
        }
        const auto [ok, cause] = opened.get();
        EXPECT_FALSE(ok);
        // Every kind is refused with invalidFile, not fileNotFound or a generic failure.
        EXPECT_EQ(cause, CFileException::invalidFile);
    }
    CFile plain;
    // Closing and reopening the same CFile object for reading checks that the check for a regular
    // file still lets ordinary files through both ways.
    ASSERT_TRUE(plain.Open(dir / "plain.dat", CFile::modeCreate | CFile::modeWrite));
    plain.Write("ab", 2);
    plain.Close();
    ASSERT_TRUE(plain.Open(dir / "plain.dat", CFile::modeRead)) << "a regular file still opens";
    char buf[2];
    EXPECT_EQ(plain.Read(buf, 2), 2u) << "and reads as it did";
    plain.Close();
    std::filesystem::remove_all(TempRoot());
}

}  // namespace
