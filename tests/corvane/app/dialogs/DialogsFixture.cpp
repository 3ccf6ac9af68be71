/*
 * Sets up each dialog test and gives it helpers to read the dialog's controls. SetUp makes sure wx
 * is ready and installs the catalogue's resources, keeping the set it replaces in previous_;
 * TearDown puts that set back. The control helpers look a control up by its id and cast it to its
 * class. Day writes a date in the same "YYYY/MM/DD" form the picker's value takes, so the tests
 * compare them as strings.
 */
#include "DialogsFixture.h"

#include <cstdio>

#include "resources/corvane/CorvaneResources.h"

namespace dialogs {

void DialogsTest::SetUp() {
    uitest::EnsureWx();
    previous_ = resources::Install(&corvane::Resources());
}

void DialogsTest::TearDown() {
    // Events still queued by the dialog run while the catalogue's resources are installed; only
    // after that does the previous set return.
    uitest::RunPendingEvents();
    resources::Install(previous_);
}

std::vector<std::string> DialogsTest::Messages() const {
    std::vector<std::string> out;
    for (const auto& m : driver.messages) out.push_back(m.text);
    return out;
}

CComboBox& Combo(CDialog& d, int id) { return *d.GetDlgItem<CComboBox>(id); }

std::string Shown(CDialog& d, int id) { return d.GetDlgItemText(id).ToUtf8(); }

CDateTimeCtrl& Picker(CDialog& d, int id) { return *d.GetDlgItem<CDateTimeCtrl>(id); }

CSpinButtonCtrl& Spin(CDialog& d, int id) { return *d.GetDlgItem<CSpinButtonCtrl>(id); }

std::pair<int, int> Range(CDialog& d, int id) {
    int lo = 0, hi = 0;
    Spin(d, id).GetRange32(lo, hi);
    return {lo, hi};
}

std::string Day(const CTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", t.GetYear(), t.GetMonth(), t.GetDay());
    return text;
}

std::string Today() { return Day(CTime::GetCurrentTime()); }

}  // namespace dialogs
