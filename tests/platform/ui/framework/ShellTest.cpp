// Registration of the document type for the user, and finding a sibling program.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "Fixture.h"
#include "platform/base/BackgroundChildren.h"
#include "platform/ui/desktop/Programs.h"
#include "platform/ui/desktop/ShellFileTypes.h"

namespace fixture {
namespace {

class ShellTest : public UiTest {
protected:
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool OnPath(const std::string& tool) {
        std::istringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "");
        for (std::string dir; std::getline(dirs, dir, ':');)
            if (!dir.empty() && ::access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
        return false;
    }
    ShellFileType Type() const {
        ShellFileType t;
        t.exeName = "tessaly";
        t.appName = "ラベルエディタ";
        t.typeId = "KZRLabelEditor.Document";
        t.typeName = "KZRLabelEditor.Document";
        t.extension = ".kzl";
        t.exePath = "/opt/my \"apps\"/$HOME/tessaly";
        t.printCommands = true;
        return t;
    }
};

TEST_F(ShellTest, WritesTheTypeAndDesktopEntryOnlyWhenMissingOrChanged) {
    EXPECT_TRUE(RegisterShellFileType(Type()));
    const auto xml = dir_ / "data/mime/packages/ostrela-tessaly.xml";
    const auto desktop = dir_ / "data/applications/ostrela-tessaly.desktop";
    const std::string mime = Read(xml);
    EXPECT_NE(mime.find("<mime-type type=\"application/x-kzrlabeleditor-document\">"), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.kzl\"/>"), std::string::npos);
    const std::string entry = Read(desktop);
    // The path stays one argument: quotes and $ escaped, each backslash doubled for the file.
    EXPECT_NE(entry.find("Exec=\"/opt/my \\\\\"apps\\\\\"/\\\\$HOME/tessaly\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("MimeType=application/x-kzrlabeleditor-document;\n"), std::string::npos);
    EXPECT_NE(entry.find(" --print %f\n"), std::string::npos);

    EXPECT_FALSE(RegisterShellFileType(Type())) << "up to date: nothing written";
    ShellFileType moved = Type();
    moved.exePath = "/usr/bin/tessaly";
    EXPECT_TRUE(RegisterShellFileType(moved));
    EXPECT_NE(Read(desktop).find("Exec=\"/usr/bin/tessaly\" %f"), std::string::npos);
}

// The databases are refreshed in the background; once they are waited for, nothing writes in the
// data folder any more. The test's folder used to go while update-mime-database still wrote there.
TEST_F(ShellTest, TheRefreshOfTheDatabasesCanBeWaitedFor) {
    ASSERT_TRUE(RegisterShellFileType(Type()));
    ASSERT_TRUE(WaitForBackgroundChildren(std::chrono::seconds(60)));
    EXPECT_EQ(uitest::RunningChildren(), std::vector<int>{}) << "a tool still runs after the wait";
    if (OnPath("update-mime-database")) {
        EXPECT_TRUE(std::filesystem::exists(dir_ / "data/mime/mime.cache")) << "the database was built";
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_ / "data", ec);
    EXPECT_FALSE(ec) << ec.message();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data"));
    EXPECT_TRUE(WaitForBackgroundChildren(std::chrono::milliseconds(0))) << "none left to wait for";
}

TEST(MimeType, FollowsTheTypeId) {
    EXPECT_EQ(MimeTypeOf("KZRDataBase.Document"), "application/x-kzrdatabase-document");
}

TEST_F(ShellTest, SiblingIsFoundInTheStartupDirectoryFirst) {
    const auto exe = dir_ / "miravel";
    std::ofstream(exe) << "#!/bin/sh\n";
    ::chmod(exe.c_str(), 0755);
    EXPECT_EQ(FindSiblingProgram("miravel", dir_), exe);
    EXPECT_TRUE(FindSiblingProgram("no-such-program", dir_).empty());
    const auto plain = dir_ / "plain";
    std::ofstream(plain) << "x";
    EXPECT_TRUE(FindSiblingProgram("plain", dir_).empty()) << "not executable";
}

TEST_F(ShellTest, SiblingStartsInTheStartupDirectory) {
    const auto exe = dir_ / "sibling";
    const auto marker = dir_ / "started-here";
    std::ofstream(exe) << "#!/bin/sh\npwd > part && mv part started-here\n";  // whole or absent
    ::chmod(exe.c_str(), 0755);
    ASSERT_TRUE(StartSiblingProgram("sibling", dir_));
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i) {
        uitest::RunPendingEvents();
        wxMilliSleep(10);
    }
    EXPECT_EQ(Read(marker), dir_.string() + "\n");
}

// The catalogue opens a tape's label file in the label editor, started from the start-up
// directory. Both went through code page 932 text once: in a folder named with an emoji or an
// accented letter the editor was looked for elsewhere and given a name with '?' in it.
TEST_F(ShellTest, OwnDocumentOpensInItsProgramInAnyFolder) {
    const auto startup = dir_ / "caf\xC3\xA9 \xF0\x9F\x93\xBC";
    std::filesystem::create_directories(startup);
    const auto exe = startup / "tessaly";
    const auto marker = startup / "opened";
    std::ofstream(exe) << "#!/bin/sh\n{ pwd; printf '%s\\n' \"$1\"; } > part && mv part opened\n";
    ::chmod(exe.c_str(), 0755);
    const auto file = startup / "\xE3\x83\x86\xE3\x83\xBC\xE3\x83\x97\xF0\x9F\x93\xBC.KZL";
    ASSERT_TRUE(ShellOpenFile(file, startup));
    for (int i = 0; i < 500 && !std::filesystem::exists(marker); ++i) {
        uitest::RunPendingEvents();
        wxMilliSleep(10);
    }
    EXPECT_EQ(Read(marker), startup.string() + "\n" + file.string() + "\n");
}

}  // namespace
}  // namespace fixture

namespace fixture {
namespace {

class StartupDirTest : public UiTest {};

// A directory of exactly n bytes under the test folder.
std::filesystem::path DirOfLength(const std::filesystem::path& base, std::size_t n) {
    std::filesystem::path p = base;
    while (p.string().size() + 1 < n) {
        const std::size_t room = n - p.string().size() - 1;
        p /= std::string(std::min<std::size_t>(room, 100), 'd');
    }
    std::filesystem::create_directories(p);
    return p;
}

// A folder longer than 259 bytes, or with a character code page 932 lacks, once gave
// "メモリ不足エラーです。" and left the program without one, so its files went to the root.
TEST_F(StartupDirTest, KeepsAnyFolderTheFileSystemAllowsByItsOwnBytes) {
    const auto old = std::filesystem::current_path();
    struct Case {
        const char* why;
        std::filesystem::path folder;
    };
    const Case cases[] = {
        {"259 bytes", DirOfLength(dir_, 259)},
        {"260 bytes", DirOfLength(dir_, 260)},
        {"far longer", DirOfLength(dir_, 1500)},
        {"Japanese", dir_ / "\xE3\x83\x86\xE3\x83\xBC\xE3\x83\x97\xE8\xA1\xA8"},
        {"an emoji", dir_ / "\xF0\x9F\x93\xBC"},
        {"bytes that are no UTF-8", dir_ / "\x95\x5C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::create_directories(c.folder);
        std::filesystem::current_path(c.folder);
        char* dir = CFrameWnd::CaptureStartupDir();
        ASSERT_NE(dir, nullptr);
        EXPECT_EQ(std::string(dir), c.folder.string());
        delete[] dir;
    }
    EXPECT_TRUE(driver.messages.empty());

    // A folder removed under the program has no name to keep: no folder, and no false message.
    const auto gone = dir_ / "gone";
    std::filesystem::create_directories(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    EXPECT_EQ(CFrameWnd::CaptureStartupDir(), nullptr);
    EXPECT_TRUE(driver.messages.empty());
    std::filesystem::current_path(old);
}

}  // namespace
}  // namespace fixture
