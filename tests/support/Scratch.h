#pragma once
// A scratch folder of the test process's own, in the temporary folder: made at its first use and
// removed when the process ends, unless a test failed, when it is kept for reading. ctest runs
// every test in a process of its own, so each test has its own folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

inline const std::filesystem::path& ScratchDir() {
    static const struct Folder {
        std::filesystem::path path;
        Folder() {
            // Made first, so that it is still there when this folder goes at exit.
            ::testing::UnitTest::GetInstance();
            std::string name = (std::filesystem::temp_directory_path() / "ostrela-test-XXXXXX").string();
            if (!::mkdtemp(name.data())) std::abort();
            path = name;
        }
        ~Folder() {
            if (::testing::UnitTest::GetInstance()->Passed()) {
                std::error_code ec;
                std::filesystem::remove_all(path, ec);
            } else {
                std::fprintf(stderr, "kept for reading: %s\n", path.c_str());
            }
        }
    } folder;
    return folder.path;
}

// A fresh folder of one test inside the scratch folder, removed with all it holds when it goes,
// even where the test took its permissions away.
class TempFolder {
public:
    explicit TempFolder(const char* prefix = "folder") {
        std::string name = (ScratchDir() / (std::string(prefix) + "-XXXXXX")).string();
        if (!::mkdtemp(name.data())) std::abort();
        path_ = name;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
