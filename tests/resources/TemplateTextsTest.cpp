// Every template of the three programs, built as the dialogs and forms build it, in the dialog
// font and its units: each caption, each read-only field's longest value and each number field at
// the longer end of its range shows whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "platform/ui/controls/CControlHost.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/testing/PaneTesting.h"
#include "platform/ui/testing/ToolbarTesting.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/corvane/CorvaneIds.h"
#include "resources/corvane/CorvaneResources.h"
#include "resources/miravel/MiravelIds.h"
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

// The longest text each field of a template shows: template id, control id, UTF-8 text. A number
// field shows the longer end of the range its dialog takes or steps to.
using Longest = std::vector<std::tuple<UINT, int, const char*>>;

struct Program {
    const char* name;
    const ResourceSet& (*resources)();
    Longest longest;
};

// A sheet rectangle's X, Y, height and width fields: X and Y from 1, the sizes from the least a
// dialog takes, all up to the A4 sheet, 2100 x 2970 (0.1 mm).
void SheetRectFields(Longest& v, UINT dialog, int x, int y, int height, int width) {
    v.insert(v.end(), {{dialog, x, "2100"}, {dialog, y, "2970"}, {dialog, height, "2970"}, {dialog, width, "2100"}});
}

// A ruled line's start and end fields, on the sheet as a rectangle's.
void LineFields(Longest& v, UINT dialog, int x, int y, int endX, int endY) {
    v.insert(v.end(), {{dialog, x, "2100"}, {dialog, y, "2970"}, {dialog, endX, "2100"}, {dialog, endY, "2970"}});
}

// A label number runs to its kind's label count, which nothing caps: the template editor adds a
// label per Add and a hundred per table. Four digits hold the most labels of the least size the
// label page takes, 50 x 50, that lie apart on A4: 42 x 59.
constexpr const char* kLabelNumber = "2478";

Longest TessalyLongest() {
    namespace t = tessaly;
    Longest v = {
        {t::IDD_LABEL_DATA_EDIT, t::IDC_LAYER, "10"},
        // The pane's label numbers: its form leaves them two digits beside their up-downs, as
        // many labels of a kind as a sheet of cassette labels holds.
        {t::IDD_LABEL_SHEET_SETTING, t::IDC_LABEL_NO_TITLE, "99"},
        {t::IDD_LABEL_SHEET_SETTING, t::IDC_LABEL_NO_CONTENTS, "99"},
        // Vertical writing swaps a kind's rows and columns with their ranges.
        {t::IDD_LABEL_SHEET_SETTING, t::IDC_ROWS_TITLE, "5"},
        {t::IDD_LABEL_SHEET_SETTING, t::IDC_COLS_TITLE, "5"},
        {t::IDD_LABEL_SHEET_SETTING, t::IDC_ROWS_CONTENTS, "10"},
        {t::IDD_LABEL_SHEET_SETTING, t::IDC_COLS_CONTENTS, "10"},
        {t::IDD_EDIT_MODE, t::IDC_ROWS_TITLE, "3"},
        {t::IDD_EDIT_MODE, t::IDC_COLS_TITLE, "5"},
        {t::IDD_EDIT_MODE, t::IDC_ROWS_CONTENTS, "10"},
        {t::IDD_EDIT_MODE, t::IDC_COLS_CONTENTS, "4"},
        {t::IDD_HUCHIDORI, t::IDC_HUCHIDORI_THICKNESS, "30"},
        {t::IDD_KEISENN, t::IDC_FRAME_THICKNESS, "50"},
        {t::IDD_LABELSHEET, t::IDC_SHEET_HEIGHT, "2970"},
        {t::IDD_LABELSHEET, t::IDC_SHEET_WIDTH, "2100"},
        {t::IDD_LABELSHEET_OPTION, t::IDC_SHOWN_LABEL_TITLE, kLabelNumber},
        {t::IDD_LABELSHEET_OPTION, t::IDC_SHOWN_LABEL_CONTENTS, kLabelNumber},
        {t::IDD_LABEL_KEISENN, t::IDC_KEISENN_THICKNESS_TITLE, "30"},
        {t::IDD_LABEL_KEISENN, t::IDC_KEISENN_THICKNESS_CONTENTS, "30"},
        {t::IDD_PRINT_SETTING, t::IDC_POS_X, "-1000"},
        {t::IDD_PRINT_SETTING, t::IDC_POS_Y, "-1000"},
    };
    for (UINT dialog : {t::IDD_TEXTRECT, t::IDD_LABELSHEET}) {
        SheetRectFields(v, dialog, t::IDC_X_TITLE, t::IDC_Y_TITLE, t::IDC_HEIGHT_TITLE, t::IDC_WIDTH_TITLE);
        SheetRectFields(v, dialog, t::IDC_X_CONTENTS, t::IDC_Y_CONTENTS, t::IDC_HEIGHT_CONTENTS, t::IDC_WIDTH_CONTENTS);
    }
    for (int margin : {t::IDC_MARGIN_TOP_TITLE, t::IDC_MARGIN_BOTTOM_TITLE, t::IDC_MARGIN_LEFT_TITLE,
                       t::IDC_MARGIN_RIGHT_TITLE, t::IDC_MARGIN_TOP_CONTENTS, t::IDC_MARGIN_BOTTOM_CONTENTS,
                       t::IDC_MARGIN_LEFT_CONTENTS, t::IDC_MARGIN_RIGHT_CONTENTS})
        v.push_back({t::IDD_LABELSHEET, margin, "500"});
    for (int bleed : {t::IDC_BLEEDX_TITLE, t::IDC_BLEEDY_TITLE, t::IDC_BLEEDX_CONTENTS, t::IDC_BLEEDY_CONTENTS})
        v.push_back({t::IDD_LABELSHEET_OPTION, bleed, "-100"});
    LineFields(v, t::IDD_LABEL_KEISENN, t::IDC_X_TITLE, t::IDC_Y_TITLE, t::IDC_END_X_TITLE, t::IDC_END_Y_TITLE);
    LineFields(v, t::IDD_LABEL_KEISENN, t::IDC_X_CONTENTS, t::IDC_Y_CONTENTS, t::IDC_END_X_CONTENTS,
               t::IDC_END_Y_CONTENTS);
    return v;
}

Longest CorvaneLongest() {
    namespace c = corvane;
    return {
        // A tape takes at most 3000 minutes. Choosing 5x for a full standard tape raises its
        // total to the used time in 5x minutes, 15000, and a content recorded in 5x on an empty
        // standard tape may run as long.
        {c::IDD_VIDEOTAPE, c::IDC_MINUTES, "15000"},
        {c::IDD_CONTENTS, c::IDC_MINUTES, "15000"},
        {c::IDD_VIDEOTAPE_SEARCH, c::IDC_MINUTES, "3000"},
        // What is left of a tape may be less than nothing: a catalogue of another program can
        // hold a standard tape of 3000 minutes with 6000 used, -15000 minutes in 5x.
        {c::IDD_CORVANE_FORM, c::IDC_REC_TIME_STD, "-15000"},
        {c::IDD_CORVANE_FORM, c::IDC_REC_TIME_3X, "-15000"},
        {c::IDD_CORVANE_FORM, c::IDC_REC_TIME_5X, "-15000"},
        {c::IDD_CORVANE_FORM, c::IDC_NOT_WATCHED, "未視聴コンテンツが 99999 あります"},
        {c::IDD_CORVANE_FORM, c::IDC_NOT_CAPTURED, "未キャプチャーコンテンツが 99999 あります"},
    };
}

Longest MiravelLongest() {
    namespace m = miravel;
    Longest v = {
        {m::IDD_LABEL_SHEET_PAGE, m::IDC_SHEET_HEIGHT, "2970"},
        {m::IDD_LABEL_SHEET_PAGE, m::IDC_SHEET_WIDTH, "2100"},
        // Either kind and either writing direction.
        {m::IDD_TEXTRECT_AUTO_ADD, m::IDC_ROWS, "10"},
        {m::IDD_TEXTRECT_AUTO_ADD, m::IDC_COLS, "10"},
        {m::IDD_KEISENN_HYOU, m::IDC_ROWS, "100"},
        {m::IDD_KEISENN_HYOU, m::IDC_COLS, "100"},
        {m::IDD_KEISENN_HYOU, m::IDC_GAP_V, "300"},
        {m::IDD_KEISENN_HYOU, m::IDC_GAP_H, "300"},
    };
    for (int margin : {m::IDC_MARGIN_TOP, m::IDC_MARGIN_BOTTOM, m::IDC_MARGIN_LEFT, m::IDC_MARGIN_RIGHT})
        v.push_back({m::IDD_LABEL_SHEET_PAGE, margin, "500"});
    for (UINT dialog : {m::IDD_LABEL_SHEET_PAGE, m::IDD_TEXTRECT_PAGE})
        SheetRectFields(v, dialog, m::IDC_POS_X, m::IDC_POS_Y, m::IDC_HEIGHT, m::IDC_WIDTH);
    LineFields(v, m::IDD_KEISENN_PAGE, m::IDC_POS_X, m::IDC_POS_Y, m::IDC_END_X, m::IDC_END_Y);
    return v;
}

const std::vector<Program>& Programs() {
    static const std::vector<Program> programs = {
        {"tessaly", &tessaly::Resources, TessalyLongest()},
        {"corvane", &corvane::Resources, CorvaneLongest()},
        {"miravel", &miravel::Resources, MiravelLongest()},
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
            for (const auto& [id, control, text] : program.longest) {
                if (id != res.id) continue;
                auto* field = window->GetDlgItem<wxTextCtrl>(control);
                EXPECT_NE(field, nullptr) << program.name << " template " << res.id << " has no field " << control;
                if (field) field->ChangeValue(wxString::FromUTF8(text));
            }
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

// A number field added to a template without its longest value would pass empty.
TEST_F(TemplateTextsTest, EveryNumberFieldOfEveryTemplateHasItsLongestValue) {
    int numbers = 0;
    for (const Program& program : Programs())
        for (const DialogRes& res : program.resources().dialogs)
            for (const DlgControlRes& c : res.controls) {
                if (c.kind != DlgControlRes::edit || !(c.style & ES_NUMBER)) continue;
                ++numbers;
                const bool given = std::any_of(program.longest.begin(), program.longest.end(), [&](const auto& entry) {
                    return std::get<0>(entry) == res.id && std::get<1>(entry) == c.id;
                });
                EXPECT_TRUE(given) << program.name << " template " << res.id << " \"" << res.caption
                                   << "\": number field " << c.id << " has no longest value";
            }
    EXPECT_GE(numbers, 80) << "the number fields of the three programs' templates were read";
}

TEST_F(TemplateTextsTest, AUnitIsAnEighthOfAFullWidthCharacterAndOfALine) {
    // The templates' face draws a full-width character and a line one em, 12 pixels at 9 points.
    EXPECT_EQ(DialogUnitsToPixels(wxSize(8, 8)), wxSize(12, 12));
    EXPECT_EQ(DialogUnitsToPixels(wxSize(219, 44)), wxSize(329, 66));
    EXPECT_EQ(DialogUnitsToPixels(wxPoint(-3, 3)), wxPoint(-5, 5)) << "halves round away from zero";
}

}  // namespace
