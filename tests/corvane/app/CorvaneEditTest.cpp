// The catalogue's editing commands in the running program: each command's change, the lists and
// the selection afterwards, the undo step and the modified mark, the messages of a missing
// selection, the found marks after deletes, and the search command.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "corvane/app/CCorvaneApp.h"
#include "corvane/app/CCorvaneView.h"
#include "corvane/app/CMainFrame.h"
#include "corvane/document/CCorvaneDoc.h"
#include "platform/ui/core/CommandIds.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/corvane/CorvaneIds.h"
#include "tests/corvane/document/CatalogueTestUtil.h"

using namespace corvane;

namespace {

// The one program of this binary.
uitest::StartedProgram program;
// The suite's shared state, set once in SetUpTestSuite and used by the helpers and every test.
uitest::RecordingDriver* driver = nullptr;
CMainFrame* frame = nullptr;
CCorvaneView* view = nullptr;
CCorvaneDoc* doc = nullptr;

// One "manage number:name" line per content, in the document's content order, which shows the tape
// each content belongs to.
std::vector<std::string> Links() {
    std::vector<std::string> out;
    for (int j = 0; j < doc->GetContentsCount(); ++j)
        out.push_back(doc->arContentsManageNo.GetAt(j).ToUtf8() + ":" + doc->arContentsName.GetAt(j).ToUtf8());
    return out;
}

class CorvaneEditTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Started under its own name, separate from the program of the app suite.
        frame = dynamic_cast<CMainFrame*>(program.Start(theApp, "corvane-edit"));
        driver = program.driver;
        ASSERT_NE(frame, nullptr);
        view = dynamic_cast<CCorvaneView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        doc = view->GetDocument();
        // Lets the start-up events run before any test sends a command.
        uitest::RunPendingEvents();
    }
    static void TearDownTestSuite() { program.Stop(); }

    // Each test starts from an empty catalogue, an empty message list, a freshly filled view and
    // no modified mark.
    void SetUp() override {
        doc->DeleteContents();
        driver->messages.clear();
        view->OnInitialUpdate();
        doc->SetModifiedFlag(FALSE);
    }

    // Goes through the frame as a menu click does, so a command disabled by its update rule is
    // dropped.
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
    // The texts of the message boxes the recording driver has caught since the last clear.
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const auto& m : driver->messages) out.push_back(m.text);
        return out;
    }
};

// Tape A with two contents on either side of B's one; A is a standard tape of 120 minutes.
void Fill(CCorvaneDoc& d) {
    // The contents array holds A's a1, B's b1 and A's a2 in that order, so A's second content sits
    // at contents index 2 while being row 1 of A's list.
    AddTape(d, {.manageNo = "A", .title = "旅", .recTime = 120, .useTime = 50, .date = "2023/07/15", .contentsCount = 2});
    AddTape(d, {.manageNo = "B", .title = "海", .recMode = "3倍", .recTime = 360, .useTime = 90, .contentsCount = 1});
    AddContent(d, {.manageNo = "A", .name = "a1", .time = 20});
    AddContent(d, {.manageNo = "B", .name = "b1", .time = 90, .recMode = "3倍"});
    AddContent(d, {.manageNo = "A", .name = "a2", .time = 30, .memo = "録画\r\n再放送"});
}

// One command run on a filled catalogue, with the state it must leave behind.
struct CommandCase {
    const char* why;
    UINT nID;
    int tapeRow, contentsRow;                 // selected before; -1 none
    std::function<void(CDialog&)> script;     // the dialog's user, if the command opens one
    std::function<void()> check;              // the catalogue afterwards
    int tapeRows;                             // rows of the tape list afterwards
    int selTape;                              // the selected tape row afterwards
    int contentsRows;                         // rows of the contents list afterwards
};

// Presses OK with whatever the dialog holds.
void Ok(CDialog& d) { d.PressButton(IDOK); }

// Built once; each case starts from Fill, so its rows and indexes refer to that catalogue.
const std::vector<CommandCase>& Cases() {
    static const std::vector<CommandCase> cases = {
        {"add a tape: a row at the bottom, nothing selected", ID_VIDEOTAPE_ADD, -1, -1,
         [](CDialog& d) {
             d.SetItemText(IDC_MANAGE_NO, J("C"));
             d.SetItemText(IDC_TITLE, J("新しいテープ"));
             d.SetItemText(IDC_MINUTES, J("180"));
             Ok(d);
         },
         [] {
             ASSERT_EQ(doc->GetTapeCount(), 3);
             EXPECT_EQ(doc->arTapeTitle.GetAt(2), J("新しいテープ"));
             EXPECT_EQ(doc->arTapeRecTime[2], 180);
             // A new tape has no used minutes yet.
             EXPECT_EQ(doc->arTapeUseTime[2], 0);
             // Without a mode typed in, the tape gets the standard mode.
             EXPECT_EQ(doc->arTapeRecMode.GetAt(2), J("標準"));
             EXPECT_EQ(view->GetTapeCell(2, 0).ToUtf8(), "3");
         },
         3, -1, 0},
        {"delete a tape: its contents go, the list is refilled", ID_VIDEOTAPE_DELETE, 0, -1, nullptr,
         [] {
             // Deleting A removes a1 and a2 as well, leaving only B and b1.
             ASSERT_EQ(doc->GetTapeCount(), 1);
             EXPECT_EQ(Links(), (std::vector<std::string>{"B:b1"}));
         },
         1, -1, 0},
        {"change a tape: its contents follow the new number, minutes in the new mode", ID_VIDEOTAPE_CHANGE, 0, -1,
         [](CDialog& d) {
             // The change dialog opens on A's stored values.
             EXPECT_EQ(d.GetDlgItemText(IDC_TITLE), J("旅"));
             d.SetItemText(IDC_MANAGE_NO, J("A-2"));
             d.SetItemText(IDC_REC_MODE, J("3倍"));
             Ok(d);
         },
         [] {
             // Both of A's contents follow the new number, while B's content between them is
             // untouched.
             EXPECT_EQ(Links(), (std::vector<std::string>{"A-2:a1", "B:b1", "A-2:a2"}));
             EXPECT_EQ(doc->arTapeUseTime[0], 150) << "50 standard minutes are 150 in 3x";
             EXPECT_EQ(doc->arTapeRecTime[0], 150) << "the total of 120 rose to the used minutes in 3x";
             EXPECT_EQ(doc->arTapeDate.GetAt(0), J("2023/07/15")) << "the dialog showed the stored day";
             EXPECT_EQ(view->GetTapeCell(0, 1).ToUtf8(), "A-2");
         },
         2, 0, 2},
        {"add a content: the tape selected again, its new content last", ID_CONTENTS_ADD, 0, -1,
         [](CDialog& d) {
             // The tape row stays selected from the case, so the new content goes to A.
             d.SetItemText(IDC_TITLE, J("ニュース"));
             d.SetItemText(IDC_MINUTES, J("60"));
             Ok(d);
         },
         [] {
             // The new content is appended after all the others in the array.
             EXPECT_EQ(Links(), (std::vector<std::string>{"A:a1", "B:b1", "A:a2", "A:ニュース"}));
             EXPECT_EQ(doc->arTapeUseTime[0], 110);
             // A's two contents plus the new one.
             EXPECT_EQ(doc->arTapeContentsCount[0], 3);
             // Row 2 of the contents list is A's third content.
             EXPECT_EQ(view->GetContentsCell(2, 1).ToUtf8(), "ニュース");
         },
         2, 0, 3},
        {"delete a content: 30 minutes and one content fewer", ID_CONTENTS_DELETE, 0, 1, nullptr,
         [] {
             // Row 1 of A's list is a2 at contents index 2, so a2 goes while a1 and b1 stay.
             EXPECT_EQ(Links(), (std::vector<std::string>{"A:a1", "B:b1"}));
             EXPECT_EQ(doc->arTapeUseTime[0], 20);
             EXPECT_EQ(doc->arTapeContentsCount[0], 1);
             EXPECT_EQ(view->GetTapeCell(0, 5).ToUtf8(), "20") << "the list shows it at once";
         },
         2, 0, 1},
        {"change a content: the second of the tape, past B's", ID_CONTENTS_CHANGE, 0, 1,
         [](CDialog& d) {
             // The memo keeps its CR LF line break in the dialog.
             EXPECT_EQ(d.GetDlgItemText(IDC_MEMO), J("録画\r\n再放送"));
             d.SetItemText(IDC_TITLE, J("改名"));
             d.SetItemText(IDC_REC_MODE, J("3倍"));
             d.SetItemText(IDC_MINUTES, J("90"));
             Ok(d);
         },
         [] {
             // Row 1 of A's list is still array index 2, and that is the content changed.
             EXPECT_EQ(Links(), (std::vector<std::string>{"A:a1", "B:b1", "A:改名"}));
             EXPECT_EQ(doc->arContentsRecMode.GetAt(2), J("3倍"));
             EXPECT_EQ(doc->arTapeUseTime[0], 50) << "20 + 90 / 3";
         },
         2, 0, 2},
        {"mark watched", ID_CONTENTS_SET_WATCHED, 0, 1, nullptr,
         [] { EXPECT_EQ(doc->arContentsWatch.GetAt(2), J("済")); EXPECT_EQ(doc->arContentsWatch.GetAt(0), J("指定なし")); },
         2, 0, 2},
        {"mark not watched", ID_CONTENTS_SET_NOT_WATCHED, 0, 0, nullptr,
         [] { EXPECT_EQ(doc->arContentsWatch.GetAt(0), J("未")); }, 2, 0, 2},
        {"mark captured", ID_CONTENTS_SET_CAPTURED, 0, 1, nullptr,
         [] { EXPECT_EQ(doc->arContentsCapture.GetAt(2), J("済")); }, 2, 0, 2},
        {"mark not captured", ID_CONTENTS_SET_NOT_CAPTURED, 0, 1, nullptr,
         [] { EXPECT_EQ(doc->arContentsCapture.GetAt(2), J("未")); }, 2, 0, 2},
    };
    return cases;
}

TEST_F(CorvaneEditTest, EachCommandChangesRefillsSelectsMarksAndCanBeUndone) {
    // Each case starts again from Fill with the undo history reset, so no case depends on another.
    for (const CommandCase& c : Cases()) {
        SCOPED_TRACE(c.why);
        doc->DeleteContents();
        Fill(*doc);
        view->OnInitialUpdate();
        doc->SetModifiedFlag(FALSE);
        view->undo.Reset();
        if (c.tapeRow >= 0) view->SelectTapeRow(c.tapeRow);
        if (c.contentsRow >= 0) view->SelectContentsRow(c.contentsRow);
        // The saved bytes are the measure that Undo is checked against below.
        const std::string before = SaveBytes(*doc);
        bool ran = false;
        // The script runs whenever a dialog opens during the command; ran records whether one
        // opened.
        uitest::DialogScript script([&](CDialog& d) {
            ran = true;
            if (c.script) c.script(d);
        });
        Send(c.nID);
        // A case opens a dialog exactly when it has a script.
        EXPECT_EQ(ran, c.script != nullptr);
        EXPECT_TRUE(Messages().empty());
        c.check();
        EXPECT_EQ(view->GetTapeRowCount(), c.tapeRows);
        EXPECT_EQ(view->ReadSelTape(), c.selTape);
        EXPECT_EQ(view->GetContentsRowCount(), c.contentsRows);
        EXPECT_TRUE(doc->IsModified());
        ASSERT_TRUE(view->undo.bCanUndo);
        // Undo is sent through the frame, as a user would give it.
        Send(ID_EDIT_UNDO);
        EXPECT_EQ(SaveBytes(*doc), before) << "Undo brings the catalogue back byte for byte";
    }
}

TEST_F(CorvaneEditTest, AMissingSelectionStopsTheCommandWithItsMessage) {
    Fill(*doc);
    view->OnInitialUpdate();
    const std::string before = SaveBytes(*doc);
    uitest::DialogScript script([](CDialog&) { ADD_FAILURE() << "no dialog opens"; });
    // With no tape selected, each of the three commands that need one raises the tape message.
    for (UINT id : {ID_VIDEOTAPE_DELETE, ID_VIDEOTAPE_CHANGE, ID_CONTENTS_ADD}) SendToView(id);
    view->SelectTapeRow(0);
    // With a tape but no content selected, each of the four content commands raises the content
    // message, making seven messages in all.
    for (UINT id : {ID_CONTENTS_DELETE, ID_CONTENTS_CHANGE, ID_CONTENTS_SET_WATCHED, ID_CONTENTS_SET_CAPTURED}) SendToView(id);
    const std::string tape = "ビデオテープを選択してください。", content = "コンテンツを選択してください。";
    EXPECT_EQ(Messages(), (std::vector<std::string>{tape, tape, tape, content, content, content, content}));
    // Every message uses the exclamation icon and no other flag.
    for (const auto& m : driver->messages) EXPECT_EQ(m.flags, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(SaveBytes(*doc), before);
    EXPECT_FALSE(doc->IsModified());
    // A stopped command takes no undo snapshot.
    EXPECT_FALSE(view->undo.bCanUndo) << "no snapshot";
}

TEST_F(CorvaneEditTest, ACancelledDialogChangesNothingAndTakesNoSnapshot) {
    Fill(*doc);
    view->OnInitialUpdate();
    view->undo.Reset();
    view->SelectTapeRow(0);
    view->SelectContentsRow(0);
    const std::string before = SaveBytes(*doc);
    uitest::DialogScript script([](CDialog& d) {
        d.SetItemText(IDC_TITLE, J("捨てる"));
        d.PressButton(IDCANCEL);
    });
    // The same cancelling script answers every dialog, including the search's, so the typed title
    // must never reach the catalogue.
    for (UINT id : {ID_VIDEOTAPE_ADD, ID_VIDEOTAPE_CHANGE, ID_CONTENTS_ADD, ID_CONTENTS_CHANGE, ID_VIDEOTAPE_SEARCH}) Send(id);
    EXPECT_EQ(SaveBytes(*doc), before);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(view->undo.bCanUndo);
}

// B has the single content b1, and row 0 of its list is that content.
TEST_F(CorvaneEditTest, DeletingTheLastContentOfATapeEmptiesItsList) {
    Fill(*doc);
    view->OnInitialUpdate();
    view->SelectTapeRow(1);
    view->SelectContentsRow(0);
    Send(ID_CONTENTS_DELETE);
    EXPECT_EQ(view->GetContentsRowCount(), 0);
    // B's used minutes fall from 90 to 0 and its content count from 1 to 0.
    EXPECT_EQ(doc->arTapeUseTime[1], 0);
    EXPECT_EQ(doc->arTapeContentsCount[1], 0);
    // B stays selected although its list is now empty.
    EXPECT_EQ(view->ReadSelTape(), 1);
}

TEST_F(CorvaneEditTest, TheSearchListsTheFoundFirstAndDeletesKeepTheMarksOnThem) {
    Fill(*doc);
    // C's title also holds the keyword, so two tapes are found.
    AddTape(*doc, {.manageNo = "C", .title = "旅の続き"});
    view->OnInitialUpdate();
    {
        uitest::DialogScript script([](CDialog& d) {
            d.SetItemText(IDC_KEY_FIELD1, J("タイトル"));
            d.SetItemText(IDC_KEYWORD1, J("旅"));
            d.PressButton(IDOK);
        });
        Send(ID_VIDEOTAPE_SEARCH);
    }
    ASSERT_EQ(view->GetTapeRowCount(), 3);
    // The found tapes A and C come first, followed by B.
    EXPECT_EQ(view->GetTapeCell(0, 1).ToUtf8() + view->GetTapeCell(1, 1).ToUtf8() + view->GetTapeCell(2, 1).ToUtf8(), "ACB");
    EXPECT_TRUE(view->IsTapeRowFound(0) && view->IsTapeRowFound(1) && !view->IsTapeRowFound(2));
    // The view's state records that the order has changed.
    EXPECT_TRUE(view->state.bOrderChanged);
    EXPECT_FALSE(doc->IsModified()) << "a search changes nothing";

    view->SelectTapeRow(0);  // A
    Send(ID_VIDEOTAPE_DELETE);
    ASSERT_EQ(view->GetTapeRowCount(), 2);
    // After the delete the rows read B then C, and the found mark stays with C.
    EXPECT_EQ(view->GetTapeCell(1, 1).ToUtf8(), "C");
    EXPECT_TRUE(view->IsTapeRowFound(1)) << "C keeps its mark although its index moved";
    EXPECT_FALSE(view->IsTapeRowFound(0)) << "B was not found";
}

// A person's way: the tape dialog on the screen, the texts typed key by key, OK, then Save As.
TEST_F(CorvaneEditTest, ATapeTypedIntoTheDialogIsInTheSavedFile) {
    // Starts from the empty catalogue that SetUp leaves.
    view->undo.Reset();
    uitest::DialogScript script([](CDialog& d) {
        d.Show();
        uitest::RunPendingEvents();
        // The texts arrive key by key, as typed ones would.
        uitest::TypeText(d.GetDlgItem(IDC_MANAGE_NO), "V-101");
        uitest::TypeText(d.GetDlgItem(IDC_TITLE), "夏の海辺");
        d.PressButton(IDOK);
    });
    Send(ID_VIDEOTAPE_ADD);
    ASSERT_EQ(doc->GetTapeCount(), 1);
    EXPECT_EQ(doc->arTapeTitle.GetAt(0), J("夏の海辺"));
    const std::filesystem::path saved = program.Home() / "typed.kzr";
    // The recording driver hands out this path when the Save As dialog asks for a file.
    driver->files.push_back(saved.string());
    Send(ID_FILE_SAVE_AS);
    std::ifstream in(saved, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find(J("夏の海辺").str()), std::string::npos) << "the title in code page 932";
    EXPECT_NE(bytes.find("V-101"), std::string::npos);
    // Saving clears the modified mark.
    EXPECT_FALSE(doc->IsModified());
}

}  // namespace
