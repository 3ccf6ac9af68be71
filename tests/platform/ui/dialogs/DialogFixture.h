#pragma once
// What the common dialogs' tests share: wx started, a fresh folder of files, and the recording
// driver answering every picker and message box.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/CString.h"
#include "platform/ui/testing/UiTesting.h"

namespace dialogs_test {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A file of that name in the test's folder, holding text.
    std::filesystem::path MakeFile(const std::string& name, const std::string& text = "x") const;
    std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
    static CString Cp(const std::filesystem::path& p) { return CString::FromUtf8(p.string()); }

    uitest::RecordingDriver driver;
    std::filesystem::path dir_;
};

}  // namespace dialogs_test
