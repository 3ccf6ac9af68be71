// The catalogue's window: both lists filled from the catalogue, the red rows of a search, the
// layout, the usage bar, the update rule of every command, sorting, the listings, the CSV file,
// sending a tape and starting the label editor.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtk/gtk.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include "corvane/app/CCorvaneApp.h"
#include "corvane/app/CCorvaneView.h"
#include "corvane/app/CListingHandOver.h"
#include "corvane/app/CMainFrame.h"
#include "corvane/app/CTapeUsageBar.h"
#include "corvane/document/CCorvaneDoc.h"
#include "corvane/view/CCatalogueListing.h"
#include "corvane/view/CTapeListSort.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/core/CommandIds.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/testing/PaneTesting.h"
#include "platform/ui/testing/SaveFaults.h"
#include "platform/ui/testing/ToolbarTesting.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/corvane/CorvaneIds.h"
#include "tests/corvane/document/CatalogueTestUtil.h"
#include "tests/support/Scratch.h"

namespace fs = std::filesystem;
using namespace corvane;

namespace {

// Reads the file as raw bytes, so CRLF line ends and CP932 text compare exactly. If the file
// cannot be opened, nothing is copied and the result is empty, which checks such as
// ASSERT_FALSE(handed.empty()) rely on.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes the shebang line and then the body, and makes the script runnable by its owner. Where the
// tests restore the saved xdg-open, they strip exactly this shebang line before passing the body
// back in.
void WriteScript(const fs::path& p, const std::string& body) {
    std::ofstream(p) << "#!/bin/sh\n" << body;
    fs::permissions(p, fs::perms::owner_all);
}

// Waits for a started process to leave its file.
std::string WaitForFile(const fs::path& p) {
    // Polls at most 100 times at 50 ms, about five seconds, for the file to appear. The extra 50
    // ms gives the writing shell time to finish its echo or cp before the read. If the file never
    // appears, the result is empty.
    for (int i = 0; i < 100 && !fs::exists(p); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return ReadFile(p);
}

// Runs the event loop until done() holds or ten seconds have passed; whether it held.
template <class Done> bool RunUntil(Done done) {
    // 1000 rounds of 10 ms make up the ten seconds. Each round yields to wx so that pending
    // events, such as an opener's end that removes a copy or shows a message, can run between
    // checks.
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

// U turns a view string into UTF-8 for comparison. CP932 returns the CString's own byte form of a
// UTF-8 literal, which is what the CSV file holds.
std::string U(const CString& s) { return s.ToUtf8(); }
std::string CP932(const char* utf8) { return CString::FromUtf8(utf8).str(); }

// Fixture shared by every view test: the program starts once for the whole suite, and each test
// then empties the document and refills the view from it.
class CorvaneViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The frame, its active view and that view's document are kept in static fields, so every
        // test drives the same window.
        frame = dynamic_cast<CMainFrame*>(program.Start(theApp, "corvane-view"));
        driver = program.driver;
        ASSERT_NE(frame, nullptr);
        view = dynamic_cast<CCorvaneView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        doc = view->GetDocument();
        // A fixed 1000 × 700 frame gives the layout checks a known starting size before any test
        // resizes it.
        frame->SetSize(1000, 700);
        frame->Layout();
        // The desktop's "open" of this test: it records what it was handed.
        bin = program.Home() / "bin";
        // The opener script below copies the file it is handed to opened.txt and writes the handed
        // path to opened.path. Tests read both: the content that was handed over and where the
        // copy lay.
        fs::create_directories(bin);
        WriteScript(bin / "xdg-open", "cp \"$1\" \"" + (program.Home() / "opened.txt").string() + "\"\necho \"$1\" > \"" +
                                          (program.Home() / "opened.path").string() + "\"\n");
        // Putting the scratch bin folder first on PATH makes any start of xdg-open find the
        // recording script rather than a system one.
        const std::string path = bin.string() + ":" + std::getenv("PATH");
        setenv("PATH", path.c_str(), 1);
        // Lets the start-up events settle before the first test runs.
        uitest::RunPendingEvents();
    }
    static void TearDownTestSuite() { program.Stop(); }

    // Each test starts from an empty catalogue with no recorded messages. OnInitialUpdate then
    // refills both lists from it, as after opening a file.
    void SetUp() override {
        doc->DeleteContents();
        driver->messages.clear();
        view->OnInitialUpdate();
    }

    // Goes through the frame's command routing. A command whose update rule disables it is dropped
    // here before any handler sees it.
    static void Send(UINT id) {
        wxCommandEvent e(wxEVT_MENU, WxId(id));
        frame->ProcessWindowEvent(e);
    }
    // Straight to the view's handler: the frame drops a command its update rule disables, so only
    // this reaches the handler's own guard.
    static void SendToView(UINT id) {
        wxCommandEvent e(wxEVT_MENU, WxId(id));
        view->ProcessWindowEvent(e);
    }
    // Runs the update-UI routing for the id through the frame and reports whether the rules left
    // it enabled. As enter in the update-rule test notes, running these rules also keeps the
    // stored selection current.
    static bool Enabled(UINT id) {
        wxUpdateUIEvent e(WxId(id));
        frame->ProcessWindowEvent(e);
        return e.GetEnabled();
    }
    // The catalogue as after Open.
    static void Reopen() { view->OnInitialUpdate(); }

    // Reads all 17 tape columns of a shown row as UTF-8. The columns come in the order of the CSV
    // header in CsvExportWritesTheRowsAsShown: number, management number, title and so on, up to
    // the contents count and remarks.
    static std::vector<std::string> TapeRow(int row) {
        std::vector<std::string> cells;
        for (int c = 0; c < 17; ++c) cells.push_back(view->listTape->GetItemText(row, c).ToUtf8());
        return cells;
    }
    // Reads the 14 contents columns of a shown row as UTF-8.
    static std::vector<std::string> ContentsRow(int row) {
        std::vector<std::string> cells;
        for (int c = 0; c < 14; ++c) cells.push_back(view->listContents->GetItemText(row, c).ToUtf8());
        return cells;
    }
    // Asks the list for the image index alone. An index of -1 means the row has no icon.
    static int ContentsImage(int row) {
        wxListItem item;
        item.SetId(row);
        item.SetMask(wxLIST_MASK_IMAGE);
        view->listContents->GetItem(item);
        return item.GetImage();
    }
    // Reads the text of the view's control with this id.
    static std::string Field(int id) { return U(view->GetDlgItemText(id)); }

    // Static so that the suite-wide start in SetUpTestSuite and every test share one program,
    // frame, view and document.
    static inline uitest::StartedProgram program;
    static inline uitest::RecordingDriver* driver = nullptr;
    static inline CMainFrame* frame = nullptr;
    static inline CCorvaneView* view = nullptr;
    static inline CCorvaneDoc* doc = nullptr;
    static inline fs::path bin;
};

// Two tapes; the second holds one content of each of the nine watched/captured pairs.
void NineStates(CCorvaneDoc& d) {
    // A1 has no contents, so selecting it empties the contents list and shows the texts for a tape
    // without unwatched or uncaptured contents.
    AddTape(d, {.manageNo = "A1", .title = "空", .recTime = 60});
    // B2 is a 3x tape of 360 minutes with 90 used, which leaves 270 in its own mode. It holds the
    // nine contents added below.
    const int t = AddTape(d, {.manageNo = "B2", .title = "映画", .recMode = "3倍", .recTime = 360, .useTime = 90,
                              .genre = "洋画", .rating = "最高", .date = "2024/05/06", .contentsCount = 9});
    // Only B2 gets a label file, so only its row shows a path in the label column.
    d.arTapeLabelFile.SetAt(t, J("/tmp/b2.kzl"));
    // The index in this array (0, 1, 2) is the state's place. The outer loop sets the watched
    // state and the inner loop the captured state, so content n (counting from 1) has watched
    // index (n−1)/3 and captured index (n−1)%3. For example, content 5 has 1 and 1.
    const char* states[] = {"指定なし", "未", "済"};
    int n = 0;
    for (const char* w : states)
        for (const char* k : states) {
            const std::string name = "番組" + std::to_string(++n);
            AddContent(d, {.manageNo = "B2", .name = name.c_str(), .time = 10, .recMode = "3倍",
                           .memo = "一行目\r\n二行目", .watch = w, .capture = k});
        }
}

TEST_F(CorvaneViewTest, ListsShowEveryCellAndTheStatusOfTheSelectedTape) {
    NineStates(*doc);
    Reopen();
    ASSERT_EQ(view->listTape->GetItemCount(), 2);
    // Column 6 is 360 − 90 = 270 remaining, column 7 the total of 360, column 14 the label file
    // and column 15 the count of 9. Columns the test left unset stay empty.
    EXPECT_EQ(TapeRow(1), (std::vector<std::string>{"2", "B2", "映画", "最高", "洋画", "90", "270", "360", "3倍", "", "",
                                                    "", "", "2024/05/06", "/tmp/b2.kzl", "9", ""}));
    // The contents list fills only for a selected tape, and nothing is selected after the refill.
    EXPECT_EQ(view->listContents->GetItemCount(), 0) << "no tape selected yet";

    view->listTape->ClickItem(1);
    EXPECT_EQ(view->state.nSelTape, 1);
    ASSERT_EQ(view->listContents->GetItemCount(), 9);
    EXPECT_EQ(ContentsRow(4), (std::vector<std::string>{"5", "番組5", "", "", "10", "3倍", "", "", "", "2024/01/01", "未",
                                                        "未", "", ""}));
    // Row r has watched index r/3 and captured index r%3, so its icon index equals its row. For
    // example, row 7 has watched 2 and captured 1, and 3 × 2 + 1 = 7.
    for (int row = 0; row < 9; ++row) EXPECT_EQ(ContentsImage(row), row) << "3 × watched + captured";
    // Three of the nine contents carry the middle state as their watched state and three as their
    // captured state, hence the count of 3 in each text.
    EXPECT_EQ(Field(IDC_NOT_WATCHED), "未視聴コンテンツが 3 あります");
    EXPECT_EQ(Field(IDC_NOT_CAPTURED), "未キャプチャーコンテンツが 3 あります");
    // The 270 minutes left in 3x are shown as 90 standard minutes and 450 in 5x (270 / 3 × 5).
    EXPECT_EQ(Field(IDC_REC_TIME_STD), "90") << "270 minutes left in 3x";
    EXPECT_EQ(Field(IDC_REC_TIME_3X), "270");
    EXPECT_EQ(Field(IDC_REC_TIME_5X), "450");
    // With no content selected the memo field stays empty.
    EXPECT_EQ(Field(IDC_MEMO), "");

    // The memo is shown with its CRLF as stored in the content.
    view->SelectContentsRow(7);
    EXPECT_EQ(Field(IDC_MEMO), "一行目\r\n二行目");

    // Selecting the empty tape empties the contents list and switches both status fields to their
    // texts for none.
    view->listTape->ClickItem(0);
    EXPECT_EQ(view->listContents->GetItemCount(), 0);
    EXPECT_EQ(Field(IDC_NOT_WATCHED), "未視聴コンテンツはありません");
    EXPECT_EQ(Field(IDC_NOT_CAPTURED), "未キャプチャーコンテンツはありません");
}

// A watched text none of the three has no icon and does not count as uncaptured.
TEST_F(CorvaneViewTest, AnUnknownStateShowsNoIconAndIsNotCounted) {
    // Content a has a watched text outside the three states, and content b is watched but not
    // captured.
    AddTape(*doc, {.manageNo = "X"});
    AddContent(*doc, {.manageNo = "X", .name = "a", .watch = "?", .capture = "未"});
    AddContent(*doc, {.manageNo = "X", .name = "b", .watch = "済", .capture = "未"});
    Reopen();
    view->SelectTapeRow(0);
    // Content a gets no icon. Content b gets 3 × 2 + 1 = 7. Of the two, only b counts as not
    // captured, so the count is 1.
    EXPECT_EQ(ContentsImage(0), -1);
    EXPECT_EQ(ContentsImage(1), 7);
    EXPECT_EQ(Field(IDC_NOT_CAPTURED), "未キャプチャーコンテンツが 1 あります");
}

TEST_F(CorvaneViewTest, FoundTapesStandFirstInRedAndTheirContentsAreRed) {
    // Four tapes, of which only T3 holds contents: x at content index 0 and y at index 1.
    for (const char* no : {"T1", "T2", "T3", "T4"}) AddTape(*doc, {.manageNo = no});
    AddContent(*doc, {.manageNo = "T3", .name = "x"});
    AddContent(*doc, {.manageNo = "T3", .name = "y"});
    Reopen();
    // Found tapes are listed in the order added, 2 then 0, so T3 comes first and T1 second.
    // Content index 1, y, is the one found content.
    view->state.arFindTape.Add(2);
    view->state.arFindTape.Add(0);
    view->state.arFindContents.Add(1);
    // The found-first fill puts the found tapes first, in the order of arFindTape, and then the
    // rest in catalogue order.
    view->FillTapeListFoundFirst();
    std::vector<std::string> shown;
    for (int r = 0; r < 4; ++r)
        shown.push_back(TapeRow(r)[0] + " " + TapeRow(r)[1] + (view->IsTapeRowFound(r) ? " red" : ""));
    EXPECT_EQ(shown, (std::vector<std::string>{"1 T3 red", "2 T1 red", "3 T2", "4 T4"}));
    // Row 0 is now T3, so its contents show: x is not red and y is red.
    view->SelectTapeRow(0);
    EXPECT_FALSE(view->IsContentsRowFound(0));
    EXPECT_TRUE(view->IsContentsRowFound(1));

    // The plain fill keeps catalogue order but still colours found tapes: T1 at row 0 and T3 at
    // row 2.
    view->FillTapeList();
    EXPECT_TRUE(view->IsTapeRowFound(0));
    EXPECT_FALSE(view->IsTapeRowFound(1));
    EXPECT_TRUE(view->IsTapeRowFound(2));
}

// The separator band stands at 75 pixels, just below the figures, and the tape list starts at
// 78; then half of the rest for the tape list, three quarters of the width for the contents list
// and the rest for the memo.
TEST_F(CorvaneViewTest, ResizingGivesTheListsTheirShares) {
    // The bottom of the lowest figure field, one past its last pixel row, must not reach the
    // separator.
    int figuresBottom = 0;
    for (int id : {IDC_REC_TIME_STD, IDC_REC_TIME_3X, IDC_REC_TIME_5X, IDC_NOT_WATCHED, IDC_NOT_CAPTURED})
        figuresBottom = std::max(figuresBottom, view->GetDlgItem(id)->GetRect().GetBottom() + 1);
    EXPECT_EQ(view->SeparatorTop(), 75);
    EXPECT_LE(figuresBottom, 75) << "the figures stay above the separator";
    // The tape list's top, three rows below the separator band's top.
    const int t = 78;
    struct Case {
        const char* why;
        int cx, cy;
        wxRect tape, contents, memo;
    };
    // Worked 1000 × 700: the tape list is 78 from the top and (700−78)/2 = 311 high. The contents
    // list starts at 78 + 311 + 1 = 390, is 310 high and 750 wide. The memo starts at x 751 and is
    // 249 wide. For 801 × 501: 423/2 = 211, 801 × 3/4 = 600.75 truncates to 600, and the memo is
    // 200 wide.
    const Case cases[] = {
        {"1000 × 700", 1000, 700, {0, t, 1000, (700 - t) / 2}, {0, t + (700 - t) / 2 + 1, 750, 700 - (t + (700 - t) / 2 + 1)},
         {751, t + (700 - t) / 2 + 1, 249, 700 - (t + (700 - t) / 2 + 1)}},
        {"odd sizes truncate", 801, 501, {0, t, 801, (501 - t) / 2}, {0, t + (501 - t) / 2 + 1, 600, 501 - (t + (501 - t) / 2 + 1)},
         {601, t + (501 - t) / 2 + 1, 200, 501 - (t + (501 - t) / 2 + 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // OnSize is called with the client size directly, without resizing the frame, so only the
        // view's own layout arithmetic is tested.
        view->OnSize(SIZE_RESTORED, c.cx, c.cy);
        EXPECT_EQ(view->listTape->GetRect(), c.tape);
        EXPECT_EQ(view->listContents->GetRect(), c.contents);
        EXPECT_EQ(view->GetDlgItem(IDC_MEMO)->GetRect(), c.memo);
        // The usage bar keeps 15 pixels on each side at every width.
        EXPECT_EQ(view->GetDlgItem(IDC_USAGE_BAR)->GetRect().x, 15);
        EXPECT_EQ(view->GetDlgItem(IDC_USAGE_BAR)->GetRect().width, c.cx - 30);
    }
}

// A search, a tape deletion and storing the shown order refill the tape list without a
// selection. They used to leave the bar showing the tape selected before, with its caption, and
// the two status texts with its counts.
TEST_F(CorvaneViewTest, ARefillWithoutASelectionEmptiesTheBarAndTheFigures) {
    struct Case {
        const char* why;
        std::function<void()> action;
    };
    // Each action refills the tape list while B2 is selected; the loop below selects it before
    // every action.
    const Case cases[] = {
        {"a search",
         [] {
             // The scripted search dialog fills the first key field and keyword and presses OK.
             // The search then refills the tape list.
             uitest::DialogScript script([](CDialog& d) {
                 d.SetItemText(IDC_KEY_FIELD1, J("タイトル"));
                 d.SetItemText(IDC_KEYWORD1, J("映画"));
                 d.PressButton(IDOK);
             });
             Send(ID_VIDEOTAPE_SEARCH);
         }},
        {"a tape deletion", [] { Send(ID_VIDEOTAPE_DELETE); }},
        {"the shown order stored",
         [] {
             // Clicking a column sets the order-changed flag, which the store command needs to be
             // enabled. Selecting a row afterwards makes sure there is a selection for the store's
             // refill to clear.
             view->listTape->ClickColumn(1);
             view->SelectTapeRow(1);
             ASSERT_TRUE(Enabled(ID_VIDEOTAPE_SET_DEFAULT_ORDER));
             Send(ID_VIDEOTAPE_SET_DEFAULT_ORDER);
         }},
    };
    // The bar's inside: black but for the used part, the caption and the marks.
    auto lit = [](const wxImage& image, const CRect& b) {
        // Counts the pixels inside the bar's rectangle that are not pure black, reading each
        // colour channel of the captured image.
        int n = 0;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x)
                n += image.GetRed(x, y) != 0 || image.GetGreen(x, y) != 0 || image.GetBlue(x, y) != 0;
        return n;
    };
    // The frame must be shown for CaptureClient to read painted pixels.
    frame->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts over from the nine-state catalogue and selects B2, so every action
        // meets the same bar and figures.
        doc->DeleteContents();
        NineStates(*doc);
        Reopen();
        view->SelectTapeRow(1);
        // The bar's rectangle in the view's client coordinates, where the captured image has its
        // origin.
        const CRect bar = GetItemRect(*view, *view->staticBar);
        // More than 100 lit pixels show that B2's usage was drawn before the action, so the zero
        // after it means the bar was emptied.
        ASSERT_GT(lit(uitest::CaptureClient(view), bar), 100) << "the selected tape on the bar";
        ASSERT_EQ(Field(IDC_NOT_WATCHED), "未視聴コンテンツが 3 あります");

        c.action();
        // Both the tape selection read back from the list and the stored contents selection are
        // gone.
        EXPECT_EQ(view->ReadSelTape(), -1);
        EXPECT_EQ(view->state.nSelContents, -1);
        // All five figure fields are checked, not only the two status texts.
        for (int id : {IDC_NOT_WATCHED, IDC_NOT_CAPTURED, IDC_REC_TIME_STD, IDC_REC_TIME_3X, IDC_REC_TIME_5X})
            EXPECT_EQ(Field(id), "") << id;
        // The stored status strings must be empty as well, since a repaint could show them again.
        EXPECT_EQ(U(view->state.strNotWatched), "");
        EXPECT_EQ(U(view->state.strNotCaptured), "");
        EXPECT_EQ(lit(uitest::CaptureClient(view), bar), 0) << "the empty black bar";
    }
}

// At the restored 800 × 600 and maximised every control of the form lies whole inside the
// window, none covers another, and every field shows its longest text whole: minutes of five
// digits and a sign, and five-digit counts. The status fields used to stand in a row of their
// own and cut their texts.
TEST_F(CorvaneViewTest, EveryControlIsWholeAt800By600AndMaximisedWithTheLongestTexts) {
    frame->Show();
    // The widest values each field must hold: signed five-digit minutes and five-digit counts.
    const std::pair<int, const char*> longest[] = {
        {IDC_REC_TIME_STD, "-15000"},
        {IDC_REC_TIME_3X, "-15000"},
        {IDC_REC_TIME_5X, "-15000"},
        {IDC_NOT_WATCHED, "未視聴コンテンツが 99999 あります"},
        {IDC_NOT_CAPTURED, "未キャプチャーコンテンツが 99999 あります"},
    };
    for (const auto& [id, text] : longest) view->SetDlgItemText(id, CString::FromUtf8(text));
    // The restored 800 × 600 first, then the full display size for the maximised window.
    for (const wxSize size : {wxSize(800, 600), wxGetDisplaySize()}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        uitest::ResizeAndLayOut(frame, size.x, size.y);
        // The view's client area, against which every control's rectangle is checked.
        const wxSize client = view->GetClientSize();
        ASSERT_LE(client.x, size.x);
        std::vector<wxWindow*> controls;
        for (wxWindow* w : view->GetChildren()) {
            const wxRect r = w->GetRect();
            // The bar's control may be hidden while its rectangle is painted over, so it is
            // checked as if shown.
            const bool shown = w->IsShown() || w->GetId() == IDC_USAGE_BAR;  // the bar's place is painted
            if (!shown) continue;
            EXPECT_TRUE(wxRect(client).Contains(r)) << "control " << w->GetId() << " at " << r.x << "," << r.y << " "
                                                    << r.width << "×" << r.height << " in " << client.x << "×" << client.y;
            // Static texts are left out of the overlap check but must still lie inside the client
            // area.
            if (dynamic_cast<wxStaticText*>(w)) continue;
            // Each non-static control is compared with every one kept before it, so each pair is
            // checked once.
            for (wxWindow* other : controls)
                EXPECT_FALSE(other->GetRect().Intersects(r)) << "controls " << other->GetId() << " and " << w->GetId() << " overlap";
            controls.push_back(w);
        }
        // TextsCutOff lists the fields whose text does not fit. An empty list means every long
        // text shows whole.
        EXPECT_EQ(uitest::TextsCutOff(view), std::vector<std::string>{});
        EXPECT_EQ(view->listTape->GetRect().y, 78) << "the tape list starts 78 pixels below the view's top";
    }
    // Clears the long texts so that later tests do not start with them.
    for (const auto& [id, text] : longest) view->SetDlgItemText(id, CString());
}

// A catalogue of 100 000 tapes fills at once: the list asks only for the rows it shows.
TEST_F(CorvaneViewTest, AHundredThousandTapesFillWithoutBuildingRows) {
    // 100 000 tapes with distinct management numbers, N0 to N99999.
    for (int i = 0; i < 100000; ++i) {
        const std::string no = "N" + std::to_string(i);
        AddTape(*doc, {.manageNo = no.c_str()});
    }
    // The clock covers the refill, selecting the last row and the events this triggers.
    const auto start = std::chrono::steady_clock::now();
    Reopen();
    view->SelectTapeRow(99999);
    uitest::RunPendingEvents();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(view->listTape->GetItemCount(), 100000);
    // Reading row 99999 asks the list for that row's cells on demand.
    EXPECT_EQ(TapeRow(99999)[1], "N99999");
    EXPECT_EQ(view->state.nSelTape, 99999);
    // 100 000 rows × 17 columns are the 1.7 million cells a full build would create.
    EXPECT_LT(seconds, 2.0) << "a fill that builds 1.7 million cells takes longer";
}

// The update rule of every command of the catalogue over the selection states.
TEST_F(CorvaneViewTest, EveryCommandFollowsItsUpdateRule) {
    // The eight catalogue states the rules are checked over. kStates sizes each expected row.
    enum State { empty, noSelection, tapeWithoutFiles, tapeWithLabelFile, contentWithoutFile, contentWithFile,
                 orderChanged, afterEdit, kStates };
    struct Case {
        UINT id;
        bool expected[kStates];
    };
    // empty, no selection, tape, tape with a label file, content, content with a capture file,
    // order changed, after an edit
    const Case cases[] = {
        {ID_VIDEOTAPE_SEARCH, {1, 1, 1, 1, 1, 1, 1, 1}},
        {ID_OUTPUT_TEXT_TAPE_LIST, {0, 1, 1, 1, 1, 1, 1, 1}},
        {ID_OUTPUT_TEXT_ALL, {0, 1, 1, 1, 1, 1, 1, 1}},
        {ID_OUTPUT_TEXT_SELECTED_TAPE, {0, 0, 1, 1, 1, 1, 0, 0}},
        {ID_PRINT_LIST_TAPE_LIST, {0, 1, 1, 1, 1, 1, 1, 1}},
        {ID_PRINT_LIST_ALL, {0, 1, 1, 1, 1, 1, 1, 1}},
        {ID_PRINT_LIST_SELECTED_TAPE, {0, 0, 1, 1, 1, 1, 0, 0}},
        {ID_POPUP_OPEN_LABEL_FILE, {0, 0, 0, 1, 0, 0, 0, 0}},
        {ID_FILE_START_LABEL_EDITOR, {1, 1, 1, 1, 1, 1, 1, 1}},
        {ID_POPUP_SEND_DATA, {0, 0, 1, 1, 1, 1, 0, 0}},
        {ID_SEND_DATA, {0, 0, 1, 1, 1, 1, 0, 0}},
        {ID_OPEN_LABEL_FILE, {0, 0, 0, 1, 0, 0, 0, 0}},
        {ID_VIDEOTAPE_ADD, {1, 1, 1, 1, 1, 1, 1, 1}},
        {ID_VIDEOTAPE_DELETE, {0, 0, 1, 1, 1, 1, 0, 0}},
        {ID_VIDEOTAPE_CHANGE, {0, 0, 1, 1, 1, 1, 0, 0}},
        {ID_CONTENTS_ADD, {0, 0, 1, 1, 1, 1, 0, 0}},
        {ID_CONTENTS_DELETE, {0, 0, 0, 0, 1, 1, 0, 0}},
        {ID_CONTENTS_CHANGE, {0, 0, 0, 0, 1, 1, 0, 0}},
        {ID_VIDEOTAPE_SET_DEFAULT_ORDER, {0, 0, 0, 0, 0, 0, 1, 0}},
        {ID_FILE_OUTPUT_CSV, {0, 1, 1, 1, 1, 1, 1, 1}},
        {ID_POPUP_OPEN_CAPTURE_FILE, {0, 0, 0, 0, 0, 1, 0, 0}},
        {ID_CONTENTS_SET_WATCHED, {0, 0, 0, 0, 1, 1, 0, 0}},
        {ID_CONTENTS_SET_NOT_WATCHED, {0, 0, 0, 0, 1, 1, 0, 0}},
        {ID_CONTENTS_SET_NOT_CAPTURED, {0, 0, 0, 0, 1, 1, 0, 0}},
        {ID_CONTENTS_SET_CAPTURED, {0, 0, 0, 0, 1, 1, 0, 0}},
        {ID_OPEN_CAPTURE_FILE, {0, 0, 0, 0, 0, 1, 0, 0}},
        {ID_EDIT_UNDO, {0, 0, 0, 0, 0, 0, 0, 1}},
        {ID_EDIT_REDO, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // The table must have one row for each rule the view declares, so a new command without a row
    // here fails this check.
    EXPECT_EQ(std::size(cases), CCorvaneView::UpdateRules().size()) << "a command without a row here";

    // Builds a state from nothing: empty catalogue, order-changed flag off and undo history reset,
    // so nothing carries over from the state before.
    const auto enter = [&](State s) {
        doc->DeleteContents();
        view->state.bOrderChanged = FALSE;
        view->undo.Reset();
        if (s != empty) {
            // Two tapes, P and Q. Only Q, at row 1, has a content, so selecting row 1 lets
            // contents row 0 be selected.
            AddTape(*doc, {.manageNo = "P"});
            const int t = AddTape(*doc, {.manageNo = "Q"});
            if (s == tapeWithLabelFile) doc->arTapeLabelFile.SetAt(t, J("q.kzl"));
            AddContent(*doc, {.manageNo = "Q", .name = "c"});
            if (s == contentWithFile) doc->arContentsCaptureFile.SetAt(0, J("c.avi"));
        }
        Reopen();
        // Only the four tape and content states select anything. The order-changed and after-edit
        // states select nothing, which is why commands that need a tape are off there.
        if (s >= tapeWithoutFiles && s <= contentWithFile) view->SelectTapeRow(1);
        if (s == contentWithoutFile || s == contentWithFile) view->SelectContentsRow(0);
        // Clicking a column with nothing selected sets the order-changed flag, the only state in
        // which storing the order is enabled.
        if (s == orderChanged) view->listTape->ClickColumn(1);
        // A snapshot enables undo alone. Redo stays off in every state, since nothing was undone.
        if (s == afterEdit) view->undo.SaveUndoSnapshot();
        // The toolbar's rules run all the time and keep the stored selection up to date.
        Enabled(ID_VIDEOTAPE_DELETE);
        Enabled(ID_CONTENTS_DELETE);
    };
    for (int s = 0; s < kStates; ++s) {
        enter(static_cast<State>(s));
        // Every command is checked in every state, and the message names both on a mismatch.
        for (const Case& c : cases) EXPECT_EQ(Enabled(c.id), c.expected[s]) << "command " << c.id << " in state " << s;
    }
}

TEST_F(CorvaneViewTest, TheShortcutMenuHoldsItsItemsAndReachesTheView) {
    // One tape with a label file, selected, so the label-file item of the menu is enabled.
    AddTape(*doc, {.manageNo = "M"});
    doc->arTapeLabelFile.SetAt(0, J("label.kzl"));
    Reopen();
    view->SelectTapeRow(0);
    // The label editor of this test: it records the file it was started with.
    WriteScript(program.Home() / "tessaly", "echo \"$PWD $1\" > \"" + (program.Home() / "tessaly.ran").string() + "\"\n");
    // The lines of the menu as the script saw it.
    std::vector<std::string> lines;
    // Instead of showing the menu, the script records its lines and returns the open-label-file
    // id, as if the user had clicked it.
    uitest::PopupScript popup([&](wxMenu& menu, wxWindow&, const wxPoint&) {
        lines = uitest::MenuLines(&menu);
        return WxId(ID_POPUP_OPEN_LABEL_FILE);
    });
    // A context-menu event sent through the tape list's own handler, as a right-click would send
    // it.
    wxContextMenuEvent e(wxEVT_CONTEXT_MENU, view->listTape->GetId());
    e.SetEventObject(view->listTape);
    view->listTape->GetEventHandler()->ProcessEvent(e);
    // Each entry reads "id text" and each separator reads "|". The label-file item comes first and
    // the send item last.
    EXPECT_EQ(lines, (std::vector<std::string>{"149 ラベルエディタファイルを開く(&L)", "173 キャプチャーファイルを開く(&O)", "|",
                                               "176 コンテンツを未視聴にする(&N)", "175 コンテンツを視聴済にする(&W)", "|",
                                               "177 コンテンツを未キャプチャーにする(&Y)",
                                               "178 コンテンツをキャプチャー済にする(&C)", "|",
                                               "151 ラベルエディタへデータを送信(&S)"}));
    // The label editor script writes its working directory and argument, so the file opens in the
    // start-up directory with the stored relative path.
    EXPECT_EQ(WaitForFile(program.Home() / "tessaly.ran"), program.Home().string() + " label.kzl\n")
        << "a .kzl opens in our label editor, in the start-up directory";
    // The script is removed so that no later test starts it.
    fs::remove(program.Home() / "tessaly");
}

TEST_F(CorvaneViewTest, StartingTheLabelEditorStartsItInTheStartupDirectory) {
    // The script writes its working directory and all its arguments in brackets, so "[]" shows it
    // was started without a file.
    WriteScript(program.Home() / "tessaly", "echo \"$PWD [$*]\" > \"" + (program.Home() / "started.txt").string() + "\"\n");
    const fs::path elsewhere = program.Home() / "elsewhere";
    fs::create_directories(elsewhere);
    // The current directory is moved elsewhere to show that the editor is started in the start-up
    // directory regardless.
    fs::current_path(elsewhere);
    Send(ID_FILE_START_LABEL_EDITOR);
    EXPECT_EQ(WaitForFile(program.Home() / "started.txt"), program.Home().string() + " []\n");
    // After the command the start-up directory is current again, which later tests that write
    // there also rely on.
    EXPECT_EQ(fs::current_path(), program.Home()) << "the start-up directory stays current";
    fs::remove(program.Home() / "tessaly");
}

TEST_F(CorvaneViewTest, OpeningLinkedFilesAsksForAPathWhenThereIsNone) {
    AddTape(*doc, {.manageNo = "M"});
    AddContent(*doc, {.manageNo = "M", .name = "c"});
    AddContent(*doc, {.manageNo = "M", .name = "d"});
    // Only content d, at index 1, has a capture file.
    doc->arContentsCaptureFile.SetAt(1, J("capture.avi"));
    Reopen();
    // SendToView passes the disabled commands' update rules and reaches the handlers' own checks.
    // With nothing selected, both commands ask for a selection.
    SendToView(ID_OPEN_LABEL_FILE);
    SendToView(ID_OPEN_CAPTURE_FILE);
    // A tape without a label file and then a content without a capture file make each handler ask
    // for a path.
    view->SelectTapeRow(0);
    SendToView(ID_OPEN_LABEL_FILE);
    view->SelectContentsRow(0);
    SendToView(ID_OPEN_CAPTURE_FILE);
    std::vector<std::string> texts;
    for (const auto& m : driver->messages) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"ビデオテープを選択してください。", "コンテンツを選択してください。",
                                               "ラベルエディタファイルのパスを指定してください。",
                                               "キャプチャーファイルのパスを指定してください。"}));
    // The two requests for a selection carry the warning icon. The first request for a path,
    // message 2, does not.
    EXPECT_EQ(driver->messages[0].flags & MB_ICONWARNING, UINT(MB_ICONWARNING));
    EXPECT_EQ(driver->messages[2].flags & MB_ICONWARNING, 0u);

    // Removes the earlier record so that WaitForFile sees only this opening.
    fs::remove(program.Home() / "opened.path");
    view->SelectContentsRow(1);
    // Content d has its file, so the command is enabled and goes through the frame. The opener
    // receives the stored relative path unchanged.
    Send(ID_OPEN_CAPTURE_FILE);
    EXPECT_EQ(WaitForFile(program.Home() / "opened.path"), "capture.avi\n") << "through the desktop's open";
}

// Sorting: each click flips the direction whatever the column; equal rows keep their order.
TEST_F(CorvaneViewTest, ColumnClicksSortTheRowsAndCommand162StoresTheOrder) {
    // The flag is static and outlives each test, so it is reset here to make the first click
    // ascending.
    CTapeListSort::bSortDescending = FALSE;  // the direction lives as long as the program
    // Tapes a (title B, 120... total 100), b (A, 20) and c (A, 100). Only c has a content, so
    // selecting a shows no contents.
    AddTape(*doc, {.manageNo = "a", .title = "B", .recTime = 100});
    AddTape(*doc, {.manageNo = "b", .title = "A", .recTime = 20});
    AddTape(*doc, {.manageNo = "c", .title = "A", .recTime = 100});
    AddContent(*doc, {.manageNo = "c", .name = "c's"});
    Reopen();
    // Tape a is found and shown first, so row 0 and the selection are tape a.
    view->state.arFindTape.Add(0);
    view->FillTapeListFoundFirst();
    view->SelectTapeRow(0);
    ASSERT_EQ(view->listContents->GetItemCount(), 0);
    // Joins one column's cells over all rows, each followed by a space.
    const auto column = [](int c) {
        std::string s;
        for (int r = 0; r < view->listTape->GetItemCount(); ++r) s += TapeRow(r)[static_cast<std::size_t>(c)] + " ";
        return s;
    };
    // Column 7 is the total minutes. Ascending gives b (20), then a and c (both 100), which keep
    // their earlier order.
    view->listTape->ClickColumn(7);
    EXPECT_EQ(column(1), "b a c ") << "20 before 100 by number; a and c keep their order";
    EXPECT_EQ(column(0), "2 1 3 ") << "the row numbers go with their rows";
    // A sort removes the found marks along with the red rows.
    EXPECT_FALSE(view->IsTapeRowFound(1)) << "a sort ends the red rows";
    EXPECT_EQ(view->state.arFindTape.GetSize(), 0);
    // Tape a moves from row 0 to row 1, and the selection follows it.
    EXPECT_EQ(view->state.nSelTape, 1) << "the selection moved with its tape";
    EXPECT_EQ(view->state.nSortColumn, 7);
    // Going by these expectations, a click sorts in the direction the flag holds and then flips
    // it. This second click sorts titles B, A, A descending: a first, then b and c in their
    // earlier order.
    view->listTape->ClickColumn(2);
    EXPECT_EQ(column(1), "a b c ") << "the next click sorts descending, on another column too";
    // The third click is ascending again, so the row numbers read 1 2 3.
    view->listTape->ClickColumn(0);
    EXPECT_EQ(column(0), "1 2 3 ");
    // Nine more tapes make twelve in all. Reopen shows them in stored order with numbers 1 to 12.
    for (int i = 4; i <= 12; ++i) AddTape(*doc, {.manageNo = "z"});
    Reopen();
    // This click is descending. The numbers compare as text, so "9" comes before "2", "2" before
    // "12", and "10" before "1".
    view->listTape->ClickColumn(0);
    EXPECT_EQ(column(0), "9 8 7 6 5 4 3 2 12 11 10 1 ") << "row numbers compare as text, here descending";
    doc->DeleteContents();
    AddTape(*doc, {.manageNo = "a", .title = "B", .recTime = 100});
    AddTape(*doc, {.manageNo = "b", .title = "A", .recTime = 20});
    AddTape(*doc, {.manageNo = "c", .title = "A", .recTime = 100});
    AddContent(*doc, {.manageNo = "c", .name = "c's"});
    Reopen();
    // With the flag set to descending, the totals give a and c (100) before b (20).
    CTapeListSort::bSortDescending = TRUE;
    view->listTape->ClickColumn(7);
    EXPECT_EQ(column(1), "a c b ");
    EXPECT_TRUE(Enabled(ID_VIDEOTAPE_SET_DEFAULT_ORDER));

    // Cleared so that the modified check after the store shows the store itself set it.
    doc->SetModifiedFlag(FALSE);
    Send(ID_VIDEOTAPE_SET_DEFAULT_ORDER);
    EXPECT_EQ(column(1), "a c b ");
    // The store refills in the new stored order, so the row numbers run from 1 again.
    EXPECT_EQ(column(0), "1 2 3 ") << "refilled in stored order";
    EXPECT_EQ(view->ReadSelTape(), -1);
    EXPECT_EQ(view->listContents->GetItemCount(), 0);
    // The order-changed flag is cleared by the store, so the command is off until the next sort.
    EXPECT_FALSE(Enabled(ID_VIDEOTAPE_SET_DEFAULT_ORDER));
    EXPECT_TRUE(doc->IsModified());
    // The document's arrays are reordered: c now sits at index 1, and b's total of 20 at index 2.
    EXPECT_EQ(U(doc->arTapeManageNo.GetAt(1)), "c");
    EXPECT_EQ(doc->arTapeRecTime[2], 20) << "all columns move together";

    // A save and reload keeps the new order and leaves the content with tape c.
    CCorvaneDoc saved;
    ASSERT_TRUE(LoadBytes(saved, SaveBytes(*doc)));
    EXPECT_EQ(U(saved.arTapeManageNo.GetAt(0)) + U(saved.arTapeManageNo.GetAt(1)) + U(saved.arTapeManageNo.GetAt(2)), "acb");
    EXPECT_EQ(U(saved.arContentsManageNo.GetAt(0)), "c") << "contents stay with their tape";

    // The store took an undo snapshot, so undo restores a, b, c and enables redo.
    Send(ID_EDIT_UNDO);
    EXPECT_EQ(column(1), "a b c ") << "undo brings the former order back";
    EXPECT_TRUE(Enabled(ID_EDIT_REDO));
}

// Command 162 after a search carries the found marks with their tapes.
TEST_F(CorvaneViewTest, StoringAFoundFirstOrderKeepsTheFoundTapesRed) {
    // Three tapes, p, q and r. Only r, index 2, is found, so it is shown first.
    for (const char* no : {"p", "q", "r"}) AddTape(*doc, {.manageNo = no});
    Reopen();
    view->state.arFindTape.Add(2);
    view->FillTapeListFoundFirst();
    // Set by hand so that the frame routes the store command: the found-first fill alone does not
    // set the flag.
    view->state.bOrderChanged = TRUE;
    Send(ID_VIDEOTAPE_SET_DEFAULT_ORDER);
    // r is stored first, and its found index is remapped from 2 to 0, so the red row stays with
    // it.
    EXPECT_EQ(U(doc->arTapeManageNo.GetAt(0)), "r");
    ASSERT_EQ(view->state.arFindTape.GetSize(), 1);
    EXPECT_EQ(view->state.arFindTape[0], 0);
    EXPECT_TRUE(view->IsTapeRowFound(0));
    EXPECT_FALSE(view->IsTapeRowFound(2));
}

// The text listings: written in the start-up directory, handed over as a UTF-8 copy, then
// removed.
TEST_F(CorvaneViewTest, ListingsAreHandedOverAsUtf8CopiesAndTheirFilesGo) {
    // A tape with 30 minutes used and one content of 30 minutes with a memo.
    AddTape(*doc, {.manageNo = "M1", .title = "TT", .useTime = 30, .contentsCount = 1});
    AddContent(*doc, {.manageNo = "M1", .name = "ニュース", .time = 30, .memo = "メモ"});
    Reopen();
    // Rules of 100 "=" and 100 "-" characters, each followed by CRLF in the expected texts.
    const std::string rule2(100, '='), rule1(100, '-');
    // The tape block, CRLF-ended. The expected text shows a total of 120 and standard mode for a
    // tape given no total, so the remaining time is 120 − 30 = 90.
    const std::string tape =
        "ビデオテープリストNo.1\r\n管理No.：M1　　タイトル：TT\r\n評価:　　ジャンル：　　使用時間：30分　　残り時間：90分\r\n"
        "合計時間：120分　　録画モード：標準　　種類：　　グレード：\r\nメーカー：　　品名・型番：　　日付：2024/01/01\r\n"
        "ラベルエディタファイル：\r\nコンテンツ数：1　　備考：\r\n";
    const std::string content =
        "コンテンツリストNo.1\r\nコンテンツ名：ニュース\r\n評価：　　ジャンル：　　時間：30分　　録画モード：標準\r\n"
        "録画モード2：　　ソース：　　音声：　　日付：2024/01/01\r\n視聴：指定なし　　キャプチャー：指定なし\r\n"
        "キャプチャーファイル：\r\n備考：\r\n内容：メモ\r\n";
    struct Case {
        UINT id;
        const char* file;
        std::string text;
    };
    // The tape list sits between "=" rules. The full listing adds a "-" rule and the content
    // before its closing rule. The selected-tape listing ends after its content with no closing
    // rule.
    const Case cases[] = {
        {ID_OUTPUT_TEXT_TAPE_LIST, "VideoTapeList.txt", rule2 + "\r\n" + tape + rule2 + "\r\n"},
        {ID_OUTPUT_TEXT_ALL, "AllVideoTapeList.txt", rule2 + "\r\n" + tape + rule1 + "\r\n" + content + rule2 + "\r\n"},
        {ID_OUTPUT_TEXT_SELECTED_TAPE, "VideoTape.txt", rule2 + "\r\n" + tape + rule1 + "\r\n" + content},
    };
    view->SelectTapeRow(0);
    // The recording spooler takes the later print job in place of a real printer.
    uitest::RecordingSpooler spooler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Removes the previous record so that each case waits for its own opening.
        fs::remove(program.Home() / "opened.path");
        Send(c.id);
        const std::string handed = WaitForFile(program.Home() / "opened.path");
        // Strips the newline that echo added to the handed path.
        const fs::path copy = handed.substr(0, handed.size() - 1);
        EXPECT_EQ(copy.filename(), c.file);
        // Each copy lies in a folder of its own inside the hand-over folder, so its grandparent is
        // that folder.
        EXPECT_EQ(copy.parent_path().parent_path(), CListingHandOver::Folder()) << "in the run's own folder";
        EXPECT_EQ(ReadFile(program.Home() / "opened.txt"), c.text);
        // The listing written in the start-up directory is removed once its copy is handed over.
        EXPECT_FALSE(fs::exists(program.Home() / c.file)) << "the listing file is gone";
        // Copies used to stay until the program ended: a listing of a large catalogue is
        // hundreds of megabytes.
        EXPECT_TRUE(RunUntil([&] { return !fs::exists(copy.parent_path()); })) << "the copy goes after its opener";
    }
    // Printing the selected tape sends the same text as its listing, to the default printer, and
    // leaves no file behind.
    Send(ID_PRINT_LIST_SELECTED_TAPE);
    ASSERT_EQ(spooler.jobs.size(), 1u);
    EXPECT_EQ(spooler.jobs[0].printer, "Office") << "the default printer, without a dialog";
    EXPECT_EQ(spooler.jobs[0].text, cases[2].text);
    EXPECT_FALSE(fs::exists(program.Home() / "VideoTape.txt"));
    EXPECT_TRUE(driver->messages.empty());
}

// The listing is written a piece at a time while the wait cursor shows.
TEST_F(CorvaneViewTest, APrintedListingIsWholeAndTheWaitCursorShowsWhileItIsMade) {
    // A spooler that records whether the busy cursor was on at the moment the text was submitted.
    struct BusySpooler : uitest::RecordingSpooler {
        bool SubmitText(const std::string& printer, const std::string& title, const std::string& text) override {
            busy = wxIsBusy();
            return RecordingSpooler::SubmitText(printer, title, text);
        }
        bool busy = false;
    } spooler;
    // Enough tapes for many pieces: each piece must end where a line does.
    for (int i = 0; i < 3000; ++i) {
        // 3000 tapes, each with one content whose memo has an LF line end, give a listing long
        // enough for many pieces.
        const std::string no = "No" + std::to_string(i);
        AddTape(*doc, {.manageNo = no.c_str(), .title = "表ソ"});
        AddContent(*doc, {.manageNo = no.c_str(), .name = "番組表", .memo = "一行目\n二行目"});
    }
    Reopen();
    // Printing the full listing goes through the spooler without a file dialog.
    Send(ID_PRINT_LIST_ALL);
    ASSERT_EQ(spooler.jobs.size(), 1u);
    EXPECT_TRUE(spooler.busy) << "the wait cursor while the listing is made";
    EXPECT_FALSE(wxIsBusy()) << "and the usual one after";
    // The printed text equals the listing built whole in one call, so the pieces joined up with
    // nothing lost or split.
    EXPECT_EQ(spooler.jobs[0].text, CCatalogueListing::AllTapes(*doc, view->TapeRows()).ToUtf8());
    // The memo's LF comes out as CRLF in the printed text.
    EXPECT_NE(spooler.jobs[0].text.find("二行目\r\n"), std::string::npos);
}

// A listing that cannot be handed over says so: there used to be no word when the desktop had
// nothing to show it with or no printer.
TEST_F(CorvaneViewTest, AListingThatCannotBeHandedOverSaysSo) {
    AddTape(*doc, {.manageNo = "M1"});
    Reopen();
    // Keeps the recording opener's script so that it can be restored afterwards.
    const std::string opener = ReadFile(bin / "xdg-open");
    // An opener that records the path it was handed and exits with status 3.
    WriteScript(bin / "xdg-open", "echo \"$1\" > \"" + (program.Home() / "failed.path").string() + "\"\nexit 3\n");
    Send(ID_OUTPUT_TEXT_TAPE_LIST);
    const std::string handed = WaitForFile(program.Home() / "failed.path");
    ASSERT_FALSE(handed.empty()) << "the opener was started";
    // The failure is reported once the opener has ended, so the test waits for a message.
    EXPECT_TRUE(RunUntil([&] { return !driver->messages.empty(); }));
    // Restores the recording opener before the assertions, so an assertion that fails cannot leave
    // the failing opener for later tests.
    WriteScript(bin / "xdg-open", opener.substr(std::string("#!/bin/sh\n").size()));
    ASSERT_EQ(driver->messages.size(), 1u);
    EXPECT_EQ(driver->messages[0].text, "ファイルオープン失敗");
    // The handed copy is removed even though the opener failed.
    EXPECT_FALSE(fs::exists(handed.substr(0, handed.size() - 1))) << "nothing left of the copy";

    driver->messages.clear();
    uitest::RecordingSpooler spooler;
    // With no default printer, the print command reports it and submits nothing.
    spooler.defaultPrinter.clear();
    Send(ID_PRINT_LIST_TAPE_LIST);
    ASSERT_EQ(driver->messages.size(), 1u);
    EXPECT_EQ(driver->messages[0].text,
              "既定のプリンタがありません。プリンタを追加し、既定のプリンタに設定してください。");
    EXPECT_TRUE(spooler.jobs.empty());
}

// A copy the viewer may still read stays while the program that was handed it runs.
TEST_F(CorvaneViewTest, AListingCopyStaysWhileItsOpenerRuns) {
    AddTape(*doc, {.manageNo = "M1"});
    Reopen();
    const std::string opener = ReadFile(bin / "xdg-open");
    const fs::path release = program.Home() / "release";
    // An opener that records its path and then waits until the release file exists, so the copy's
    // holder stays running.
    WriteScript(bin / "xdg-open", "echo \"$1\" > \"" + (program.Home() / "held.path").string() +
                                      "\"\nwhile [ ! -e \"" + release.string() + "\" ]; do sleep 0.05; done\n");
    Send(ID_OUTPUT_TEXT_TAPE_LIST);
    const std::string held = WaitForFile(program.Home() / "held.path");
    // The recording opener is restored at once, so later sends use it.
    WriteScript(bin / "xdg-open", opener.substr(std::string("#!/bin/sh\n").size()));
    ASSERT_FALSE(held.empty());
    const fs::path copy = held.substr(0, held.size() - 1);
    // Longer than the second a copy is kept after its opener ends.
    for (int i = 0; i < 150; ++i) {
        ASSERT_TRUE(fs::exists(copy)) << "gone while its opener runs";
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Creating the release file lets the opener end, after which the copy must go.
    std::ofstream(release).put('x');
    EXPECT_TRUE(RunUntil([&] { return !fs::exists(copy); })) << "gone after it ended";
    EXPECT_TRUE(driver->messages.empty());
}

// CSV files and listings are written as documents are saved: on a full disk or into a read-only
// folder the file that was there stays whole and nothing is left beside it. They used to be
// opened with create-and-truncate, which on a full disk left the earlier file cut short.
TEST_F(CorvaneViewTest, CsvAndListingsOnAFullDiskOrInAReadOnlyFolderKeepTheEarlierFile) {
    AddTape(*doc, {.manageNo = "M1", .title = "first"});
    Reopen();
    // Queues the path as the save dialog's answer and "yes" for the replace question, then clears
    // the answers so none is left over.
    const auto csv = [&](const fs::path& path) {
        driver->files.push_back(path.string());
        driver->answers.push_back(IDYES);  // replace it
        Send(ID_FILE_OUTPUT_CSV);
        driver->answers.clear();
    };
    // Kept so that the listing lambda can point the start-up directory elsewhere and restore it
    // after.
    char* const startupDir = frame->pszStartupDir;
    std::string folder;
    // Listings are written in the start-up directory, so it is pointed at the faulty folder for
    // one command. folder is captured, so its data stays valid during the call.
    const auto listing = [&](const fs::path& path) {
        folder = path.parent_path().string();
        frame->pszStartupDir = folder.data();
        Send(ID_OUTPUT_TEXT_TAPE_LIST);
        frame->pszStartupDir = startupDir;
    };
    // A second catalogue of 2000 long rows makes the second write larger than the first.
    const auto more = [&] {
        for (int i = 0; i < 2000; ++i) AddTape(*doc, {.manageNo = "M2", .title = "a longer list than the disk takes"});
        Reopen();
    };
    struct Case {
        const char* what;
        const char* file;
        uitest::SaveFault fault;
        std::function<void(const fs::path&)> first, again;
        std::string message;  // "%s": the file's path
        bool asks;            // the save dialog asks before it replaces the file
    };
    // CSV cases go through the save dialog and its replace question. Listing cases write without
    // asking, over the user's own file of that name.
    const Case cases[] = {
        {"CSV, full disk", "list.csv", uitest::SaveFault::fullDisk, csv, csv, "%s に書き込めません。", true},
        {"CSV, read-only folder", "list.csv", uitest::SaveFault::readOnlyFolder, csv, csv, "エラーが発生しました。", true},
        // The user's own file of the listing's name, which the listing replaces.
        {"listing, full disk", "VideoTapeList.txt", uitest::SaveFault::fullDisk,
         [](const fs::path& p) { std::ofstream(p) << "mine\n"; }, listing, "%s に書き込めません。", false},
        {"listing, read-only folder", "VideoTapeList.txt", uitest::SaveFault::readOnlyFolder,
         [](const fs::path& p) { std::ofstream(p) << "mine\n"; }, listing, "ファイルオープン失敗", false},
    };
    std::string skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->DeleteContents();
        AddTape(*doc, {.manageNo = "M1", .title = "first"});
        Reopen();
        // WriteUnderFault writes the first file, applies the fault and then writes again. It
        // reports the file before and after, the messages and the folder's entries, or in whyNot a
        // reason the fault could not be made here.
        const uitest::WriteFaultOutcome r = uitest::WriteUnderFault(*driver, c.fault, c.file, c.first, [&](const fs::path& p) {
            more();
            c.again(p);
        });
        // A case whose fault cannot be made is noted and left out, so the others still run.
        if (!r.whyNot.empty()) {
            skipped += std::string(c.what) + ": " + r.whyNot + "; ";
            continue;
        }
        ASSERT_EQ(r.error, "");
        ASSERT_FALSE(r.before.empty());
        std::string message = c.message;
        // Puts the file's path in place of "%s" in the expected message.
        if (const std::size_t at = message.find("%s"); at != std::string::npos) message.replace(at, 2, r.path);
        std::vector<std::string> messages{message};
        // For the CSV cases the replace question comes before the error.
        if (c.asks) messages.insert(messages.begin(), r.path + " は既に存在します。\n上書きしますか?");
        EXPECT_EQ(r.messages, messages);
        EXPECT_EQ(r.after, r.before) << "the earlier file whole";
        EXPECT_EQ(r.folder, std::vector<std::string>{c.file}) << "nothing beside it";
    }
    // The test is skipped only after all cases ran, naming each case left out.
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(CorvaneViewTest, AListingThatCannotBeWrittenSaysSo) {
    AddTape(*doc, {.manageNo = "M1"});
    Reopen();
    // A folder occupies the listing's file name, so the file cannot be opened for writing.
    fs::create_directory(program.Home() / "VideoTapeList.txt");  // a folder where the file goes
    uitest::RecordingSpooler spooler;
    Send(ID_PRINT_LIST_TAPE_LIST);
    // Removed before the assertions so that a failing one cannot leave the folder in place.
    fs::remove(program.Home() / "VideoTapeList.txt");
    ASSERT_EQ(driver->messages.size(), 1u);
    EXPECT_EQ(driver->messages[0].text, "ファイルオープン失敗");
    EXPECT_TRUE(spooler.jobs.empty());
}

TEST_F(CorvaneViewTest, CsvExportWritesTheRowsAsShown) {
    // The title "A,B" holds a comma and the second title holds quotes. 130 minutes used against
    // the 120 total gives a negative remainder.
    AddTape(*doc, {.manageNo = "M1", .title = "A,B", .useTime = 130});
    AddTape(*doc, {.manageNo = "M2", .title = "say \"hi\""});
    Reopen();
    view->listTape->ClickColumn(2);  // by title: "A,B" before "say"
    // A path without an extension: the expected file is list.csv, so the extension is added.
    const std::string path = (program.Home() / "list").string();
    driver->files.push_back(path);
    Send(ID_FILE_OUTPUT_CSV);
    // The filter given to the save dialog for the last export.
    EXPECT_EQ(driver->filters.back(), "CSVファイル(*.csv)|*.csv");
    // Written in CP932 with CRLF. The comma field is quoted and inner quotes are doubled. The
    // remaining time is 120 − 130 = −10.
    EXPECT_EQ(ReadFile(path + ".csv"),
              CP932("ビデオテープリストNo.,管理No.,タイトル,評価,ジャンル,使用時間（分）,残り時間（分）,録画時間（分）,録画モード,"
              "種類,グレード,メーカー,品名・型番,日付,ラベルエディタファイル,コンテンツ数,備考\r\n"
              "1,M1,\"A,B\",,,130,-10,120,標準,,,,,2024/01/01,,0,\r\n"
              "2,M2,\"say \"\"hi\"\"\",,,0,120,120,標準,,,,,2024/01/01,,0,\r\n"));

    // An empty answer stands for a cancelled save dialog, after which nothing is written.
    driver->files.push_back(std::nullopt);
    fs::remove(path + ".csv");
    Send(ID_FILE_OUTPUT_CSV);
    EXPECT_FALSE(fs::exists(path + ".csv")) << "cancelled: nothing written";

    // A path in a folder that does not exist gives one error message with the warning icon.
    driver->files.push_back((program.Home() / "missing" / "x.csv").string());
    Send(ID_FILE_OUTPUT_CSV);
    ASSERT_EQ(driver->messages.size(), 1u);
    EXPECT_EQ(driver->messages[0].text, "エラーが発生しました。");
    EXPECT_EQ(driver->messages[0].flags & MB_ICONWARNING, UINT(MB_ICONWARNING));
}

// The CSV file is the user's: one reached through a link or with a second hard link is written
// where the user keeps it, the link and the other name left as they are.
TEST_F(CorvaneViewTest, CsvExportWritesThroughALinkAndKeepsHardLinks) {
    AddTape(*doc, {.manageNo = "M1", .title = "first"});
    Reopen();
    const fs::path dir = program.Home();
    // kept/list.csv is reached through a relative symbolic link, linked.csv. hard.csv gets a
    // second name, kept/other-name.csv.
    fs::create_directories(dir / "kept");
    std::ofstream(dir / "kept" / "list.csv") << "old";
    fs::create_symlink("kept/list.csv", dir / "linked.csv");
    std::ofstream(dir / "hard.csv") << "old";
    fs::create_hard_link(dir / "hard.csv", dir / "kept" / "other-name.csv");
    // Both names exist, so each export asks to replace and is answered "yes".
    for (const char* name : {"linked.csv", "hard.csv"}) {
        driver->files.push_back((dir / name).string());
        driver->answers.push_back(IDYES);  // replace it
        Send(ID_FILE_OUTPUT_CSV);
        driver->answers.clear();
    }
    // The only messages are the two replace questions, with no error.
    ASSERT_EQ(driver->messages.size(), 2u) << "nothing but the questions to replace";
    EXPECT_EQ(driver->messages[0].text, (dir / "linked.csv").string() + " は既に存在します。\n上書きしますか?");
    EXPECT_EQ(driver->messages[1].text, (dir / "hard.csv").string() + " は既に存在します。\n上書きしますか?");
    // linked.csv is still a link, and the CSV text went to the file it points at.
    EXPECT_TRUE(fs::is_symlink(dir / "linked.csv"));
    const std::string csv = ReadFile(dir / "kept" / "list.csv");
    EXPECT_EQ(csv.rfind(CP932("ビデオテープリストNo.,"), 0), 0u) << csv;
    // Both hard-linked names read the new CSV and are still one file.
    EXPECT_EQ(ReadFile(dir / "hard.csv"), csv);
    EXPECT_EQ(ReadFile(dir / "kept" / "other-name.csv"), csv);
    EXPECT_TRUE(fs::equivalent(dir / "hard.csv", dir / "kept" / "other-name.csv"));
}

// Sending: the dialog's options as the user ticks them, and the transfer file they produce.
TEST_F(CorvaneViewTest, SendingWritesTheTransferFileFromTheChosenOptions) {
    // M1 has a date, 90 minutes used and two contents. E has no contents.
    AddTape(*doc, {.manageNo = "M1", .title = "TT", .useTime = 90, .date = "2024/02/03"});
    AddTape(*doc, {.manageNo = "E", .title = "ABC"});
    AddContent(*doc, {.manageNo = "M1", .name = "n1", .time = 40, .recMode = "3倍"});
    AddContent(*doc, {.manageNo = "M1", .name = "n2", .time = 50});
    Reopen();
    // The archive form of a string array.
    const auto arr = [](std::vector<std::string> utf8) {
        // The archive form: the count in one byte followed by a zero byte, then each string as one
        // length byte and its CP932 bytes. Single bytes, so this helper only covers counts and
        // lengths under 256.
        std::string b(1, static_cast<char>(utf8.size()));
        b += '\0';
        for (const std::string& s : utf8) {
            const std::string cp = CString::FromUtf8(s).str();
            b += static_cast<char>(cp.size());
            b += cp;
        }
        return b;
    };
    struct Case {
        const char* why;
        int row;
        std::vector<int> boxes;
        std::string bytes;
    };
    const Case cases[] = {
        {"number and minutes appended", 0, {IDC_SEND_TAPE_MANAGE_NO, IDC_SEND_TAPE_USE_TIME},
         arr({"TT　M1　90分"}) + arr({"n1", "n2"})},
        {"the tape's extras on their own", 0, {IDC_SEND_TAPE_MANAGE_NO, IDC_SEND_TAPE_USE_TIME, IDC_TITLE_SEPARATE},
         arr({"TT", "M1 90分 "}) + arr({"n1", "n2"})},
        {"separate with nothing chosen", 0, {IDC_TITLE_SEPARATE}, arr({"TT", ""}) + arr({"n1", "n2"})},
        {"title data included, contents separate", 0,
         {IDC_INCLUDE_TITLE_DATA, IDC_CONTENTS_SEPARATE, IDC_SEND_CONTENTS_TIME, IDC_SEND_CONTENTS_REC_MODE,
          IDC_SEND_TAPE_DATE},
         arr({"TT　2024/02/03"}) + arr({"TT　2024/02/03", "n1", "40分　3倍　", "n2", "50分　標準　"})},
        {"the content's date appended", 0, {IDC_SEND_CONTENTS_DATE}, arr({"TT"}) + arr({"n1　2024/01/01", "n2　2024/01/01"})},
        {"a tape without contents", 1, {}, std::string("\x01\x00\x03" "ABC" "\x00\x00", 8)},
    };
    // The transfer file is written in the start-up directory under this name.
    const fs::path transfer = program.Home() / "KZRTmp.dat";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        view->SelectTapeRow(c.row);
        std::vector<std::string> initial;
        // The dialog script records each box's state as the dialog opens, then ticks the case's
        // boxes by setting their text to "1", and presses OK.
        uitest::DialogScript script([&](CDialog& dlg) {
            for (int id : {IDC_SEND_TAPE_MANAGE_NO, IDC_SEND_TAPE_USE_TIME, IDC_SEND_TAPE_DATE, IDC_SEND_CONTENTS_TIME,
                           IDC_SEND_CONTENTS_REC_MODE, IDC_SEND_CONTENTS_DATE, IDC_TITLE_SEPARATE, IDC_CONTENTS_SEPARATE,
                           IDC_INCLUDE_TITLE_DATA})
                initial.push_back(dlg.GetDlgItem<wxCheckBox>(id)->GetValue() ? "1" : "0");
            for (int id : c.boxes) dlg.SetItemText(id, CString("1"));
            dlg.PressButton(IDOK);
        });
        Send(ID_SEND_DATA);
        // Nine zeros: every box is off when the dialog opens, so no choice carries over from the
        // last send.
        EXPECT_EQ(initial, std::vector<std::string>(9, "0")) << "every send starts with every box off";
        EXPECT_EQ(ReadFile(transfer), c.bytes);
    }
    // Compares the file after a cancel with the last written bytes.
    const std::string before = ReadFile(transfer);
    {
        // The cancelling script is scoped, so the OK script set up later is the one in effect for
        // the remaining sends.
        uitest::DialogScript cancel([](CDialog& dlg) { dlg.PressButton(IDCANCEL); });
        Send(ID_POPUP_SEND_DATA);
    }
    EXPECT_EQ(ReadFile(transfer), before) << "a cancelled send writes nothing";
    EXPECT_TRUE(driver->messages.empty());

    // A link at the name once had the send overwrite the file it pointed to.
    view->SelectTapeRow(1);
    // OK with no boxes ticked, for tape E without contents.
    uitest::DialogScript ok([](CDialog& dlg) { dlg.PressButton(IDOK); });
    const fs::path victim = program.Home() / "someone's file";
    std::ofstream(victim) << "precious";
    fs::remove(transfer);
    // The transfer name is made a symbolic link to another file before sending.
    fs::create_symlink(victim, transfer);
    Send(ID_SEND_DATA);
    // The send replaced the link with a regular file of its own and left the linked file as it
    // was.
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(transfer));
    EXPECT_EQ(ReadFile(transfer), std::string("\x01\x00\x03" "ABC" "\x00\x00", 8));
    EXPECT_TRUE(driver->messages.empty());
    // Where no file can be put in place the send says so instead of leaving the last tape's.
    fs::remove(transfer);
    // A folder at the transfer name leaves no way to put a file in place, so the send reports it.
    fs::create_directory(transfer);
    Send(ID_SEND_DATA);
    ASSERT_EQ(driver->messages.size(), 1u);
    EXPECT_EQ(driver->messages[0].text, "ファイルオープン失敗");
    // The folder and the other file are removed, and the messages cleared, for later tests.
    fs::remove(transfer);
    fs::remove(victim);
    driver->messages.clear();
}

// The usage bar on an image: frame, used part, content ends, the selected content, marks, caption.
class UsageBarTest : public ::testing::Test {
protected:
    // The bar's inner width, used by x to place minutes.
    static constexpr int kW = 240;
    const CRect client{0, 0, 300, 100};
    // The bar spans x 15 to 255 and y 18 to 78 in a 300 × 100 image.
    const CRect bar{15, 18, 15 + kW, 78};  // H = 60
    CImageSurface img{300, 100};
    CDC dc{img.GetContext(), CSize(300, 100), 96, 96, FALSE};
    CCorvaneDoc d;
    // Maps minutes to a column: m / total × 240 + 15, truncated. For example, x(166, 480) = 83 +
    // 15 = 98.
    int x(int m, int total) const { return static_cast<int>(static_cast<double>(m) / total * kW + bar.left); }
};

TEST_F(UsageBarTest, AHalfUsedTapeWithItsContentsMarksAndCaption) {
    // A 480-minute 5x tape with 240 used, so the used part ends half way along the bar.
    const int t = AddTape(d, {.manageNo = "T", .recMode = "5倍", .recTime = 480, .useTime = 240});
    AddContent(d, {.manageNo = "T", .time = 100, .recMode = "3倍"});   // 166 in 5x
    AddContent(d, {.manageNo = "T", .time = 74, .recMode = "標準"});   // 370
    // Paints with the separator at 75, tape t and its first content selected. It returns whether
    // the inside was drawn.
    ASSERT_TRUE(CTapeUsageBar::Paint(dc, client, 75, bar, d, t, 0));
    // The separator band is three rows at 75, 76 and 77 in three shades of grey.
    EXPECT_EQ(img.GetPixel(5, 75), RGB(204, 204, 204));
    EXPECT_EQ(img.GetPixel(5, 76), RGB(153, 153, 153));
    EXPECT_EQ(img.GetPixel(5, 77), RGB(51, 51, 51));
    EXPECT_EQ(img.GetPixel(bar.left - 5, bar.top - 5), RGB(204, 204, 204)) << "surround";
    EXPECT_EQ(img.GetPixel(bar.left - 3, bar.top + 10), RGB(255, 255, 255)) << "outline";
    EXPECT_EQ(img.GetPixel(bar.left - 2, bar.top + 10), RGB(0, 0, 0)) << "inner left edge";
    EXPECT_EQ(img.GetPixel(bar.right + 4, bar.top + 10), RGB(0, 0, 0)) << "outer right edge";
    const int row = bar.top + 30;  // below the caption, between the marks
    // The selected first content fills from the bar's left edge to its end.
    EXPECT_EQ(img.GetPixel(bar.left + 1, row), CTapeUsageBar::kSelected) << "the selected first content";
    // The end line of the 3x content at x(166, 480) = 98, with selected colour just left of it and
    // used colour two pixels right.
    EXPECT_EQ(img.GetPixel(x(166, 480), row), CTapeUsageBar::kContentEnd) << "a 3x content of 100 ends at 166";
    EXPECT_EQ(img.GetPixel(x(166, 480) - 1, row), CTapeUsageBar::kSelected);
    EXPECT_EQ(img.GetPixel(x(166, 480) + 2, row), CTapeUsageBar::kUsed);
    // x(240, 480) = 135 ends the used part, so the column after it is black.
    EXPECT_EQ(img.GetPixel(x(240, 480) + 1, row), RGB(0, 0, 0)) << "unused";
    // Marks from the bottom edge: 1/10 of the height (6 px) at fives, 2/10 (12 px) at tens,
    // 3/10 (18 px) at hours; none at 0 or at the total.
    const int five = x(245, 480), ten = x(250, 480), hour = x(300, 480);
    EXPECT_EQ(img.GetPixel(five, bar.bottom - 6), CTapeUsageBar::kMark);
    EXPECT_EQ(img.GetPixel(five, bar.bottom - 7), RGB(0, 0, 0));
    EXPECT_EQ(img.GetPixel(ten, bar.bottom - 12), CTapeUsageBar::kMark);
    EXPECT_EQ(img.GetPixel(ten, bar.bottom - 13), RGB(0, 0, 0));
    EXPECT_EQ(img.GetPixel(hour, bar.bottom - 18), CTapeUsageBar::kMark);
    EXPECT_EQ(img.GetPixel(hour, bar.bottom - 19), RGB(0, 0, 0));
    EXPECT_EQ(img.GetPixel(hour, bar.top + 17), CTapeUsageBar::kMark) << "from the top edge too";
    // 470 falls on a ten mark at x 250. One column to its right, the bottom row is black, so the
    // mark does not spread to the next pixel.
    EXPECT_EQ(img.GetPixel(x(470, 480) + 1, bar.bottom - 1), RGB(0, 0, 0));
    // 240 of 480 is 50.0%, shown with one decimal place.
    EXPECT_EQ(U(CTapeUsageBar::Caption(240, 480)), "240分（50.0％）／480分");
    // The caption is black on opaque white, whatever colour the last fill left behind.
    int white = 0;
    // Counts white pixels along row bar.top + 3, inside the caption's band.
    for (int px = bar.left; px < bar.right; ++px) white += img.GetPixel(px, bar.top + 3) == RGB(255, 255, 255);
    EXPECT_GT(white, 10);
    // The picture is kept for reading only when something in it was wrong.
    if (HasFailure()) {
        // The process id in the name keeps pictures from parallel runs apart.
        const auto kept = testsupport::ScratchDir() /
                          ("corvane-usage-bar-" + std::to_string(::getpid()) + ".png");
        img.WritePng(kept.string());
        ADD_FAILURE() << "the bar's picture is kept in " << kept;
    }
}

TEST_F(UsageBarTest, EmptyBarsShowNothingInside) {
    // A tape with a total of 0, and one with 61 minutes used of 60.
    const int none = AddTape(d, {.manageNo = "Z", .recTime = 0});
    const int over = AddTape(d, {.manageNo = "O", .recTime = 60, .useTime = 61});
    struct Case {
        const char* why;
        int tape;
        bool painted;
    };
    // With no tape, Paint reports that it drew; for a zero total or overuse it reports that it did
    // not. In all three cases the inside stays black.
    for (const Case& c : {Case{"no tape selected", -1, true}, Case{"a total of 0", none, false},
                          Case{"more used than total", over, false}}) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CTapeUsageBar::Paint(dc, client, 75, bar, d, c.tape, -1), c.painted);
        int notBlack = 0;
        for (int py = bar.top; py < bar.bottom; ++py)
            for (int px = bar.left; px < bar.right; ++px) notBlack += img.GetPixel(px, py) != RGB(0, 0, 0);
        EXPECT_EQ(notBlack, 0);
    }
}

}  // namespace
