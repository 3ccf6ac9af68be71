/*
 * Runs the catalogue's main form: a tape list and a contents list that hold no rows themselves but
 * pull each cell through two list sources that call back into the view, which asks `state` with
 * the document. The selection is read from the lists into state.nSelTape and nSelContents; a tape
 * change refills the contents list, repaints the usage bar and recomputes the recordable minutes.
 * Fills set m_bQuiet so the lists' change notifications are ignored, then do that follow-up
 * themselves. Each menu command is enabled through a table of rules, and the rules that follow the
 * selection read it again before asking state.Allows.
 */
#include "corvane/app/CCorvaneView.h"

#include <algorithm>

#include <wx/bmpbndl.h>

#include "corvane/app/CTapeUsageBar.h"
#include "corvane/document/CCorvaneDoc.h"
#include "corvane/document/CRecordingTime.h"
#include "platform/base/CFile.h"
#include "platform/base/Paths.h"
#include "platform/ui/controls/CMemoCtrl.h"
#include "platform/ui/controls/ContextMenu.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/core/CommandIds.h"
#include "platform/ui/dialogs/DDX.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CmdMap.h"
#include "resources/corvane/CorvaneResources.h"
#include "shared/CTransferFile.h"

using namespace corvane;

namespace {

struct Column {
    const char* header;
    // Initial column width in pixels, passed to InsertColumn.
    int width;  // pixels
};

// The array size comes from CCatalogueRows, so an extra header fails to compile.
const Column kTapeColumns[CCatalogueRows::kTapeColumns] = {
    {"リストNo.", 60},      {"管理No.", 80},        {"タイトル", 200},      {"評価", 80},
    {"ジャンル", 90},       {"使用時間（分）", 90}, {"残り時間（分）", 90}, {"合計時間（分）", 90},
    {"録画モード", 100},    {"種類", 80},           {"グレード", 80},       {"メーカー", 90},
    {"品名・型番", 100},    {"日付", 80},           {"ラベルエディタファイル", 200},
    {"コンテンツ数", 80},   {"備考", 80}};

const Column kContentsColumns[CCatalogueRows::kContentsColumns] = {
    {"リストNo.", 80}, {"コンテンツ名", 200}, {"評価", 80},     {"ジャンル", 90},     {"時間（分）", 80},
    {"録画モード", 80}, {"録画モード2", 80},  {"ソース", 80},   {"音声", 80},         {"日付", 80},
    {"視聴", 80},       {"キャプチャー", 80}, {"キャプチャーファイル", 200}, {"備考", 80}};

// This is the text colour of rows marked as found by a search; other rows keep the list's default.
constexpr COLORREF kFoundText = RGB(255, 0, 0);

// The five read-only fields shown cyan on black.
bool IsFigureField(int id) {
    // OnCtlColor draws these fields cyan on black; the other statics are white on gray.
    return id == IDC_REC_TIME_STD || id == IDC_REC_TIME_3X || id == IDC_REC_TIME_5X || id == IDC_NOT_WATCHED ||
           id == IDC_NOT_CAPTURED;
}

}  // namespace

// The tape list calls this for each cell it shows. It keeps a reference to the view, which is why
// the destructor detaches it before the view goes.
class CCorvaneView::TapeSource : public CListSource {
public:
    explicit TapeSource(const CCorvaneView& view) : view_(view) {}
    CString GetItemText(int nItem, int nSubItem) const override { return view_.GetTapeCell(nItem, nSubItem); }

private:
    const CCorvaneView& view_;
};

class CCorvaneView::ContentsSource : public CListSource {
public:
    explicit ContentsSource(const CCorvaneView& view) : view_(view) {}
    CString GetItemText(int nItem, int nSubItem) const override { return view_.GetContentsCell(nItem, nSubItem); }
    int GetItemImage(int nItem) const override {
        const CCorvaneDoc* doc = view_.GetDocument();
        // -1 means no image when there is no document; otherwise the index points into the nine
        // icons loaded in OnInitialUpdate.
        return doc ? view_.state.ContentsImage(*doc, nItem) : -1;
    }

private:
    const CCorvaneView& view_;
};

// Both sources exist before the body hands them to the lists. Each control is looked up by id and
// may be null, which every later use checks.
CCorvaneView::CCorvaneView(wxWindow* parent)
    : CFormView(IDD_CORVANE_FORM, parent),
      m_pTapeSource(new TapeSource(*this)),
      m_pContentsSource(new ContentsSource(*this)) {
    listTape = GetDlgItem<CListCtrl>(IDC_TAPE_LIST);
    listContents = GetDlgItem<CListCtrl>(IDC_CONTENTS_LIST);
    staticBar = GetDlgItem<CStaticFrame>(IDC_USAGE_BAR);
    if (listTape) {
        listTape->SetSource(m_pTapeSource);
        // The colour is asked for each row as it is drawn, so a change to the found marks shows on
        // the next redraw.
        listTape->SetItemTextColor(
            [this](int nItem, DWORD_PTR) { return IsTapeRowFound(nItem) ? kFoundText : CLR_DEFAULT; });
    }
    if (listContents) {
        listContents->SetSource(m_pContentsSource);
        listContents->SetItemTextColor(
            [this](int nItem, DWORD_PTR) { return IsContentsRowFound(nItem) ? kFoundText : CLR_DEFAULT; });
    }
    // The memo is read-only here: it only shows the memo of the selected content.
    if (CMemoCtrl* memo = Memo()) memo->SetEditable(false);
    // After undo or redo puts a snapshot back, AfterSnapshotRead brings the view up to date.
    undo.onPutBack = [this] { AfterSnapshotRead(); };
    BindCommands();
    BindEditCommands();
}

CCorvaneView::~CCorvaneView() {
    // The lists are children of this window and go with it after this destructor; they must
    // not read their rows from a view that is gone.
    if (listTape) listTape->SetSource(nullptr);
    if (listContents) listContents->SetSource(nullptr);
    // The sources are deleted only after both lists stop pointing at them.
    delete m_pTapeSource;
    delete m_pContentsSource;
}

// The document is assumed to be a CCorvaneDoc, as the document template registers.
CCorvaneDoc* CCorvaneView::GetDocument() const { return static_cast<CCorvaneDoc*>(CView::GetDocument()); }

CMemoCtrl* CCorvaneView::Memo() const { return GetDlgItem<CMemoCtrl>(IDC_MEMO); }

std::filesystem::path CCorvaneView::StartupFolder() const {
    const CFrameWnd* frame = GetParentFrame();
    // This gives an empty path when the view has no frame.
    return frame ? frame->GetStartupDir() : std::filesystem::path();
}


void CCorvaneView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    // DDX_Control refreshes the three control pointers, and the five text fields come from
    // `state`.
    DDX_Control(pDX, IDC_TAPE_LIST, listTape);
    DDX_Control(pDX, IDC_CONTENTS_LIST, listContents);
    DDX_Control(pDX, IDC_USAGE_BAR, staticBar);
    DDX_Text(pDX, IDC_REC_TIME_STD, state.strRecTimeStd);
    DDX_Text(pDX, IDC_REC_TIME_3X, state.strRecTime3x);
    DDX_Text(pDX, IDC_REC_TIME_5X, state.strRecTime5x);
    DDX_Text(pDX, IDC_NOT_WATCHED, state.strNotWatched);
    DDX_Text(pDX, IDC_NOT_CAPTURED, state.strNotCaptured);
}

void CCorvaneView::InsertColumns() {
    for (CListCtrl* list : {listTape, listContents}) {
        // Both lists are emptied and all their columns are removed, since DeleteColumn(0) returns
        // false once none is left, so running this again does not duplicate columns.
        list->DeleteAllItems();
        while (list->DeleteColumn(0)) {
        }
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    }
    for (int i = 0; i < CCatalogueRows::kTapeColumns; ++i)
        listTape->InsertColumn(i, CString::FromUtf8(kTapeColumns[i].header), LVCFMT_LEFT, kTapeColumns[i].width);
    for (int i = 0; i < CCatalogueRows::kContentsColumns; ++i)
        listContents->InsertColumn(i, CString::FromUtf8(kContentsColumns[i].header), LVCFMT_LEFT,
                                   kContentsColumns[i].width);
}

void CCorvaneView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    if (!listTape || !listContents) return;

    imageListContents.DeleteImageList();
    // Nine 32 × 16 images, with black taken as the transparent mask colour.
    imageListContents.Create(32, 16, ILC_COLOR8 | ILC_MASK, 9, 1);
    for (int i = 0; i < 9; ++i) {
        // Icon i is added at index i, which is the index ContentsImage returns for a row.
        const wxBitmap picture = resources::ToolImage(ContentsIconImage(i), 32, 16).GetBitmap(wxSize(32, 16));
        imageListContents.Add(picture, RGB(0, 0, 0));
    }
    listContents->SetImageList(&imageListContents, LVSIL_SMALL);

    // OnCtlColor returns these two brushes.
    brushGray.CreateSolidBrush(RGB(102, 102, 102));
    brushBlack.CreateSolidBrush(RGB(0, 0, 0));

    InsertColumns();
    // Found marks are cleared so that the first fill shows no red rows.
    state.arFindTape.RemoveAll();
    state.arFindContents.RemoveAll();
    FillTapeList();
    Invalidate();

    const std::filesystem::path dir = StartupFolder();
    const std::filesystem::path transfer = JoinDataFile(dir, CTransferFile::kFileName);
    std::error_code ec;
    // The error_code overload makes a missing file or unreadable folder give false instead of
    // throwing.
    if (!transfer.empty() && std::filesystem::is_regular_file(transfer, ec)) {
        try {
            CFile::Remove(transfer);
        } catch (const CException&) {
            // A transfer file that stays is read by the label editor only when it asks for it.
        }
    }

    // Undo snapshots are kept in the startup folder, and the history starts empty.
    undo.SetFolder(dir);
    undo.Reset();
}

int CCorvaneView::SeparatorTop() const {
    // Just below the figures, whose 46 units end at 75 pixels in the dialog font.
    return 75;
}

void CCorvaneView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    if (!listTape) return;
    const CRect r(0, 0, cx, cy);
    if (staticBar) {
        const wxRect b = staticBar->GetRect();
        // The bar keeps its own y and height and spans the width, less 15 pixels each side.
        staticBar->SetSize(r.left + 15, b.y, r.right - 15 - (r.left + 15), b.height);
    }
    const int tapeTop = r.top + 78;
    // Below the 78-pixel header the height is split in half. For a client of 1000 × 600 the tape
    // list runs from 78 to 339.
    const int tapeBottom = r.top + 78 + (r.bottom - r.top - 78) / 2;
    listTape->SetSize(r.left, tapeTop, r.Width(), tapeBottom - tapeTop);
    const int contentsTop = tapeBottom + 1;
    // Contents take three quarters of the width, so at 1000 pixels the contents list is 750 wide
    // and the memo starts at 751 and is 249 wide.
    const int contentsRight = static_cast<int>(r.right * 0.75);
    listContents->SetSize(r.left, contentsTop, contentsRight - r.left, r.bottom - contentsTop);
    if (CMemoCtrl* memo = Memo()) memo->SetSize(contentsRight + 1, contentsTop, r.right - (contentsRight + 1), r.bottom - contentsTop);
    // The whole client is erased and repainted, since the bar and the background move with the
    // size.
    Refresh(true);
}

HBRUSH CCorvaneView::OnCtlColor(CCtlColorDC* pDC, wxWindow* pWnd, UINT nCtlColor) {
    // The memo keeps its own white: a rich edit asks its parent for no colours.
    if ((nCtlColor != CTLCOLOR_DLG && nCtlColor != CTLCOLOR_STATIC) || (pWnd && pWnd->GetId() == IDC_MEMO))
        return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    // The dialog background and the plain statics get white text on gray, with the text drawn
    // transparently over the brush.
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(255, 255, 255));
    if (pWnd && IsFigureField(pWnd->GetId())) {
        pDC->SetTextColor(RGB(0, 255, 255));
        return &brushBlack;
    }
    return &brushGray;
}

void CCorvaneView::OnPaint(CDC* pDC) {
    const CCorvaneDoc* doc = GetDocument();
    if (!doc || !staticBar) return;
    const wxSize client = GetClientSize();
    const CRect r(0, 0, client.x, client.y);
    const CRect b = GetItemRect(*this, *staticBar);
    const int tape = TapeOfRow(ReadSelTape());
    const int contentsRow = ReadSelContents();
    // The contents row is passed only while a tape is selected; otherwise -1. When Paint returns
    // true, the recordable minutes are updated.
    if (CTapeUsageBar::Paint(*pDC, r, SeparatorTop(), b, *doc, tape, state.nSelTape >= 0 ? contentsRow : -1))
        UpdateRecordableTime();
}

void CCorvaneView::InvalidateBar() {
    if (!staticBar) return;
    const CRect b = GetItemRect(*this, *staticBar);
    // Only the bar's rectangle is invalidated, and Update paints it at once instead of waiting for
    // the next paint.
    RefreshRect(wxRect(b.left, b.top, b.Width(), b.Height()), true);
    Update();
}

void CCorvaneView::UpdateRecordableTime() {
    const CCorvaneDoc* doc = GetDocument();
    if (!doc) return;
    // The minutes are worked out for the tape of the selected row, or -1 when none is selected.
    const CRecordingTime::RecordableTime t = CRecordingTime::UpdateRecordableTime(*doc, TapeOfRow(ReadSelTape()));
    state.strRecTimeStd = t.strRecTimeStd;
    state.strRecTime3x = t.strRecTime3x;
    state.strRecTime5x = t.strRecTime5x;
    // Only changed texts go to the fields: this runs in every paint of the bar.
    const std::pair<int, const CString*> fields[] = {
        {IDC_REC_TIME_STD, &state.strRecTimeStd}, {IDC_REC_TIME_3X, &state.strRecTime3x}, {IDC_REC_TIME_5X, &state.strRecTime5x}};
    for (const auto& [id, text] : fields)
        if (GetDlgItemText(id) != *text) SetDlgItemText(id, *text);
}

// Rows and cells.

int CCorvaneView::TapeOfRow(int row) const {
    const CCorvaneDoc* doc = GetDocument();
    // Rows map to document indices only through `state`; without a document every row gives -1.
    return doc ? state.TapeOfRow(*doc, row) : -1;
}

int CCorvaneView::ContentOfRow(int row) const {
    const CCorvaneDoc* doc = GetDocument();
    return doc ? state.ContentOfRow(*doc, row) : -1;
}

CString CCorvaneView::GetTapeCell(int row, int column) const {
    const CCorvaneDoc* doc = GetDocument();
    return doc ? state.GetTapeCell(*doc, row, column) : CString();
}

CString CCorvaneView::GetContentsCell(int row, int column) const {
    const CCorvaneDoc* doc = GetDocument();
    return doc ? state.GetContentsCell(*doc, row, column) : CString();
}

CListRow CCorvaneView::TapeRowCells(int row) const {
    const CCorvaneDoc* doc = GetDocument();
    return doc ? state.TapeRowCells(*doc, row) : CListRow();
}

CListRows CCorvaneView::TapeRows() const {
    const CCorvaneDoc* doc = GetDocument();
    return doc ? state.TapeRows(*doc) : CListRows();
}

CListRows CCorvaneView::ContentsRows() const {
    const CCorvaneDoc* doc = GetDocument();
    return doc ? state.ContentsRows(*doc) : CListRows();
}

// Fills.

void CCorvaneView::FillTapeRows(const std::vector<CCatalogueRows::TapeRow>& rows) {
    // While m_bQuiet is set, the item-changed handlers return at once, so the deletes and the new
    // count trigger no refill part way through.
    m_bQuiet = true;
    listTape->DeleteAllItems();
    listContents->DeleteAllItems();
    state.SetTapeRows(rows);
    // Only the row count is set; cells are drawn on demand through TapeSource.
    listTape->SetItemCount(GetTapeRowCount());
    m_bQuiet = false;
    // No row is selected now, and the quiet fill ran no selection handler: the bar, the two
    // status texts and the recordable minutes would go on showing the tape selected before.
    state.nSelContents = -1;
    // With nSelContents at -1 and no tape selected, this leaves the contents list empty.
    FillContentsList();
    InvalidateBar();
    UpdateRecordableTime();
}

void CCorvaneView::FillTapeList() {
    if (const CCorvaneDoc* doc = GetDocument(); doc && listTape) FillTapeRows(CCatalogueRows::FillTapeList(*doc, state.arFindTape));
}

void CCorvaneView::FillTapeListFoundFirst() {
    if (const CCorvaneDoc* doc = GetDocument(); doc && listTape)
        FillTapeRows(CCatalogueRows::FillTapeListFoundFirst(*doc, state.arFindTape));
}

void CCorvaneView::FillContentsList() {
    const CCorvaneDoc* doc = GetDocument();
    if (!doc || !listContents) return;
    // The tape selection is read first, because FillContentsRows depends on nSelTape.
    ReadSelTape();
    listContents->DeleteAllItems();
    state.FillContentsRows(*doc);
    // With no tape selected the contents list stays at zero rows.
    if (state.nSelTape >= 0) listContents->SetItemCount(GetContentsRowCount());
    // This pushes the figure texts held in `state` into their fields.
    UpdateData(FALSE);
    // A newly filled contents list has no content selected, so the memo is cleared.
    if (state.nSelTape >= 0) SetDlgItemText(IDC_MEMO, CString());
}

void CCorvaneView::AppendTapeRow(int tape) {
    const CCorvaneDoc* doc = GetDocument();
    if (!doc || !listTape) return;
    state.AppendTapeRow(*doc, tape);
    // Only the count grows, so the rows already shown stay as they are.
    listTape->SetItemCount(GetTapeRowCount());
}

void CCorvaneView::RedrawTapeRow(int row) {
    // One row is redrawn after its cells change in `state`.
    if (listTape) listTape->RedrawItems(row, row);
}

// Selection.

int CCorvaneView::ReadSelTape() {
    // This is the first selected row, or -1 when there is none or no list.
    state.nSelTape = listTape ? listTape->GetNextItem(-1, LVNI_SELECTED) : -1;
    return state.nSelTape;
}

int CCorvaneView::ReadSelContents() {
    state.nSelContents = listContents ? listContents->GetNextItem(-1, LVNI_SELECTED) : -1;
    return state.nSelContents;
}

void CCorvaneView::SelectTapeRow(int row) {
    if (!listTape) return;
    if (row < 0) {
        // Index -1 applies the change to every item, which clears the selection and focus from the
        // whole list.
        listTape->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        return;
    }
    listTape->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // FALSE asks for the row to be scrolled fully into view, not just partly.
    listTape->EnsureVisible(row, FALSE);
}

void CCorvaneView::SelectContentsRow(int row) {
    if (!listContents) return;
    if (row < 0) {
        listContents->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        return;
    }
    listContents->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    listContents->EnsureVisible(row, FALSE);
}

void CCorvaneView::OnItemchangedTapeList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (m_bQuiet) return;
    // With no tape selected, any stored content selection is dropped before the refill.
    if (ReadSelTape() < 0) state.nSelContents = -1;
    FillContentsList();
    InvalidateBar();
    UpdateRecordableTime();
}

void CCorvaneView::OnItemchangedContentsList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (m_bQuiet) return;
    ReadSelTape();
    ReadSelContents();
    if (state.nSelTape >= 0 && state.nSelContents >= 0) {
        const int j = ContentOfRow(state.nSelContents);
        // j is 0 or more only when ContentOfRow found a document, so GetDocument is not null here.
        if (j >= 0) SetDlgItemText(IDC_MEMO, GetDocument()->arContentsMemo.GetAt(j));
    }
    // The bar is repainted, because it marks the selected content.
    InvalidateBar();
}

void CCorvaneView::OnContextMenu(wxContextMenuEvent&) {
    // Opened at the mouse, owned by the main window, so the chosen command is routed as a menu
    // command and the items are enabled by the same rules.
    CContextMenu::TrackPopupMenu(IDR_VIEW_POPUP, 0);
}

// Update rules.

const std::vector<CCorvaneView::UpdateRule>& CCorvaneView::UpdateRules() {
    // The table is built once. Each command id is paired with the rule that decides whether it is
    // enabled.
    static const std::vector<UpdateRule> rules = {
        {ID_VIDEOTAPE_SEARCH, Rule::always},
        {ID_OUTPUT_TEXT_TAPE_LIST, Rule::tapeRows},
        {ID_OUTPUT_TEXT_ALL, Rule::tapeRows},
        {ID_OUTPUT_TEXT_SELECTED_TAPE, Rule::storedSelTape},
        {ID_PRINT_LIST_TAPE_LIST, Rule::tapeRows},
        {ID_PRINT_LIST_ALL, Rule::tapeRows},
        {ID_PRINT_LIST_SELECTED_TAPE, Rule::storedSelTape},
        {ID_POPUP_OPEN_LABEL_FILE, Rule::selTapeLabelFile},
        {ID_FILE_START_LABEL_EDITOR, Rule::always},
        {ID_POPUP_SEND_DATA, Rule::selTape},
        {ID_SEND_DATA, Rule::selTape},
        {ID_OPEN_LABEL_FILE, Rule::storedSelTapeLabelFile},
        {ID_VIDEOTAPE_ADD, Rule::always},
        {ID_VIDEOTAPE_DELETE, Rule::selTape},
        {ID_VIDEOTAPE_CHANGE, Rule::selTape},
        {ID_CONTENTS_ADD, Rule::selTape},
        {ID_CONTENTS_DELETE, Rule::selContents},
        {ID_CONTENTS_CHANGE, Rule::selContents},
        {ID_VIDEOTAPE_SET_DEFAULT_ORDER, Rule::orderChanged},
        {ID_FILE_OUTPUT_CSV, Rule::tapeRows},
        {ID_POPUP_OPEN_CAPTURE_FILE, Rule::selContentsCaptureFile},
        {ID_CONTENTS_SET_WATCHED, Rule::selContents},
        {ID_CONTENTS_SET_NOT_WATCHED, Rule::selContents},
        {ID_CONTENTS_SET_NOT_CAPTURED, Rule::selContents},
        {ID_CONTENTS_SET_CAPTURED, Rule::selContents},
        {ID_OPEN_CAPTURE_FILE, Rule::selContentsCaptureFile},
        {ID_EDIT_UNDO, Rule::canUndo},
        {ID_EDIT_REDO, Rule::canRedo},
    };
    return rules;
}

BOOL CCorvaneView::IsEnabled(Rule rule) {
    // The live-selection rules read the list again; the stored ones, such as storedSelTape for
    // ID_OPEN_LABEL_FILE, use whatever was last read.
    switch (rule) {
    case Rule::selTape:
    case Rule::selTapeLabelFile: ReadSelTape(); break;
    case Rule::selContents:
    case Rule::selContentsCaptureFile: ReadSelContents(); break;
    default: break;
    }
    // The undo flags come from the view's own undo, not from `state`.
    return state.Allows(rule, GetDocument(), undo.bCanUndo, undo.bCanRedo);
}

void CCorvaneView::BindCommands() {
    for (const UpdateRule& r : UpdateRules()) {
        const Rule rule = r.rule;
        // The rule is captured by value, so each command's update handler checks its own rule.
        Bind(wxEVT_UPDATE_UI, [this, rule](wxUpdateUIEvent& e) {
            CCmdUIEvent ui(e);
            ui.Enable(IsEnabled(rule));
        }, WxId(r.nID));
    }
    OnNotify(*this, LVN_ITEMCHANGED, IDC_TAPE_LIST, this, &CCorvaneView::OnItemchangedTapeList);
    OnNotify(*this, LVN_ITEMCHANGED, IDC_CONTENTS_LIST, this, &CCorvaneView::OnItemchangedContentsList);
    OnNotify(*this, LVN_COLUMNCLICK, IDC_TAPE_LIST, this, &CCorvaneView::OnColumnclickTapeList);
    Bind(wxEVT_CONTEXT_MENU, &CCorvaneView::OnContextMenu, this);

    OnCommand(*this, ID_OUTPUT_TEXT_ALL, this, &CCorvaneView::OnOutputTextAll);
    OnCommand(*this, ID_OUTPUT_TEXT_TAPE_LIST, this, &CCorvaneView::OnOutputTextTapeList);
    OnCommand(*this, ID_OUTPUT_TEXT_SELECTED_TAPE, this, &CCorvaneView::OnOutputTextSelectedTape);
    OnCommand(*this, ID_PRINT_LIST_ALL, this, &CCorvaneView::OnPrintListAll);
    OnCommand(*this, ID_PRINT_LIST_TAPE_LIST, this, &CCorvaneView::OnPrintListTapeList);
    OnCommand(*this, ID_PRINT_LIST_SELECTED_TAPE, this, &CCorvaneView::OnPrintListSelectedTape);
    OnCommand(*this, ID_FILE_OUTPUT_CSV, this, &CCorvaneView::OnOutputCsv);
    OnCommand(*this, ID_SEND_DATA, this, &CCorvaneView::OnSendData);
    // The menu command and its popup twin share a handler, as they share a rule in the table
    // above.
    OnCommand(*this, ID_POPUP_SEND_DATA, this, &CCorvaneView::OnSendData);
    OnCommand(*this, ID_FILE_START_LABEL_EDITOR, this, &CCorvaneView::OnStartLabelEditor);
    OnCommand(*this, ID_OPEN_LABEL_FILE, this, &CCorvaneView::OnOpenLabelEditorFile);
    OnCommand(*this, ID_POPUP_OPEN_LABEL_FILE, this, &CCorvaneView::OnOpenLabelEditorFile);
    OnCommand(*this, ID_OPEN_CAPTURE_FILE, this, &CCorvaneView::OnOpenCaptureFile);
    OnCommand(*this, ID_POPUP_OPEN_CAPTURE_FILE, this, &CCorvaneView::OnOpenCaptureFile);
    OnCommand(*this, ID_VIDEOTAPE_SET_DEFAULT_ORDER, this, &CCorvaneView::OnVideoTapeSetDefaultOrder);
    OnCommand(*this, ID_EDIT_UNDO, this, &CCorvaneView::OnEditUndo);
    OnCommand(*this, ID_EDIT_REDO, this, &CCorvaneView::OnEditRedo);
}
