#pragma once
// The catalogue's dialogs run through the dialog driver with the catalogue's resources, message
// boxes and file pickers answered by a recording driver.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/CString.h"
#include "platform/base/CTime.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CDateTimeCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/CDialog.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/testing/ControlDriver.h"
#include "platform/ui/testing/UiTesting.h"

namespace dialogs {

inline CString J(const char* utf8) { return CString::FromUtf8(utf8); }

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The messages shown, UTF-8.
    std::vector<std::string> Messages() const;

    uitest::RecordingDriver driver;

private:
    const ResourceSet* previous_ = nullptr;
};

CComboBox& Combo(CDialog& d, int id);
// What a control shows (an edit's or combo box's text), UTF-8.
std::string Shown(CDialog& d, int id);
CDateTimeCtrl& Picker(CDialog& d, int id);
CSpinButtonCtrl& Spin(CDialog& d, int id);
std::pair<int, int> Range(CDialog& d, int id);
// "YYYY/MM/DD" of a time's local day.
std::string Day(const CTime& t);
std::string Today();

}  // namespace dialogs
