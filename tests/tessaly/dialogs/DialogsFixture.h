#pragma once
// What the label editor's dialog tests share: wx started, the dialogs' templates installed, the
// recording driver answering message boxes, colour and file pickers, a fresh folder for pictures
// and templates, and the dialog's paint on an image.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/CString.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/CDialog.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/testing/ControlDriver.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/tessaly/TessalyResources.h"

namespace dialogs_test {

class TessalyDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs dlg.DoModal() with script as the user; returns DoModal's result.
    template <class Dlg>
    int Run(Dlg& dlg, const std::function<void(Dlg&)>& script) {
        uitest::DialogScript run([&](CDialog&) { script(dlg); });
        return dlg.DoModal();
    }
    // The texts of the message boxes shown so far, in UTF-8.
    std::vector<std::string> Messages() const;
    // A PNG of w × h pixels in the test's folder, filled with fill, with rc (pixels) in inner.
    std::filesystem::path MakePicture(const std::string& name, int w, int h, COLORREF fill, CRect rc = {},
                                      COLORREF inner = 0) const;
    std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
    static CString Cp(const std::filesystem::path& p) { return CString::FromUtf8(p.string()); }

    uitest::RecordingDriver driver;
    std::filesystem::path dir_;

private:
    const ResourceSet* previous_ = nullptr;
};

// The dialog's window as its paint shows it, on an image of its client size.
std::unique_ptr<CImageSurface> PaintImage(CDialog& d);
// The rectangle of control id in the dialog's client pixels.
CRect ItemRectOf(CDialog& d, int id);
std::string Text(CDialog& d, int id);
CSpinButtonCtrl& Spin(CDialog& d, int id);
CListCtrl& List(CDialog& d, int id);
// The texts of a list's rows, columns joined by blanks.
std::vector<std::string> Rows(CDialog& d, int id);
// Selects and focuses a row; the dialog hears of it as of a click.
void Select(CDialog& d, int list, int row);
bool IsEnabled(CDialog& d, int id);
bool IsChecked(CDialog& d, int id);
// Colours within a few steps of each other (cairo's rounding of blended pixels).
bool Near(COLORREF c, COLORREF want, int tolerance = 3);

}  // namespace dialogs_test
