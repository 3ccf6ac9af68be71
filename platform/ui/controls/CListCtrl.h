#pragma once
// The report list of the panes, forms and dialogs over wx's list control. The rows are kept here
// and wx runs in its virtual mode, drawing only the rows on screen: with LVS_OWNERDATA the texts
// and icons come from the program's own data through a CListSource, so a list of 100 000 rows
// holds no row at all. wx does the painting, scrolling and the mouse and keys; the state the
// program sees (selected, focused) is kept here, and every change of it, programmatic or by the
// user, reaches the parent as LVN_ITEMCHANGED: rows that lose a state first, then rows that gain
// one, each with the list already in that intermediate state. Deleting rows notifies nothing.
// The rows' paint is the list's own, as wx's looks, with each text laid out once and kept.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <wx/listctrl.h>

#include "platform/base/CString.h"
#include "platform/base/Types.h"
#include "platform/ui/framework/Notify.h"

class CCellTextPainter;
class CImageList;
struct DlgControlRes;

// Styles of the control (a template line's style word).
enum : DWORD {
    LVS_REPORT = 0x0001,
    LVS_SINGLESEL = 0x0004,
    LVS_SHOWSELALWAYS = 0x0008,  // wx shows the selection also without the focus
    LVS_OWNERDATA = 0x1000,
    LVS_NOSORTHEADER = 0x8000,  // the headers do not click: no LVN_COLUMNCLICK
};
// Extended styles.
enum : DWORD {
    LVS_EX_GRIDLINES = 0x0001,
    LVS_EX_FULLROWSELECT = 0x0020,  // wx's report rows always select whole
};
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
enum : UINT { LVIS_FOCUSED = 0x0001, LVIS_SELECTED = 0x0002 };
enum : int { LVNI_ALL = 0x0000, LVNI_FOCUSED = 0x0001, LVNI_SELECTED = 0x0002 };
enum : int { LVSIL_SMALL = 1 };
enum : UINT { LVIF_STATE = 0x0008 };
enum : UINT {
    LVN_ITEMCHANGED = 0u - 101u,
    LVN_COLUMNCLICK = 0u - 108u,
};
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// LVN_ITEMCHANGED, LVN_COLUMNCLICK (iSubItem the column, iItem -1) and NM_CLICK (iItem the row
// under the mouse, -1 for none); NM_KILLFOCUS sends the header alone.
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;  // the row's item data
};

// Opaque position of the selected-rows walk: the row index + 1, null at the end.
struct CListPosition;
using POSITION = CListPosition*;

// Sorts compare the item data of two rows; negative, zero or positive.
using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

// The rows of an LVS_OWNERDATA list, read each time a row is drawn or asked for.
class CListSource {
public:
    virtual ~CListSource() = default;
    virtual CString GetItemText(int nItem, int nSubItem) const = 0;
    virtual int GetItemImage(int nItem) const { (void)nItem; return -1; }
};

class CListCtrl : public wxListCtrl {
public:
    CListCtrl();
    ~CListCtrl() override;
    // rect in the parent's client pixels.
    BOOL Create(DWORD dwStyle, const RECT& rect, wxWindow* pParentWnd, UINT nID);

    DWORD GetExtendedStyle() const { return m_dwExStyle; }
    // Returns the previous extended style.
    DWORD SetExtendedStyle(DWORD dwExStyle);

    // nWidth in pixels. Returns the new column's index, -1 on failure.
    int InsertColumn(int nCol, const CString& heading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    // false when there is no such column, so "while (DeleteColumn(0))" empties the header.
    bool DeleteColumn(int nCol) override;

    // Rows of a list that keeps its rows (not LVS_OWNERDATA). nItem past the end appends.
    // Returns the new row's index, -1 on failure.
    int InsertItem(int nItem, const CString& text);
    int InsertItem(int nItem, const CString& text, int nImage);
    BOOL SetItemText(int nItem, int nSubItem, const CString& text);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    // Reorders the rows; the selection and focus move with their rows. The comparison reads the
    // rows as they stood before the sort (GetItemText of an item data that is a row index).
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);

    // LVS_OWNERDATA: the number of rows and where their texts come from (kept by pointer).
    void SetItemCount(int nItems);
    void SetSource(const CListSource* pSource);

    int GetItemCount() const override;

    // nItem -1 applies to every row. Each changed row sends LVN_ITEMCHANGED.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    // LVNI_ALL, LVNI_SELECTED or LVNI_FOCUSED; the next row after nItem (-1: from the top).
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const { return static_cast<UINT>(m_selected.size()); }

    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL RedrawItems(int nFirst, int nLast);

    // The row icons (LVSIL_SMALL); returns the previous list. The image list stays the caller's.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);

    // The text colour of a row, asked for whenever it is drawn (the search's red rows): the
    // row and its item data (0 in LVS_OWNERDATA lists); CLR_DEFAULT keeps the list's colour.
    using ItemColorFn = std::function<COLORREF(int nItem, DWORD_PTR dwItemData)>;
    void SetItemTextColor(ItemColorFn fn);

    // Input as a user gives it, for tests: a left click on a row's first column (Ctrl or Shift
    // held as asked) and a click on a column header.
    void ClickItem(int nItem, bool bCtrl = false, bool bShift = false);
    void ClickColumn(int nCol);

protected:
    // What the rows show; read for the exposed rows on every paint.
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    class InputWatch;
    struct Row {
        std::vector<CString> texts;  // one per column, missing ones empty
        int image = -1;
        DWORD_PTR data = 0;
    };

    bool IsOwnerData() const { return (m_dwStyle & LVS_OWNERDATA) != 0; }
    bool ValidItem(int nItem) const { return nItem >= 0 && nItem < GetItemCount(); }
    UINT StateOf(int nItem) const;
    // Brings the kept state to what wx shows after the user's input.
    void SyncFromWx();
    // Moves the kept state to the target, one notification per changed row, losses first.
    void ApplyState(const std::vector<int>& selected, int nFocused);
    void SendClick(const wxPoint& ptMain);
    // The rows' window painted in place of wx's own paint.
    void PaintRows(wxPaintEvent& e);
    // One cell's text: yMid the middle of its row, width what the column leaves it.
    void DrawCellText(std::string_view utf8, int x, int yMid, int width, int align, COLORREF ink);
    // Makes wx show the kept state with nItems rows, notifying nothing (after a programmatic
    // change, or rows moved under the state).
    void PushToWx(int nItems);
    void SendItemNotify(UINT code, int nItem, int nSubItem, UINT uOld, UINT uNew, wxPoint pt = {});
    wxWindow* MainWindow() const;
    wxWindow* HeaderWindow() const;

    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    std::vector<Row> m_rows;
    int m_nOwnerCount = 0;
    const CListSource* m_pSource = nullptr;
    CImageList* m_pSmallImages = nullptr;
    ItemColorFn m_textColor;
    mutable wxItemAttr m_attr;
    std::unique_ptr<CCellTextPainter> m_pCellText;

    // The state the program sees: selected rows ascending and the focused row (-1 none).
    std::vector<int> m_selected;
    int m_nFocused = -1;
    unsigned m_nGeneration = 0;  // counts changes of the kept state, to notice nested ones
    InputWatch* m_pWatch = nullptr;
};

// A list built from a dialog template line (its style word holds the LVS_ bits).
wxWindow* CreateListCtrl(wxWindow* parent, const DlgControlRes& c, const wxPoint& pos, const wxSize& size);
