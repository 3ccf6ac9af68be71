/*
 * Carries out the shared set-up for the label editor's dialog tests, plus small helpers that read
 * a dialog's controls by id. SetUp installs a resource set holding only the dialog templates,
 * keeps the set it replaced and makes an empty folder for the test. TearDown drains pending
 * events, puts the old set back and removes the folder. SetUp must run before MakePicture or Path
 * use dir_. The free helpers return control texts, list rows, enabled and checked states, and the
 * dialog's paint on an image.
 */
#include "DialogsFixture.h"

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "platform/gdi/CDC.h"
#include "platform/ui/controls/Statics.h"
#include "tests/support/Scratch.h"

namespace dialogs_test {

void TessalyDialogTest::SetUp() {
    ::setenv("GSETTINGS_BACKEND", "memory", 0);
    uitest::EnsureWx();
    // A function-local static is built on the first SetUp and outlives each test. The pointer
    // handed to Install therefore stays valid until TearDown puts the previous set back.
    static const ResourceSet set = [] {
        ResourceSet s{.strings = {}, .menus = {}, .accelerators = {}, .toolbars = {}, .dialogs = {}, .icons = {}};
        s.dialogs = tessaly::DialogTemplates();
        return s;
    }();
    previous_ = resources::Install(&set);
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Parameterised test names contain '/', which would make a nested folder. The process id keeps
    // runs apart, and the folder is removed first in case an earlier run left it behind.
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = testsupport::ScratchDir() / ("ostrela-tdialogs-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

void TessalyDialogTest::TearDown() {
    // Events the dialog left queued run while its templates are still installed.
    uitest::RunPendingEvents();
    resources::Install(previous_);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing during tear-down.
    std::filesystem::remove_all(dir_, ec);
}

std::vector<std::string> TessalyDialogTest::Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : driver.messages) texts.push_back(m.text);
    return texts;
}

std::filesystem::path TessalyDialogTest::MakePicture(const std::string& name, int w, int h, COLORREF fill, CRect rc,
                                                     COLORREF inner) const {
    CImageSurface img(w, h);
    CDC dc(img.GetContext(), CSize(w, h), 96, 96, FALSE);
    const CRect all(0, 0, w, h);
    dc.FillSolidRect(&all, fill);
    // The default empty rc gives a picture of fill alone.
    if (!rc.IsRectEmpty()) dc.FillSolidRect(&rc, inner);
    const auto path = dir_ / name;
    EXPECT_TRUE(img.WritePng(path.string()));
    return path;
}

std::unique_ptr<CImageSurface> PaintImage(CDialog& d) {
    const wxSize client = d.GetClientSize();
    auto img = std::make_unique<CImageSurface>(client.x, client.y);
    CDC dc(img->GetContext(), CSize(client.x, client.y), 96, 96, FALSE);
    PaintWindow(d, dc);
    return img;
}

CRect ItemRectOf(CDialog& d, int id) { return GetItemRect(d, *d.GetDlgItem(id)); }

std::string Text(CDialog& d, int id) { return d.GetDlgItemText(id).ToUtf8(); }

CSpinButtonCtrl& Spin(CDialog& d, int id) { return *d.GetDlgItem<CSpinButtonCtrl>(id); }

CListCtrl& List(CDialog& d, int id) { return *d.GetDlgItem<CListCtrl>(id); }

std::vector<std::string> Rows(CDialog& d, int id) {
    CListCtrl& list = List(d, id);
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        std::string row;
        // Columns are joined with one blank and none before the first, e.g. "1 100 100 1000 150".
        for (int c = 0; c < list.GetColumnCount(); ++c) row += (c ? " " : "") + list.GetItemText(i, c).ToUtf8();
        rows.push_back(row);
    }
    return rows;
}

void Select(CDialog& d, int list, int row) {
    // As a click does, without one: a click needs the dialog on the screen to find the row.
    List(d, list).SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

bool IsEnabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsEnabled(); }

bool IsChecked(CDialog& d, int id) { return d.GetDlgItem<wxCheckBox>(id)->GetValue(); }

// Compares red, green and blue separately; e.g. 0x91 and 0xA1 are both within 8 of 0x99.
bool Near(COLORREF c, COLORREF want, int tolerance) {
    return std::abs(GetRValue(c) - GetRValue(want)) <= tolerance &&
           std::abs(GetGValue(c) - GetGValue(want)) <= tolerance &&
           std::abs(GetBValue(c) - GetBValue(want)) <= tolerance;
}

}  // namespace dialogs_test
