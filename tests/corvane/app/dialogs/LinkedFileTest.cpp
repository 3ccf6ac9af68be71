// The tape's label file and the content's capture file are kept in the catalogue in code page
// 932. A file whose path has no such form (a folder named with an emoji or an accented letter)
// was once linked under a name with '?' in it, which names another file: now it is not linked,
// and the dialog says why, whether the file was picked or its path typed.

#include <functional>

#include <wx/window.h>
#include <wx/textentry.h>

#include "DialogsFixture.h"
#include "corvane/app/CContentsDlg.h"
#include "corvane/app/CVideoTapeDlg.h"
#include "resources/corvane/CorvaneIds.h"

namespace dialogs {
namespace {

using namespace corvane;

const char kUnstorable[] = "/tmp/caf\xC3\xA9 \xF0\x9F\x93\xBC/\xE3\x83\x86\xE3\x83\xBC\xE3\x83\x97.kzl";
const char kNoStoredForm[] =
    "このファイルのパスには、カタログファイルに保存できない文字が含まれています。\n"
    "その文字を含まないパスのファイルを指定してください。";

void Type(CDialog& d, int id, const char* utf8) {
    dynamic_cast<wxTextEntry&>(*d.GetDlgItem(id)).ChangeValue(wxString::FromUTF8(utf8));
}

struct LinkCase {
    const char* why;
    int browse, field;
    // Runs the dialog, with link holding what it linked before, and returns its link after OK.
    std::function<CString(const CString& link)> run;
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.why; }
};

class LinkedFileTest : public DialogsTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedFileTest, APathWithoutAStoredFormIsRefusedWithTheReason) {
    const LinkCase c = GetParam();
    driver.files.push_back(kUnstorable);
    std::vector<std::string> shownAfterBrowse, wrongKept;
    uitest::DialogScript script([&](CDialog& d) {
        d.PressButton(c.browse);
        shownAfterBrowse.push_back(Shown(d, c.field));
        Type(d, c.field, kUnstorable);
        d.PressButton(IDOK);  // refused: the dialog stays
        // A stored path with its own backslashes and 0x5C trail bytes is taken as typed.
        Type(d, c.field, "C:\\ラベル\\表.kzl");
        d.PressButton(IDOK);
    });
    EXPECT_EQ(c.run(J("/tmp/前.kzl")), J("C:\\ラベル\\表.kzl")) << c.why;
    EXPECT_EQ(shownAfterBrowse, std::vector<std::string>{"/tmp/前.kzl"}) << "the picked file was not linked";
    EXPECT_EQ(Messages(), (std::vector<std::string>{kNoStoredForm, kNoStoredForm})) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedFileTest,
    ::testing::Values(LinkCase{"a tape's label file", IDC_LABEL_FILE_BROWSE, IDC_LABEL_FILE,
                               [](const CString& link) {
                                   CVideoTapeDlg dlg;
                                   dlg.strManageNo = J("V-1");
                                   dlg.nYear = 2020, dlg.nMonth = 1, dlg.nDay = 2;
                                   dlg.strLabelFile = link;
                                   EXPECT_EQ(dlg.DoModal(), IDOK);
                                   return dlg.strLabelFile;
                               }},
                      LinkCase{"a content's capture file", IDC_CAPTURE_FILE_BROWSE, IDC_CAPTURE_FILE,
                               [](const CString& link) {
                                   CContentsDlg dlg;
                                   dlg.nTapeRemain = 100;
                                   dlg.strName = J("ニュース");
                                   dlg.strCaptureFile = link;
                                   EXPECT_EQ(dlg.DoModal(), IDOK);
                                   return dlg.strCaptureFile;
                               }}),
    [](const auto& info) { return "row" + std::to_string(info.index); });

}  // namespace
}  // namespace dialogs
