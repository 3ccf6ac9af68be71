// The open dialog with a preview: every change of the selection reaches OnFileNameChange with the
// new path readable, OK on a folder opens it, and the real dialog under Xvfb reports the native
// chooser's selections through its own modal loop.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "DialogFixture.h"
#include "platform/ui/dialogs/CPreviewFileDialog.h"

namespace dialogs_test {
namespace {

// Records the path at each selection change and each preview paint.
struct RecordingPreviewDialog : CPreviewFileDialog {
    // An open dialog with a two-pattern image filter; bInfo sets m_bInfoText, and the first test
    // checks the info text it gets.
    explicit RecordingPreviewDialog(bool bInfo = false)
        : CPreviewFileDialog(TRUE, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                             CString::FromUtf8("画像ファイル(*.png;*.jpg)|*.png;*.jpg||"), nullptr) {
        m_strTitle = CString::FromUtf8("画像ファイルを開く");
        m_bInfoText = bInfo;
    }
    // Counts the calls, sets the info text the scripts read back, then runs the test's own hook,
    // if any.
    BOOL OnInitDialog() override {
        ++inits;
        SetInfoText(CString::FromUtf8("【用紙サイズ】\r\n【タイトルラベル（背ラベル）数】\r\n"));
        if (onInit) onInit(*this);
        return TRUE;
    }
    // Records the path at each selection change; the tests expect an empty string when nothing is
    // selected.
    void OnFileNameChange() override {
        changes.push_back(GetPathName().string());
        if (onChange) onChange(*this);
    }
    // A paint is recorded only when a cairo context is given.
    void OnPaintPreview(cairo_t* cr, const CRect& rc) override {
        if (cr) painted.push_back({GetPathName().string(), rc});
    }

    int inits = 0;
    std::vector<std::string> changes;
    struct Paint {
        std::string path;
        CRect rc;
    };
    std::vector<Paint> painted;
    // Hooks that let a test move the real chooser from inside the dialog's own modal loop.
    std::function<void(RecordingPreviewDialog&)> onInit, onChange;
};

TEST_F(DialogTest, PreviewDialogCallsBackOnEverySelection) {
    const auto a = MakeFile("a.png"), b = MakeFile("b.png");
    RecordingPreviewDialog dlg(true);
    std::vector<std::string> seenDuring;
    // The script stands in for the person: each ChooseFile changes the selection and PressButton
    // acts as a click.
    driver.previewScript = [&](CPreviewFileDialog& d) {
        EXPECT_EQ(d.GetInfoText(), CString::FromUtf8("【用紙サイズ】\r\n【タイトルラベル（背ラベル）数】\r\n"));
        d.ChooseFile(a.string());
        d.ChooseFile(b.string());
        d.ChooseFile(a.string());
        seenDuring.push_back(d.GetPathName().string());
        d.PressButton(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.inits, 1);
    // The repeated choice of a is reported again, not dropped as unchanged.
    EXPECT_EQ(dlg.changes, (std::vector<std::string>{a.string(), b.string(), a.string()}));
    EXPECT_EQ(seenDuring, std::vector<std::string>{a.string()}) << "the path is readable while the dialog runs";
    EXPECT_EQ(dlg.GetPathName(), a);
    EXPECT_EQ(dlg.GetFileName(), CString("a.png"));
    // An open dialog, so each extension letter is given in both cases.
    EXPECT_EQ(driver.filters, std::vector<std::string>{"画像ファイル(*.png;*.jpg)|*.[pP][nN][gG];*.[jJ][pP][gG]"});
    EXPECT_EQ(driver.titles, std::vector<std::string>{"画像ファイルを開く"});
}

TEST_F(DialogTest, PreviewDialogOkOpensAFolderAndNeedsAFile) {
    const auto sub = Path("sub");
    std::filesystem::create_directories(sub);
    const auto file = MakeFile("sub/c.jpg");
    RecordingPreviewDialog dlg;
    std::vector<bool> endedAfter;
    driver.previewScript = [&](CPreviewFileDialog& d) {
        // OK with nothing selected leaves the dialog running.
        d.PressButton(IDOK);  // nothing selected
        endedAfter.push_back(d.IsEnded());
        d.ChooseFile(sub.string());
        // OK on a folder opens it and leaves nothing selected, which is reported as an empty path.
        d.PressButton(IDOK);  // a folder: opened, not chosen
        endedAfter.push_back(d.IsEnded());
        d.ChooseFile(file.string());
        d.PressButton(IDOK);
        endedAfter.push_back(d.IsEnded());
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(endedAfter, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(dlg.changes, (std::vector<std::string>{sub.string(), "", file.string()}))
        << "opening the folder leaves nothing selected";
    EXPECT_EQ(dlg.GetPathName(), file);
}

TEST_F(DialogTest, PreviewDialogCancelled) {
    const auto a = MakeFile("a.png");
    struct {
        std::function<void(CPreviewFileDialog&)> script;
        const char* why;
    } cases[] = {
        {[&](CPreviewFileDialog& d) { d.ChooseFile(a.string()); d.PressButton(IDCANCEL); }, "Cancel after a selection"},
        {[&](CPreviewFileDialog& d) { d.ChooseFile(a.string()); }, "a driver that ends nothing"},
        {nullptr, "no file left for the recording driver"},
    };
    for (const auto& c : cases) {
        driver.previewScript = c.script;
        RecordingPreviewDialog dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.why;
        EXPECT_TRUE(dlg.GetPathName().empty()) << c.why;
    }
}

// Without a script the recording driver answers from driver.files, which reports one change.
TEST_F(DialogTest, PreviewDialogAnswersFromTheFileList) {
    const auto a = MakeFile("a.png");
    driver.files = {a.string()};
    RecordingPreviewDialog dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.changes, std::vector<std::string>{a.string()});
    EXPECT_EQ(dlg.GetPathName(), a);
}

TEST_F(DialogTest, PreviewDialogRefusesAPathCodePage932CannotName) {
    // café.png has no code page 932 form; selecting it reports an empty path, and OK on it shows a
    // message without ending the dialog.
    const auto bad = MakeFile("café.png"), good = MakeFile("喫茶.png");
    RecordingPreviewDialog dlg;
    driver.previewScript = [&](CPreviewFileDialog& d) {
        d.ChooseFile(bad.string());
        d.PressButton(IDOK);
        d.ChooseFile(good.string());
        d.PressButton(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.changes, (std::vector<std::string>{"", good.string()})) << "no '?' path to preview";
    ASSERT_EQ(driver.messages.size(), 1u) << "OK on it says why and keeps the dialog open";
    EXPECT_EQ(driver.messages[0].flags, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(dlg.GetPathName(), good);
}

// The real dialog in its own modal loop: the native chooser is moved with SetPath, and each step
// waits for the selection event of the one before, so nothing sleeps. A timer ends the dialog if
// an event never comes, so the test fails instead of hanging.
TEST_F(DialogTest, RealPreviewDialogReportsTheChoosersSelections) {
    const auto a = MakeFile("a.png"), b = MakeFile("b.png");
    // The chooser opens in the current folder and selects its first row (a.png) as it loads.
    const auto cwd = std::filesystem::current_path();
    // The chooser opens in the current folder, so it is moved to the test's folder and put back
    // before the assertions.
    std::filesystem::current_path(dir_);
    // Install returns the driver it replaces, the recording one, which is put back once the dialog
    // ends.
    CUiDriver* recording = CUiDriver::Install(nullptr);  // the wx driver: RunModal
    RecordingPreviewDialog dlg;
    wxTimer failsafe;
    failsafe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dlg.PressButton(IDCANCEL); });
    dlg.onInit = [&](RecordingPreviewDialog& d) {
        // After 20000 ms the timer presses Cancel, so a missing event ends in a failed assertion
        // rather than a hang.
        failsafe.StartOnce(20000);
        // CallAfter moves the chooser once OnInitDialog has returned and the modal loop is
        // running.
        d.GetDialog()->CallAfter([&d, a] { d.GetFileCtrl()->SetPath(wxString::FromUTF8(a.string())); });
    };
    bool pressed = false;
    dlg.onChange = [&](RecordingPreviewDialog& d) {
        // Each selection sets off the next step: a moves the chooser to b, and b presses OK, once
        // only, since the chooser may report b more than once.
        if (d.GetPathName() == a) {
            d.GetDialog()->CallAfter([&d, b] { d.GetFileCtrl()->SetPath(wxString::FromUTF8(b.string())); });
        } else if (d.GetPathName() == b && !pressed) {
            pressed = true;
            d.GetDialog()->CallAfter([&d] {
                // Invalidated before OK, so the preview is asked to paint again while b is
                // selected; the checks below read that paint.
                d.InvalidatePreview();
                wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                click.SetEventObject(d.GetDialog()->FindWindow(wxID_OK));
                // The click is sent through the OK button itself, as a real press would be.
                d.GetDialog()->FindWindow(wxID_OK)->ProcessWindowEvent(click);
            });
        }
    };
    const int result = dlg.DoModal();
    // The timer, driver and folder are all put back before any ASSERT can end the test early.
    failsafe.Stop();
    CUiDriver::Install(recording);
    std::filesystem::current_path(cwd);
    ASSERT_EQ(result, IDOK) << "the chooser's selection events did not come";
    std::vector<std::string> chosen;
    // The chooser may report empty and repeated selections while it loads, so empties are dropped
    // and runs of the same path kept once.
    for (const auto& p : dlg.changes)
        if (!p.empty() && (chosen.empty() || chosen.back() != p)) chosen.push_back(p);
    EXPECT_EQ(chosen, (std::vector<std::string>{a.string(), b.string()}));
    EXPECT_EQ(dlg.GetPathName(), b);
    ASSERT_FALSE(dlg.painted.empty()) << "the preview was painted";
    EXPECT_EQ(dlg.painted.back().path, b.string());
    // The preview's width is set in dialog units; a painted width above 138 shows they were turned
    // into pixels.
    EXPECT_GT(dlg.painted.back().rc.right, 138) << "138 dialog units are wider than 138 pixels";
    EXPECT_EQ(dlg.painted.back().rc.left, 0);
}

}  // namespace
}  // namespace dialogs_test
