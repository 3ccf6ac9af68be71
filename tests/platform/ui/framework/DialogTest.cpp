// Dialogs run through the dialog driver: data exchange both ways, the integer and range
// messages, and OK refused while a field is wrong.

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "Fixture.h"
#include "platform/ui/dialogs/DDX.h"

namespace fixture {
namespace {

// Runs TestDlg, built on dialog template 100, modally under uitest::DialogScript, which drives the
// open dialog by setting control texts as a user would and then pressing OK or Cancel. TestDlg's
// DoDataExchange fills the controls it names from its members when the dialog opens and takes them
// back on OK. The exchange stops at the first field the integer or range check refuses, which
// keeps the dialog open and leaves the later members unchanged. The tests check the values taken
// back, the driver's recorded messages, that Cancel leaves the members alone, and the template's
// dialog-unit sizes.
struct TestDlg : CDialog {
    TestDlg() : CDialog(100) {
        Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ++textChanges; }, 1000);
    }
    // The items are appended before the base OnInitDialog runs, so its initial exchange finds
    // sheet's "A4無地" among them.
    BOOL OnInitDialog() override {
        auto* combo = GetDlgItem<wxComboBox>(1006);
        combo->Append(wxString::FromUTF8("A4無地"));
        combo->Append(wxString::FromUTF8("B5"));
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 1000, name);
        DDX_Text(pDX, 1001, count);
        // The range check comes right after its exchange, so a refused count stops the exchange
        // before DDX_Check; the parameterised test sees check still at 1.
        DDV_MinMaxInt(pDX, count, 1, 99);
        DDX_Check(pDX, 1002, check);
        DDX_Radio(pDX, 1003, radio);
        DDX_CBString(pDX, 1006, sheet);
        DDX_Slider(pDX, 1007, slider);
    }
    CString name = CString::FromUtf8("ラベル");
    int count = 5;
    int check = 1;
    int radio = 2;
    CString sheet = CString::FromUtf8("A4無地");
    int slider = 40;
    int textChanges = 0;
};

class DialogTest : public UiTest {};

TEST_F(DialogTest, InitialExchangeFillsTheControlsAndOkTakesThemBack) {
    TestDlg dlg;
    std::string shown;
    int changesAtInit = -1;
    uitest::DialogScript script([&](CDialog& d) {
        shown = d.GetDlgItem<wxTextCtrl>(1000)->GetValue().utf8_string();
        changesAtInit = dlg.textChanges;
        d.SetItemText(1000, CString::FromUtf8("新しい名前"));
        // The spaces around 42 are accepted, and count becomes 42.
        d.SetItemText(1001, CString(" 42 "));
        d.SetItemText(1002, CString("0"));
        d.SetItemText(1003, CString("1"));
        d.SetItemText(1006, CString("B5"));
        d.SetItemText(1007, CString("75"));
        d.PressButton(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, "ラベル");
    // Exactly one change is expected, from the initial exchange filling the name; the script's own
    // SetItemText runs only after the count is read.
    EXPECT_EQ(changesAtInit, 1) << "filling the edit from code fires its change notification";
    EXPECT_EQ(dlg.name.ToUtf8(), "新しい名前");
    EXPECT_EQ(dlg.count, 42);
    EXPECT_EQ(dlg.check, 0);
    EXPECT_EQ(dlg.radio, 0);
    EXPECT_EQ(dlg.sheet.ToUtf8(), "B5");
    EXPECT_EQ(dlg.slider, 75);
    EXPECT_TRUE(driver.messages.empty());
}

struct FieldCase {
    const char* text;
    const char* message;  // nullptr: accepted
};

class IntegerFieldTest : public DialogTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(IntegerFieldTest, OkChecksTheIntegerAndItsRange) {
    const FieldCase c = GetParam();
    TestDlg dlg;
    bool endedAfterFirstOk = true;
    uitest::DialogScript script([&](CDialog& d) {
        d.SetItemText(1001, CString(c.text));
        d.PressButton(IDOK);
        // Cancel is pressed only when OK left the dialog open, so a refused field always ends the
        // run with IDCANCEL.
        endedAfterFirstOk = d.IsEnded();
        if (!d.IsEnded()) d.PressButton(IDCANCEL);
    });
    const int result = dlg.DoModal();
    if (c.message) {
        EXPECT_EQ(result, IDCANCEL) << c.text;
        EXPECT_FALSE(endedAfterFirstOk) << "the dialog stays open on a wrong field";
        ASSERT_EQ(driver.messages.size(), 1u) << c.text;
        EXPECT_EQ(driver.messages[0].text, c.message);
        EXPECT_EQ(dlg.check, 1) << "the exchange stopped at the wrong field";
    } else {
        EXPECT_EQ(result, IDOK) << c.text;
        EXPECT_TRUE(driver.messages.empty()) << c.text;
    }
}

// "99999999999" is beyond int's range and gets the integer message rather than the range one; "1"
// and "99" are the inclusive bounds, so they are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerFieldTest,
    ::testing::Values(FieldCase{"", "整数を入力してください。"},
                      FieldCase{"abc", "整数を入力してください。"},
                      FieldCase{"12x", "整数を入力してください。"},
                      FieldCase{"99999999999", "整数を入力してください。"},
                      FieldCase{"0", "1 から 99 までの整数を入力してください。"},
                      FieldCase{"100", "1 から 99 までの整数を入力してください。"},
                      FieldCase{"-5", "1 から 99 までの整数を入力してください。"},
                      FieldCase{"1", nullptr},
                      FieldCase{"99", nullptr}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(DialogTest, CancelKeepsTheMembers) {
    TestDlg dlg;
    uitest::DialogScript script([](CDialog& d) {
        d.SetItemText(1000, CString("x"));
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.name.ToUtf8(), "ラベル");
}

TEST_F(DialogTest, TemplateSizesComeFromDialogUnits) {
    TestDlg dlg;
    wxSize client, ok;
    uitest::DialogScript script([&](CDialog& d) {
        client = d.GetClientSize();
        ok = d.GetDlgItem(IDOK)->GetSize();
    });
    dlg.DoModal();
    // Both the dialog's 200 by 80 and the OK button's 50 by 14 are dialog units; the test compares
    // pixels after the same conversion.
    const wxSize expected = DialogUnitsToPixels(wxSize(200, 80));
    EXPECT_EQ(client, expected);
    EXPECT_GT(client.x, 200) << "a dialog unit is more than a pixel in a 9-point font";
    EXPECT_EQ(ok.x, DialogUnitsToPixels(wxSize(50, 14)).x);
}

}  // namespace
}  // namespace fixture

