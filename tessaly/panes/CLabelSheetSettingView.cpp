/*
 * Hosts the six up-downs of the sheet-setting pane: four step the rows and columns of a kind's
 * text areas, two step the current label number, and each one changes the document at once. A step
 * arrives as an up-down event, reads the typed value back from its edit, and then runs inside the
 * document's EditSheet, which is told whether the edit stopped at a bound or refreshed the layout.
 * The pane's int fields mirror the edits through DoDataExchange, and OnUpdate pulls the document's
 * values and ranges back into them. For an unserialized document, OnInitialUpdate queues the
 * edit-mode question, and m_nQuestion drops any stale queued one.
 */
#include "tessaly/panes/CLabelSheetSettingView.h"

#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/panes/CEditModeDialog.h"

namespace tessaly {

namespace {

// The six controls of one kind, switched together by EnableControls with a count of 6; the
// contents array below has the same length.
constexpr int kTitleControls[] = {IDC_LABEL_NO_TITLE, IDC_ROWS_TITLE, IDC_COLS_TITLE,
                                  IDC_LABEL_NO_TITLE_SPIN, IDC_ROWS_TITLE_SPIN, IDC_COLS_TITLE_SPIN};
constexpr int kContentsControls[] = {IDC_LABEL_NO_CONTENTS, IDC_ROWS_CONTENTS, IDC_COLS_CONTENTS,
                                     IDC_LABEL_NO_CONTENTS_SPIN, IDC_ROWS_CONTENTS_SPIN, IDC_COLS_CONTENTS_SPIN};
// The six number edits that OnCtlColor paints on the white brush.
constexpr int kWhiteEdits[] = {IDC_LABEL_NO_TITLE, IDC_LABEL_NO_CONTENTS, IDC_ROWS_TITLE,
                               IDC_COLS_TITLE, IDC_ROWS_CONTENTS, IDC_COLS_CONTENTS};

struct Range {
    int lower, upper;
};

}  // namespace

// One of the four layout values: where it lives and how far it steps. Vertical writing swaps
// rows and columns, and so their ranges.
struct CLabelSheetSettingView::LayoutStep {
    // The pane field shown in the edit, and below it the document field that a step writes the new
    // value to.
    int CLabelSheetSettingView::*pane;
    int CTessalyDoc::*doc;
    // bTitle picks the kind; bRows picks the per-label rows array over the columns array.
    bool bTitle;
    bool bRows;
    // For example, title rows run 1 to 3 normally and 1 to 5 when the kind is written vertically.
    Range normal, vertical;
    int spin;
};

CLabelSheetSettingView::CLabelSheetSettingView(wxWindow* parent) : CFormView(IDD_LABEL_SHEET_SETTING, parent) {
    // Routes each spin's EVT_UDN_DELTAPOS to its member handler through a captured member-function
    // pointer.
    auto bind = [this](int id, void (CLabelSheetSettingView::*fn)(CUpDownEvent&)) {
        Bind(EVT_UDN_DELTAPOS, [this, fn](CUpDownEvent& e) { (this->*fn)(e); }, id);
    };
    bind(IDC_ROWS_TITLE_SPIN, &CLabelSheetSettingView::OnDeltaposTitleRows);
    bind(IDC_COLS_TITLE_SPIN, &CLabelSheetSettingView::OnDeltaposTitleCols);
    bind(IDC_ROWS_CONTENTS_SPIN, &CLabelSheetSettingView::OnDeltaposContentsRows);
    bind(IDC_COLS_CONTENTS_SPIN, &CLabelSheetSettingView::OnDeltaposContentsCols);
    bind(IDC_LABEL_NO_TITLE_SPIN, &CLabelSheetSettingView::OnDeltaposTitleLabelNo);
    bind(IDC_LABEL_NO_CONTENTS_SPIN, &CLabelSheetSettingView::OnDeltaposContentsLabelNo);
}

CTessalyDoc* CLabelSheetSettingView::GetDocument() const { return static_cast<CTessalyDoc*>(CView::GetDocument()); }

void CLabelSheetSettingView::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_ROWS_TITLE, nRowsTitle);
    DDX_Text(pDX, IDC_COLS_TITLE, nColsTitle);
    DDX_Text(pDX, IDC_ROWS_CONTENTS, nRowsContents);
    DDX_Text(pDX, IDC_COLS_CONTENTS, nColsContents);
    DDX_Text(pDX, IDC_LABEL_NO_TITLE, nCurLabelTitle);
    DDX_Text(pDX, IDC_LABEL_NO_CONTENTS, nCurLabelContents);
}

// Controls that GetDlgItem does not find are skipped.
void CLabelSheetSettingView::EnableControls(const int* ids, int n, bool bEnable) {
    for (int i = 0; i < n; ++i)
        if (wxWindow* w = GetDlgItem(ids[i])) w->Enable(bEnable);
}

// The counts kept here are the upper bounds StepLabelNo stops at.
void CLabelSheetSettingView::SetLabelNoRanges() {
    CTessalyDoc* doc = GetDocument();
    nLabelCountTitle = doc->arLabelRectTitle.GetSize();
    nLabelCountContents = doc->arLabelRectContents.GetSize();
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(IDC_LABEL_NO_TITLE_SPIN))
        spin->SetRange(1, nLabelCountTitle);
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(IDC_LABEL_NO_CONTENTS_SPIN))
        spin->SetRange(1, nLabelCountContents);
}

void CLabelSheetSettingView::SetLayoutRanges() {
    CTessalyDoc* doc = GetDocument();
    // Stops at the terminating entry, whose pane is null; the range is chosen by the kind's
    // orientation.
    for (const LayoutStep* s = Steps(); s->pane; ++s) {
        const Range r = doc->KindOf(s->bTitle).bVertical ? s->vertical : s->normal;
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(s->spin)) spin->SetRange(r.lower, r.upper);
    }
}

void CLabelSheetSettingView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CTessalyDoc* doc = GetDocument();
    brushWhite.CreateSolidBrush(RGB(255, 255, 255));
    // Starts with the normal ranges; SetLayoutRanges switches to the vertical ones from the
    // document.
    for (const LayoutStep* s = Steps(); s->pane; ++s)
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(s->spin))
            spin->SetRange(s->normal.lower, s->normal.upper);
    SetLabelNoRanges();
    nCurLabelTitle = doc->nCurLabelTitle;
    nCurLabelContents = doc->nCurLabelContents;
    // A fixed layout disables that kind's six controls.
    EnableControls(kTitleControls, 6, doc->bFixLayoutTitle == 0);
    EnableControls(kContentsControls, 6, doc->bFixLayoutContents == 0);
    // Pushes the current labels into the edits before the other views are updated.
    UpdateData(FALSE);
    doc->UpdateAllViews(this, 0);
    // The fixed layouts hold only in all-label mode.
    if (doc->nEditMode == 0) {
        EnableControls(kTitleControls, 6, true);
        EnableControls(kContentsControls, 6, true);
    }
    if (!doc->bSerialized) {
        // Windows belong to this thread: the question waits until the views are set up and the
        // window shows, as a question from another thread would.
        const unsigned nQuestion = ++m_nQuestion;
        // The incremented counter ties this queued question to this initial update, so an older
        // queued one finds a mismatch and returns.
        CallAfter([this, nQuestion] { AskEditMode(nQuestion); });
    }
}

void CLabelSheetSettingView::AskEditMode(unsigned nQuestion) {
    CTessalyDoc* doc = GetDocument();
    // A later New or an Open came first: this question is no longer the document's.
    if (nQuestion != m_nQuestion || !doc || doc->bSerialized) return;
    CEditModeDialog dlg;
    // A cancelled dialog leaves the document's mode and layout untouched.
    if (dlg.DoModal() != IDOK) return;
    doc->nEditMode = dlg.nEditMode;
    // Only mode 1 takes the rows and columns from the dialog; the other modes keep the document's
    // values.
    if (dlg.nEditMode == 1) {
        doc->nColsTitle = dlg.nColsTitle;
        doc->nColsContents = dlg.nColsContents;
        doc->nRowsTitle = dlg.nRowsTitle;
        doc->nRowsContents = dlg.nRowsContents;
    }
    OnApplyEditMode();
}

void CLabelSheetSettingView::OnApplyEditMode() {
    CTessalyDoc* doc = GetDocument();
    nRowsTitle = doc->nRowsTitle;
    nColsTitle = doc->nColsTitle;
    nRowsContents = doc->nRowsContents;
    nColsContents = doc->nColsContents;
    // The current label becomes 1, or 0 when the kind has no label rectangles.
    doc->nCurLabelTitle = nCurLabelTitle = doc->arLabelRectTitle.IsEmpty() ? 0 : 1;
    doc->nCurLabelContents = nCurLabelContents = doc->arLabelRectContents.IsEmpty() ? 0 : 1;
    UpdateData(FALSE);
    if (doc->nEditMode == 1) {
        // In mode 1 each kind is laid out once, copied to every label, and then the areas of each
        // label, numbered from 1, are fitted.
        for (CTessalyDoc::Kind k : {doc->TitleKind(), doc->ContentsKind()}) {
            doc->LayoutTextRects(k);
            doc->ReplicateToEveryLabel(k);
            for (int i = 1; i <= k.arLabelRect.GetSize(); ++i) doc->FitAreasOfLabel(k, i);
        }
        doc->UpdateAllViews(this, 0);
    } else {
        EnableControls(kTitleControls, 6, true);
        EnableControls(kContentsControls, 6, true);
    }
    doc->ResetLabelArrays();
}

void CLabelSheetSettingView::OnUpdate(CView*, LPARAM, CObject*) {
    CTessalyDoc* doc = GetDocument();
    if (!doc) return;
    nCurLabelTitle = doc->nCurLabelTitle;
    nCurLabelContents = doc->nCurLabelContents;
    SetLayoutRanges();
    // The label-number edit and spin of a kind are enabled only when that kind has label
    // rectangles.
    const bool bTitles = !doc->arLabelRectTitle.IsEmpty(), bContents = !doc->arLabelRectContents.IsEmpty();
    for (int id : {IDC_LABEL_NO_TITLE, IDC_LABEL_NO_TITLE_SPIN})
        if (wxWindow* w = GetDlgItem(id)) w->Enable(bTitles);
    for (int id : {IDC_LABEL_NO_CONTENTS, IDC_LABEL_NO_CONTENTS_SPIN})
        if (wxWindow* w = GetDlgItem(id)) w->Enable(bContents);
    if (doc->nEditMode == 1) {
        for (CTessalyDoc::Kind k : {doc->TitleKind(), doc->ContentsKind()}) {
            const int n = k.nCurLabel;
            // Label numbers count from 1, so label n reads entry n-1; a number of 0 or one past
            // either array leaves the fields as they were.
            if (n < 1 || n > k.arLabelRows.GetSize() || n > k.arLabelCols.GetSize()) continue;
            (k.bTitle ? nRowsTitle : nRowsContents) = k.arLabelRows[n - 1];
            (k.bTitle ? nColsTitle : nColsContents) = k.arLabelCols[n - 1];
        }
    } else {
        // Outside mode 1 there is one layout per kind, held in the document's own fields.
        nRowsTitle = doc->nRowsTitle;
        nColsTitle = doc->nColsTitle;
        nRowsContents = doc->nRowsContents;
        nColsContents = doc->nColsContents;
        EnableControls(kTitleControls, 6, true);
        EnableControls(kContentsControls, 6, true);
    }
    UpdateData(FALSE);
    SetLabelNoRanges();
}

void CLabelSheetSettingView::StepLayout(CUpDownEvent& e, const LayoutStep& s) {
    // The step is taken here and shown through the data exchange; the up-down must not step again.
    e.Veto();
    // Reads a value typed into the edit, so the step starts from what is shown.
    UpdateData(TRUE);
    CTessalyDoc* doc = GetDocument();
    doc->EditSheet(this, [&](CTessalyDoc&) {
        CTessalyDoc::Kind k = doc->KindOf(s.bTitle);
        const Range r = k.bVertical ? s.vertical : s.normal;
        int& value = this->*s.pane;
        CIntArray& perLabel = s.bRows ? k.arLabelRows : k.arLabelCols;
        const int nLabel = s.bTitle ? nCurLabelTitle : nCurLabelContents;
        // Writes the value for the current label only when that label exists in both the rectangle
        // array and the per-label array.
        auto storePerLabel = [&] {
            if (nLabel >= 1 && nLabel <= k.arLabelRect.GetSize() && nLabel <= perLabel.GetSize())
                perLabel[nLabel - 1] = value;
        };
        // With title rows at 3 (normal range 1 to 3), up stays at 3 and stops; at 2, up gives 3,
        // which goes to the document and the label.
        if (e.iDelta < 0) {
            // A typed value outside the range is clamped to the bound and reported as stopped,
            // with no layout.
            if (value <= r.lower) {
                value = r.lower;
                storePerLabel();
                UpdateData(FALSE);
                return EditEnd::stopped;
            }
            --value;
        } else {
            if (value >= r.upper) {
                value = r.upper;
                storePerLabel();
                UpdateData(FALSE);
                return EditEnd::stopped;
            }
            ++value;
        }
        doc->*s.doc = value;
        storePerLabel();
        UpdateData(FALSE);
        // Mode 1 lays out only the current label; the other modes lay out the kind's text areas as
        // a whole.
        if (doc->nEditMode == 1)
            doc->LayoutLabel(k, nLabel);
        else
            doc->LayoutTextRects(k);
        // The layout marks the document itself when it lays areas out.
        return EditEnd::refreshed;
    });
}

// The indices follow the order of the Steps table.
void CLabelSheetSettingView::OnDeltaposTitleRows(CUpDownEvent& e) { StepLayout(e, Steps()[0]); }
void CLabelSheetSettingView::OnDeltaposTitleCols(CUpDownEvent& e) { StepLayout(e, Steps()[1]); }
void CLabelSheetSettingView::OnDeltaposContentsRows(CUpDownEvent& e) { StepLayout(e, Steps()[2]); }
void CLabelSheetSettingView::OnDeltaposContentsCols(CUpDownEvent& e) { StepLayout(e, Steps()[3]); }

void CLabelSheetSettingView::StepLabelNo(CUpDownEvent& e, bool bTitle) {
    e.Veto();
    UpdateData(TRUE);
    CTessalyDoc* doc = GetDocument();
    doc->EditSheet(this, [&](CTessalyDoc&) {
        CTessalyDoc::Kind k = doc->KindOf(bTitle);
        int& cur = bTitle ? nCurLabelTitle : nCurLabelContents;
        const int nCount = bTitle ? nLabelCountTitle : nLabelCountContents;
        const int a = cur;
        int b;
        // With 4 labels, up at 4 stays at 4; down at 2 gives 1.
        if (e.iDelta > 0) {
            if (a >= nCount) {
                cur = nCount;
                UpdateData(FALSE);
                return EditEnd::stopped;
            }
            b = a + 1;
        } else {
            if (a <= 1) {
                // A kind without labels keeps showing 0.
                cur = nCount > 0 ? 1 : 0;
                UpdateData(FALSE);
                return EditEnd::stopped;
            }
            b = a - 1;
        }
        cur = b;
        k.nCurLabel = b;
        // Mode 1 shows the new label's own rows and columns; the other modes move the kind's text
        // areas from the old label's rectangle to the new one's.
        if (doc->nEditMode == 1) {
            if (b <= k.arLabelRows.GetSize() && b <= k.arLabelCols.GetSize()) {
                (bTitle ? nRowsTitle : nRowsContents) = k.arLabelRows[b - 1];
                (bTitle ? nColsTitle : nColsContents) = k.arLabelCols[b - 1];
            }
        } else if (a != b && k.HasLabel(a) && k.HasLabel(b)) {
            doc->MoveTextRects(k, k.arLabelRect[a - 1], k.arLabelRect[b - 1], b);
        }
        UpdateData(FALSE);
        if (k.nCurLabel == 0) k.nPick = -1;
        // Moving the areas to the label marks the document itself.
        return EditEnd::refreshed;
    });
}

void CLabelSheetSettingView::OnDeltaposTitleLabelNo(CUpDownEvent& e) { StepLabelNo(e, true); }
void CLabelSheetSettingView::OnDeltaposContentsLabelNo(CUpDownEvent& e) { StepLabelNo(e, false); }

HBRUSH CLabelSheetSettingView::OnCtlColor(CCtlColorDC* pDC, wxWindow* pWnd, UINT nCtlColor) {
    // Only static-colour requests from the six number edits get the white brush; everything else
    // takes the base colour.
    if (nCtlColor == CTLCOLOR_STATIC && pWnd)
        for (int id : kWhiteEdits)
            if (pWnd == GetDlgItem(id)) return &brushWhite;
    return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

const CLabelSheetSettingView::LayoutStep* CLabelSheetSettingView::Steps() {
    using V = CLabelSheetSettingView;
    // The vertical ranges are the normal ones of the opposite dimension: title rows 1 to 3 against
    // columns 1 to 5, contents rows 5 to 10 against columns 1 to 4.
    static const LayoutStep steps[] = {
        {&V::nRowsTitle, &CTessalyDoc::nRowsTitle, true, true, {1, 3}, {1, 5}, IDC_ROWS_TITLE_SPIN},
        {&V::nColsTitle, &CTessalyDoc::nColsTitle, true, false, {1, 5}, {1, 3}, IDC_COLS_TITLE_SPIN},
        {&V::nRowsContents, &CTessalyDoc::nRowsContents, false, true, {5, 10}, {1, 4}, IDC_ROWS_CONTENTS_SPIN},
        {&V::nColsContents, &CTessalyDoc::nColsContents, false, false, {1, 4}, {5, 10}, IDC_COLS_CONTENTS_SPIN},
        {nullptr, nullptr, false, false, {0, 0}, {0, 0}, 0},
    };
    return steps;
}

}  // namespace tessaly
