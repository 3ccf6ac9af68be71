// New, Open, Save and Save As through the single-document manager, with the recording driver
// answering every prompt.

#include <sys/stat.h>

#include <fstream>

#include <wx/menu.h>

#include "Fixture.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"

namespace fixture {
namespace {

// Each test starts with one application holding a single-document template, a first untitled
// document made by New, and pointers to that document and its one view.
class DocManagerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        app = std::make_unique<CWinApp>();
        // Four recent-file slots, read before any document opens; the recent-file tests rely on
        // the list holding four entries.
        app->LoadStdProfileSettings(4);
        app->AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, DocClass<TestDoc>(), FrameClass<CFrameWnd>(),
                                                   ViewClass<TestView>()));
        // New builds the frame, the document and the view; the TestDoc constructor sets
        // TestDoc::last, which is how the test finds the document.
        app->OnFileNew();
        doc = TestDoc::last;
        ASSERT_NE(doc, nullptr);
        // The single template gives the document one view, at index 0; the cast yields null if
        // that view is not a TestView.
        view = dynamic_cast<TestView*>(doc->GetViews().at(0));
        // The first New already logged a delete, so the log is emptied and each test sees only the
        // calls it causes.
        doc->log.clear();
    }
    void TearDown() override {
        // The application goes first, while the resources and the scratch folder that
        // UiTest::TearDown removes still exist.
        app.reset();
        UiTest::TearDown();
    }

    // A file holding one archived string.
    std::filesystem::path WriteFile(const std::string& name, const CString& text) {
        const auto path = TempFile(name);
        CFile f;
        EXPECT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        // The archive stores a length byte and then the characters, so "abc" becomes the four
        // bytes 3, a, b, c; the Bytes checks below expect the same layout.
        ar << text;
        ar.Close();
        f.Close();
        return path;
    }
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    static std::string Bytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::unique_ptr<CWinApp> app;
    TestDoc* doc = nullptr;
    TestView* view = nullptr;
};

TEST_F(DocManagerTest, NewDocumentIsUntitledInTheWindowTitle) {
    CFrameWnd* frame = app->m_pMainWnd;
    ASSERT_NE(frame, nullptr);
    // The title joins the document's title with the first field of the IDR_MAINFRAME string, 試験.
    EXPECT_EQ(Utf8Title(frame), "無題 - 試験");
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DocManagerTest, OpenReusesTheDocumentAndRunsTheInitialUpdateAgain) {
    // outside is not serialized, so its value after Open shows whether the same object was reused.
    doc->outside = 42;
    const auto path = WriteFile("a.tst", CString("abc"));
    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(TestDoc::last, doc) << "one document object for the whole run";
    EXPECT_EQ(doc->text, CString("abc"));
    EXPECT_EQ(doc->outside, 42);
    // Open empties the document before reading: DeleteContents, then Serialize in loading mode.
    EXPECT_EQ(doc->log, (std::vector<std::string>{"delete", "load"}));
    EXPECT_EQ(view->initialUpdates, 2);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Utf8Title(app->m_pMainWnd), "a.tst - 試験");
    // The document was unmodified, so no save question came up.
    EXPECT_TRUE(driver.messages.empty());
}

TEST_F(DocManagerTest, ZeroLengthFileOpensWithoutReading) {
    const auto path = TempFile("empty.tst");
    // Creates the file with zero bytes.
    std::ofstream(path).close();
    doc->text = "old";
    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    // With nothing to read, Serialize is never called: only the delete appears, yet text is
    // emptied and the path is still taken.
    EXPECT_EQ(doc->log, (std::vector<std::string>{"delete"}));
    EXPECT_TRUE(doc->text.IsEmpty());
    EXPECT_EQ(doc->GetPathName(), path);
}

TEST_F(DocManagerTest, FileThatCannotBeOpenedLeavesTheDocumentUnchanged) {
    struct Case {
        const char* why;
        const char* name;
        void (*plant)(const std::filesystem::path& path);
    } cases[] = {
        {"nothing at the name", "missing.tst", [](const std::filesystem::path&) {}},
        // It once held the window in open() until another process opened its other end.
        {"a FIFO", "fifo.tst", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }},
        {"a folder", "folder.tst", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Messages from the previous case are cleared, so the index checks below count only this
        // case.
        driver.messages.clear();
        doc->text = "keep";
        doc->SetModifiedFlag(TRUE);
        driver.answers = {IDNO};  // do not save the changes first
        const auto path = TempFile(c.name);
        // The missing-file case plants nothing; the others create a FIFO or a folder at the name.
        c.plant(path);
        EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
        // Text still being "keep" shows that DeleteContents never ran for the failed open.
        EXPECT_EQ(doc->text, CString("keep"));
        EXPECT_TRUE(doc->IsModified());
        // The modified flag brings up the save question first, as messages[0]; the open error is
        // messages[1].
        ASSERT_EQ(driver.messages.size(), 2u);
        EXPECT_EQ(driver.messages[1].text, path.string() + " を開けません。");
        // The caption is AFX_IDS_APP_TITLE from the fixture's resources.
        EXPECT_EQ(driver.messages[1].caption, "試験アプリ");
    }
}

TEST_F(DocManagerTest, ReadFailureMakesANewDefaultDocument) {
    const auto good = WriteFile("good.tst", CString("abc"));
    // The good open gives the document a path, so the empty path checked below shows that the
    // failure replaced it.
    ASSERT_NE(app->OpenDocumentFile(good), nullptr);
    // A string that announces 200 bytes and holds 3.
    const auto bad = TempFile("bad.tst");
    std::ofstream(bad, std::ios::binary) << std::string("\xC8" "abc", 4);
    // Clears the entries from the good open.
    doc->log.clear();
    EXPECT_EQ(app->OpenDocumentFile(bad), nullptr);
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0].text, bad.string() + " を読み込めません。ファイルが壊れているか、形式が違います。");
    EXPECT_EQ(doc->log, (std::vector<std::string>{"delete", "load", "delete", "delete"}))
        << "emptied before the read, after the failure and by the new document";
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Utf8Title(app->m_pMainWnd), "無題 - 試験");
}

TEST_F(DocManagerTest, SaveAsWritesTheArchiveAndAddsTheExtension) {
    doc->text = "xyz";
    doc->SetModifiedFlag(TRUE);
    // The document is untitled, so Save runs the Save As dialog; the driver answers it with a name
    // that lacks the extension.
    driver.files = {TempFile("saved").string()};
    wxCommandEvent save(wxEVT_MENU, WxId(ID_FILE_SAVE));
    // Sent to the frame as a menu click would be.
    app->m_pMainWnd->ProcessWindowEvent(save);
    const auto path = TempFile("saved.tst");
    // The template's ".tst" is appended, and the file holds the length 3 followed by "xyz".
    EXPECT_EQ(Bytes(path), std::string("\x03xyz", 4));
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_FALSE(doc->IsModified());
    ASSERT_EQ(driver.proposedNames.size(), 1u);
    // The proposed name is the untitled title plus the template's extension.
    EXPECT_EQ(driver.proposedNames[0], "無題.tst");
    // Built from the fourth and fifth fields of the IDR_MAINFRAME string, followed by a catch-all
    // entry.
    EXPECT_EQ(driver.filters[0], "Test Files (*.tst)|*.tst|すべてのファイル (*.*)|*");
    // A saved file enters the recent list just as an opened one does.
    EXPECT_EQ(app->GetRecentFiles(), std::vector<std::filesystem::path>{path});
}

TEST_F(DocManagerTest, SaveAsOverExistingFileAsksAndRetriesOnNo) {
    const auto first = WriteFile("first.tst", CString("old"));
    // The driver answers the file dialog twice: first with the existing file, then, after the
    // refusal, with a new name.
    driver.files = {first.string(), TempFile("second.tst").string()};
    // IDNO refuses the overwrite, which brings the dialog back.
    driver.answers = {IDNO};
    doc->text = "new";
    wxCommandEvent saveAs(wxEVT_MENU, WxId(ID_FILE_SAVE_AS));
    app->m_pMainWnd->ProcessWindowEvent(saveAs);
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0].text, first.string() + " は既に存在します。\n上書きしますか?");
    EXPECT_EQ(driver.messages[0].flags, MB_YESNO | MB_ICONEXCLAMATION);
    // The refused file keeps its old bytes; the new text went to the second name.
    EXPECT_EQ(Bytes(first), std::string("\x03old", 4));
    EXPECT_EQ(Bytes(TempFile("second.tst")), std::string("\x03new", 4));
}

// answer is the button pressed at the save question; newRuns tells whether New then goes ahead,
// seen as the document losing its path; why names the case in failure output.
struct PromptCase {
    int answer;
    bool newRuns;
    const char* why;
};

class SavePromptTest : public DocManagerTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SavePromptTest, NewAsksToSaveAModifiedDocument) {
    const PromptCase c = GetParam();
    const auto path = WriteFile("p.tst", CString("abc"));
    // Opening p.tst gives the document a path, so whether New ran shows in whether that path was
    // cleared.
    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    doc->text = "changed";
    doc->SetModifiedFlag(TRUE);
    driver.answers = {c.answer};
    app->OnFileNew();
    ASSERT_EQ(driver.messages.size(), 1u) << c.why;
    // The question names the document's title, its file name, not the whole path.
    EXPECT_EQ(driver.messages[0].text, "p.tst への変更を保存しますか?");
    // Masking with MB_TYPEMASK ignores the icon flags, so only the three-button type is checked.
    EXPECT_EQ(driver.messages[0].flags & MB_TYPEMASK, MB_YESNOCANCEL);
    EXPECT_EQ(doc->GetPathName().empty(), c.newRuns) << c.why;
    // Only IDYES writes the file: "changed" has 7 characters, so the file becomes 7 followed by
    // the text; after IDNO or IDCANCEL it still holds "abc".
    EXPECT_EQ(Bytes(path) == std::string("\x07" "changed", 8), c.answer == IDYES) << c.why;
}

TEST_F(DocManagerTest, TheSaveQuestionNamesANewDocumentUntitled) {
    doc->text = "changed";
    doc->SetModifiedFlag(TRUE);
    driver.answers = {IDNO};
    app->OnFileNew();
    ASSERT_EQ(driver.messages.size(), 1u);
    // An untitled document is named by its untitled title, since there is no file name.
    EXPECT_EQ(driver.messages[0].text, "無題 への変更を保存しますか?");
}

// Test names use the index, since the why strings contain spaces, which gtest does not accept in
// names.
INSTANTIATE_TEST_SUITE_P(Answers, SavePromptTest,
                         ::testing::Values(PromptCase{IDYES, true, "saves over the file, then new"},
                                           PromptCase{IDNO, true, "drops the changes"},
                                           PromptCase{IDCANCEL, false, "keeps the document as it is"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(DocManagerTest, RecentFilesKeepFourMostRecentFirstAndFillTheMenu) {
    std::vector<std::filesystem::path> paths;
    // Five opens into four slots: the list ends as 5, 4, 3, 2, and 1.tst drops out.
    for (const char* name : {"1.tst", "2.tst", "3.tst", "4.tst", "5.tst"}) {
        paths.push_back(WriteFile(name, CString("a")));
        ASSERT_NE(app->OpenDocumentFile(paths.back()), nullptr);
    }
    ASSERT_NE(app->OpenDocumentFile(paths[2]), nullptr);  // already listed: moves first
    // Moving 3.tst to the front gives 3, 5, 4, 2.
    EXPECT_EQ(app->GetRecentFiles(), (std::vector<std::filesystem::path>{paths[2], paths[4], paths[3], paths[1]}));

    wxMenu* file = app->m_pMainWnd->GetMenuBar()->GetMenu(0);
    // Replaces the placeholder with one item per recent file.
    app->UpdateRecentFileMenu(file);
    std::vector<std::string> labels;
    // Only the recent-file items are collected, picked out by their command range.
    for (wxMenuItem* item : file->GetMenuItems())
        if (CmdId(item->GetId()) >= ID_FILE_MRU_FILE1 && CmdId(item->GetId()) <= ID_FILE_MRU_FILE4)
            labels.push_back(item->GetItemLabel().utf8_string());
    // Each label is an accelerator number followed by the full path.
    EXPECT_EQ(labels, (std::vector<std::string>{"&1 " + paths[2].string(), "&2 " + paths[4].string(),
                                                "&3 " + paths[3].string(), "&4 " + paths[1].string()}));
    // The items sit where the placeholder was: before the separator and Exit.
    EXPECT_EQ(file->FindItemByPosition(6)->GetId(), WxId(ID_FILE_MRU_FILE4));
    EXPECT_TRUE(file->FindItemByPosition(7)->IsSeparator());

    // The list survives the run through the profile.
    app->ExitInstance();
    // A fresh application reading four slots from the same profile finds the list that
    // ExitInstance wrote.
    CWinApp next;
    next.LoadStdProfileSettings(4);
    EXPECT_EQ(next.GetRecentFiles(), app->GetRecentFiles());
}

// Document paths once went through code page 932 text: a file in a folder named with an emoji or
// an accented letter was looked for under a name with '?' in it and did not open.
TEST_F(DocManagerTest, DocumentsOpenSaveAndListInAnyFolderTheFileSystemAllows) {
    // A folder whose name holds non-ASCII UTF-8 bytes, under the test's scratch folder.
    const std::filesystem::path folder = TempFile("caf\xC3\xA9 \xF0\x9F\x93\xBC");
    std::filesystem::create_directories(folder);
    // The relative name puts the file inside that folder; the file's own name is non-ASCII as
    // well.
    const auto first = WriteFile("caf\xC3\xA9 \xF0\x9F\x93\xBC/\xE3\x83\x86\xE3\x83\xBC\xE3\x83\x97\xF0\x9F\x93\xBC.tst", CString("abc"));
    ASSERT_NE(app->OpenDocumentFile(first), nullptr);
    EXPECT_TRUE(driver.messages.empty());
    EXPECT_EQ(doc->text, CString("abc"));
    EXPECT_EQ(doc->GetPathName(), first);
    EXPECT_EQ(Utf8Title(app->m_pMainWnd), "\xE3\x83\x86\xE3\x83\xBC\xE3\x83\x97\xF0\x9F\x93\xBC.tst - 試験")
        << "the window shows the file's own name";

    // Save writes where it was read; Save As to a new name there, the extension appended.
    doc->text = "xy";
    doc->SetModifiedFlag(TRUE);
    wxCommandEvent save(wxEVT_MENU, WxId(ID_FILE_SAVE));
    app->m_pMainWnd->ProcessWindowEvent(save);
    // Save reuses the path it read from, writing the length 2 followed by "xy".
    EXPECT_EQ(Bytes(first), std::string("\x02xy", 3));
    const auto second = folder / "\xC3\xA9t\xC3\xA9.tst";
    // Save As gets a name without an extension in the same folder; ".tst" is appended.
    driver.files = {(folder / "\xC3\xA9t\xC3\xA9").string()};
    doc->text = "z";
    wxCommandEvent saveAs(wxEVT_MENU, WxId(ID_FILE_SAVE_AS));
    app->m_pMainWnd->ProcessWindowEvent(saveAs);
    EXPECT_EQ(Bytes(second), std::string("\x01z", 2));
    EXPECT_EQ(doc->GetPathName(), second);
    EXPECT_TRUE(driver.messages.empty());
    // The saved file goes first, ahead of the one opened.
    EXPECT_EQ(app->GetRecentFiles(), (std::vector<std::filesystem::path>{second, first}));

    wxMenu* file = app->m_pMainWnd->GetMenuBar()->GetMenu(0);
    app->UpdateRecentFileMenu(file);
    // The second slot, ID_FILE_MRU_FILE1 + 1, is labelled "&2 " followed by the path, its bytes
    // unchanged.
    EXPECT_EQ(file->FindItem(WxId(ID_FILE_MRU_FILE1 + 1))->GetItemLabel().utf8_string(), "&2 " + first.string());

    // Reopened from the list, in this run and in the next.
    app->OnFileNew();
    // After New the document holds nothing, so the text "xy" below can only come from reopening
    // the second slot.
    wxCommandEvent reopen(wxEVT_MENU, WxId(ID_FILE_MRU_FILE1 + 1));
    app->m_pMainWnd->ProcessWindowEvent(reopen);
    EXPECT_EQ(doc->text, CString("xy"));
    EXPECT_EQ(doc->GetPathName(), first);
    EXPECT_TRUE(driver.messages.empty());
    app->ExitInstance();
    CWinApp next;
    next.LoadStdProfileSettings(4);
    // Reopening moved first to the front, so the next run reads first, then second.
    EXPECT_EQ(next.GetRecentFiles(), (std::vector<std::filesystem::path>{first, second}));
}

TEST_F(DocManagerTest, RecentFileThatIsGoneLeavesTheList) {
    const auto kept = WriteFile("kept.tst", CString("k"));
    const auto gone = WriteFile("gone.tst", CString("g"));
    ASSERT_NE(app->OpenDocumentFile(kept), nullptr);
    ASSERT_NE(app->OpenDocumentFile(gone), nullptr);
    // The list is now gone, kept; removing the file leaves the first slot pointing at a missing
    // file.
    std::filesystem::remove(gone);
    app->OnFileNew();
    wxCommandEvent e(wxEVT_MENU, WxId(ID_FILE_MRU_FILE1));
    app->m_pMainWnd->ProcessWindowEvent(e);
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0].text, gone.string() + " を開けません。");
    // The failed open takes the path out of the list, which leaves kept in the first slot.
    EXPECT_EQ(app->GetRecentFiles(), std::vector<std::filesystem::path>{kept});
    wxCommandEvent first(wxEVT_MENU, WxId(ID_FILE_MRU_FILE1));
    // The first slot now opens kept.
    app->m_pMainWnd->ProcessWindowEvent(first);
    EXPECT_EQ(doc->text, CString("k"));
}

TEST_F(DocManagerTest, EmptyRecentListShowsThePlaceholderDisabled) {
    wxMenu* file = app->m_pMainWnd->GetMenuBar()->GetMenu(0);
    app->UpdateRecentFileMenu(file);
    // Runs the update handlers, which set the enabled state that the checks below read.
    file->UpdateUI(app->m_pMainWnd);
    wxMenuItem* item = file->FindItem(WxId(ID_FILE_MRU_FILE1));
    ASSERT_NE(item, nullptr);
    // With no recent files the placeholder keeps its label from the menu resource.
    EXPECT_EQ(item->GetItemLabel().utf8_string(), "最近使ったファイル");
    EXPECT_FALSE(item->IsEnabled());
}

TEST_F(DocManagerTest, CommandLineOpensTheNamedFile) {
    // The SetUp application is replaced by one without profile settings or a first New, so the
    // command line makes the first document.
    app.reset();
    app = std::make_unique<CWinApp>();
    app->AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, DocClass<TestDoc>(), FrameClass<CFrameWnd>(),
                                               ViewClass<TestView>()));
    const auto path = WriteFile("cmd.tst", CString("abc"));
    // The program name, then one file name, which makes the shell command FileOpen.
    app->SetArguments({"test", path.string()});
    CCommandLineInfo info;
    app->ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    ASSERT_TRUE(app->ProcessShellCommand(info));
    // TestDoc::last is used because doc belonged to the application destroyed above.
    EXPECT_EQ(TestDoc::last->text, CString("abc"));
}

TEST_F(DocManagerTest, CommandLineFailureEndsTheStartWithoutAWindow) {
    app.reset();
    // Lets events left by the destroyed application run before the new one starts.
    uitest::RunPendingEvents();
    app = std::make_unique<CWinApp>();
    app->AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, DocClass<TestDoc>(), FrameClass<CFrameWnd>(),
                                               ViewClass<TestView>()));
    const auto bad = TempFile("bad.tst");
    // A single length byte with no characters after it, so the read fails.
    std::ofstream(bad, std::ios::binary) << std::string("\xC8", 1);
    app->SetArguments({"test", bad.string()});
    CCommandLineInfo info;
    app->ParseCommandLine(info);
    // A failed open of the named file makes the start fail instead of falling back to a new
    // document.
    EXPECT_FALSE(app->ProcessShellCommand(info));
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    // The document made for the open is gone as well.
    EXPECT_EQ(app->GetDocTemplate()->GetDocument(), nullptr);
    ASSERT_EQ(driver.messages.size(), 1u);
}

TEST_F(DocManagerTest, CommandLineWithoutArgumentsMakesANewDocument) {
    // Only the program name is given, so the command becomes FileNew.
    app->SetArguments({"test"});
    CCommandLineInfo info;
    app->ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew);
}

TEST_F(DocManagerTest, DroppedFileOpensAfterTheSavePrompt) {
    const auto path = WriteFile("drop.tst", CString("dropped"));
    // The document is modified, so the drop asks to save first; IDNO declines.
    doc->SetModifiedFlag(TRUE);
    driver.answers = {IDNO};
    wxArrayString files;
    files.Add(wxString::FromUTF8(path.string()));
    app->m_pMainWnd->OnDropFiles(files);
    EXPECT_EQ(driver.messages.size(), 1u);
    // The dropped file's contents replaced the document's.
    EXPECT_EQ(doc->text, CString("dropped"));
}

}  // namespace
}  // namespace fixture
