// The report list: the state notifications the panes and dialogs rely on (every change, the
// deselect before the select, nothing for deleted rows), rows and their data, sorting, column
// clicks, what the rows' paint shows (aligned and cut texts, row colours, the highlight, grid
// lines), transparent icons and the virtual mode over 100 000 rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtk/gtk.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "platform/ui/controls/CImageList.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/dialogs/CDialog.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/testing/UiTesting.h"

namespace {

constexpr UINT IDC_LIST = 1004;
constexpr DWORD kSingle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
constexpr DWORD kMultiple = LVS_REPORT | LVS_SHOWSELALWAYS;

class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::EnsureWx();
        frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(700, 500));
        panel = new wxPanel(frame);
        frame->Show();
    }
    void TearDown() override {
        frame->Destroy();
        uitest::RunPendingEvents();
    }

    // A list of rows "0".."n-1" in three columns, its notifications logged.
    CListCtrl* MakeList(DWORD style, int rows) {
        list = new CListCtrl;
        EXPECT_TRUE(list->Create(style, RECT{0, 0, 600, 400}, panel, IDC_LIST));
        // As every pane does it: the styles first, then the columns.
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        list->InsertColumn(0, CString("No."), LVCFMT_LEFT, 50);
        list->InsertColumn(1, CString("X"), LVCFMT_RIGHT, 70);
        list->InsertColumn(2, CString("Y"), LVCFMT_CENTER, 70);
        for (int i = 0; i < rows; ++i) list->InsertItem(i, CString(std::to_string(i).c_str()));
        Listen(IDC_LIST);
        uitest::RunPendingEvents();
        return list;
    }

    void Listen(int nID) {
        OnNotify(*panel, LVN_ITEMCHANGED, nID, this, &ListCtrlTest::OnChanged);
        OnNotify(*panel, LVN_COLUMNCLICK, nID, this, &ListCtrlTest::OnColumn);
        OnNotify(*panel, NM_CLICK, nID, this, &ListCtrlTest::OnClick);
        OnNotify(*panel, NM_KILLFOCUS, nID, this, &ListCtrlTest::OnKillFocus);
    }

    // Each line says what the handler saw, the list's first selected row included: the
    // handlers read the list, not the notification.
    void OnChanged(NMHDR* pHdr, LRESULT* pResult) {
        const auto* nm = reinterpret_cast<NMLISTVIEW*>(pHdr);
        POSITION pos = list->GetFirstSelectedItemPosition();
        const int first = pos ? list->GetNextSelectedItem(pos) : -1;
        log.push_back("changed " + std::to_string(nm->iItem) + " " + std::to_string(nm->uOldState) + ">" +
                      std::to_string(nm->uNewState) + " first=" + std::to_string(first));
        if (onChanged) onChanged(*nm);
        *pResult = 0;
    }
    void OnColumn(NMHDR* pHdr, LRESULT*) {
        log.push_back("column " + std::to_string(reinterpret_cast<NMLISTVIEW*>(pHdr)->iSubItem));
    }
    void OnClick(NMHDR* pHdr, LRESULT*) {
        log.push_back("click " + std::to_string(reinterpret_cast<NMLISTVIEW*>(pHdr)->iItem));
    }
    void OnKillFocus(NMHDR*, LRESULT*) { log.push_back("killfocus"); }

    std::vector<int> Selected() const {
        std::vector<int> rows;
        for (POSITION pos = list->GetFirstSelectedItemPosition(); pos;) rows.push_back(list->GetNextSelectedItem(pos));
        return rows;
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    CListCtrl* list = nullptr;
    std::vector<std::string> log;
    std::function<void(const NMLISTVIEW&)> onChanged;
};

constexpr UINT SF = LVIS_SELECTED | LVIS_FOCUSED;

// The list as wx paints it (header and rows), in the list's own pixels: GTK's paint of its
// widget run into an image at once.
wxImage Painted(wxWindow* w) {
    GtkWidget* widget = w->GetHandle();
    // The window gets its size once the display has mapped the frame.
    for (int i = 0; i < 200 && gtk_widget_get_allocated_width(widget) <= 1; ++i) {
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        wxMilliSleep(5);
    }
    w->SendSizeEvent();
    w->Update();
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    gtk_widget_get_preferred_size(widget, nullptr, nullptr);
    gtk_widget_size_allocate(widget, &allocation);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, allocation.width, allocation.height);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    wxImage img(allocation.width, allocation.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < allocation.height; ++y)
        for (int x = 0; x < allocation.width; ++x) {
            const unsigned char* p = data + y * stride + x * 4;  // B, G, R, unused
            img.SetRGB(x, y, p[2], p[1], p[0]);
        }
    cairo_surface_destroy(surface);
    return img;
}

// Pixels of rect whose colour passes the test.
template <class Test>
int Count(const wxImage& img, const wxRect& rect, Test test) {
    int n = 0;
    for (int y = std::max(rect.y, 0); y < std::min(rect.GetBottom() + 1, img.GetHeight()); ++y)
        for (int x = std::max(rect.x, 0); x < std::min(rect.GetRight() + 1, img.GetWidth()); ++x)
            n += test(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)) ? 1 : 0;
    return n;
}

// The horizontal extent of dark (text) pixels in rect: first and last column, -1 when none.
std::pair<int, int> InkColumns(const wxImage& img, const wxRect& rect) {
    int first = -1, last = -1;
    for (int x = rect.x; x <= rect.GetRight(); ++x)
        if (Count(img, wxRect(x, rect.y + 3, 1, rect.height - 6), [](int r, int g, int b) { return r + g + b < 300; })) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

// The rectangle of a cell in the painted image.
wxRect Cell(CListCtrl& l, int nItem, int nCol) {
    wxRect r;
    l.GetSubItemRect(nItem, nCol, r, wxLIST_RECT_BOUNDS);
    return r;
}

struct NotifyCase {
    const char* rule;
    DWORD style;
    std::function<void(CListCtrl&)> before;  // not logged
    std::function<void(CListCtrl&)> act;
    std::vector<std::string> expected;
    std::vector<int> selected;  // afterwards
};

class ListNotifyTest : public ListCtrlTest, public ::testing::WithParamInterface<NotifyCase> {};

TEST_P(ListNotifyTest, StateChangesReachTheParentInOrder) {
    const NotifyCase& c = GetParam();
    MakeList(c.style, 6);
    if (c.before) c.before(*list);
    log.clear();
    c.act(*list);
    EXPECT_EQ(log, c.expected) << c.rule;
    EXPECT_EQ(Selected(), c.selected) << c.rule;
    EXPECT_EQ(list->GetSelectedCount(), c.selected.size()) << c.rule;
}

void Select(CListCtrl& l, int n) { l.SetItemState(n, SF, SF); }

// A key pressed in the rows window (wx's larger child of the list), as the keyboard sends it.
void PressKey(CListCtrl& l, int key) {
    wxWindow* rows = nullptr;
    for (wxWindow* child : l.GetChildren())
        if (!rows || child->GetSize().y > rows->GetSize().y) rows = child;
    // GTK turns an unhandled key press into a character event, where wx's list moves its row.
    for (wxEventType type : {wxEVT_KEY_DOWN, wxEVT_CHAR}) {
        wxKeyEvent e(type);
        e.m_keyCode = key;
        e.SetEventObject(rows);
        rows->GetEventHandler()->ProcessEvent(e);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ListNotifyTest,
    ::testing::Values(
        NotifyCase{"a programmatic select notifies, with the row already selected", kSingle, nullptr,
                   [](CListCtrl& l) { Select(l, 2); }, {"changed 2 0>3 first=2"}, {2}},
        NotifyCase{"a programmatic select in a single-selection list deselects the old row first", kSingle,
                   [](CListCtrl& l) { Select(l, 1); }, [](CListCtrl& l) { Select(l, 4); },
                   {"changed 1 3>0 first=-1", "changed 4 0>3 first=4"}, {4}},
        NotifyCase{"selecting the selected row again changes nothing", kSingle,
                   [](CListCtrl& l) { Select(l, 1); }, [](CListCtrl& l) { Select(l, 1); }, {}, {1}},
        NotifyCase{"selecting without focus leaves the focus where it was", kMultiple,
                   [](CListCtrl& l) { Select(l, 1); },
                   [](CListCtrl& l) { l.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED); },
                   {"changed 3 0>2 first=1"}, {1, 3}},
        NotifyCase{"a click selects and focuses the row, then reports the click", kSingle, nullptr,
                   [](CListCtrl& l) { l.ClickItem(2); }, {"changed 2 0>3 first=2", "click 2"}, {2}},
        NotifyCase{"a click on another row deselects the old row before selecting the new", kSingle,
                   [](CListCtrl& l) { l.ClickItem(1); }, [](CListCtrl& l) { l.ClickItem(3); },
                   {"changed 1 3>0 first=-1", "changed 3 0>3 first=3", "click 3"}, {3}},
        NotifyCase{"a plain click in a multiple-selection list leaves only that row", kMultiple,
                   [](CListCtrl& l) { Select(l, 1); l.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED); },
                   [](CListCtrl& l) { l.ClickItem(4); },
                   {"changed 1 3>0 first=2", "changed 2 2>0 first=-1", "changed 4 0>3 first=4", "click 4"}, {4}},
        NotifyCase{"Ctrl+click adds a row; the old one only loses the focus", kMultiple,
                   [](CListCtrl& l) { l.ClickItem(1); }, [](CListCtrl& l) { l.ClickItem(3, true); },
                   {"changed 1 3>2 first=1", "changed 3 0>3 first=1", "click 3"}, {1, 3}},
        NotifyCase{"Ctrl+click on a selected row deselects it", kMultiple,
                   [](CListCtrl& l) { l.ClickItem(1); l.ClickItem(3, true); },
                   [](CListCtrl& l) { l.ClickItem(1, true); },
                   {"changed 3 3>2 first=1", "changed 1 2>1 first=3", "click 1"}, {3}},
        NotifyCase{"the Down key moves the selection: the old row first", kSingle,
                   [](CListCtrl& l) { l.ClickItem(2); }, [](CListCtrl& l) { PressKey(l, WXK_DOWN); },
                   {"changed 2 3>0 first=-1", "changed 3 0>3 first=3"}, {3}},
        NotifyCase{"a focus-only change in a single-selection list keeps the selection", kSingle,
                   [](CListCtrl& l) { Select(l, 1); },
                   [](CListCtrl& l) { l.SetItemState(4, LVIS_FOCUSED, LVIS_FOCUSED); },
                   {"changed 1 3>2 first=1", "changed 4 0>1 first=1"}, {1}},
        NotifyCase{"item -1 deselects every selected row, each notified", kMultiple,
                   [](CListCtrl& l) { Select(l, 1); l.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED); },
                   [](CListCtrl& l) { l.SetItemState(-1, 0, LVIS_SELECTED); },
                   {"changed 1 3>1 first=4", "changed 4 2>0 first=-1"}, {}},
        NotifyCase{"deleting all rows notifies nothing", kSingle, [](CListCtrl& l) { Select(l, 2); },
                   [](CListCtrl& l) { l.DeleteAllItems(); }, {}, {}},
        NotifyCase{"deleting the selected row notifies nothing", kSingle, [](CListCtrl& l) { Select(l, 2); },
                   [](CListCtrl& l) { l.DeleteItem(2); }, {}, {}},
        NotifyCase{"deleting a row above the selection moves the selection with its row", kSingle,
                   [](CListCtrl& l) { Select(l, 3); }, [](CListCtrl& l) { l.DeleteItem(0); }, {}, {2}},
        NotifyCase{"inserting a row above the selection moves the selection with its row", kSingle,
                   [](CListCtrl& l) { Select(l, 3); }, [](CListCtrl& l) { l.InsertItem(1, CString("new")); },
                   {}, {4}}));

TEST_F(ListCtrlTest, AHandlerThatSelectsDuringANotificationHasTheLastWord) {
    MakeList(kSingle, 6);
    Select(*list, 1);
    // The fill pattern of the panes: a handler that refills or reselects while the list reports.
    onChanged = [this](const NMLISTVIEW& nm) {
        if (nm.iItem == 1 && nm.uNewState == 0) Select(*list, 5);
    };
    log.clear();
    list->ClickItem(3);
    EXPECT_EQ(Selected(), std::vector<int>{5});
    EXPECT_EQ(list->GetItemState(5, SF), SF);
    EXPECT_EQ(list->GetItemState(3, SF), 0u);
    EXPECT_EQ(log.front(), "changed 1 3>0 first=-1");
    EXPECT_EQ(log.at(1), "changed 5 0>3 first=5");
}

TEST_F(ListCtrlTest, LosingTheFocusIsReported) {
    MakeList(kSingle, 3);
    // The rows are wx's larger child window; that window holds the focus.
    wxWindow* rows = nullptr;
    for (wxWindow* child : list->GetChildren())
        if (!rows || child->GetSize().y > rows->GetSize().y) rows = child;
    ASSERT_NE(rows, nullptr);
    wxFocusEvent e(wxEVT_KILL_FOCUS, rows->GetId());
    e.SetEventObject(rows);
    rows->GetEventHandler()->ProcessEvent(e);
    EXPECT_EQ(log, std::vector<std::string>{"killfocus"});
}

TEST_F(ListCtrlTest, ColumnClicksReachTheParentUnlessTheHeadersDoNotClick) {
    MakeList(kSingle, 3);
    list->ClickColumn(2);
    list->ClickColumn(0);
    EXPECT_EQ(log, (std::vector<std::string>{"column 2", "column 0"}));

    log.clear();
    auto* quiet = new CListCtrl;
    quiet->Create(kSingle | LVS_NOSORTHEADER, RECT{0, 0, 300, 200}, panel, 1005);
    quiet->InsertColumn(0, CString("No."), LVCFMT_LEFT, 50);
    Listen(1005);
    quiet->ClickColumn(0);
    EXPECT_TRUE(log.empty());
}

TEST_F(ListCtrlTest, ColumnsKeepTheirWidthAndAlignment) {
    MakeList(kSingle, 0);
    const std::pair<int, wxListColumnFormat> expected[] = {
        {50, wxLIST_FORMAT_LEFT}, {70, wxLIST_FORMAT_RIGHT}, {70, wxLIST_FORMAT_CENTRE}};
    ASSERT_EQ(list->GetColumnCount(), 3);
    for (int i = 0; i < 3; ++i) {
        wxListItem col;
        col.SetMask(wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
        ASSERT_TRUE(list->GetColumn(i, col));
        EXPECT_EQ(col.GetWidth(), expected[i].first) << i;
        EXPECT_EQ(col.GetAlign(), expected[i].second) << i;
    }
    // The panes empty the header this way before inserting their columns again.
    int deleted = 0;
    while (list->DeleteColumn(0)) ++deleted;
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(list->GetColumnCount(), 0);
}

TEST_F(ListCtrlTest, CellTextsStandWhereTheirColumnsAlignThem) {
    MakeList(kSingle, 0);
    list->InsertItem(0, CString("8"));
    list->SetItemText(0, 1, CString("8"));
    list->SetItemText(0, 2, CString("8"));
    const wxImage img = Painted(list);
    const struct {
        int col;
        const char* rule;
        double from, to;  // where the text's middle must lie, as a share of the column's width
    } cases[] = {{0, "LVCFMT_LEFT starts at the left edge", 0.0, 0.3},
                 {1, "LVCFMT_RIGHT ends at the right edge", 0.7, 1.0},
                 {2, "LVCFMT_CENTER stands in the middle", 0.35, 0.65}};
    for (const auto& c : cases) {
        const wxRect cell = Cell(*list, 0, c.col);
        const auto [first, last] = InkColumns(img, cell);
        ASSERT_GE(first, 0) << c.rule << ": no text drawn";
        const double middle = ((first + last) / 2.0 - cell.x) / cell.width;
        EXPECT_GE(middle, c.from) << c.rule;
        EXPECT_LE(middle, c.to) << c.rule;
    }
}

TEST_F(ListCtrlTest, GridLinesAreTheExtendedStyle) {
    MakeList(kSingle, 2);
    list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(list->HasFlag(wxLC_HRULES) && list->HasFlag(wxLC_VRULES));
    EXPECT_EQ(list->GetColumnCount(), 3) << "changing the style keeps the columns";
    EXPECT_EQ(list->GetItemCount(), 2) << "and the rows";
}

TEST_F(ListCtrlTest, RowsKeepTheirTextsAndItemData) {
    MakeList(kSingle, 3);
    EXPECT_TRUE(list->SetItemText(1, 2, CString::FromUtf8("二百")));
    EXPECT_TRUE(list->SetItemData(1, static_cast<DWORD_PTR>(-1)));
    EXPECT_FALSE(list->SetItemText(5, 0, CString("x"))) << "no such row";
    EXPECT_FALSE(list->SetItemText(1, 3, CString("x"))) << "no such column";
    EXPECT_EQ(list->GetItemText(1, 2).ToUtf8(), "二百");
    EXPECT_EQ(list->GetItemText(1, 1).ToUtf8(), "") << "a column never set is empty";
    EXPECT_EQ(list->GetItemData(1), static_cast<DWORD_PTR>(-1));
    EXPECT_EQ(list->GetItemData(0), 0u);
    // What wx draws in the cell is the same text.
    EXPECT_EQ(list->wxListCtrl::GetItemText(1, 2).utf8_string(), "二百");

    list->InsertItem(0, CString("top"));
    EXPECT_EQ(list->GetItemData(2), static_cast<DWORD_PTR>(-1)) << "the data moves with its row";
    EXPECT_EQ(list->GetItemText(2, 2).ToUtf8(), "二百");
    list->DeleteItem(0);
    EXPECT_EQ(list->GetItemData(1), static_cast<DWORD_PTR>(-1));
    EXPECT_EQ(list->GetItemCount(), 3);
}

// The catalogue's sort: item data made the row index, texts read through it while sorting.
CListCtrl* gSorted = nullptr;
int CompareByText(LPARAM a, LPARAM b, LPARAM descending) {
    const int c = std::strcmp(gSorted->GetItemText(static_cast<int>(a), 1).GetString(),
                              gSorted->GetItemText(static_cast<int>(b), 1).GetString());
    return descending ? -c : c;
}

TEST_F(ListCtrlTest, SortingComparesTheRowsAsTheyStoodAndTheSelectionFollows) {
    MakeList(kSingle, 0);
    const char* texts[] = {"delta", "alpha", "echo", "bravo", "charlie"};
    for (int i = 0; i < 5; ++i) {
        list->InsertItem(i, CString(std::to_string(i + 1).c_str()));
        list->SetItemText(i, 1, CString(texts[i]));
        list->SetItemData(i, static_cast<DWORD_PTR>(i));
    }
    Select(*list, 2);  // "echo"
    log.clear();
    gSorted = list;
    ASSERT_TRUE(list->SortItems(CompareByText, 0));
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) order.push_back(list->GetItemText(i, 1).ToUtf8());
    EXPECT_EQ(order, (std::vector<std::string>{"alpha", "bravo", "charlie", "delta", "echo"}));
    EXPECT_EQ(Selected(), std::vector<int>{4});
    EXPECT_EQ(list->GetItemState(4, SF), SF);
    EXPECT_TRUE(log.empty()) << "a sort changes no row's state";

    for (int i = 0; i < 5; ++i) list->SetItemData(i, static_cast<DWORD_PTR>(i));
    list->SortItems(CompareByText, 1);
    EXPECT_EQ(list->GetItemText(0, 1).ToUtf8(), "echo");
    EXPECT_EQ(Selected(), std::vector<int>{0});
}

TEST_F(ListCtrlTest, RowColoursFollowTheItemData) {
    MakeList(kSingle, 3);
    list->SetItemData(1, static_cast<DWORD_PTR>(-1));
    list->SetItemTextColor([](int, DWORD_PTR data) {
        return data == static_cast<DWORD_PTR>(-1) ? RGB(255, 0, 0) : CLR_DEFAULT;
    });
    // wx asks the list for a row's colour when it draws it; its own query goes the same way.
    EXPECT_EQ(list->wxListCtrl::GetItemTextColour(1), *wxRED);
    EXPECT_NE(list->wxListCtrl::GetItemTextColour(0), *wxRED);
    list->SetItemData(1, 1);
    EXPECT_NE(list->wxListCtrl::GetItemTextColour(1), *wxRED) << "the colour follows the data at once";
}

TEST_F(ListCtrlTest, FoundRowsArePaintedRed) {
    MakeList(kSingle, 3);
    for (int i = 0; i < 3; ++i) list->SetItemText(i, 1, CString("8888"));
    list->SetItemData(1, static_cast<DWORD_PTR>(-1));
    list->SetItemTextColor([](int, DWORD_PTR data) {
        return data == static_cast<DWORD_PTR>(-1) ? RGB(255, 0, 0) : CLR_DEFAULT;
    });
    const wxImage img = Painted(list);
    auto red = [](int r, int g, int b) { return r > 180 && g < 90 && b < 90; };
    EXPECT_GT(Count(img, Cell(*list, 1, 1), red), 5) << "the found row's text is red";
    EXPECT_EQ(Count(img, Cell(*list, 0, 1), red), 0) << "the others keep the list's colour";
    EXPECT_EQ(Count(img, Cell(*list, 2, 1), red), 0);
}

// The selected row on the theme's highlight, its text in the highlight's colour.
TEST_F(ListCtrlTest, TheSelectedRowIsPaintedInTheHighlight) {
    MakeList(kSingle, 3);
    for (int i = 0; i < 3; ++i) list->SetItemText(i, 1, CString("8888"));
    Select(*list, 1);
    const wxImage img = Painted(list);
    auto white = [](int r, int g, int b) { return r > 240 && g > 240 && b > 240; };
    auto dark = [](int r, int g, int b) { return r + g + b < 300; };
    const wxRect blank = Cell(*list, 1, 2), plainBlank = Cell(*list, 0, 2);  // no text in the third column
    EXPECT_LT(Count(img, blank, white), blank.width * blank.height / 10)
        << "the selected row's ground is the highlight";
    EXPECT_GT(Count(img, plainBlank, white), plainBlank.width * plainBlank.height / 2) << "the others keep the list's";
    EXPECT_GT(Count(img, Cell(*list, 0, 1), dark), 5);
    EXPECT_EQ(Count(img, Cell(*list, 1, 1), dark), 0) << "the selected row's text is not in the list's colour";
}

// With LVS_EX_GRIDLINES a rule runs down every column's right edge and across between the rows;
// without it the rows have none.
TEST_F(ListCtrlTest, GridLinesAreDrawnWithTheExtendedStyleOnly) {
    MakeList(kSingle, 3);  // the second column stays empty
    auto ruled = [](int r, int g, int b) { return r < 230 || g < 230 || b < 230; };
    for (const bool grid : {true, false}) {
        list->SetExtendedStyle(grid ? LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT : LVS_EX_FULLROWSELECT);
        const wxImage img = Painted(list);
        const wxRect top = Cell(*list, 0, 1), second = Cell(*list, 1, 1), bottom = Cell(*list, 2, 1);
        const wxRect down(top.GetRight() - 3, top.y + 2, 3, bottom.GetBottom() - top.y - 4);
        const wxRect across(top.x + 10, second.y - 2, top.width - 20, 4);
        if (grid) {
            EXPECT_GE(Count(img, down, ruled), down.height) << "a rule down the column's right edge";
            EXPECT_GE(Count(img, across, ruled), across.width) << "a rule between the first two rows";
        } else {
            EXPECT_EQ(Count(img, down, ruled), 0) << "no rule down without the style";
            EXPECT_EQ(Count(img, across, ruled), 0) << "no rule across without the style";
        }
    }
}

// An image strip: black background, a coloured square in each cell.
wxBitmap Strip(int cx, int cy, const std::vector<wxColour>& squares) {
    wxBitmap bmp(cx * static_cast<int>(squares.size()), cy, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    for (size_t i = 0; i < squares.size(); ++i) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(squares[i]));
        dc.DrawRectangle(static_cast<int>(i) * cx + 4, 4, 8, 8);
    }
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

// Draws image index of the list on a grey ground, as the list draws its icons.
wxImage DrawnOnGrey(CImageList& images, int index, int cx, int cy) {
    wxBitmap target(cx, cy, 24);
    {
        wxMemoryDC dc(target);
        dc.SetBackground(wxBrush(wxColour(128, 128, 128)));
        dc.Clear();
        images.GetWxImageList()->Draw(index, dc, 0, 0, wxIMAGELIST_DRAW_TRANSPARENT);
    }
    return target.ConvertToImage();
}

struct StripCase {
    const char* rule;
    int cx, cy;
};

class ImageListTest : public ListCtrlTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(ImageListTest, BlackPixelsAreTransparentAndAStripAddsOneImagePerCell) {
    const StripCase c = GetParam();
    CImageList images;
    ASSERT_TRUE(images.Create(c.cx, c.cy, ILC_COLOR8 | ILC_MASK, 2, 1));
    EXPECT_EQ(images.Add(Strip(c.cx, c.cy, {*wxRED, *wxGREEN}), RGB(0, 0, 0)), 0) << c.rule;
    EXPECT_EQ(images.Add(Strip(c.cx, c.cy, {*wxBLUE}), RGB(0, 0, 0)), 2) << c.rule;
    ASSERT_EQ(images.GetImageCount(), 3) << c.rule;
    const wxColour squares[] = {*wxRED, *wxGREEN, *wxBLUE};
    for (int i = 0; i < 3; ++i) {
        const wxImage img = DrawnOnGrey(images, i, c.cx, c.cy);
        EXPECT_EQ(wxColour(img.GetRed(1, 1), img.GetGreen(1, 1), img.GetBlue(1, 1)), wxColour(128, 128, 128))
            << c.rule << ": black lets the ground through, image " << i;
        EXPECT_EQ(wxColour(img.GetRed(c.cx - 1, c.cy - 1), img.GetGreen(c.cx - 1, c.cy - 1), img.GetBlue(c.cx - 1, c.cy - 1)),
                  wxColour(128, 128, 128)) << c.rule << ": the far corner too, image " << i;
        EXPECT_EQ(wxColour(img.GetRed(6, 6), img.GetGreen(6, 6), img.GetBlue(6, 6)), squares[i])
            << c.rule << ": the picture stays, image " << i;
    }
    // The list draws its icons from the same wx list.
    MakeList(kSingle, 1);
    EXPECT_EQ(list->SetImageList(&images, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list->GetImageList(wxIMAGE_LIST_SMALL), images.GetWxImageList());
    list->InsertItem(1, CString(""), 2);
    // The row's icon shows its square on the list's own ground: no black around it.
    const wxImage img = Painted(list);
    const wxRect icon(Cell(*list, 1, 0).x, Cell(*list, 1, 0).y, c.cx + 8, Cell(*list, 1, 0).height);
    EXPECT_GT(Count(img, icon, [](int r, int g, int b) { return b > 200 && r < 60 && g < 60; }), 20) << c.rule;
    EXPECT_EQ(Count(img, icon, [](int r, int g, int b) { return r + g + b < 30; }), 0) << c.rule;

    EXPECT_TRUE(images.DeleteImageList());
    EXPECT_EQ(images.GetImageCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageListTest,
                         ::testing::Values(StripCase{"16 x 16 row icons of the text pane", 16, 16},
                                           StripCase{"32 x 16 state icons of the contents list", 32, 16}));

// A text stands after its row's icon, and one too long for its column is cut inside it: it starts
// at the column's left whatever the alignment, ends in dots and leaves the next column clear.
TEST_F(ListCtrlTest, CellTextsStayInsideTheirCells) {
    MakeList(kSingle, 0);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR8 | ILC_MASK, 1, 1));
    images.Add(Strip(16, 16, {wxColour(255, 255, 0)}), RGB(0, 0, 0));  // yellow, which the ink test passes over
    list->SetImageList(&images, LVSIL_SMALL);
    list->InsertItem(0, CString("8"), 0);
    list->SetItemText(0, 1, CString("88888888888888888888"));  // far wider than the 70 pixels of the column
    const wxImage img = Painted(list);
    const wxRect first = Cell(*list, 0, 0), cut = Cell(*list, 0, 1), next = Cell(*list, 0, 2);
    EXPECT_GE(InkColumns(img, first).first, first.x + 2 + 16) << "the text stands after the icon";
    const auto [from, to] = InkColumns(img, cut);
    ASSERT_GE(from, 0) << "the cut text is drawn";
    EXPECT_LE(from, cut.x + 4) << "a cut text starts at the left of its right-aligned column";
    EXPECT_LE(to, cut.GetRight() - 6) << "and ends inside it";
    auto dark = [](int r, int g, int b) { return r + g + b < 300; };
    const int middle = cut.y + cut.height / 2;
    EXPECT_EQ(Count(img, wxRect(to - 1, cut.y, 2, middle - cut.y), dark), 0) << "its end is dots on the baseline";
    EXPECT_GT(Count(img, wxRect(to - 1, middle, 2, cut.GetBottom() - middle), dark), 0);
    EXPECT_EQ(InkColumns(img, next).first, -1) << "the next column stays clear";
}

// The program's own rows, counted where the list reads them.
struct Catalogue : CListSource {
    CString GetItemText(int nItem, int nSubItem) const override {
        ++reads;
        return CString((std::to_string(nItem) + ":" + std::to_string(nSubItem)).c_str());
    }
    int GetItemImage(int nItem) const override { return nItem % 9; }
    mutable long reads = 0;
};

TEST_F(ListCtrlTest, AVirtualListOf100000RowsReadsOnlyTheRowsItShows) {
    list = new CListCtrl;
    ASSERT_TRUE(list->Create(kSingle | LVS_OWNERDATA, RECT{0, 0, 600, 400}, panel, IDC_LIST));
    for (int c = 0; c < 17; ++c) list->InsertColumn(c, CString(("c" + std::to_string(c)).c_str()), LVCFMT_LEFT, 40);
    Listen(IDC_LIST);
    Catalogue data;
    list->SetSource(&data);
    list->SetItemCount(100000);
    EXPECT_EQ(list->GetItemCount(), 100000);
    EXPECT_EQ(list->InsertItem(0, CString("x")), -1) << "an owner-data list keeps no rows";
    list->Update();
    uitest::RunPendingEvents();
    EXPECT_LT(data.reads, 17 * 100) << "a screenful is read, not the whole catalogue";

    EXPECT_EQ(list->GetItemText(99999, 16).ToUtf8(), "99999:16");
    EXPECT_EQ(list->wxListCtrl::GetItemText(99999, 16).utf8_string(), "99999:16");

    list->ClickItem(50000);
    EXPECT_EQ(log, (std::vector<std::string>{"changed 50000 0>3 first=50000", "click 50000"}));
    Select(*list, 99999);
    EXPECT_EQ(Selected(), std::vector<int>{99999});
    EXPECT_EQ(log.back(), "changed 99999 0>3 first=99999");

    list->SetItemCount(10);
    EXPECT_EQ(list->GetSelectedCount(), 0u) << "rows past the end take their selection with them";
}

// GTK's overlay scrollbars fade in when the pointer comes over a list and each frame of the fade
// repainted every row: a list at rest cost a third of a core. Nothing changes, nothing is drawn.
TEST_F(ListCtrlTest, APointerRestingOnTheListRepaintsNothing) {
    list = new CListCtrl;
    ASSERT_TRUE(list->Create(kSingle | LVS_OWNERDATA, RECT{0, 0, 600, 400}, panel, IDC_LIST));
    for (int c = 0; c < 17; ++c) list->InsertColumn(c, CString(("c" + std::to_string(c)).c_str()), LVCFMT_LEFT, 40);
    Catalogue data;
    list->SetSource(&data);
    list->SetItemCount(100000);
    list->Update();
    wxWindow* rows = nullptr;
    for (wxWindow* child : list->GetChildren())
        if (!rows || child->GetSize().y > rows->GetSize().y) rows = child;
    ASSERT_NE(rows, nullptr);
    int paints = 0;
    rows->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& e) {
        ++paints;
        e.Skip();
    });
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    GdkScreen* screen = gdk_display_get_default_screen(display);
    // Runs the main loop as the program does, for a while of GTK's frame clock.
    auto runFor = [](guint ms) {
        bool done = false;
        g_timeout_add(ms, [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        }, &done);
        while (!done) g_main_context_iteration(nullptr, TRUE);
        uitest::RunPendingEvents();
    };
    // The list fills 600 × 400 of the frame's 700 × 500: the corner lies beside it.
    const wxPoint outside = frame->ClientToScreen(wxPoint(680, 480));
    gdk_device_warp(pointer, screen, outside.x, outside.y);
    runFor(800);  // the first paint and whatever the window's showing started
    paints = 0;
    // In over the rows and across them, as a hand comes to rest.
    wxPoint inside;
    for (int step = 0; step < 5; ++step) {
        inside = rows->ClientToScreen(wxPoint(rows->GetSize().x / 2 + 20 * step, rows->GetSize().y / 2));
        gdk_device_warp(pointer, screen, inside.x, inside.y);
        runFor(20);
    }
    runFor(800);
    // The fade painted the rows on every frame, dozens of times here. The pointer's entry may
    // cost a paint or two (the hover of a row, the scrollbar's first show).
    EXPECT_LE(paints, 5) << "paints of the rows while nothing changed";
}

TEST_F(ListCtrlTest, ADialogTemplateLineMakesAList) {
    const ResourceSet set = {.strings = {}, .menus = {}, .accelerators = {}, .toolbars = {},
                             .dialogs = {{200, "一覧", 200, 120,
                                          {{DlgControlRes::listview, 1052, "", 6, 6, 188, 100, false,
                                            LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER}}}},
                             .icons = {}};
    const ResourceSet* previous = resources::Install(&set);
    CDialog dlg(200);
    bool multiple = false, quiet = false;
    uitest::DialogScript script([&](CDialog& d) {
        auto* l = d.GetDlgItem<CListCtrl>(1052);
        ASSERT_NE(l, nullptr);
        multiple = !l->HasFlag(wxLC_SINGLE_SEL);
        l->InsertColumn(0, CString("No."), LVCFMT_LEFT, 50);
        l->InsertItem(0, CString("1"));
        l->InsertItem(1, CString("2"));
        l->SetItemState(0, SF, SF);
        l->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        quiet = l->GetSelectedCount() == 2;
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(multiple) << "the pages' lists select several rows";
    EXPECT_TRUE(quiet);
    resources::Install(previous);
}

}  // namespace
