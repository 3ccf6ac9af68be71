// The label text pane: its list of both kinds, the selection shared with the sheet view, adding,
// changing and deleting texts, and receiving a tape's texts from the catalogue's transfer file.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "AllocationFault.h"
#include "PanesFixture.h"
#include "corvane/view/CTransferData.h"
#include "platform/base/Paths.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/framework/CClientDC.h"
#include "platform/ui/testing/TrackScript.h"
#include "resources/tessaly/TessalyIds.h"
#include "shared/CTransferFile.h"
#include "tessaly/document/CTransferReceive.h"

namespace panestest {
namespace {

using namespace tessaly;

// One row of the text list as the pane shows it: the four column texts in UTF-8 plus the item's
// icon index. The defaulted equality lets EXPECT_EQ compare whole rows and vectors of rows.
struct Row {
    std::string no, text, layer, label;
    int image;
    friend bool operator==(const Row&, const Row&) = default;
};
// Lets gtest print a mismatching row field by field instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.no << ", " << r.text << ", " << r.layer << ", " << r.label << ", icon " << r.image << "}";
}

// Reads the pane's text list top to bottom into Rows, so a test can compare the whole list with
// one expected vector.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    CListCtrl* list = PanesTest::texts->listText;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        wxListItem item;
        item.SetId(i);
        // The mask asks GetItem to fill in the image field; without it the icon index would not be
        // read back.
        item.SetMask(wxLIST_MASK_IMAGE);
        list->GetItem(item);
        rows.push_back({list->GetItemText(i, 0).ToUtf8(), list->GetItemText(i, 1).ToUtf8(),
                        list->GetItemText(i, 2).ToUtf8(), list->GetItemText(i, 3).ToUtf8(), item.GetImage()});
    }
    return rows;
}

// Turns a document string array into UTF-8 strings so it can be compared with literals and printed
// on failure.
std::vector<std::string> Texts(const CStringArray& a) {
    std::vector<std::string> out;
    for (const CString& s : a) out.push_back(s.ToUtf8());
    return out;
}

std::string EditText(int id) {
    auto* edit = PanesTest::texts->GetDlgItem<wxTextCtrl>(id);
    return edit ? edit->GetValue().utf8_string() : std::string("<none>");
}

// Chooses the label kind by the combo's visible text, as the user would. The refill test shows
// that each such choice refills the list from the document.
void ShowKind(bool bTitle) {
    PanesTest::texts->SetItemText(IDC_LABEL_KIND, CString::FromUtf8(bTitle ? "タイトルラベル（背ラベル）" : "コンテンツラベル（腹ラベル）"));
}

// A new document with its content texts shown, row (-1: none) selected, marked unmodified, and
// "x" and layer in the fields an edit reads; returns the texts as they were.
std::vector<std::string> ReadyToEditContents(int row, const char* layer) {
    PanesTest::NewDocument();
    ShowKind(false);
    if (row >= 0) PanesTest::texts->listText->ClickItem(row);
    // Cleared after the kind change and the click, because the refill itself marks the document
    // modified, and the refusal tests must see whether the button did.
    PanesTest::doc->SetModifiedFlag(FALSE);
    std::vector<std::string> before = Texts(PanesTest::doc->arTextContents);
    // The add and change buttons read the text and layer from these two fields.
    PanesTest::texts->SetItemText(IDC_TEXT, CString("x"));
    PanesTest::texts->SetItemText(IDC_LAYER, CString(layer));
    return before;
}

// Four areas of one kind with texts whose trail bytes include 0x5C, layers, labels and each
// kind of icon.
void FourAreas(CTessalyDoc::Kind k) {
    // The icons in the refill test follow from these columns: noBG 1 without an image gives icon
    // 0, a colour with noBG 0 gives icon 1, and an image gives icon 2.
    const struct {
        const char* text;
        int layer, label;
        COLORREF bg;
        int noBG;
        const char* image;
    } areas[] = {{"ソ表", 1, 1, 0xFFFFFF, 1, ""},
                 {"色付き", 3, 0, 0x00FF00, 0, ""},
                 {"", 10, 2, 0x00FF00, 1, ""},
                 {"絵", 2, 1, 0x00FF00, 0, "/pictures/a.png"}};
    // Every per-area array is emptied first, so the four areas below are the only ones in the
    // kind.
    k.ForEachAreaArray([](auto& ar) { ar.RemoveAll(); });
    // The rects and their label numbers are emptied and refilled alongside, keeping one rect for
    // each area.
    k.arTextRect.RemoveAll();
    k.arTextRectLabelNo.RemoveAll();
    for (const auto& a : areas) {
        LOGFONT lf{};
        // Appends one entry to every per-area array from the text, a zeroed font and the label.
        // The lines below then overwrite the entries just appended, which are the last of each
        // array.
        k.ForEachAreaArray(CString::FromUtf8(a.text), lf, a.label, [](auto& ar, const auto& v) { ar.Add(v); });
        k.arLayer[k.arLayer.GetSize() - 1] = a.layer;
        k.arBGColor[k.arBGColor.GetSize() - 1] = a.bg;
        k.arNoBGColor[k.arNoBGColor.GetSize() - 1] = a.noBG;
        k.arBGImage[k.arBGImage.GetSize() - 1] = CString(a.image);
        // Each area gets a rect, so the kind counts as having rects; the selection test needs this
        // for a row click to pick the area in the sheet view.
        k.arTextRect.Add(CRect(0, 0, 100, -100));
        k.arTextRectLabelNo.Add(a.label);
    }
}

TEST_F(PanesTest, RefillListsEveryAreaOfTheShownKind) {
    // Both kinds get the same four areas, and only the first contents text differs, so each check
    // shows which kind the list holds.
    FourAreas(doc->TitleKind());
    FourAreas(doc->ContentsKind());
    doc->arTextContents[0] = CString::FromUtf8("腹");
    // The number column is the 1-based area index; layer and label come from the table, and the
    // icon from the background as traced in FourAreas.
    const std::vector<Row> title = {{"1", "ソ表", "1", "1", 0},
                                    {"2", "色付き", "3", "0", 1},
                                    {"3", "", "10", "2", 0},
                                    {"4", "絵", "2", "1", 2}};
    std::vector<Row> contents = title;
    contents[0].text = "腹";
    for (bool bTitle : {false, true}) {
        // Cleared before each refill so the next check sees only the refill's own marking.
        doc->SetModifiedFlag(FALSE);
        ShowKind(bTitle);
        EXPECT_EQ(Rows(), bTitle ? title : contents) << (bTitle ? "title" : "contents");
        EXPECT_TRUE(doc->IsModified()) << "every refill marks the document modified";
    }
    // The display layer only chooses what the sheet shows and edits: the list keeps every area.
    doc->nSelTitle = doc->nPickTitle = 1;
    // Choosing display layer 3 sets the edit layer and drops the title kind's selection and pick,
    // but the list still holds all four rows.
    texts->SetItemText(IDC_DISPLAY_LAYER, CString("3"));
    EXPECT_EQ(doc->nEditLayer, 3);
    EXPECT_EQ(doc->nSelTitle, -1);
    EXPECT_EQ(doc->nPickTitle, -1);
    EXPECT_EQ(Rows(), title);
    // The entry for every layer maps to edit layer 0.
    texts->SetItemText(IDC_DISPLAY_LAYER, CString::FromUtf8("すべて"));
    EXPECT_EQ(doc->nEditLayer, 0);
}


// A view of the document that only records what it is told.
struct RecordingView : CView {
    // Hints in the order the document sent them; the sender and the object are ignored.
    std::vector<LPARAM> hints;
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { hints.push_back(lHint); }
};

TEST_F(PanesTest, SelectionPassesFromTheListToTheSheetViewAndBack) {
    FourAreas(doc->TitleKind());
    // Hint 0 refills the pane, so the list now holds the four title areas; the pane shows the
    // title kind at this point.
    doc->UpdateAllViews(nullptr, 0);
    RecordingView others;
    // A second view to see which hints the pane sends to the other views.
    doc->AddView(&others);
    // A selection in the contents kind, set so the test can show that choosing a title row clears
    // it.
    doc->nSelContents = doc->nPickContents = 2;

    texts->listText->ClickItem(3);
    EXPECT_EQ(doc->nSelTitle, 3);
    EXPECT_EQ(doc->nPickTitle, 3) << "the kind has rects: the row's rect is picked in the sheet view";
    EXPECT_EQ(doc->nSelContents, -1);
    EXPECT_EQ(doc->nPickContents, -1);
    EXPECT_EQ(EditText(IDC_TEXT), "絵");
    EXPECT_EQ(EditText(IDC_LAYER), "2");
    // The row click must reach the other views, and its last hint must be 0.
    ASSERT_FALSE(others.hints.empty());
    EXPECT_EQ(others.hints.back(), 0);

    // A pick in the sheet view comes back with hint 1: the row is selected, the list not refilled.
    doc->arTextTitle[0] = CString("changed behind the list");
    doc->nSelTitle = doc->nPickTitle = 1;
    // Hint 1 from the sheet view selects the row of nSelTitle and fills the fields from it without
    // a refill.
    doc->UpdateAllViews(view, 1);
    EXPECT_EQ(texts->listText->GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(Rows()[0].text, "ソ表");
    EXPECT_EQ(EditText(IDC_TEXT), "色付き");
    // A drag ends with the rect unpicked and its area still selected: the row must not pick it
    // again, nor answer the view with a refresh of its own.
    doc->nSelTitle = 2;
    doc->nPickTitle = -1;
    others.hints.clear();
    // Exactly one hint 1 reaches the other view, and that one is the sheet view's own broadcast,
    // so the pane sent nothing back.
    doc->UpdateAllViews(view, 1);
    EXPECT_EQ(texts->listText->GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(doc->nPickTitle, -1);
    EXPECT_EQ(others.hints, std::vector<LPARAM>{1});
    // Nothing selected or picked, as after a click on empty sheet.
    doc->nSelTitle = doc->nPickTitle = -1;
    doc->UpdateAllViews(view, 1);
    EXPECT_EQ(texts->listText->GetSelectedCount(), 0u) << "a click on nothing in the sheet clears the row";
    EXPECT_EQ(EditText(IDC_TEXT), "");
    // Hint 0 rebuilds the list from the document, so the text changed behind it now shows.
    doc->UpdateAllViews(view, 0);
    EXPECT_EQ(Rows()[0].text, "changed behind the list") << "hint 0 refills";
    // Removed before the view is destroyed at scope end, so the document keeps no pointer to it.
    doc->RemoveView(&others);
}

TEST_F(PanesTest, AddAppendsAnAreaWithThePanesFont) {
    struct Case {
        const char* reason;
        bool bTitle;
        BOOL bVertical;
        LONG lfHeight;
        int nAlign;
        CRect placeholder;
    };
    // Title areas are centred at height -150 (15 mm per the reason text, so ten units per mm), and
    // contents areas are left-aligned at -50 (5 mm). A vertical title sets escapement 900 and
    // swaps the placeholder to 100 wide by 500 tall.
    const std::vector<Case> cases = {
        {"title: centred, 15 mm", true, 0, -150, 1, CRect(0, 0, 500, -100)},
        {"contents: left-aligned, 5 mm", false, 0, -50, 0, CRect(0, 0, 500, -100)},
        {"vertical title: the placeholder stands upright", true, 1, -150, 1, CRect(0, 0, 100, -500)},
    };
    for (const Case& c : cases) {
        NewDocument();
        // k is read again after the press to find the area the button appended.
        CTessalyDoc::Kind k = doc->KindOf(c.bTitle);
        k.bVertical = c.bVertical;
        ShowKind(c.bTitle);
        const int n = k.arText.GetSize();
        // Texts and rects are in step before the add, so index n is the new area in both.
        ASSERT_EQ(k.arTextRect.GetSize(), n);
        texts->SetItemText(IDC_TEXT, CString::FromUtf8("新しい文字列"));
        texts->SetItemText(IDC_LAYER, CString("4"));
        texts->PressButton(IDC_ADD_TEXT);
        ASSERT_EQ(k.arText.GetSize(), n + 1) << c.reason;
        EXPECT_EQ(k.arText[n].ToUtf8(), "新しい文字列") << c.reason;
        EXPECT_EQ(k.arLayer[n], 4) << c.reason;
        EXPECT_EQ(k.arLabelNo[n], 0) << c.reason;
        EXPECT_EQ(k.arAlign[n], c.nAlign) << c.reason;
        EXPECT_EQ(CString(k.arFont[n].lfFaceName).ToUtf8(), "ＭＳ ゴシック") << c.reason;
        EXPECT_EQ(k.arFont[n].lfHeight, c.lfHeight) << c.reason;
        EXPECT_EQ(k.arFont[n].lfEscapement, c.bVertical ? 900 : 0) << c.reason;
        ASSERT_EQ(k.arTextRect.GetSize(), n + 1) << c.reason;
        EXPECT_EQ(k.arTextRect[n], c.placeholder) << c.reason;
        EXPECT_EQ(k.arTextRectLabelNo[n], 0) << c.reason;
        // The new row is numbered n + 1 because rows count from 1; its label column shows 0 and
        // its icon is 0.
        EXPECT_EQ(Rows().back(), (Row{std::to_string(n + 1), "新しい文字列", "4", "0", 0})) << c.reason;
        EXPECT_EQ(EditText(IDC_TEXT), "") << c.reason;
        // After an add the fields are reset: the text is emptied and the layer goes back to 1.
        EXPECT_EQ(EditText(IDC_LAYER), "1") << c.reason;
        // The add took an undo snapshot.
        EXPECT_TRUE(doc->bCanUndo) << c.reason;
    }
}

TEST_F(PanesTest, RefusalsChangeNothing) {
    struct Case {
        const char* reason;
        int button;
        const char* layer;
        int row;  // -1: none selected
        const char* message;
        UINT flags;
        bool bSnapshot;  // a change refused once its undo step was taken keeps that step
    };
    // Layers outside 1 to 10 are refused with MB_OK, and a missing row with an exclamation icon.
    // Only a change without a row keeps the undo step it took.
    const std::vector<Case> cases = {
        {"add with layer 0", IDC_ADD_TEXT, "0", -1, "レイヤーの値が正しくありません。", MB_OK, false},
        {"add with layer 11", IDC_ADD_TEXT, "11", -1, "レイヤーの値が正しくありません。", MB_OK, false},
        {"change with layer 11", IDC_CHANGE_TEXT, "11", 0, "レイヤーの値が正しくありません。", MB_OK, false},
        {"change without a row", IDC_CHANGE_TEXT, "2", -1, "アイテムを選択してください。", MB_ICONEXCLAMATION, true},
        {"delete without a row", IDC_DELETE_TEXT, "2", -1, "アイテムを選択してください。", MB_ICONEXCLAMATION, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh document with the contents kind shown and the document
        // marked unmodified.
        const std::vector<std::string> before = ReadyToEditContents(c.row, c.layer);
        texts->PressButton(c.button);
        // Each refusal shows exactly one message box, recorded by the driver.
        ASSERT_EQ(driver->messages.size(), 1u) << c.reason;
        EXPECT_EQ(driver->messages[0].text, c.message) << c.reason;
        EXPECT_EQ(driver->messages[0].flags, c.flags) << c.reason;
        EXPECT_EQ(Texts(doc->arTextContents), before) << c.reason;
        // The new document's five contents areas stay on layer 1, so the refused edit wrote
        // nothing.
        EXPECT_EQ(doc->arLayerContents.vec(), std::vector<int>(5, 1)) << c.reason;
        // Still unmodified, because ReadyToEditContents cleared the flag before the press.
        EXPECT_FALSE(doc->IsModified()) << c.reason;
        EXPECT_EQ(doc->bCanUndo, c.bSnapshot) << c.reason;
    }
}

// Add, change and delete are each one undo step: the document is marked modified, the sheet
// view is told, and Undo gives back the texts as they were.
TEST_F(PanesTest, EachEditOfTheTextsIsOneUndoStep) {
    const struct {
        const char* reason;
        int button;
        int row;  // -1: none selected
        std::vector<std::string> after;
    } cases[] = {
        {"add", IDC_ADD_TEXT, -1, {"", "", "", "", "", "x"}},
        {"change", IDC_CHANGE_TEXT, 2, {"", "", "x", "", ""}},
        {"delete", IDC_DELETE_TEXT, 1, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const std::vector<std::string> before = ReadyToEditContents(c.row, "2");
        RecordingView others;
        doc->AddView(&others);
        texts->PressButton(c.button);
        // Removed before the checks, so only the press's hints are recorded.
        doc->RemoveView(&others);
        EXPECT_TRUE(driver->messages.empty());
        EXPECT_EQ(Texts(doc->arTextContents), c.after);
        EXPECT_TRUE(doc->IsModified());
        // The other views get exactly one hint 0, meaning a single refill per edit.
        EXPECT_EQ(others.hints, std::vector<LPARAM>{0}) << "the other views refill once";
        ASSERT_TRUE(doc->bCanUndo);
        // Undo goes through the menu command, not a direct call.
        Send(ID_EDIT_UNDO);
        EXPECT_EQ(Texts(doc->arTextContents), before);
    }
}

TEST_F(PanesTest, ChangeRewritesTheRowAndKeepsItSelected) {
    // Runs on the fixture's document; its contents area 2 has label 1, which the changed row
    // keeps.
    ShowKind(false);
    texts->listText->ClickItem(2);
    doc->SetModifiedFlag(FALSE);
    texts->SetItemText(IDC_TEXT, CString::FromUtf8("第2話"));
    texts->SetItemText(IDC_LAYER, CString("7"));
    texts->PressButton(IDC_CHANGE_TEXT);
    EXPECT_EQ(doc->arTextContents[2].ToUtf8(), "第2話");
    EXPECT_EQ(doc->arLayerContents[2], 7);
    // The change rewrites the text and layer columns, but the number and label columns stay as
    // they were.
    EXPECT_EQ(Rows()[2], (Row{"3", "第2話", "7", "1", 0}));
    // The row stays selected after the rewrite, and the document's selection follows it.
    EXPECT_EQ(texts->listText->GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(doc->nSelContents, 2);
    EXPECT_TRUE(doc->IsModified());
    // The text field is emptied after a change, as after an add.
    EXPECT_EQ(EditText(IDC_TEXT), "");
}

TEST_F(PanesTest, DeleteTakesTheRectWithTheText) {
    // Distinct texts 1 to 5 show which areas shift down after the delete.
    for (int i = 0; i < 5; ++i) doc->arTextContents[i] = CString(std::to_string(i + 1).c_str());
    // The rects before the delete, to check that rect 1 goes with text 1.
    const std::vector<CRect> rects(doc->arTextRectContents.begin(), doc->arTextRectContents.end());
    ShowKind(false);
    texts->listText->ClickItem(1);
    // A selected rect in the contents kind, which the delete must clear along with the row
    // selection.
    doc->arSelRect.Add(SelRectRef{SelRectRef::contents, 3});
    texts->PressButton(IDC_DELETE_TEXT);
    EXPECT_EQ(Texts(doc->arTextContents), (std::vector<std::string>{"1", "3", "4", "5"}));
    EXPECT_EQ(std::vector<CRect>(doc->arTextRectContents.begin(), doc->arTextRectContents.end()),
              (std::vector<CRect>{rects[0], rects[2], rects[3], rects[4]}));
    // The rect label numbers shrink with the rects, keeping one per rect.
    EXPECT_EQ(doc->arTextRectLabelNoContents.GetSize(), 4);
    std::vector<std::string> numbers;
    for (const Row& r : Rows()) numbers.push_back(r.no);
    // The remaining rows are renumbered from 1, so there are no gaps.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(doc->nSelContents, -1);
    EXPECT_EQ(doc->nPickContents, -1);
    EXPECT_EQ(doc->arSelRect.GetSize(), 0);
    EXPECT_EQ(texts->listText->GetSelectedCount(), 0u);
}

TEST_F(PanesTest, AKindWithoutLabelsCannotBeEdited) {
    // The contents kind loses its label rects and label arrays, while the title kind keeps its
    // labels.
    doc->arLabelRectContents.RemoveAll();
    doc->ResetLabelArrays();
    ShowKind(false);
    // Streaming the id names the failing button in the output.
    for (int id : {IDC_ADD_TEXT, IDC_CHANGE_TEXT, IDC_DELETE_TEXT}) EXPECT_FALSE(texts->GetDlgItem(id)->IsEnabled()) << id;
    ShowKind(true);
    for (int id : {IDC_ADD_TEXT, IDC_CHANGE_TEXT, IDC_DELETE_TEXT}) EXPECT_TRUE(texts->GetDlgItem(id)->IsEnabled()) << id;
}

TEST_F(PanesTest, APickInTheSheetViewSelectsTheRowAndARowPicksInTheView) {
    // Title area 1 of the new document fills title label 1's inner rect.
    const CRect rc = doc->arTextRectTitle[0];
    frame->SetActiveView(view);
    // Zoom 1 and a full update build the back buffer that the hit test draws against.
    view->st.nZoom = 1;
    view->OnUpdate(nullptr, 0, nullptr);
    ASSERT_NE(view->UpdateBackBuffer(), nullptr);
    // The centre of the rect in logical units, converted to device pixels with the DC the view
    // prepares for painting.
    CPoint p((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc, nullptr);
        dc.LPtoDP(&p);
    }
    // The release is queued at the same point, so the tracking loop that the left-button press
    // starts ends as a click, not a drag.
    uitest::TrackScript script(view);
    script.Release(p.x, p.y);
    script.Queue();
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.m_x = p.x;
    down.m_y = p.y;
    down.m_leftDown = true;
    down.SetEventObject(view);
    view->GetEventHandler()->ProcessEvent(down);
    // Delivers the queued release to the tracking loop.
    uitest::RunPendingEvents();
    // The loop ended on the release rather than by timing out.
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(doc->nPickTitle, 0);
    EXPECT_EQ(texts->listText->GetNextItem(-1, LVNI_SELECTED), 0) << "the pick selects the area's row";

    // And a row chosen in the list is the view's pick.
    ShowKind(false);
    // With the contents kind shown, a row click sets both selection and pick for contents and
    // clears the title pick.
    texts->listText->ClickItem(3);
    EXPECT_EQ(doc->nPickContents, 3);
    EXPECT_EQ(doc->nSelContents, 3);
    EXPECT_EQ(doc->nPickTitle, -1);
}

// ---- Receiving the catalogue's data ----

std::filesystem::path TransferFile() { return PanesTest::program.Home() / "KZRTmp.dat"; }

// An ASSERT in a void helper only returns from the helper, so the test goes on after a failed
// write.
void WriteTransferFile(std::initializer_list<const char*> title, std::initializer_list<const char*> contents) {
    CStringArray t, c;
    for (const char* s : title) t.Add(CString::FromUtf8(s));
    for (const char* s : contents) c.Add(CString::FromUtf8(s));
    ASSERT_EQ(CTransferFile::Write(TransferFile(), t, c), CTransferFile::written);
}

// Reads the file in binary, so the truncation below cuts exact bytes.
std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(PanesTest, ReceiveFailures) {
    enum Plant { none, file, fifo, folder };
    struct Case {
        const char* reason;
        Plant plant;  // what stands at the transfer file's name
        int nCut;     // bytes cut off the end of the file
        int answer;
        bool bMessage;
        bool bUndo;
    };
    // Cancelling the question shows no second message and takes no undo step. Every other failure
    // shows the cannot-receive message and keeps the undo step taken before reading.
    const std::vector<Case> cases = {
        {"the user does not confirm", file, 0, IDCANCEL, false, false},
        {"no transfer file", none, 0, IDOK, true, true},
        {"a short file (still being written)", file, 3, IDOK, true, true},
        {"only the title count", file, 8, IDOK, true, true},
        // A FIFO once held the window in open() until another process wrote to it.
        {"a FIFO at the name", fifo, 0, IDOK, true, true},
        {"a folder at the name", folder, 0, IDOK, true, true},
    };
    for (const Case& c : cases) {
        NewDocument();
        doc->arTextTitle[0] = CString("before");
        if (c.plant == file) {
            WriteTransferFile({"TT", "M1"}, {"X"});
            const std::string bytes = ReadBytes(TransferFile());
            // The valid file is rewritten shortened by nCut bytes; with nCut 0 it stays whole.
            std::ofstream(TransferFile(), std::ios::binary) << bytes.substr(0, bytes.size() - c.nCut);
        }
        if (c.plant == fifo) {
            ASSERT_EQ(::mkfifo(TransferFile().c_str(), 0600), 0);
        }
        if (c.plant == folder) std::filesystem::create_directory(TransferFile());
        // The driver's answer to the confirmation question.
        driver->answers.push_back(c.answer);
        texts->PressButton(IDC_RECEIVE_DATABASE);
        ASSERT_GE(driver->messages.size(), 1u) << c.reason;
        EXPECT_EQ(driver->messages[0].text, "現在のラベルの文字列は消去されますがよろしいですか？") << c.reason;
        EXPECT_EQ(driver->messages[0].flags, UINT(MB_OKCANCEL | MB_ICONQUESTION)) << c.reason;
        // A second message comes only when the read fails after the user confirmed.
        ASSERT_EQ(driver->messages.size(), c.bMessage ? 2u : 1u) << c.reason;
        if (c.bMessage) {
            EXPECT_EQ(driver->messages[1].text, "データベースのデータを受信できません。") << c.reason;
        }
        EXPECT_EQ(Texts(doc->arTextTitle), (std::vector<std::string>{"before"})) << c.reason;
        EXPECT_EQ(Texts(doc->arTextContents), std::vector<std::string>(5, "")) << c.reason;
        // A failed receive leaves whatever stood at the name in place.
        EXPECT_EQ(std::filesystem::exists(TransferFile()), c.plant != none) << c.reason << ": the file stays";
        EXPECT_EQ(doc->bCanUndo != 0, c.bUndo) << c.reason;
        // Cleared for the next case; this also removes the empty folder.
        std::filesystem::remove(TransferFile());
    }
}

// Writes the same text the given number of times into each list.
void WriteTransferStrings(int nTitle, int nContents, const char* text) {
    CStringArray t, c;
    for (int i = 0; i < nTitle; ++i) t.Add(CString::FromUtf8(text));
    for (int i = 0; i < nContents; ++i) c.Add(CString::FromUtf8(text));
    ASSERT_EQ(CTransferFile::Write(TransferFile(), t, c), CTransferFile::written);
}

TEST_F(PanesTest, AReceiveTakesAsManyStringsAsItsBoundAndRefusesMore) {
    constexpr int kMax = CTransferReceive::kMaxStrings;
    struct Case {
        const char* reason;
        int nTitle, nContents;
        bool bTaken;
    };
    // The bound counts title and contents strings together: 1 + (kMax - 1) is taken and 1 + kMax
    // is refused. The eight-million case uses empty strings, so the count is huge while the file
    // stays small.
    const std::vector<Case> cases = {
        {"the bound in all", 1, kMax - 1, true},
        {"one string more than the bound", 1, kMax, false},
        {"eight million empty strings", 8 << 20, 0, false},
    };
    for (const Case& c : cases) {
        NewDocument();
        doc->arTextTitle[0] = CString("before");
        // Only the accepted case needs a visible text to check.
        WriteTransferStrings(c.nTitle, c.nContents, c.bTaken ? "題" : "");
        driver->answers.push_back(IDOK);
        texts->PressButton(IDC_RECEIVE_DATABASE);
        if (c.bTaken) {
            EXPECT_EQ(driver->messages.size(), 1u) << c.reason << ": only the question";
            EXPECT_EQ(Texts(doc->arTextTitle), (std::vector<std::string>{"題"})) << c.reason;
            EXPECT_FALSE(std::filesystem::exists(TransferFile())) << c.reason;
        } else {
            ASSERT_EQ(driver->messages.size(), 2u) << c.reason;
            EXPECT_EQ(driver->messages[1].text, "データベースのデータを受信できません。") << c.reason;
            EXPECT_EQ(Texts(doc->arTextTitle), (std::vector<std::string>{"before"})) << c.reason;
            EXPECT_EQ(Texts(doc->arTextContents), std::vector<std::string>(5, "")) << c.reason;
            EXPECT_TRUE(std::filesystem::exists(TransferFile())) << c.reason << ": the file stays";
        }
        std::filesystem::remove(TransferFile());
    }
}

TEST_F(PanesTest, AReceiveThatRunsOutOfMemoryKeepsTheSheetAndTheFile) {
    doc->arTextTitle[0] = CString("before");
    doc->arTextContents[2] = CString("face");
    const std::vector<std::string> titleBefore = Texts(doc->arTextTitle), contentsBefore = Texts(doc->arTextContents);
    // Thousands of areas: their arrays grow past anything the question and the read allocate.
    WriteTransferStrings(8000, 8, "第1話");
    driver->answers.push_back(IDOK);
    {
        // The fault is armed at 262144 bytes and is disarmed at the end of this scope, before the
        // checks below allocate.
        AllocationFault fault(256 * 1024);
        texts->PressButton(IDC_RECEIVE_DATABASE);
        // Fired proves the receive reached the failing allocation, so the checks below test
        // recovery and not a receive that never failed.
        ASSERT_TRUE(fault.Fired()) << "the receive never asked for that much memory";
    }
    ASSERT_EQ(driver->messages.size(), 2u);
    // Running out of memory has its own message, distinct from the cannot-receive message.
    EXPECT_EQ(driver->messages[1].text, "メモリが不足しています。");
    EXPECT_EQ(Texts(doc->arTextTitle), titleBefore) << "the areas removed and added half-way are back";
    EXPECT_EQ(Texts(doc->arTextContents), contentsBefore);
    // Each kind's per-area arrays are in step again after the rollback.
    EXPECT_TRUE(doc->TitleKind().Consistent());
    EXPECT_TRUE(doc->ContentsKind().Consistent());
    // The list is refilled from the restored sheet, so it shows the old title.
    EXPECT_EQ(Rows(), (std::vector<Row>{{"1", "before", "1", "1", 0}})) << "the list shows the sheet as it is";
    EXPECT_TRUE(std::filesystem::exists(TransferFile())) << "the tape's texts are not lost";

    // With the memory back, the same file is received.
    driver->messages.clear();
    driver->answers.push_back(IDOK);
    // The second press reads the same file, now with nothing failing.
    texts->PressButton(IDC_RECEIVE_DATABASE);
    EXPECT_EQ(driver->messages.size(), 1u);
    EXPECT_EQ(doc->arTextTitle[0], CString::FromUtf8("第1話"));
    EXPECT_FALSE(std::filesystem::exists(TransferFile()));
}

TEST_F(PanesTest, ReceiveReplacesTheCurrentLabelsTextsAndRemovesTheFile) {
    doc->nRowsContents = 6;
    // Six contents rects, so the received texts are fitted into six areas: two with text and four
    // empty.
    doc->LayoutTextRects(doc->ContentsKind());
    ShowKind(false);
    // A contents row is selected so the receive can be seen to clear it.
    texts->listText->ClickItem(1);
    WriteTransferFile({"題名"}, {"第1話", "第2話"});
    driver->answers.push_back(IDOK);
    doc->SetModifiedFlag(FALSE);
    // The menu command reaches the pane while the sheet view is the active view.
    ASSERT_EQ(frame->GetActiveView(), view);
    // The command is sent through the frame while the sheet view is active.
    Send(ID_RECEIVE_DATABASE);
    EXPECT_FALSE(std::filesystem::exists(TransferFile()));
    EXPECT_EQ(Texts(doc->arTextTitle), (std::vector<std::string>{"題名"}));
    EXPECT_EQ(Texts(doc->arTextContents), (std::vector<std::string>{"第1話", "第2話", "", "", "", ""}));
    EXPECT_EQ(driver->messages.size(), 1u) << "only the question";
    auto* kind = texts->GetDlgItem<CComboBox>(IDC_LABEL_KIND);
    // The combo goes back to the title kind, index 0.
    EXPECT_EQ(kind->GetCurSel(), 0) << "the list shows the title texts again";
    EXPECT_EQ(Rows(), (std::vector<Row>{{"1", "題名", "1", "1", 0}}));
    EXPECT_EQ(doc->nSelContents, -1);
    EXPECT_EQ(doc->nPickContents, -1);
    EXPECT_EQ(texts->listText->GetSelectedCount(), 0u);
    EXPECT_TRUE(doc->IsModified());

    // Undo brings the texts back as they were.
    Send(ID_EDIT_UNDO);
    // Undo restores the single empty title and the six empty contents texts.
    EXPECT_EQ(Texts(doc->arTextTitle), (std::vector<std::string>{""}));
    EXPECT_EQ(Texts(doc->arTextContents), std::vector<std::string>(6, ""));
}

TEST_F(PanesTest, ADocumentWithoutTextsReceivesWithoutAQuestion) {
    // Removed from the last index down, so the indices still to be removed stay valid.
    for (int i = doc->arTextTitle.GetSize() - 1; i >= 0; --i) doc->RemoveArea(doc->TitleKind(), i);
    for (int i = doc->arTextContents.GetSize() - 1; i >= 0; --i) doc->RemoveArea(doc->ContentsKind(), i);
    WriteTransferFile({"TT"}, {});
    // No answer is queued: with no texts to lose, the pane asks nothing.
    texts->PressButton(IDC_RECEIVE_DATABASE);
    EXPECT_TRUE(driver->messages.empty());
    EXPECT_EQ(Texts(doc->arTextTitle), (std::vector<std::string>{"TT"}));
    EXPECT_FALSE(std::filesystem::exists(TransferFile()));
}

// A row of the given width with the chosen columns set and every other column left empty.
CListRow Cells(std::initializer_list<std::pair<int, const char*>> set, int columns) {
    CListRow row;
    row.SetSize(columns);
    for (const auto& [c, text] : set) row[c] = CString::FromUtf8(text);
    return row;
}

TEST_F(PanesTest, TheCataloguesTransferFileIsReceivedExactly) {
    // A tape with two contents, sent with its extras apart and the title data on the face label:
    // two title strings and six content strings.
    const CListRow tape = Cells({{1, "VT-0012"}, {2, "ソフトな表現"}, {5, "120"}, {13, "2003/04/05"}}, 17);
    const CListRows contents = {Cells({{1, "第1話"}, {4, "30"}, {5, "3倍"}, {9, "2003/04/06"}}, 14),
                                Cells({{1, "第2話"}, {4, "15"}, {5, "標準"}, {9, "2003/04/07"}}, 14)};
    CSendDataOptions o;
    // Sends the tape's number, time and date and each content's time and recording mode, with the
    // title and contents extras split out and the title data included on the face label.
    o.bSendTapeManageNo = o.bSendTapeUseTime = o.bSendTapeDate = TRUE;
    o.bSendContentsTime = o.bSendContentsRecMode = TRUE;
    o.bTitleSeparate = o.bContentsSeparate = o.bIncludeTitleData = TRUE;
    CStringArray title, face;
    CTransferData::Build(o, tape, contents, title, face);
    // With these options the build gives two title strings and six face strings, as the expected
    // texts below spell out.
    ASSERT_EQ(title.GetSize(), 2);
    ASSERT_EQ(face.GetSize(), 6);
    ASSERT_EQ(CTransferFile::Write(TransferFile(), title, face), CTransferFile::written);

    // As many rects in the current labels as strings, so the fit keeps every string.
    doc->nRowsTitle = 2;
    doc->LayoutTextRects(doc->TitleKind());
    doc->nRowsContents = 6;
    doc->LayoutTextRects(doc->ContentsKind());
    driver->answers.push_back(IDOK);
    texts->PressButton(IDC_RECEIVE_DATABASE);
    EXPECT_EQ(Texts(doc->arTextTitle), (std::vector<std::string>{"ソフトな表現", "VT-0012 120分 2003/04/05"}));
    EXPECT_EQ(Texts(doc->arTextContents),
              (std::vector<std::string>{"ソフトな表現", "VT-0012 120分 2003/04/05", "第1話", "30分　3倍　", "第2話",
                                        "15分　標準　"}));
    ASSERT_EQ(doc->arTextTitle.GetSize(), title.GetSize());
    ASSERT_EQ(doc->arTextContents.GetSize(), face.GetSize());
    // Compares CStrings, not UTF-8, so the received text must match the sent text byte for byte.
    for (int i = 0; i < title.GetSize(); ++i) EXPECT_EQ(doc->arTextTitle[i], title[i]) << "byte for byte";
    for (int i = 0; i < face.GetSize(); ++i) EXPECT_EQ(doc->arTextContents[i], face[i]) << "byte for byte";
}

TEST_F(PanesTest, AStaleTransferFileIsRemovedAtEveryInitialUpdate) {
    WriteTransferFile({"old"}, {});
    // Creating the document runs the initial update, which deletes the old file without reading
    // it, so the title stays empty.
    NewDocument();
    EXPECT_FALSE(std::filesystem::exists(TransferFile()));
    EXPECT_EQ(Texts(doc->arTextTitle), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace panestest
