#include "platform/ui/controls/CListCtrl.h"

#include <algorithm>
#include <string>

#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "platform/gdi/CCellTextPainter.h"
#include "platform/ui/controls/CImageList.h"
#include "platform/ui/framework/Afx.h"
#include "platform/ui/framework/CResources.h"

namespace {

long WxStyle(DWORD dwStyle) {
    long style = wxLC_REPORT | wxLC_VIRTUAL | wxBORDER_SUNKEN;
    if (dwStyle & LVS_SINGLESEL) style |= wxLC_SINGLE_SEL;
    if (dwStyle & LVS_NOSORTHEADER) style |= wxLC_NO_SORT_HEADER;
    return style;
}

wxListColumnFormat WxFormat(int nFormat) {
    switch (nFormat & 3) {
    case LVCFMT_RIGHT: return wxLIST_FORMAT_RIGHT;
    case LVCFMT_CENTER: return wxLIST_FORMAT_CENTRE;
    default: return wxLIST_FORMAT_LEFT;
    }
}

bool Contains(const std::vector<int>& sorted, int n) { return std::binary_search(sorted.begin(), sorted.end(), n); }

// Characters of UTF-8 text: the bytes that start one.
std::size_t CharCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// Sits in front of wx's row window: after wx has handled a click or a key, whatever it changed
// becomes the program's state, with the notifications in the order the programs expect.
class CListCtrl::InputWatch : public wxEvtHandler {
public:
    explicit InputWatch(CListCtrl* list) : m_list(list) {}

    bool ProcessEvent(wxEvent& e) override {
        const wxEventType type = e.GetEventType();
        const bool handled = wxEvtHandler::ProcessEvent(e);
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DOWN ||
            type == wxEVT_KEY_DOWN || type == wxEVT_CHAR) {
            m_list->SyncFromWx();
        } else if (type == wxEVT_LEFT_UP) {
            m_list->SyncFromWx();
            m_list->SendClick(static_cast<wxMouseEvent&>(e).GetPosition());
        } else if (type == wxEVT_KILL_FOCUS) {
            NMHDR hdr{};
            SendNotify(m_list, NM_KILLFOCUS, hdr);
        }
        return handled;
    }

private:
    CListCtrl* m_list;
};

CListCtrl::CListCtrl() = default;

CListCtrl::~CListCtrl() {
    if (m_pWatch) MainWindow()->RemoveEventHandler(m_pWatch);
    delete m_pWatch;
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, wxWindow* pParentWnd, UINT nID) {
    m_dwStyle = dwStyle;
    if (!wxListCtrl::Create(pParentWnd, static_cast<int>(nID), wxPoint(rect.left, rect.top),
                            wxSize(rect.right - rect.left, rect.bottom - rect.top), WxStyle(dwStyle)))
        return FALSE;
    // GTK's overlay scrollbars fade in and out on their own clock, and every frame of that
    // repaints all the rows wx draws itself: a list at rest would cost a core while the pointer
    // is over it. Classic scrollbars change only on a scroll.
    if (GTK_IS_SCROLLED_WINDOW(m_widget)) gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(m_widget), FALSE);
    m_pWatch = new InputWatch(this);
    MainWindow()->PushEventHandler(m_pWatch);
    // Handlers bound later run first: a paint counter that skips still reaches this one.
    MainWindow()->Bind(wxEVT_PAINT, &CListCtrl::PaintRows, this);
    Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& e) {
        if (!(m_dwStyle & LVS_NOSORTHEADER)) SendItemNotify(LVN_COLUMNCLICK, -1, e.GetColumn(), 0, 0);
    });
    return TRUE;
}

// wx's list is two child windows, the header and the rows; their classes are wx's own, so find
// them among the children by address.
wxWindow* CListCtrl::MainWindow() const {
    for (wxWindow* child : GetChildren())
        if (static_cast<const void*>(child) == static_cast<const void*>(m_mainWin)) return child;
    return nullptr;
}

wxWindow* CListCtrl::HeaderWindow() const {
    for (wxWindow* child : GetChildren())
        if (static_cast<const void*>(child) == static_cast<const void*>(m_headerWin)) return child;
    return nullptr;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwExStyle) {
    const DWORD previous = m_dwExStyle;
    m_dwExStyle = dwExStyle;
    long style = GetWindowStyleFlag() & ~(wxLC_HRULES | wxLC_VRULES);
    if (dwExStyle & LVS_EX_GRIDLINES) style |= wxLC_HRULES | wxLC_VRULES;
    SetWindowStyleFlag(style);
    Refresh();
    return previous;
}

int CListCtrl::InsertColumn(int nCol, const CString& heading, int nFormat, int nWidth, int nSubItem) {
    (void)nSubItem;
    const long col = wxListCtrl::InsertColumn(nCol, ToWx(heading), WxFormat(nFormat),
                                              nWidth < 0 ? wxLIST_AUTOSIZE_USEHEADER : nWidth);
    if (col < 0) return -1;
    for (Row& row : m_rows)
        if (static_cast<int>(row.texts.size()) > col) row.texts.insert(row.texts.begin() + col, CString());
    return static_cast<int>(col);
}

bool CListCtrl::DeleteColumn(int nCol) {
    if (nCol < 0 || nCol >= GetColumnCount() || !wxListCtrl::DeleteColumn(nCol)) return false;
    for (Row& row : m_rows)
        if (static_cast<int>(row.texts.size()) > nCol) row.texts.erase(row.texts.begin() + nCol);
    Refresh();
    return true;
}

int CListCtrl::InsertItem(int nItem, const CString& text) { return InsertItem(nItem, text, -1); }

int CListCtrl::InsertItem(int nItem, const CString& text, int nImage) {
    if (IsOwnerData() || nItem < 0) return -1;
    const int count = static_cast<int>(m_rows.size());
    nItem = std::min(nItem, count);
    Row row;
    // One text per column from the start: growing by SetItemText would double the storage.
    row.texts.resize(static_cast<size_t>(std::max(1, GetColumnCount())));
    row.texts[0] = text;
    row.image = nImage;
    m_rows.insert(m_rows.begin() + nItem, std::move(row));
    if (nItem == count) {
        wxListCtrl::SetItemCount(count + 1);  // an appended row moves no state
        return nItem;
    }
    for (int& s : m_selected)
        if (s >= nItem) ++s;
    if (m_nFocused >= nItem) ++m_nFocused;
    PushToWx(count + 1);
    return nItem;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const CString& text) {
    if (IsOwnerData() || !ValidItem(nItem) || nSubItem < 0 || nSubItem >= std::max(1, GetColumnCount()))
        return FALSE;
    std::vector<CString>& texts = m_rows[static_cast<size_t>(nItem)].texts;
    if (static_cast<int>(texts.size()) <= nSubItem) texts.resize(static_cast<size_t>(nSubItem) + 1);
    texts[static_cast<size_t>(nSubItem)] = text;
    RefreshItem(nItem);
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    if (!ValidItem(nItem) || nSubItem < 0) return CString();
    if (IsOwnerData()) return m_pSource ? m_pSource->GetItemText(nItem, nSubItem) : CString();
    const std::vector<CString>& texts = m_rows[static_cast<size_t>(nItem)].texts;
    return nSubItem < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(nSubItem)] : CString();
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    if (IsOwnerData() || !ValidItem(nItem)) return FALSE;
    m_rows[static_cast<size_t>(nItem)].data = dwData;
    if (m_textColor) RefreshItem(nItem);  // the colour may follow the data
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    return !IsOwnerData() && ValidItem(nItem) ? m_rows[static_cast<size_t>(nItem)].data : 0;
}

BOOL CListCtrl::DeleteItem(int nItem) {
    if (IsOwnerData() || !ValidItem(nItem)) return FALSE;
    m_rows.erase(m_rows.begin() + nItem);
    std::vector<int> selected;
    for (int s : m_selected)
        if (s != nItem) selected.push_back(s > nItem ? s - 1 : s);
    m_selected = std::move(selected);
    if (m_nFocused == nItem) m_nFocused = -1;
    else if (m_nFocused > nItem) --m_nFocused;
    ++m_nGeneration;
    PushToWx(static_cast<int>(m_rows.size()));
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    m_rows.clear();
    m_nOwnerCount = 0;
    m_selected.clear();
    m_nFocused = -1;
    ++m_nGeneration;
    PushToWx(0);
    return TRUE;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
    if (IsOwnerData() || !pfnCompare) return FALSE;
    // Sort an order, not the rows, so that the comparison still finds every row where it was.
    std::vector<int> order(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return pfnCompare(static_cast<LPARAM>(m_rows[static_cast<size_t>(a)].data),
                          static_cast<LPARAM>(m_rows[static_cast<size_t>(b)].data),
                          static_cast<LPARAM>(dwData)) < 0;
    });
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    std::vector<int> newIndex(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        newIndex[static_cast<size_t>(order[i])] = static_cast<int>(i);
        rows.push_back(std::move(m_rows[static_cast<size_t>(order[i])]));
    }
    m_rows = std::move(rows);
    for (int& s : m_selected) s = newIndex[static_cast<size_t>(s)];
    std::sort(m_selected.begin(), m_selected.end());
    if (m_nFocused >= 0) m_nFocused = newIndex[static_cast<size_t>(m_nFocused)];
    ++m_nGeneration;
    PushToWx(static_cast<int>(m_rows.size()));
    return TRUE;
}

void CListCtrl::SetItemCount(int nItems) {
    if (!IsOwnerData()) return;
    nItems = std::max(nItems, 0);
    const int previous = m_nOwnerCount;
    m_nOwnerCount = nItems;
    if (nItems >= previous) {
        wxListCtrl::SetItemCount(nItems);
        Refresh();
        return;
    }
    // Rows past the new end take their state with them, without a notification.
    m_selected.erase(std::lower_bound(m_selected.begin(), m_selected.end(), nItems), m_selected.end());
    if (m_nFocused >= nItems) m_nFocused = -1;
    ++m_nGeneration;
    PushToWx(nItems);
}

void CListCtrl::SetSource(const CListSource* pSource) {
    m_pSource = pSource;
    Refresh();
}

int CListCtrl::GetItemCount() const {
    return IsOwnerData() ? m_nOwnerCount : static_cast<int>(m_rows.size());
}

UINT CListCtrl::StateOf(int nItem) const {
    return (Contains(m_selected, nItem) ? LVIS_SELECTED : 0u) | (nItem == m_nFocused ? LVIS_FOCUSED : 0u);
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    if (nItem != -1 && !ValidItem(nItem)) return FALSE;
    std::vector<int> selected = m_selected;
    int focused = m_nFocused;
    if (nMask & LVIS_SELECTED) {
        const bool on = (nState & LVIS_SELECTED) != 0;
        if (nItem == -1) {
            selected.clear();
            if (on && !(m_dwStyle & LVS_SINGLESEL))
                for (int i = 0; i < GetItemCount(); ++i) selected.push_back(i);
        } else if (on && (m_dwStyle & LVS_SINGLESEL)) {
            selected.assign(1, nItem);
        } else if (on) {
            if (!Contains(selected, nItem))
                selected.insert(std::lower_bound(selected.begin(), selected.end(), nItem), nItem);
        } else {
            selected.erase(std::remove(selected.begin(), selected.end(), nItem), selected.end());
        }
    }
    if (nMask & LVIS_FOCUSED) {
        if (nState & LVIS_FOCUSED) {
            if (nItem != -1) focused = nItem;
        } else if (nItem == -1 || nItem == focused) {
            focused = -1;
        }
    }
    ApplyState(selected, focused);
    PushToWx(GetItemCount());
    return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const { return ValidItem(nItem) ? StateOf(nItem) & nMask : 0; }

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    return m_selected.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(m_selected.front()) + 1);
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    const int nItem = static_cast<int>(reinterpret_cast<std::intptr_t>(pos) - 1);
    const int next = GetNextItem(nItem, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next) + 1);
    return nItem;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    const int count = GetItemCount();
    if (nFlags & LVNI_SELECTED) {
        for (auto it = std::upper_bound(m_selected.begin(), m_selected.end(), nItem); it != m_selected.end(); ++it)
            if (!(nFlags & LVNI_FOCUSED) || *it == m_nFocused) return *it;
        return -1;
    }
    if (nFlags & LVNI_FOCUSED) return m_nFocused > nItem ? m_nFocused : -1;
    return nItem + 1 < count ? nItem + 1 : -1;
}

void CListCtrl::ApplyState(const std::vector<int>& selected, int nFocused) {
    std::vector<int> rows = m_selected;
    rows.insert(rows.end(), selected.begin(), selected.end());
    if (m_nFocused >= 0) rows.push_back(m_nFocused);
    if (nFocused >= 0) rows.push_back(nFocused);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    struct Change {
        int nItem;
        UINT uOld, uNew;
    };
    std::vector<Change> losses, gains;
    for (int r : rows) {
        const UINT uOld = StateOf(r);
        const UINT uNew = (Contains(selected, r) ? LVIS_SELECTED : 0u) | (r == nFocused ? LVIS_FOCUSED : 0u);
        if (uOld == uNew) continue;
        ((uNew & ~uOld) ? gains : losses).push_back({r, uOld, uNew});
    }
    losses.insert(losses.end(), gains.begin(), gains.end());
    for (const Change& c : losses) {
        if (c.uOld & ~c.uNew & LVIS_SELECTED)
            m_selected.erase(std::lower_bound(m_selected.begin(), m_selected.end(), c.nItem));
        if (c.uNew & ~c.uOld & LVIS_SELECTED)
            m_selected.insert(std::lower_bound(m_selected.begin(), m_selected.end(), c.nItem), c.nItem);
        if (c.uNew & LVIS_FOCUSED) m_nFocused = c.nItem;
        else if (m_nFocused == c.nItem) m_nFocused = -1;
        const unsigned generation = ++m_nGeneration;
        SendItemNotify(LVN_ITEMCHANGED, c.nItem, 0, c.uOld, c.uNew);
        // A handler that changed the state itself has made its own; the rest of ours is stale.
        if (m_nGeneration != generation) break;
    }
}

void CListCtrl::SyncFromWx() {
    std::vector<int> selected;
    const int wanted = wxListCtrl::GetSelectedItemCount();
    for (long i = -1; static_cast<int>(selected.size()) < wanted;) {
        i = wxListCtrl::GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (i < 0) break;
        selected.push_back(static_cast<int>(i));
    }
    const int focused = static_cast<int>(wxListCtrl::GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED));
    const unsigned generation = m_nGeneration;
    ApplyState(selected, focused);
    // A handler changed the state while we reported the user's: wx shows the handler's.
    if (m_nGeneration != generation && (m_selected != selected || m_nFocused != focused)) PushToWx(GetItemCount());
}

void CListCtrl::PushToWx(int nItems) {
    const long current = wxListCtrl::GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    if (current >= 0 && current != m_nFocused) wxListCtrl::SetItemState(current, 0, wxLIST_STATE_FOCUSED);
    if (wxListCtrl::GetSelectedItemCount() > 0) wxListCtrl::SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    if (nItems != wxListCtrl::GetItemCount()) wxListCtrl::SetItemCount(nItems);
    for (int s : m_selected) wxListCtrl::SetItemState(s, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // wx's single selection is its focused row: focusing another row would clear the selection
    // it shows, so there the focus stays with the selected row on screen.
    const bool focusIsSelection = (m_dwStyle & LVS_SINGLESEL) && !m_selected.empty();
    if (m_nFocused >= 0 && !focusIsSelection)
        wxListCtrl::SetItemState(m_nFocused, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    Refresh();
}

void CListCtrl::SendItemNotify(UINT code, int nItem, int nSubItem, UINT uOld, UINT uNew, wxPoint pt) {
    NMLISTVIEW nm{};
    nm.iItem = nItem;
    nm.iSubItem = nSubItem;
    nm.uOldState = uOld;
    nm.uNewState = uNew;
    nm.uChanged = code == LVN_ITEMCHANGED ? UINT(LVIF_STATE) : 0u;
    nm.ptAction = POINT{pt.x, pt.y};
    nm.lParam = static_cast<LPARAM>(GetItemData(nItem));
    SendNotify(this, code, nm.hdr);
}

void CListCtrl::SendClick(const wxPoint& ptMain) {
    // wx's hit test and item rectangles are in the coordinates of its row window.
    int flags = 0;
    const long item = HitTest(ptMain, flags);
    SendItemNotify(NM_CLICK, static_cast<int>(item), 0, 0, 0, ptMain);
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    (void)bPartialOK;
    if (!ValidItem(nItem)) return FALSE;
    return wxListCtrl::EnsureVisible(nItem) ? TRUE : FALSE;
}

BOOL CListCtrl::RedrawItems(int nFirst, int nLast) {
    if (GetItemCount() == 0) return TRUE;
    nFirst = std::clamp(nFirst, 0, GetItemCount() - 1);
    nLast = std::clamp(nLast, nFirst, GetItemCount() - 1);
    RefreshItems(nFirst, nLast);
    return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    if (nImageListType != LVSIL_SMALL) return nullptr;  // report rows show the small icons only
    CImageList* previous = m_pSmallImages;
    m_pSmallImages = pImageList;
    wxListCtrl::SetImageList(pImageList ? pImageList->GetWxImageList() : nullptr, wxIMAGE_LIST_SMALL);
    Refresh();
    return previous;
}

void CListCtrl::SetItemTextColor(ItemColorFn fn) {
    m_textColor = std::move(fn);
    Refresh();
}

wxString CListCtrl::OnGetItemText(long item, long column) const {
    return ToWx(GetItemText(static_cast<int>(item), static_cast<int>(column)));
}

// The rows as wx's report rows look, in wx's geometry and through its renderer, but with the
// texts laid out once and kept: wx laid each cell's text out twice on every paint and set a
// clip for every cell, and a screenful of a catalogue cost a tenth of a second. In wx's order:
// each exposed row's selection or background and its icon, the texts, the grid lines, the focus.
// Only the columns on the screen are read.
void CListCtrl::PaintRows(wxPaintEvent& e) {
    wxWindow* main = MainWindow();
    // An underlined or struck-out font and striped rows keep wx's own paint, which draws them.
    const wxFont font = GetFont();
    if (!main || font.GetUnderlined() || font.GetStrikethrough() || GetAlternateRowColour().IsOk()) return e.Skip();
    wxPaintDC dc(main);
    const int count = GetItemCount();
    const int columns = GetColumnCount();
    const wxRegion& exposed = main->GetUpdateRegion();
    auto* cr = static_cast<cairo_t*>(dc.GetHandle());
    if (count == 0 || exposed.IsEmpty() || !cr) return;

    // The rows lie a line height apart from the top of the rows' window as the list scrolls it
    // (the list is the window's scroll helper), a line at a time. Its item rectangles are no
    // help here: asked while wx has its layout to redo, they redo it and paint the list again.
    const wxPoint origin = CalcScrolledPosition(wxPoint(0, 0));
    int xUnit = 0, lineHeight = 0;
    GetScrollPixelsPerUnit(&xUnit, &lineHeight);
    if (lineHeight <= 0) return;  // not laid out yet
    const int top = std::clamp(static_cast<int>(GetTopItem()), 0, count - 1);
    const int last = std::min(count - 1, top + std::max(GetCountPerPage(), 0));  // and the row cut by the bottom
    struct Column {
        int left, width;
        wxListColumnFormat align;
    };
    std::vector<Column> cols;
    int rowWidth = 0;
    for (int c = 0; c < columns; ++c) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
        GetColumn(c, item);
        cols.push_back({origin.x + 2 + rowWidth, item.GetWidth(), item.GetAlign()});
        rowWidth += item.GetWidth();
    }
    wxImageList* images = GetImageList(wxIMAGE_LIST_SMALL);
    const bool focused = HasFocus();
    const wxColour selectedText =
        wxSystemSettings::GetColour(focused ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_LISTBOXHIGHLIGHTTEXT);
    const wxColour plainText = GetForegroundColour();
    const wxSize client = main->GetClientSize();
    const wxRect box = exposed.GetBox();

    if (!m_pCellText) m_pCellText = std::make_unique<CCellTextPainter>();
    m_pCellText->SetFont(font.GetNativeFontInfoDesc().utf8_string());
    m_pCellText->Begin(cr);
    int current = -1;
    std::string utf8;
    for (int row = top; row <= last; ++row) {
        const wxRect line(origin.x, origin.y + row * lineHeight, rowWidth, lineHeight);
        if (wxListCtrl::GetItemState(row, wxLIST_STATE_FOCUSED)) current = row;
        if (exposed.Contains(line) == wxOutRegion) continue;
        const bool selected = wxListCtrl::GetItemState(row, wxLIST_STATE_SELECTED) != 0;
        wxColour colour = plainText;
        if (selected) {
            int flags = wxCONTROL_SELECTED;
            if (focused) flags |= wxCONTROL_FOCUSED;
            if (row == current) flags |= wxCONTROL_CURRENT;
            wxRendererNative::Get().DrawItemSelectionRect(main, dc, line, flags);
            colour = selectedText;
        } else if (const wxItemAttr* attr = OnGetItemAttr(row)) {
            if (attr->HasTextColour()) colour = attr->GetTextColour();
            if (attr->HasBackgroundColour()) {
                dc.SetBrush(wxBrush(attr->GetBackgroundColour()));
                dc.SetPen(*wxTRANSPARENT_PEN);
                dc.DrawRectangle(line);
            }
        }
        const COLORREF ink = RGB(colour.Red(), colour.Green(), colour.Blue());
        const int yMid = line.y + lineHeight / 2;
        for (int c = 0; c < columns; ++c) {
            const Column& col = cols[static_cast<size_t>(c)];
            if (col.left > box.GetRight() || col.left > client.x) break;
            int x = col.left;
            int width = col.width - 8;
            if (x + col.width <= box.x) continue;
            if (const int image = OnGetItemColumnImage(row, c); image >= 0) {
                int iw = 0, ih = 0;
                if (images) images->GetSize(image, iw, ih);
                if (images && iw > 0) {
                    // Cut to the column as the text is; a small icon in a wide column needs no cut.
                    const bool cut = iw > width || ih > lineHeight;
                    if (cut) dc.SetClippingRegion(x, line.y, std::max(width, 0), lineHeight);
                    images->Draw(image, dc, x, yMid - ih / 2, wxIMAGELIST_DRAW_TRANSPARENT);
                    if (cut) dc.DestroyClippingRegion();
                }
                x += iw + 5;
                width -= iw + 5;
            }
            const wxString text = OnGetItemText(row, c);
            if (text.empty()) continue;
            const wxScopedCharBuffer buffer = text.utf8_str();
            utf8.assign(buffer.data(), buffer.length());
            std::replace(utf8.begin(), utf8.end(), '\n', ' ');  // one line, as wx shows it
            DrawCellText(utf8, x, yMid, width, col.align, ink);
        }
    }
    m_pCellText->End();

    const wxPen rule(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT), 1, wxPENSTYLE_SOLID);
    dc.SetPen(rule);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (HasFlag(wxLC_HRULES)) {
        // Above every row but the first, and below the last one.
        const int end = last == count - 1 ? last + 1 : last;
        for (int row = std::max(top, 1); row <= end; ++row)
            dc.DrawLine(0, origin.y + row * lineHeight, client.x, origin.y + row * lineHeight);
    }
    if (HasFlag(wxLC_VRULES)) {
        // At every column's right edge, two pixels in but for the last.
        const int y1 = origin.y + top * lineHeight - 1;
        const int y2 = origin.y + (last + 1) * lineHeight;
        for (int c = 0, x = origin.x; c < columns; ++c) {
            x += cols[static_cast<size_t>(c)].width;
            const int at = c < columns - 1 ? x - 2 : x;
            dc.DrawLine(at, y1, at, y2);
        }
    }
    if (current >= 0) {
        const wxRect line(origin.x, origin.y + current * lineHeight, rowWidth, lineHeight);
        const bool selected = wxListCtrl::GetItemState(current, wxLIST_STATE_SELECTED) != 0;
        wxRendererNative::Get().DrawFocusRect(main, dc, line, selected ? int(wxCONTROL_SELECTED) : 0);
    }
}

// wx's text of a cell: middled in the row's height, aligned in what the column leaves it when
// it fits, else cut as wx cuts it: characters come off the end, each taking its own width,
// until the rest and the dots fit (one character stays); then dots come off until they fit.
void CListCtrl::DrawCellText(std::string_view utf8, int x, int yMid, int width, int align, COLORREF ink) {
    const CCellTextPainter::Extent extent = m_pCellText->Measure(utf8);
    const int y = yMid - (extent.cy + 1) / 2;
    const RECT clip{x, y, x + width, y + extent.cy};
    if (extent.cx <= width) {
        int at = x;
        if (align == wxLIST_FORMAT_RIGHT) at += width - extent.cx;
        else if (align == wxLIST_FORMAT_CENTRE) at += (width - extent.cx) / 2;
        m_pCellText->Draw(utf8, at, y, ink, extent.inkInside ? nullptr : &clip);
        return;
    }
    std::string_view dots = "...";
    int dotsWidth = m_pCellText->Measure(dots).cx;
    int w = extent.cx;
    std::string_view kept = utf8;
    for (std::size_t n = CharCount(utf8); n > 1; --n) {
        std::size_t end = kept.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80) --end;
        w -= m_pCellText->Measure(kept.substr(end)).cx;
        kept = kept.substr(0, end);
        if (w + dotsWidth <= width) break;
    }
    while (!dots.empty() && w + dotsWidth > width) {
        dots.remove_suffix(1);
        dotsWidth = m_pCellText->Measure(dots).cx;
    }
    m_pCellText->Draw(kept, x, y, ink, &clip);
    m_pCellText->Draw(dots, x + w, y, ink, &clip);
}

int CListCtrl::OnGetItemImage(long item) const {
    if (!ValidItem(static_cast<int>(item))) return -1;
    if (IsOwnerData()) return m_pSource ? m_pSource->GetItemImage(static_cast<int>(item)) : -1;
    return m_rows[static_cast<size_t>(item)].image;
}

wxItemAttr* CListCtrl::OnGetItemAttr(long item) const {
    if (!m_textColor || !ValidItem(static_cast<int>(item))) return nullptr;
    const COLORREF c = m_textColor(static_cast<int>(item), GetItemData(static_cast<int>(item)));
    if (c == CLR_DEFAULT) return nullptr;
    m_attr.SetTextColour(wxColour(GetRValue(c), GetGValue(c), GetBValue(c)));
    return &m_attr;
}

void CListCtrl::ClickItem(int nItem, bool bCtrl, bool bShift) {
    if (!ValidItem(nItem)) return;
    SendSizeEvent();  // places the header and the row window, as showing the list would
    wxListCtrl::EnsureVisible(nItem);
    Update();  // wx ignores the mouse until its rows are laid out
    wxRect rect;
    wxListCtrl::GetItemRect(nItem, rect, wxLIST_RECT_LABEL);  // in the list's own pixels
    wxWindow* main = MainWindow();
    const wxPoint at = main->ScreenToClient(ClientToScreen(wxPoint(rect.x + 4, rect.y + rect.height / 2)));
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent e(type);
        e.SetPosition(at);
        e.SetControlDown(bCtrl);
        e.SetRawControlDown(bCtrl);
        e.SetShiftDown(bShift);
        e.SetLeftDown(type == wxEVT_LEFT_DOWN);
        e.SetEventObject(main);
        e.SetId(main->GetId());
        main->GetEventHandler()->ProcessEvent(e);
    }
}

void CListCtrl::ClickColumn(int nCol) {
    if (nCol < 0 || nCol >= GetColumnCount()) return;
    // The header window turns a press into its column click; find the column's middle.
    int x = GetColumnWidth(nCol) / 2;
    for (int i = 0; i < nCol; ++i) x += GetColumnWidth(i);
    wxWindow* header = HeaderWindow();
    if (!header) return;
    wxMouseEvent e(wxEVT_LEFT_DOWN);
    e.SetPosition(wxPoint(x, header->GetClientSize().y / 2));
    e.SetLeftDown(true);
    e.SetEventObject(header);
    header->GetEventHandler()->ProcessEvent(e);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition(e.GetPosition());
    up.SetEventObject(header);
    header->GetEventHandler()->ProcessEvent(up);
}

wxWindow* CreateListCtrl(wxWindow* parent, const DlgControlRes& c, const wxPoint& pos, const wxSize& size) {
    auto* list = new CListCtrl;
    list->Create(c.style, RECT{pos.x, pos.y, pos.x + size.x, pos.y + size.y}, parent, static_cast<UINT>(c.id));
    return list;
}
