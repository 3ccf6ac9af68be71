// The plain open and save dialogs: filters in wx's form, the default extension, the overwrite
// question, and paths of any characters the file system allows.

#include "DialogFixture.h"
#include "platform/ui/dialogs/CFileDialog.h"

namespace dialogs_test {
namespace {

// One filter as a program writes it, and the exact wx wildcard the picker must receive for an open
// or a save dialog.
struct FilterCase {
    const char* why;
    const char* filter;  // UTF-8, as the programs write it
    BOOL bOpen;
    const char* wx;
};

class FilterTest : public DialogTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, PickerGetsTheFilterInWxForm) {
    const FilterCase c = GetParam();
    // With driver.files left empty the dialog is expected to end with IDCANCEL; only the filter
    // handed to the picker is checked.
    CFileDialog dlg(c.bOpen, {}, {}, OFN_HIDEREADONLY, CString::FromUtf8(c.filter));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(driver.filters.size(), 1u);
    EXPECT_EQ(driver.filters[0], c.wx) << c.why;
}

// On open each extension letter becomes a pair of cases, so *.csv gives *.[cC][sS][vV]; save keeps
// *.csv; *.* becomes * and the trailing || go. The ポ and ア cases hold multibyte names whose last
// byte equals an ASCII byte, which must neither split the filter nor be made caseless.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterTest,
    ::testing::Values(
        FilterCase{"the closing bars are dropped; open finds PHOTO.CSV too", "CSVファイル(*.csv)|*.csv||", TRUE,
                   "CSVファイル(*.csv)|*.[cC][sS][vV]"},
        FilterCase{"save keeps the pattern as written", "CSVファイル(*.csv)|*.csv||", FALSE, "CSVファイル(*.csv)|*.csv"},
        FilterCase{"several patterns stay one filter", "画像ファイル(*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png||", TRUE,
                   "画像ファイル(*.jpg;*.bmp;*.png)|*.[jJ][pP][gG];*.[bB][mM][pP];*.[pP][nN][gG]"},
        FilterCase{"*.* matches names without a dot too", "すべてのファイル(*.*)|*.*||", TRUE, "すべてのファイル(*.*)|*"},
        FilterCase{"two filters, the second for every file", "名前 (*.x)|*.x|すべてのファイル (*.*)|*.*||", FALSE,
                   "名前 (*.x)|*.x|すべてのファイル (*.*)|*"},
        FilterCase{"ポ ends in the byte of '|' and does not split the name", "ポスター(*.kzl)|*.kzl||", FALSE,
                   "ポスター(*.kzl)|*.kzl"},
        FilterCase{"ア ends in the byte of 'A' and is not made caseless", "ア|*.ア||", TRUE, "ア|*.ア"},
        FilterCase{"a list without its closing bars", "A|*.a", FALSE, "A|*.a"},
        FilterCase{"no filter shows every file", "", TRUE, ""}),
    [](const auto& info) { return std::to_string(info.index); });

// A name typed into the save picker, the default extension given to the dialog, and the file name
// and extension the dialog must report.
struct SaveCase {
    const char* why;
    const char* typed;
    const char* defExt;
    const char* saved;
    const char* ext;  // GetFileExt
};

class SaveTest : public DialogTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, DefaultExtensionGoesOnANameWithout) {
    const SaveCase c = GetParam();
    // The driver answers the picker with this full path in the test's fresh folder.
    driver.files = {Path(c.typed).string()};
    CFileDialog dlg(FALSE, CString::FromUtf8(c.defExt), {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    CString::FromUtf8("CSVファイル(*.csv)|*.csv||"));
    // OFN_OVERWRITEPROMPT is set, but the fresh folder holds no file of that name, so no question
    // is expected.
    ASSERT_EQ(dlg.DoModal(), IDOK) << c.why;
    EXPECT_EQ(dlg.GetPathName(), Path(c.saved)) << c.why;
    EXPECT_EQ(dlg.GetFileName(), CString::FromUtf8(c.saved)) << c.why;
    // GetFileExt comes without its dot: 一覧.csv gives csv, and a name with no extension gives an
    // empty string.
    EXPECT_EQ(dlg.GetFileExt(), CString::FromUtf8(c.ext)) << c.why;
    EXPECT_TRUE(driver.messages.empty()) << "nothing there to overwrite";
}

// A default extension of .csv or csv both give 一覧.csv; a typed .txt is kept and nothing is added.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveTest,
    ::testing::Values(SaveCase{"the extension is appended", "一覧", ".csv", "一覧.csv", "csv"},
                      SaveCase{"written without its dot it is the same", "一覧", "csv", "一覧.csv", "csv"},
                      SaveCase{"a typed extension stays", "一覧.txt", ".csv", "一覧.txt", "txt"},
                      SaveCase{"no default extension appends nothing", "一覧", "", "一覧", ""}),
    [](const auto& info) { return std::to_string(info.index); });

// The first answer, old, becomes old.csv, which exists; IDNO to the question reopens the picker,
// whose second answer, new, becomes new.csv.
TEST_F(DialogTest, OverwriteAnsweredNoOpensThePickerAgain) {
    const auto old = MakeFile("old.csv", "old");
    driver.files = {Path("old").string(), Path("new").string()};
    // One answer is taken for each message box the dialog shows.
    driver.answers = {IDNO};
    CFileDialog dlg(FALSE, CString(".csv"), {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    CString::FromUtf8("CSVファイル(*.csv)|*.csv||"));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(driver.messages.size(), 1u) << "asked for old.csv: the extension goes on before the question";
    EXPECT_EQ(driver.messages[0].text, old.string() + " は既に存在します。\n上書きしますか?");
    EXPECT_EQ(driver.messages[0].flags, MB_YESNO | MB_ICONEXCLAMATION);
    ASSERT_EQ(driver.proposedNames.size(), 2u);
    // The second picker is offered the full refused path, old.csv with its extension added.
    EXPECT_EQ(driver.proposedNames[1], old.string()) << "the picker opens again on the refused name";
    EXPECT_EQ(dlg.GetPathName(), Path("new.csv"));
}

TEST_F(DialogTest, OverwriteAnswers) {
    const auto old = MakeFile("old.csv");
    struct {
        DWORD flags;
        std::vector<int> answers;
        int result;
        size_t questions;
        const char* why;
    } cases[] = {
        {OFN_OVERWRITEPROMPT, {IDYES}, IDOK, 1, "Yes takes the existing file"},
        {OFN_OVERWRITEPROMPT, {IDNO}, IDCANCEL, 1, "No, then Cancel in the picker, chooses nothing"},
        {OFN_HIDEREADONLY, {}, IDOK, 0, "without OFN_OVERWRITEPROMPT nothing is asked"},
    };
    for (const auto& c : cases) {
        driver.messages.clear();
        // Answers and files are set again on each pass, since the pass before may have used them
        // up.
        driver.answers.assign(c.answers.begin(), c.answers.end());
        driver.files = {old.string()};
        // The chosen old.csv already ends in .csv, so the default extension adds nothing and the
        // question is about that file.
        CFileDialog dlg(FALSE, CString("csv"), {}, c.flags, CString("CSV|*.csv||"));
        EXPECT_EQ(dlg.DoModal(), c.result) << c.why;
        EXPECT_EQ(driver.messages.size(), c.questions) << c.why;
        // A cancelled dialog's path is not checked.
        if (c.result == IDOK) {
            EXPECT_EQ(dlg.GetPathName(), old) << c.why;
        }
    }
}

// An open dialog neither appends kzl to the chosen sheet nor asks about overwriting, although both
// the default extension and OFN_OVERWRITEPROMPT are given.
TEST_F(DialogTest, OpenTakesAnExistingFileAsChosen) {
    const auto file = MakeFile("sheet");
    driver.files = {file.string()};
    CFileDialog dlg(TRUE, CString("kzl"), {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CString("A|*.kzl||"));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), file) << "no extension appended, no overwrite question on open";
    EXPECT_TRUE(driver.messages.empty());
}

// The dialog once refused what code page 932 cannot name, so no document could be saved in a
// folder named with an emoji or an accented letter. A caller that writes the path into a file
// finds out itself whether it has a stored form.
TEST_F(DialogTest, PathsOfAnyCharactersAreTakenAsChosen) {
    // The folder and file names both carry UTF-8 characters that code page 932 has no form for,
    // next to Japanese and a space.
    const std::filesystem::path folder = Path("テープ \xF0\x9F\x93\xBC caf\xC3\xA9");
    std::filesystem::create_directories(folder);
    const auto old = MakeFile("テープ \xF0\x9F\x93\xBC caf\xC3\xA9/old\xF0\x9F\x93\xBC.csv", "old");
    // The first answer goes to the save dialog and gets .csv appended; the second goes to the over
    // dialog and names the existing file.
    driver.files = {(folder / "new\xC3\xA9").string(), old.string()};
    CFileDialog save(FALSE, CString("csv"), "一覧", OFN_OVERWRITEPROMPT, CString("CSV|*.csv||"));
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), folder / "new\xC3\xA9.csv");
    EXPECT_TRUE(driver.messages.empty());

    // Yes to the one overwrite question, so the existing file is taken.
    driver.answers = {IDYES};
    CFileDialog over(FALSE, CString("csv"), {}, OFN_OVERWRITEPROMPT, CString("CSV|*.csv||"));
    ASSERT_EQ(over.DoModal(), IDOK);
    EXPECT_EQ(over.GetPathName(), old);
    EXPECT_EQ(driver.messages.size(), 1u) << "the file there is found by its own name";
}

// Cancel leaves GetPathName on the initial name, which was also the only name offered to the
// picker.
TEST_F(DialogTest, CancelKeepsTheInitialName) {
    CFileDialog dlg(FALSE, CString("csv"), std::filesystem::path("一覧.csv"));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(driver.proposedNames, std::vector<std::string>{"一覧.csv"});
    EXPECT_EQ(dlg.GetPathName(), std::filesystem::path("一覧.csv"));
}

// Each dialog opens where the last chosen file of the run was, as the system's dialogs do; a name
// with a folder of its own keeps it, a cancelled dialog moves nothing, and the process's current
// directory (the start-up directory) stays where it was.
TEST_F(DialogTest, TheNextDialogOpensWhereTheLastFileWasChosen) {
    // Kept to check that no dialog moves the process's current directory.
    const std::filesystem::path cwd = std::filesystem::current_path();
    const std::filesystem::path other = Path("other");
    std::filesystem::create_directories(other);
    driver.files = {(other / "first.csv").string()};
    // The first picker is offered the bare name 一覧 and chooses other/first.csv.
    CFileDialog first(FALSE, CString("csv"), std::filesystem::path("一覧"), 0, CString("CSV|*.csv||"));
    ASSERT_EQ(first.DoModal(), IDOK);

    // Both this and the next dialog are offered other/sheet.kzl: the cancelled one leaves the
    // remembered folder where it was.
    CFileDialog cancelled(TRUE, {}, "sheet.kzl");
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    CFileDialog next(TRUE, {}, "sheet.kzl");
    EXPECT_EQ(next.DoModal(), IDCANCEL);
    // A name with a folder of its own is offered as given, not moved into other.
    CFileDialog own(TRUE, {}, Path("mine.kzl"));
    EXPECT_EQ(own.DoModal(), IDCANCEL);
    EXPECT_EQ(driver.proposedNames,
              (std::vector<std::string>{"一覧", (other / "sheet.kzl").string(), (other / "sheet.kzl").string(),
                                        Path("mine.kzl").string()}));
    EXPECT_EQ(std::filesystem::current_path(), cwd);
}

}  // namespace
}  // namespace dialogs_test
