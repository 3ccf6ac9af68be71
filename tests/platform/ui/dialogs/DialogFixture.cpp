#include "DialogFixture.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <fstream>

#include <cstdlib>

#include <unistd.h>

namespace dialogs_test {

void DialogTest::SetUp() {
    // The file chooser stores its settings on close; without a session bus they stay in memory.
    ::setenv("GSETTINGS_BACKEND", "memory", 0);
    uitest::EnsureWx();
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests are "Name/0"
    dir_ = testsupport::ScratchDir() / ("ostrela-dialogs-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

void DialogTest::TearDown() {
    uitest::RunPendingEvents();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::filesystem::path DialogTest::MakeFile(const std::string& name, const std::string& text) const {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace dialogs_test
