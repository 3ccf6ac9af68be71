/*
 * Supplies what the framework tests run against: a fixed resource set, a TestDoc that records each
 * DeleteContents and Serialize call in its log, a TestView whose shared command can be handled or
 * passed on, and the per-test setup of UiTest. UiTest::SetUp installs the resource set and points
 * the profile and XDG folders at a scratch folder unique to the process and the test. TearDown
 * runs pending events, waits for child processes and restores the previous resources.
 * TestDoc::last is set by each new document, which is how tests reach the one the framework built.
 */
#include "Fixture.h"

#include <cstdlib>

#include "platform/base/CArchive.h"
#include "platform/base/CProfile.h"
#include "platform/ui/framework/CmdMap.h"
#include "tests/support/Scratch.h"

namespace fixture {

const ResourceSet& Resources() {
    // Built once on the first call and kept for the whole run, so the pointer handed to
    // resources::Install stays valid.
    static const ResourceSet set = {
        .strings = {{IDR_MAINFRAME, "試験\n\nTest\nTest Files (*.tst)\n.tst\nTest.Document\nTest.Document"},
                    {AFX_IDS_APP_TITLE, "試験アプリ"},
                    {AFX_IDS_IDLEMESSAGE, "レディ"},
                    {ID_STATUS, "X = 000.0mm"},
                    {ID_FILE_NEW, "新規作成\n新規ファイル"}},
        .menus = {{IDR_MAINFRAME,
                   {{0, MenuLine::popup, 0, "ファイル(&F)"},
                    {1, MenuLine::item, ID_FILE_NEW, "新規作成\tCtrl+N(&N)"},
                    {1, MenuLine::item, ID_SHARED, "共有(&S)"},
                    {1, MenuLine::separator, 0, nullptr},
                    {1, MenuLine::item, ID_FILE_MRU_FILE1, "最近使ったファイル"},
                    {1, MenuLine::separator, 0, nullptr},
                    {1, MenuLine::item, ID_APP_EXIT, "終了(&X)"},
                    {0, MenuLine::popup, 0, "表示(&V)"},
                    {1, MenuLine::check, ID_VIEW_TOOLBAR, "ツール バー(&T)"},
                    {1, MenuLine::check, ID_VIEW_STATUS_BAR, "ステータス バー(&S)"}}}},
        .accelerators = {{IDR_MAINFRAME, {{"Ctrl+N", ID_FILE_NEW}}}},
        .toolbars = {{IDR_MAINFRAME, 16, 15, {{ID_FILE_NEW, "wxART_NEW"}, {0, nullptr}, {ID_SHARED, "S"}}}},
        .dialogs = {{100, "試験ダイアログ", 200, 80,
                     {{DlgControlRes::edit, 1000, "", 10, 10, 60, 12},
                      {DlgControlRes::edit, 1001, "", 10, 26, 60, 12},
                      {DlgControlRes::checkbox, 1002, "確認", 10, 42, 60, 10},
                      {DlgControlRes::radio, 1003, "甲", 80, 10, 40, 10, true},
                      {DlgControlRes::radio, 1004, "乙", 80, 22, 40, 10},
                      {DlgControlRes::radio, 1005, "丙", 80, 34, 40, 10},
                      {DlgControlRes::droplist, 1006, "", 130, 10, 60, 60},
                      {DlgControlRes::slider, 1007, "", 130, 30, 60, 12},
                      {DlgControlRes::defpushbutton, IDOK, "OK", 90, 60, 50, 14},
                      {DlgControlRes::pushbutton, IDCANCEL, "キャンセル", 144, 60, 50, 14}}}},
        .icons = {{IDR_MAINFRAME, "試"}},
    };
    // Every call returns the same object, so installing it twice installs the same set.
    return set;
}

// Holds the most recently constructed TestDoc.
TestDoc* TestDoc::last = nullptr;

TestDoc::TestDoc() {
    last = this;
    // Routes ID_DOC_ONLY to OnDocOnly, which logs "doc".
    OnCommand(*this, ID_DOC_ONLY, this, &TestDoc::OnDocOnly);
}

// Only text is emptied; outside is left alone, so it keeps its value across New and Open.
void TestDoc::DeleteContents() {
    log.push_back("delete");
    text.Empty();
}

void TestDoc::Serialize(CArchive& ar) {
    // The entry is logged before any reading, so a read that fails still leaves "load" in the log.
    log.push_back(ar.IsLoading() ? "load" : "store");
    // The file holds exactly one string, text, with nothing before or after it.
    if (ar.IsStoring())
        ar << text;
    else
        ar >> text;
}

TestView::TestView(wxWindow* parent) : CViewWnd<wxWindow>(parent) {
    // With handlesShared false the event is skipped, so the next handler in the command route can
    // take it.
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
        if (handlesShared) OnShared(); else e.Skip();
    }, WxId(ID_SHARED));
    // The update request is passed on in the same way; otherwise OnUpdateShared sets the check and
    // the enabled state through CCmdUIEvent.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
        if (!handlesShared) { e.Skip(); return; }
        CCmdUIEvent ui(e);
        OnUpdateShared(&ui);
    }, WxId(ID_SHARED));
    // Routes update requests for the status pane to OnUpdateStatus.
    OnUpdateCommand(*this, ID_STATUS, this, &TestView::OnUpdateStatus);
}

void UiTest::SetUp() {
    uitest::EnsureWx();
    // The previous resource set is kept for TearDown to put back.
    previous_ = resources::Install(&Resources());
    // The process id and the test name make the folder unique to this run and this test.
    dir_ = testsupport::ScratchDir() /
           ("ostrela-ui-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers from an earlier run under the same name are removed first.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    // With XDG_CONFIG_HOME inside the scratch folder, each test starts from a profile of its own.
    CProfile::App().SetName("uitest.ini");
}

void UiTest::TearDown() {
    // Events the test queued run first, so windows it destroyed are gone before the resources are
    // restored.
    uitest::RunPendingEvents();
    // Waits up to 60 seconds for any process the test started.
    EXPECT_TRUE(uitest::WaitUntilNoChildRuns(std::chrono::seconds(60))) << "a process the test started still runs";
    resources::Install(previous_);
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of TearDown.
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace fixture
