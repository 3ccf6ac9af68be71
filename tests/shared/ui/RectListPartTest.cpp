// The list of sheet rectangles with its four edits and up-downs, on a dialog of its own: the
// ranges for either least size, the columns, the rows, the shown rectangle and the change check.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/CDialog.h"
#include "platform/ui/dialogs/DDX.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/testing/UiTesting.h"
#include "shared/ui/CRectListPart.h"

namespace {

// The dialog and control IDs here exist only in this test's resource set, which SetUp installs.
constexpr UINT IDD_RECTS = 300;
constexpr int IDC_LIST = 1000, IDC_X = 1001, IDC_X_SPIN = 1002, IDC_Y = 1003, IDC_Y_SPIN = 1004;
constexpr int IDC_HEIGHT = 1005, IDC_HEIGHT_SPIN = 1006, IDC_WIDTH = 1007, IDC_WIDTH_SPIN = 1008;
constexpr int IDC_OTHER = 1009;  // an edit of the host's that is not the part's
// The part is given the list and all four edit and up-down pairs through this one Ids value.
constexpr CRectListPart::Ids kIds = {IDC_LIST,   IDC_X,           IDC_X_SPIN, IDC_Y,         IDC_Y_SPIN,
                                     IDC_HEIGHT, IDC_HEIGHT_SPIN, IDC_WIDTH,  IDC_WIDTH_SPIN};
// UDS_SETBUDDYINT makes each up-down write its position into the edit beside it, and
// UDS_NOTHOUSANDS keeps values of 1000 and more free of separators so they read back as plain
// integers.
constexpr DWORD kBuddy = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

// The set is built once on first use, and the static keeps it alive while resources::Install
// points at it.
const ResourceSet& Resources() {
    static const ResourceSet set = [] {
        ResourceSet s;
        s.dialogs = {{IDD_RECTS, "矩形", 300, 200,
                     {{DlgControlRes::listview, IDC_LIST, "", 5, 5, 290, 100, false, LVS_REPORT | LVS_SHOWSELALWAYS},
                      {DlgControlRes::edit, IDC_X, "", 5, 110, 40, 12},
                      {DlgControlRes::updown, IDC_X_SPIN, "", 45, 110, 11, 12, false, kBuddy},
                      {DlgControlRes::edit, IDC_Y, "", 65, 110, 40, 12},
                      {DlgControlRes::updown, IDC_Y_SPIN, "", 105, 110, 11, 12, false, kBuddy},
                      {DlgControlRes::edit, IDC_HEIGHT, "", 125, 110, 40, 12},
                      {DlgControlRes::updown, IDC_HEIGHT_SPIN, "", 165, 110, 11, 12, false, kBuddy},
                      {DlgControlRes::edit, IDC_WIDTH, "", 185, 110, 40, 12},
                      {DlgControlRes::updown, IDC_WIDTH_SPIN, "", 225, 110, 11, 12, false, kBuddy},
                      {DlgControlRes::edit, IDC_OTHER, "", 5, 130, 40, 12},
                      {DlgControlRes::defpushbutton, IDOK, "OK", 190, 180, 50, 14},
                      {DlgControlRes::pushbutton, IDCANCEL, "キャンセル", 244, 180, 50, 14}}}};
        return s;
    }();
    return set;
}

// A host as the programs' dialogs are: its data exchange fills the four members the part shows.
struct RectsDlg : CDialog {
    // The part holds references to the four members it shows and the least size for height and
    // width; the handler is registered here so that list selection changes reach the part.
    RectsDlg(int nMinSize, int nSel) : CDialog(IDD_RECTS), part(*this, kIds, nX, nY, nHeight, nWidth, nMinSize), sel(nSel) {
        OnNotify(*this, LVN_ITEMCHANGED, IDC_LIST, this, &RectsDlg::OnItemchanged);
    }
    // Only the part's four edits are exchanged; IDC_OTHER has no member, so data exchange never
    // touches it.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_X, nX);
        DDX_Text(pDX, IDC_Y, nY);
        DDX_Text(pDX, IDC_HEIGHT, nHeight);
        DDX_Text(pDX, IDC_WIDTH, nWidth);
    }
    // Init runs after the base OnInitDialog, so the controls exist when the part fills the list
    // from ar and applies the starting row sel.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        part.Init(ar, sel);
        return TRUE;
    }
    // Each item change goes to the part together with the array, which is what lets a newly
    // selected row show in the edits.
    void OnItemchanged(NMHDR* pNMHDR, LRESULT* pResult) {
        part.OnItemChanged(ar, pNMHDR);
        *pResult = 0;
    }
    std::string Text(int id) const { return GetDlgItemText(id).ToUtf8(); }
    std::vector<std::string> Edits() const { return {Text(IDC_X), Text(IDC_Y), Text(IDC_HEIGHT), Text(IDC_WIDTH)}; }
    // Each row becomes its five column texts joined by spaces; with no list the result is empty.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        CListCtrl* list = part.List();
        for (int i = 0; list && i < list->GetItemCount(); ++i) {
            std::string row;
            for (int c = 0; c < 5; ++c) row += (c ? " " : "") + list->GetItemText(i, c).ToUtf8();
            rows.push_back(row);
        }
        return rows;
    }

    // These defaults are what the edits show when no row is selected.
    int nX = 1, nY = 1, nHeight = 100, nWidth = 100;
    // The array belongs to the dialog, and the part is handed it on each call instead of keeping
    // it.
    CRectArray ar;
    CRectListPart part;
    int sel;
};

// SetUp makes sure wxWidgets is running and installs this file's resources; TearDown drains
// pending events before putting the previous resources back.
class RectListPartTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::EnsureWx();
        previous_ = resources::Install(&Resources());
    }
    void TearDown() override {
        uitest::RunPendingEvents();
        resources::Install(previous_);
    }
    // Two rectangles, the second one at nSel's place when nSel is 1.
    static void Two(RectsDlg& d) {
        d.ar.Add(CRect(100, -200, 400, -250));
        d.ar.Add(CRect(110, -300, 1000, -420));
    }
    // The script runs on the shown dialog through the DialogScript that is in scope during
    // DoModal, so tests copy what they need into locals from inside it.
    int Run(RectsDlg& dlg, const std::function<void(RectsDlg&)>& script) {
        uitest::DialogScript run([&](CDialog&) { script(dlg); });
        return dlg.DoModal();
    }

private:
    const ResourceSet* previous_ = nullptr;
};

// The expected ranges are X 1 to 2100, Y 1 to 2970, height from the least size to 2970 and width
// from the least size to 2100, checked for both least sizes of 25 and 50.
TEST_F(RectListPartTest, TheUpDownsReachTheSheetAndTheLeastSize) {
    for (int nMin : {25, 50}) {
        SCOPED_TRACE(nMin);
        RectsDlg dlg(nMin, -1);
        struct Range {
            int id, lo, hi;
        };
        std::vector<Range> got;
        Run(dlg, [&](RectsDlg& d) {
            for (int id : {IDC_X_SPIN, IDC_Y_SPIN, IDC_HEIGHT_SPIN, IDC_WIDTH_SPIN}) {
                Range r{id, 0, 0};
                d.GetDlgItem<CSpinButtonCtrl>(id)->GetRange32(r.lo, r.hi);
                got.push_back(r);
            }
        });
        const Range want[] = {{IDC_X_SPIN, 1, 2100}, {IDC_Y_SPIN, 1, 2970}, {IDC_HEIGHT_SPIN, nMin, 2970},
                              {IDC_WIDTH_SPIN, nMin, 2100}};
        ASSERT_EQ(got.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(got[i].lo, want[i].lo) << "up-down " << want[i].id;
            EXPECT_EQ(got[i].hi, want[i].hi) << "up-down " << want[i].id;
        }
    }
}

TEST_F(RectListPartTest, TheListHasItsColumnsAndARowPerRectangleWithYDownwards) {
    RectsDlg dlg(25, -1);
    Two(dlg);
    struct Column {
        std::string heading;
        int width;
        wxListColumnFormat align;
    };
    std::vector<Column> columns;
    std::vector<std::string> rows, edits;
    DWORD exStyle = 0;
    int selected = 0;
    Run(dlg, [&](RectsDlg& d) {
        CListCtrl* list = d.part.List();
        ASSERT_TRUE(list);
        for (int c = 0; c < list->GetColumnCount(); ++c) {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
            list->GetColumn(c, item);
            columns.push_back({item.GetText().utf8_string(), item.GetWidth(), item.GetAlign()});
        }
        exStyle = list->GetExtendedStyle();
        rows = d.Rows();
        edits = d.Edits();
        selected = d.part.Selected();
    });
    ASSERT_EQ(columns.size(), 5u);
    const char* const headings[5] = {"No.", "X座標", "Y座標", "高さ", "幅"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(columns[c].heading, headings[c]);
        // The number column is 50 wide and left-aligned; every other column is 70 wide and
        // right-aligned.
        EXPECT_EQ(columns[c].width, c == 0 ? 50 : 70) << headings[c];
        EXPECT_EQ(columns[c].align, c == 0 ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_RIGHT) << headings[c];
    }
    EXPECT_EQ(exStyle & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES), DWORD(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
    // The second rectangle (110, -300, 1000, -420) shows as Y = 300, height = -300 - (-420) = 120
    // and width = 1000 - 110 = 890.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 100 200 50 300", "2 110 300 120 890"}));
    EXPECT_EQ(edits, (std::vector<std::string>{"1", "1", "100", "100"})) << "no starting row: the members";
    EXPECT_EQ(selected, -1);
}

// A starting row of 2 is past the last of two rows and is treated like -1, so nothing is selected
// and the edits keep the members' defaults.
TEST_F(RectListPartTest, TheStartingRowShowsSelectedAndOneOutsideTheListIsPassedOver) {
    struct Case {
        int nSel;
        int selected;
        std::vector<std::string> edits;
    } cases[] = {{1, 1, {"110", "300", "120", "890"}}, {0, 0, {"100", "200", "50", "300"}},
                 {2, -1, {"1", "1", "100", "100"}},     {-1, -1, {"1", "1", "100", "100"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSel);
        RectsDlg dlg(25, c.nSel);
        Two(dlg);
        int selected = -2;
        UINT state = 0;
        std::vector<std::string> edits;
        Run(dlg, [&](RectsDlg& d) {
            selected = d.part.Selected();
            if (selected >= 0) state = d.part.List()->GetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED);
            edits = d.Edits();
        });
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(edits, c.edits);
        if (c.selected >= 0) {
            EXPECT_EQ(state, UINT(LVIS_SELECTED | LVIS_FOCUSED));
            // After DoModal the member equals what the edit showed, so selecting the starting row
            // also updated the members.
            EXPECT_EQ(dlg.nY, std::stoi(c.edits[1])) << "the members take it too";
        }
    }
}

// Selecting a row writes only the part's four edits and members; text typed in IDC_OTHER must
// survive.
TEST_F(RectListPartTest, ASelectedRowShowsInThePartsEditsOnly) {
    RectsDlg dlg(25, -1);
    Two(dlg);
    std::vector<std::string> edits;
    std::string other;
    Run(dlg, [&](RectsDlg& d) {
        d.SetItemText(IDC_OTHER, CString("typed"));
        d.part.List()->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        edits = d.Edits();
        other = d.Text(IDC_OTHER);
    });
    EXPECT_EQ(edits, (std::vector<std::string>{"110", "300", "120", "890"}));
    EXPECT_EQ(other, "typed");
    EXPECT_EQ(dlg.nWidth, 890);
}

struct ChangeCase {
    const char* why;
    int nMin;
    int x, y, height, width;
    bool accepted;
};

class RectListChangeTest : public RectListPartTest, public ::testing::WithParamInterface<ChangeCase> {};

// The members are set directly and Change checks them against the part's least size; only an
// accepted change rewrites the selected rectangle and its row.
TEST_P(RectListChangeTest, TheSelectedRectangleTakesValuesInRangeAndTheRowsFollow) {
    const ChangeCase c = GetParam();
    RectsDlg dlg(c.nMin, 1);
    Two(dlg);
    BOOL result = -1;
    std::vector<std::string> rows;
    Run(dlg, [&](RectsDlg& d) {
        d.nX = c.x;
        d.nY = c.y;
        d.nHeight = c.height;
        d.nWidth = c.width;
        result = d.part.Change(d.ar);
        rows = d.Rows();
    });
    EXPECT_EQ(result, c.accepted ? TRUE : FALSE) << c.why;
    // The rectangle is built as (x, -y, x + width, -y - height); for the whole sheet that is (1,
    // -1, 2101, -2971), while a refused change leaves the original second rectangle.
    const CRect want = c.accepted ? CRect(c.x, -c.y, c.x + c.width, -c.y - c.height) : CRect(110, -300, 1000, -420);
    EXPECT_EQ(dlg.ar[1], want) << c.why;
    EXPECT_EQ(dlg.ar[0], CRect(100, -200, 400, -250)) << "the other rectangle stays";
    CString row;
    // The expected row turns the rectangle back into X, Y downward, height and width, matching
    // what the list shows.
    row.Format("2 %d %d %d %d", want.left, -want.top, want.top - want.bottom, want.right - want.left);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], row.ToUtf8()) << "the rows show the array at once";
}

// Each case is named by its index, since the descriptions contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectListChangeTest,
    ::testing::Values(ChangeCase{"the far corner of A4, the least area", 25, 2100, 2970, 25, 25, true},
                      ChangeCase{"values of 1000 and more", 25, 1500, 1000, 1200, 1100, true},
                      ChangeCase{"the whole sheet", 50, 1, 1, 2970, 2100, true},
                      ChangeCase{"a height under the least", 25, 100, 100, 24, 100, false},
                      ChangeCase{"a width under the least label", 50, 100, 100, 100, 49, false},
                      ChangeCase{"a height of 49 for a label", 50, 100, 100, 49, 100, false},
                      ChangeCase{"a width of 2101", 25, 100, 100, 100, 2101, false},
                      ChangeCase{"a height past A4", 50, 100, 100, 2971, 100, false},
                      ChangeCase{"X must be above 0", 25, 0, 100, 100, 100, false},
                      ChangeCase{"X past A4", 25, 2101, 100, 100, 100, false},
                      ChangeCase{"Y must be above 0", 50, 100, 0, 100, 100, false},
                      ChangeCase{"Y past A4", 25, 100, 2971, 100, 100, false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(RectListPartTest, ChangeWithoutASelectedRowChangesNothing) {
    RectsDlg dlg(25, -1);
    Two(dlg);
    BOOL result = FALSE;
    Run(dlg, [&](RectsDlg& d) {
        // With no row selected, Change returns TRUE without checking any value and leaves the
        // array as it was.
        d.nX = 5000;  // out of range too: without a row nothing is checked
        result = d.part.Change(d.ar);
    });
    EXPECT_EQ(result, TRUE);
    EXPECT_EQ(dlg.ar[0], CRect(100, -200, 400, -250));
    EXPECT_EQ(dlg.ar[1], CRect(110, -300, 1000, -420));
}

TEST_F(RectListPartTest, ARowPastTheEndIsAppendedAndNumbered) {
    RectsDlg dlg(25, -1);
    Two(dlg);
    std::vector<std::string> rows;
    Run(dlg, [&](RectsDlg& d) {
        // Index 2 equals the row count, so this row is appended and numbered 3 as X 5, Y 6, height
        // -6 - (-46) = 40, width 35 - 5 = 30.
        d.part.SetRow(2, CRect(5, -6, 35, -46));
        // Row 0 is rewritten in place with (7, -8, 17, -9), which shows as X 7, Y 8, height 1,
        // width 10, and it keeps its number 1.
        d.part.SetRow(0, CRect(7, -8, 17, -9));
        rows = d.Rows();
    });
    EXPECT_EQ(rows, (std::vector<std::string>{"1 7 8 1 10", "2 110 300 120 890", "3 5 6 40 30"}));
}

}  // namespace
