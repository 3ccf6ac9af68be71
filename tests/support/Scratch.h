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

}  // namespace testsupport
