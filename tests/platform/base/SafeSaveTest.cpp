/*
 * Tests CSafeSaveFile and SafeWriteFile, which write a document to a temporary file beside the
 * target and change the target only on Commit, so a failure or a kill leaves the old file or the
 * whole new one. Checks cover kept permissions, an uncommitted save leaving the target alone,
 * unlocked temporaries of killed saves being removed by the next save, and repeated random kills
 * through KillDuringSave.h. Children forked as the user nobody check how the users-file mode
 * follows links, writes hard-linked and other users' files in place, refuses read-only files and
 * keeps owner and mode.
 */
#include "platform/base/CSafeSaveFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/base/CArchive.h"
#include "tests/platform/base/KillDuringSave.h"
#include "tests/support/Scratch.h"

namespace {

using killsave::ReadAll;

// 8 MiB with a mark on every page, so that a torn file shows.
std::string MarkedPages() {
    // The 8 MiB hold 2048 pages of 4096 bytes. Page k starts with 'A' + k % 26 (page 0 'A', page
    // 27 'B'), and the rest of every page is 'n'.
    std::string bytes(8 * 1024 * 1024, 'n');
    for (std::size_t i = 0; i < bytes.size(); i += 4096) bytes[i] = static_cast<char>('A' + (i / 4096) % 26);
    return bytes;
}

// In a child that a kill may end: saves bytes at path through f in 64 KiB writes.
void SaveInPieces(CSafeSaveFile& f, const std::filesystem::path& path, const std::string& bytes) {
    // Exit code 2 lets the parent tell a failed open from a finished save, which exits 0.
    if (!f.Open(path, CFile::modeCreate | CFile::modeWrite)) ::_exit(2);
    // 64 KiB pieces, 128 writes for 8 MiB, stretch the save so random kills can fall between
    // writes; without the Commit the target would never change.
    for (std::size_t at = 0; at < bytes.size(); at += 65536)
        f.Write(bytes.data() + at, static_cast<UINT>(std::min<std::size_t>(65536, bytes.size() - at)));
    f.Commit();
}

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent runs apart, and removing the folder first clears
        // anything an earlier run with the same id left.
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
        // Only Commit moves the new bytes into place, as the check of "old" just above shows.
        f.Commit();
    }
    // The archive stored "new" as the byte 3 followed by its three characters.
    EXPECT_EQ(ReadAll(target_), "\x03new");
    struct stat st {};
    ASSERT_EQ(::stat(target_.c_str(), &st), 0);
    // The mode is read after the replacement, so the new file must have taken over the old file's
    // 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesInDir(), 1u) << "no temporary file is left";
}

TEST_F(SafeSaveTest, AFailureBeforeTheRenameLeavesTheOldFile) {
    std::ofstream(target_) << "precious";
    try {
        CSafeSaveFile f;
        ASSERT_TRUE(f.Open(target_, CFile::modeCreate | CFile::modeWrite));
        f.Write("half", 4);
        // f is destroyed without a Commit; a folder count of 1 shows the temporary went with it.
        throw CArchiveException(CArchiveException::genericException);  // the serializer fails
    } catch (const CArchiveException&) {
    }
    EXPECT_EQ(ReadAll(target_), "precious");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(SafeSaveTest, AMissingFolderFailsToOpen) {
    CSafeSaveFile f;
    CFileException e;
    // A missing parent folder fails at Open with fileNotFound, and SafeWriteFile reports the same
    // failure as false.
    EXPECT_FALSE(f.Open(dir_ / "no" / "doc.kzl", CFile::modeCreate | CFile::modeWrite, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_TRUE(SafeWriteFile(target_, "abc"));
    EXPECT_EQ(ReadAll(target_), "abc");
    EXPECT_FALSE(SafeWriteFile(dir_ / "no" / "x", "abc"));
}

TEST_F(SafeSaveTest, ASaveRemovesTheTemporaryFilesKilledSavesLeft) {
    std::ofstream(target_) << "old";
    // Temporaries are named as a dot, the target's name, a dot and six characters. toolong7 has
    // seven, and .other.kzl belongs to another target, so neither matches.
    std::ofstream(dir_ / ".doc.kzl.Ab3xYz") << "left by a killed save";
    std::ofstream(dir_ / ".doc.kzl.Held01") << "a save still running";
    std::ofstream(dir_ / ".doc.kzl.toolong7") << "not ours: seven characters";
    std::ofstream(dir_ / ".other.kzl.Ab3xYz") << "another document's";
    // An exclusive flock held here marks the file as belonging to a save still running, which the
    // clean-up leaves alone.
    const int live = ::open((dir_ / ".doc.kzl.Held01").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    EXPECT_TRUE(SafeWriteFile(target_, "new"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / ".doc.kzl.Ab3xYz"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / ".doc.kzl.Held01")) << "a locked file belongs to a live save";
    EXPECT_TRUE(std::filesystem::exists(dir_ / ".doc.kzl.toolong7"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / ".other.kzl.Ab3xYz"));
    ::close(live);
    // The return value counts the files removed: only Held01 is left to take once its lock is
    // released.
    EXPECT_EQ(CSafeSaveFile::RemoveStaleTemporaries(target_), 1) << "unlocked now";
    EXPECT_EQ(ReadAll(target_), "new");
}

// A child process saves a large file and is killed at a random moment, many times: the target
// is always the old or the whole new file, and a kill leaves no temporary file behind (the
// temporary file has no name until its last moments, and the next save clears that window).
TEST_F(SafeSaveTest, AKilledSaveLeavesTheOldOrTheWholeNewFileAndNoTemporary) {
    const std::string oldBytes(300 * 1024, 'o');
    const std::string newBytes = MarkedPages();
    // The 300 KiB old file and the 8 MiB new one differ in length and content, so the target read
    // after each kill is clearly one, the other or neither.
    const killsave::Outcome o = killsave::KillSavesAtRandom(target_, oldBytes, newBytes, [&] {
        CSafeSaveFile f;
        SaveInPieces(f, target_, newBytes);
    }, 40);
    ASSERT_TRUE(o.firstSaveWhole);
    EXPECT_EQ(o.torn, -1) << "a kill left a torn target";
    EXPECT_EQ(o.rounds, 40);
    EXPECT_GT(o.killedMidway, 0) << "the kills must land inside saves for this test to mean anything";
    // leftNamed sums the extra files seen after each kill before the clean-up runs, so at most two
    // stray names are allowed across all 40 rounds.
    EXPECT_LE(o.leftNamed, 2) << "only a kill between naming and renaming leaves a name";
    EXPECT_EQ(o.leftAfterCleanup, 0);
}

// A link planted at a fixed file's name is replaced; the file it led to is not written.
TEST_F(SafeSaveTest, AFixedFileReplacesALinkAtItsName) {
    std::ofstream(dir_ / "someone.txt") << "someone's";
    std::filesystem::create_symlink("someone.txt", target_);
    // SafeWriteFile puts a regular file at the target's name in place of the link, and the link's
    // target keeps its bytes.
    EXPECT_TRUE(SafeWriteFile(target_, "new"));
    EXPECT_FALSE(std::filesystem::is_symlink(target_));
    EXPECT_EQ(ReadAll(target_), "new");
    EXPECT_EQ(ReadAll(dir_ / "someone.txt"), "someone's");
}

// The saves of a user's file as an ordinary user, since root's writes ignore every mode. The
// child works in the scratch folder by relative names: the folders above it are root's alone.
class UsersFileTest : public SafeSaveTest {
public:
    // The table's rows reach the folder through the fixture.
    using SafeSaveTest::dir_;
    void SetUp() override {
        // Becoming nobody needs root; without it the whole fixture is skipped.
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
        SafeSaveTest::SetUp();
        const passwd* pw = ::getpwnam("nobody");
        ASSERT_NE(pw, nullptr);
        uid_ = pw->pw_uid;
        gid_ = pw->pw_gid;
        // The scratch folder is handed to nobody so the child can create temporaries there.
        Own(dir_);
    }
    // lchown changes a link itself, not the file it leads to.
    void Own(const std::filesystem::path& p) const { ASSERT_EQ(::lchown(p.c_str(), uid_, gid_), 0) << p; }
    // The file is written as root, then given to nobody and set to mode, so the mode is exactly
    // what each case asks for.
    void Write(const std::string& name, const std::string& bytes, mode_t mode) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        Own(dir_ / name);
        ::chmod((dir_ / name).c_str(), mode);
    }
    // Saves "new" to each name in turn as nobody; the errno each save failed with, 0 when saved.
    std::vector<int> SaveAsNobody(const std::vector<std::string>& names) const {
        int out[2];
        if (::pipe(out) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(out[0]);
            // The chdir happens while still root because the folders above the scratch folder are
            // root's. Groups and gid are dropped before uid, since after setuid the process can no
            // longer change them. Any failure exits 1, and the parent then sees no results.
            if (::chdir(dir_.c_str()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(gid_) != 0 || ::setuid(uid_) != 0)
                ::_exit(1);
            for (const std::string& name : names) {
                int err = 0;
                CSafeSaveFile f(CSafeSaveFile::toDisk, CSafeSaveFile::usersFile);
                CFileException e;
                if (!f.Open(std::filesystem::path(name), CFile::modeCreate | CFile::modeWrite, &e)) {
                    // A failed Open reports its OS errno or -1, and a failed Write or Commit
                    // reports its errno or -2, so the two stages stay distinct when no errno is
                    // set.
                    err = e.m_lOsError ? e.m_lOsError : -1;
                } else {
                    try {
                        f.Write("new", 3);
                        f.Commit();
                    } catch (const CFileException& c) {
                        err = c.m_lOsError ? c.m_lOsError : -2;
                    }
                }
                // One int per name goes through the pipe in order; a short write ends the child,
                // leaving the parent with fewer entries than names.
                if (::write(out[1], &err, sizeof err) != sizeof err) ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(out[1]);
        std::vector<int> errs;
        // Reading stops when the child exits and closes the pipe, so a missing result shows as a
        // shorter vector that fails the comparison with errs.
        for (int err = 0; ::read(out[0], &err, sizeof err) == sizeof err;) errs.push_back(err);
        ::close(out[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return errs;
    }
    struct stat Stat(const std::string& name) const {
        struct stat st {};
        // lstat examines a link itself, so the checks can tell a link from the file it leads to.
        EXPECT_EQ(::lstat((dir_ / name).c_str(), &st), 0) << name;
        return st;
    }
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

// One row of the table: setUp runs as root in an empty folder owned by nobody, the saves run in a
// child as nobody, and check runs afterwards as root.
struct UsersFileCase {
    const char* what;
    std::vector<std::string> saves;  // the names saved to, in turn
    std::vector<int> errs;           // what each save ended with
    std::function<void(UsersFileTest&)> setUp;
    std::function<void(UsersFileTest&)> check;
};

TEST_F(UsersFileTest, SavesTheFileAsTheUserSetItUp) {
    const std::vector<UsersFileCase> cases = {
        {"a chain of relative links: every link stays, the last file gets the bytes",
         {"doc.kzl"}, {0},
         [](UsersFileTest& t) {
             // doc.kzl leads to a/hop, which leads to ../real/t.kzl. That second target is
             // relative to a, so it resolves to real/t.kzl.
             std::filesystem::create_directories(t.dir_ / "a");
             std::filesystem::create_directories(t.dir_ / "real");
             t.Own(t.dir_ / "a");
             t.Own(t.dir_ / "real");
             t.Write("real/t.kzl", "old", 0640);
             std::filesystem::create_symlink("a/hop", t.dir_ / "doc.kzl");
             std::filesystem::create_symlink("../real/t.kzl", t.dir_ / "a/hop");
         },
         [](UsersFileTest& t) {
             EXPECT_TRUE(S_ISLNK(t.Stat("doc.kzl").st_mode));
             EXPECT_TRUE(S_ISLNK(t.Stat("a/hop").st_mode));
             EXPECT_EQ(ReadAll(t.dir_ / "real/t.kzl"), "new");
             EXPECT_EQ(t.Stat("real/t.kzl").st_mode & 07777, 0640u);
             // Only t.kzl remains in real, so the temporary made beside the final file did not
             // stay.
             EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir_ / "real"), {}), 1)
                 << "no temporary file is left beside the target";
         }},
        {"a dangling link: the file it names is made",
         {"doc.kzl"}, {0},
         [](UsersFileTest& t) {
             std::filesystem::create_directories(t.dir_ / "real");
             t.Own(t.dir_ / "real");
             // real/new.kzl does not exist; saving through the link must create it and leave the
             // link in place.
             std::filesystem::create_symlink("real/new.kzl", t.dir_ / "doc.kzl");
         },
         [](UsersFileTest& t) {
             EXPECT_TRUE(S_ISLNK(t.Stat("doc.kzl").st_mode));
             EXPECT_EQ(ReadAll(t.dir_ / "real/new.kzl"), "new");
         }},
        {"a loop of links fails",
         {"doc.kzl"}, {ELOOP},
         [](UsersFileTest& t) {
             // Each link names the other, so following them never ends and the save must fail with
             // ELOOP, leaving both links.
             std::filesystem::create_symlink("back.kzl", t.dir_ / "doc.kzl");
             std::filesystem::create_symlink("doc.kzl", t.dir_ / "back.kzl");
         },
         [](UsersFileTest& t) {
             EXPECT_TRUE(S_ISLNK(t.Stat("doc.kzl").st_mode));
             EXPECT_TRUE(S_ISLNK(t.Stat("back.kzl").st_mode));
         }},
        {"a second hard link sees the new bytes: the same file is written",
         {"doc.kzl"}, {0},
         [](UsersFileTest& t) {
             // The old bytes are longer than "new", so reading exactly "new" shows truncation. The
             // shared inode and a link count of 2 show the file was written in place, not
             // replaced.
             t.Write("doc.kzl", "old bytes, longer than the new", 0644);
             std::filesystem::create_hard_link(t.dir_ / "doc.kzl", t.dir_ / "other.kzl");
         },
         [](UsersFileTest& t) {
             EXPECT_EQ(ReadAll(t.dir_ / "doc.kzl"), "new");
             EXPECT_EQ(ReadAll(t.dir_ / "other.kzl"), "new");
             EXPECT_EQ(t.Stat("doc.kzl").st_ino, t.Stat("other.kzl").st_ino);
             EXPECT_EQ(t.Stat("doc.kzl").st_nlink, 2u);
         }},
        {"a read-only file is refused and unchanged; Save As to another name works",
         {"doc.kzl", "copy.kzl"}, {EACCES, 0},
         [](UsersFileTest& t) { t.Write("doc.kzl", "old", 0444); },
         [](UsersFileTest& t) {
             EXPECT_EQ(ReadAll(t.dir_ / "doc.kzl"), "old");
             EXPECT_EQ(t.Stat("doc.kzl").st_mode & 07777, 0444u);
             EXPECT_EQ(ReadAll(t.dir_ / "copy.kzl"), "new");
             EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir_), {}), 2);
         }},
        {"a writable file in a read-only folder is written over",
         {"ro/doc.kzl", "ro/new.kzl"}, {0, EACCES},
         [](UsersFileTest& t) {
             // ro belongs to nobody but becomes 0555, so no new name can be made in it. doc.kzl at
             // 0620 can still be written in place, while new.kzl fails with EACCES.
             std::filesystem::create_directories(t.dir_ / "ro");
             t.Own(t.dir_ / "ro");
             t.Write("ro/doc.kzl", "old bytes", 0620);
             ::chmod((t.dir_ / "ro").c_str(), 0555);
         },
         [](UsersFileTest& t) {
             EXPECT_EQ(ReadAll(t.dir_ / "ro/doc.kzl"), "new");
             EXPECT_EQ(t.Stat("ro/doc.kzl").st_mode & 07777, 0620u);
             EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir_ / "ro"), {}), 1);
             ::chmod((t.dir_ / "ro").c_str(), 0755);
         }},
        {"another user's writable file keeps its owner, group and mode",
         {"doc.kzl"}, {0},
         [](UsersFileTest& t) {
             // Root makes this file and it stays root's. Replacing it would give it a new owner,
             // so the save must write over it through mode 0666.
             std::ofstream(t.dir_ / "doc.kzl") << "old";
             ::chmod((t.dir_ / "doc.kzl").c_str(), 0666);
         },
         [](UsersFileTest& t) {
             const struct stat st = t.Stat("doc.kzl");
             EXPECT_EQ(ReadAll(t.dir_ / "doc.kzl"), "new");
             EXPECT_EQ(st.st_uid, 0u);
             EXPECT_EQ(st.st_gid, 0u);
             EXPECT_EQ(st.st_mode & 07777, 0666u);
         }},
        {"the user's own file is replaced, not written over, and keeps its mode",
         {"doc.kzl"}, {0},
         [](UsersFileTest& t) { t.Write("doc.kzl", "old", 0600); },
         [](UsersFileTest& t) {
             const struct stat st = t.Stat("doc.kzl");
             EXPECT_EQ(ReadAll(t.dir_ / "doc.kzl"), "new");
             EXPECT_EQ(st.st_uid, t.uid_);
             EXPECT_EQ(st.st_mode & 07777, 0600u);
         }},
    };
    for (const UsersFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder owned by nobody, since earlier cases leave links
        // and files behind.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Own(dir_);
        c.setUp(*this);
        EXPECT_EQ(SaveAsNobody(c.saves), c.errs);
        c.check(*this);
    }
}

// Through a link the kill test holds too, with the temporary files beside the file it leads to.
TEST_F(UsersFileTest, AKilledSaveThroughALinkLeavesTheOldOrTheWholeNewFile) {
    std::filesystem::create_directories(dir_ / "real");
    std::filesystem::create_directories(dir_ / "home");
    // The link's target is relative to home, so it resolves to real/t.kzl.
    std::filesystem::create_symlink("../real/t.kzl", dir_ / "home/doc.kzl");
    const std::filesystem::path link = dir_ / "home/doc.kzl";
    const std::string oldBytes(300 * 1024, 'o');
    const std::string newBytes = MarkedPages();
    // The harness rewrites, checks and clears real/t.kzl, the file the link leads to, while the
    // child saves through the link.
    const killsave::Outcome o = killsave::KillSavesAtRandom(dir_ / "real/t.kzl", oldBytes, newBytes, [&] {
        CSafeSaveFile f(CSafeSaveFile::toDisk, CSafeSaveFile::usersFile);
        SaveInPieces(f, link, newBytes);
    }, 40);
    ASSERT_TRUE(o.firstSaveWhole);
    EXPECT_EQ(o.torn, -1) << "a kill left a torn target";
    EXPECT_GT(o.killedMidway, 0);
    EXPECT_EQ(o.leftAfterCleanup, 0);
    // The link is still a link and home holds nothing else, so no temporary was made beside the
    // link.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "home"), {}), 1);
}

}  // namespace
