// Registration of the document type for the user, and finding a sibling program.

#include <sys/stat.h>

#include <fstream>

#include "Fixture.h"
#include "platform/ui/Shell.h"

namespace fixture {
namespace {

class ShellTest : public UiTest {
protected:
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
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

TEST(MimeType, FollowsTheTypeId) {
    EXPECT_EQ(MimeTypeOf("KZRDataBase.Document"), "application/x-kzrdatabase-document");
}

TEST_F(ShellTest, SiblingIsFoundInTheStartupDirectoryFirst) {
    const auto exe = dir_ / "miravel";
    std::ofstream(exe) << "#!/bin/sh\n";
    ::chmod(exe.c_str(), 0755);
    EXPECT_EQ(FindSiblingProgram("miravel", Cp(dir_)), exe);
    EXPECT_TRUE(FindSiblingProgram("no-such-program", Cp(dir_)).empty());
    const auto plain = dir_ / "plain";
    std::ofstream(plain) << "x";
    EXPECT_TRUE(FindSiblingProgram("plain", Cp(dir_)).empty()) << "not executable";
}

TEST_F(ShellTest, SiblingStartsInTheStartupDirectory) {
    const auto exe = dir_ / "sibling";
    const auto marker = dir_ / "started-here";
    std::ofstream(exe) << "#!/bin/sh\npwd > part && mv part started-here\n";  // whole or absent
    ::chmod(exe.c_str(), 0755);
    ASSERT_TRUE(StartSiblingProgram("sibling", Cp(dir_)));
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i) {
        uitest::RunPendingEvents();
        wxMilliSleep(10);
    }
    EXPECT_EQ(Read(marker), dir_.string() + "\n");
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

TEST_F(StartupDirTest, KeepsAPathOf259CharactersAndRefusesALongerOne) {
    const auto old = std::filesystem::current_path();
    const auto fits = DirOfLength(dir_, 259);
    ASSERT_EQ(fits.string().size(), 259u);
    std::filesystem::current_path(fits);
    char* dir = CFrameWnd::CaptureStartupDir();
    ASSERT_NE(dir, nullptr);
    EXPECT_EQ(std::string(dir), fits.string());
    delete[] dir;
    EXPECT_TRUE(driver.messages.empty());

    const auto tooLong = DirOfLength(dir_, 260);
    std::filesystem::current_path(tooLong);
    EXPECT_EQ(CFrameWnd::CaptureStartupDir(), nullptr);
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0].text, "メモリ不足エラーです。");
    std::filesystem::current_path(old);
}

}  // namespace
}  // namespace fixture
