// Every template of the three programs, built as the dialogs and forms build it, in the dialog
// font and its units: each caption and each read-only field's longest value shows whole.

#include <gtest/gtest.h>

#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "platform/ui/CControlHost.h"
#include "platform/ui/CResources.h"
#include "platform/ui/testing/PaneTesting.h"
#include "platform/ui/testing/ToolbarTesting.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/corvane/CorvaneIds.h"
#include "resources/corvane/CorvaneResources.h"
#include "resources/miravel/MiravelResources.h"
#include "resources/tessaly/TessalyIds.h"
#include "resources/tessaly/TessalyResources.h"

namespace {

// A window holding one template's controls, as a dialog or a form holds them.
class TemplateWindow : public wxFrame, public CControlHost {
public:
    explicit TemplateWindow(const DialogRes& res) : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(res.caption)) {
        CreateControls(this, res);
        SetClientSize(DialogUnitsToPixels(wxSize(res.cx, res.cy)));
    }
};

struct Program {
    const char* name;
    const ResourceSet& (*resources)();
    // The longest text each field of a template shows: template id, control id, UTF-8 text.
    std::vector<std::tuple<UINT, int, const char*>> longest;
};

const std::vector<Program>& Programs() {
    static const std::vector<Program> programs = {
        {"tessaly", &tessaly::Resources,
         // The label numbers run to the sheet's label count (two digits), the layouts to 10.
         {{tessaly::IDD_LABEL_SHEET_SETTING, tessaly::IDC_LABEL_NO_TITLE, "99"},
          {tessaly::IDD_LABEL_SHEET_SETTING, tessaly::IDC_LABEL_NO_CONTENTS, "99"},
          {tessaly::IDD_LABEL_SHEET_SETTING, tessaly::IDC_ROWS_TITLE, "5"},
          {tessaly::IDD_LABEL_SHEET_SETTING, tessaly::IDC_COLS_TITLE, "5"},
          {tessaly::IDD_LABEL_SHEET_SETTING, tessaly::IDC_ROWS_CONTENTS, "10"},
          {tessaly::IDD_LABEL_SHEET_SETTING, tessaly::IDC_COLS_CONTENTS, "10"}}},
        {"corvane", &corvane::Resources,
         {{corvane::IDD_CORVANE_FORM, corvane::IDC_REC_TIME_STD, "99999"},
          {corvane::IDD_CORVANE_FORM, corvane::IDC_REC_TIME_3X, "99999"},
          {corvane::IDD_CORVANE_FORM, corvane::IDC_REC_TIME_5X, "99999"},
          {corvane::IDD_CORVANE_FORM, corvane::IDC_NOT_WATCHED, "未視聴コンテンツが 99999 あります"},
          {corvane::IDD_CORVANE_FORM, corvane::IDC_NOT_CAPTURED, "未キャプチャーコンテンツが 99999 あります"}}},
        {"miravel", &miravel::Resources, {}},
    };
    return programs;
}

class TemplateTextsTest : public ::testing::Test {
protected:
    void SetUp() override { uitest::EnsureWx(); }
};

TEST_F(TemplateTextsTest, EveryTextOfEveryTemplateIsWhole) {
    int checked = 0;
    for (const Program& program : Programs()) {
        const ResourceSet& set = program.resources();
        const ResourceSet* previous = resources::Install(&set);
        for (const DialogRes& res : set.dialogs) {
            auto* window = new TemplateWindow(res);
            for (const auto& [id, control, text] : program.longest)
                if (id == res.id)
                    if (auto* field = window->GetDlgItem<wxTextCtrl>(control)) field->ChangeValue(wxString::FromUTF8(text));
            window->Show();
            const wxSize client = window->GetClientSize();
            uitest::ResizeAndLayOut(window, window->GetSize().x, window->GetSize().y);
            EXPECT_EQ(uitest::TextsCutOff(window), std::vector<std::string>{})
                << program.name << " template " << res.id << " \"" << res.caption << "\" at " << client.x << " x "
                << client.y;
            window->Destroy();
            uitest::RunPendingEvents();
            ++checked;
        }
        resources::Install(previous);
    }
    EXPECT_GE(checked, 26) << "the 26 templates of the three programs were built";
}

TEST_F(TemplateTextsTest, AUnitIsAnEighthOfAFullWidthCharacterAndOfALine) {
    // The templates' face draws a full-width character and a line one em, 12 pixels at 9 points.
    EXPECT_EQ(DialogUnitsToPixels(wxSize(8, 8)), wxSize(12, 12));
    EXPECT_EQ(DialogUnitsToPixels(wxSize(219, 44)), wxSize(329, 66));
    EXPECT_EQ(DialogUnitsToPixels(wxPoint(-3, 3)), wxPoint(-5, 5)) << "halves round away from zero";
}

}  // namespace
