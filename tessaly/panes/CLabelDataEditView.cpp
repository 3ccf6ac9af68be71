/*
 * The label text pane lists one label kind's text areas, with fields for a text and its layer. Its
 * buttons add, change and delete areas and receive a tape's texts. Each change runs through the
 * document's EditSheet, so it takes an undo snapshot and tells the other views, and the list is
 * then refilled from the kind's arrays. OnUpdate answers the other views: hint 1 only moves the
 * selected row, under a flag that keeps OnItemchangedTextList from making a pick of its own, and
 * any other hint refills the list. The kind shown is the label-kind combo's choice, read anew at
 * each step.
 */
#include "tessaly/panes/CLabelDataEditView.h"

#include <algorithm>
#include <filesystem>

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>

#include "platform/base/Paths.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/DDX.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CmdMap.h"
#include "resources/tessaly/TessalyIds.h"
#include "shared/CTransferFile.h"
#include "tessaly/document/CTransferReceive.h"
#include "tessaly/document/NewArea.h"

namespace tessaly {

namespace {

const char kBadLayer[] = "レイヤーの値が正しくありません。";
const char kSelectItem[] = "アイテムを選択してください。";
const char kReplaceTexts[] = "現在のラベルの文字列は消去されますがよろしいですか？";
const char kCannotReceive[] = "データベースのデータを受信できません。";

// "ＭＳ ゴシック" in code page 932: the pane's own font for the areas it adds.
constexpr char kPaneFace[] = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";

// The message texts are UTF-8 literals and become CStrings here, just before the box shows them.
void Message(const char* utf8, UINT flags) { AfxMessageBox(CString::FromUtf8(utf8), flags); }

// The row icon: a background picture wins over a background colour.
int RowImage(CTessalyDoc::Kind& k, int i) {
    // The result indexes the pane's image list: 2 picture, 1 colour, 0 plain. A colour counts only
    // when it is not white and the no-colour flag is 0.
    if (!k.arBGImage[i].IsEmpty()) return 2;
    if (k.arBGColor[i] != 0xFFFFFF && k.arNoBGColor[i] == 0) return 1;
    return 0;
}

}  // namespace

CLabelDataEditView::CLabelDataEditView(wxWindow* parent) : CFormView(IDD_LABEL_DATA_EDIT, parent) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddText(); }, IDC_ADD_TEXT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteText(); }, IDC_DELETE_TEXT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChangeText(); }, IDC_CHANGE_TEXT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnReceiveDatabaseData(); }, IDC_RECEIVE_DATABASE);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeLabelKind(); }, IDC_LABEL_KIND);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeDisplayLayer(); }, IDC_DISPLAY_LAYER);
    OnCommand(*this, ID_RECEIVE_DATABASE, this, &CLabelDataEditView::OnTextReceiveDatabaseData);
    OnNotify(*this, LVN_ITEMCHANGED, IDC_TEXT_LIST, this, &CLabelDataEditView::OnItemchangedTextList);
    OnNotify(*this, NM_CLICK, IDC_TEXT_LIST, this, &CLabelDataEditView::OnClickTextList);
    OnNotify(*this, NM_KILLFOCUS, IDC_TEXT_LIST, this, &CLabelDataEditView::OnClickTextList);
}

CTessalyDoc* CLabelDataEditView::GetDocument() const { return static_cast<CTessalyDoc*>(CView::GetDocument()); }

void CLabelDataEditView::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TEXT, strText);
    DDX_Control(pDX, IDC_TEXT_LIST, listText);
    DDX_Text(pDX, IDC_LAYER, nLayer);
    DDX_Control(pDX, IDC_DISPLAY_LAYER, comboLayer);
}

// Titles unless the combo's second entry is chosen; with no combo the pane shows titles.
bool CLabelDataEditView::ShowsTitle() const {
    auto* kind = GetDlgItem<CComboBox>(IDC_LABEL_KIND);
    return !kind || kind->GetCurSel() != 1;
}

CTessalyDoc::Kind CLabelDataEditView::ShownKind() {
    return GetDocument()->KindOf(ShowsTitle());
}

// Layer 1 is what the field returns to, the lowest layer that Add and Change accept.
void CLabelDataEditView::ClearEditFields() {
    strText.Empty();
    nLayer = 1;
    UpdateData(FALSE);
}

// The transfer file lies in the data folder joined to the frame's startup folder; with no frame,
// an empty folder is passed to JoinDataFile.
std::filesystem::path CLabelDataEditView::TransferFilePath() const {
    const CFrameWnd* frame = GetParentFrame();
    return JoinDataFile(frame ? frame->GetStartupDir() : std::filesystem::path(), CTransferFile::kFileName);
}

void CLabelDataEditView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CTessalyDoc* doc = GetDocument();

    // The list is emptied first so that a second initial update does not add three more icons. The
    // pictures are added in the order of RowImage's indexes 0, 1 and 2.
    imageList.DeleteImageList();
    imageList.Create(16, 16, ILC_COLOR8 | ILC_MASK, 3, 1);
    for (const char* picture : {"text_row_plain", "text_row_bgcolor", "text_row_bgimage"})
        imageList.Add(resources::ToolImage(picture, 16, 16).GetBitmap(wxSize(16, 16)), RGB(0, 0, 0));

    // The display-layer combo's entry index is the layer, so entry 0 matches nEditLayer 0, all
    // layers.
    if (auto* kind = GetDlgItem<CComboBox>(IDC_LABEL_KIND)) kind->SetCurSel(0);
    if (comboLayer) comboLayer->SetCurSel(0);
    doc->nEditLayer = 0;
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(IDC_LAYER_SPIN)) spin->SetRange(1, 10);

    listText->DeleteAllItems();
    // DeleteColumn(0) returns false once no column is left, so the loop removes every column
    // before the four are made anew.
    while (listText->DeleteColumn(0)) {
    }
    listText->SetExtendedStyle(listText->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    listText->SetImageList(&imageList, LVSIL_SMALL);
    listText->InsertColumn(0, CString("No."), LVCFMT_LEFT, 50);
    listText->InsertColumn(1, CString::FromUtf8("文字列"), LVCFMT_LEFT, 200);
    listText->InsertColumn(2, CString::FromUtf8("レイヤー"), LVCFMT_RIGHT, 55);
    listText->InsertColumn(3, CString::FromUtf8("ラベル"), LVCFMT_RIGHT, 45);

    FillTitleList();
    doc->nSelTitle = doc->nSelContents = -1;
    UpdateData(FALSE);
    EnableEditButtons();
    // A transfer file left from before is removed at start; a failed receive leaves its file for
    // this step.
    DeleteStaleTransferFile();
}

void CLabelDataEditView::DeleteStaleTransferFile() {
    const std::filesystem::path path = TransferFilePath();
    std::error_code ec;
    // symlink_status with an error code does not throw; a missing file or a failed status returns
    // without removing anything.
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
    try {
        CFile::Remove(path);
    } catch (const CFileException&) {
        // Left for the next start; a receive refuses a file it cannot read anyway.
    }
}

// Column 0 keeps the 1-based number InsertItem wrote; only the text, layer and label columns are
// rewritten.
void CLabelDataEditView::SetRowTexts(CTessalyDoc::Kind& k, int nRow) {
    listText->SetItemText(nRow, 1, k.arText[nRow]);
    listText->SetItemText(nRow, 2, CString::FromInt(k.arLayer[nRow]));
    listText->SetItemText(nRow, 3, CString::FromInt(k.arLabelNo[nRow]));
}

void CLabelDataEditView::FillList(CTessalyDoc::Kind k) {
    listText->DeleteAllItems();
    // Row i shows area i, numbered from 1, so area 0 is row "1".
    for (int i = 0; i < k.arText.GetSize(); ++i) {
        listText->InsertItem(i, CString::FromInt(i + 1), RowImage(k, i));
        SetRowTexts(k, i);
    }
    // The kind's selected area, if there is one, becomes the selected and focused row.
    if (k.nSel != -1) listText->SetItemState(k.nSel, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    GetDocument()->SetModifiedFlag();
}

void CLabelDataEditView::FillTitleList() { FillList(GetDocument()->TitleKind()); }
void CLabelDataEditView::FillContentsList() { FillList(GetDocument()->ContentsKind()); }

void CLabelDataEditView::EnableEditButtons() {
    // Add, Change and Delete are enabled only while the shown kind has at least one label.
    const bool bLabels = !ShownKind().arLabelRect.IsEmpty();
    for (int id : {IDC_ADD_TEXT, IDC_CHANGE_TEXT, IDC_DELETE_TEXT})
        if (wxWindow* w = GetDlgItem(id)) w->Enable(bLabels);
}

void CLabelDataEditView::OnItemchangedTextList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    CTessalyDoc* doc = GetDocument();
    CTessalyDoc::Kind k = ShownKind();
    // The first selected row, or -1 when no row is selected.
    const int nRow = listText->GetNextItem(-1, LVNI_SELECTED);
    if (m_bShowingViewSelection) {
        // The row follows a selection another view made: show its text, change nothing.
        if (nRow == -1) {
            ClearEditFields();
        } else {
            strText = k.arText[nRow];
            nLayer = k.arLayer[nRow];
            UpdateData(FALSE);
        }
        return;
    }
    // A row the user picks becomes the kind's selection, and also its pick when the kind has rects
    // to pick.
    k.nSel = nRow;
    if (!k.arTextRect.IsEmpty()) k.nPick = nRow;
    if (nRow == -1) {
        ClearEditFields();
        return;
    }
    CTessalyDoc::Kind other = doc->KindOf(!ShowsTitle());
    // Choosing a row clears the other kind's selection and pick, so only one kind has a selected
    // area.
    if (other.nSel != -1) other.nSel = other.nPick = -1;
    strText = k.arText[nRow];
    nLayer = k.arLayer[nRow];
    UpdateData(FALSE);
    // Hint 0 makes the other views refill and show the new selection.
    doc->UpdateAllViews(this, 0);
}

// Clicks and focus loss need no action beyond the result 0.
void CLabelDataEditView::OnClickTextList(NMHDR*, LRESULT* pResult) { *pResult = 0; }

void CLabelDataEditView::OnAddText() {
    UpdateData(TRUE);
    // Layers run from 1 to 10, the layer spin's range. The check comes before EditSheet, so a bad
    // value takes no undo snapshot.
    if (nLayer < 1 || nLayer > 10) {
        Message(kBadLayer, MB_OK);
        return;
    }
    GetDocument()->EditSheet(this, [&](CTessalyDoc& doc) {
        CTessalyDoc::Kind k = ShownKind();
        // The new area will be area n, so rect n must exist. With fewer rects than areas plus one,
        // a placeholder rect with label number 0 is appended, and the multi-selection is emptied
        // because the rects changed. For example, 3 areas and 3 rects get a fourth rect, while 3
        // areas and 5 rects get none.
        if (k.arTextRect.GetSize() < k.arText.GetSize() + 1) {
            k.arTextRect.Add(NewAreaPlaceholder(k.bVertical));
            k.arTextRectLabelNo.Add(0);
            doc.arSelRect.RemoveAll();
        }
        // Appended at the end with label number 0, the kind's starting font height and the pane's
        // own face; the layer field then replaces the new last area's default layer 1.
        doc.InsertAreas(k, k.arText.GetSize(), 1, 0, strText, k.AddedAreaHeight(), kPaneFace);
        k.arLayer[k.arLayer.GetSize() - 1] = nLayer;
        // The selection goes before the refill, so the list shows no row the document no longer
        // has selected.
        k.nSel = k.nPick = -1;
        FillList(k);
        ClearEditFields();
    });
}

void CLabelDataEditView::OnChangeText() {
    UpdateData(TRUE);
    if (nLayer < 1 || nLayer > 10) {
        Message(kBadLayer, MB_OK);
        return;
    }
    GetDocument()->EditSheet(this, [&](CTessalyDoc&) {
        CTessalyDoc::Kind k = ShownKind();
        // The row is read inside the change. With no row selected, the user is told and the change
        // ends as stopped instead of changed.
        const int nRow = listText->GetNextItem(-1, LVNI_SELECTED);
        k.nSel = nRow;
        if (nRow == -1) {
            Message(kSelectItem, MB_ICONEXCLAMATION);
            return EditEnd::stopped;
        }
        k.arText[nRow] = strText;
        k.arLayer[nRow] = nLayer;
        // Only this row's columns are rewritten; the rest of the list stays as it is.
        SetRowTexts(k, nRow);
        ClearEditFields();
        return EditEnd::changed;
    });
}

void CLabelDataEditView::OnDeleteText() {
    CTessalyDoc* doc = GetDocument();
    CTessalyDoc::Kind k = ShownKind();
    // The row is read before EditSheet, so Delete with no row selected asks for a selection and
    // takes no undo snapshot.
    const int nRow = listText->GetNextItem(-1, LVNI_SELECTED);
    k.nSel = nRow;
    if (nRow == -1) {
        Message(kSelectItem, MB_ICONEXCLAMATION);
        return;
    }
    doc->EditSheet(this, [&](CTessalyDoc& d) {
        d.RemoveArea(k, nRow);
        // The i-th text is drawn in the i-th rect: the deleted text takes its rect with it.
        if (nRow < k.arTextRect.GetSize()) k.arTextRect.RemoveAt(nRow);
        if (nRow < k.arTextRectLabelNo.GetSize()) k.arTextRectLabelNo.RemoveAt(nRow);
        k.nSel = k.nPick = -1;
        // The rects after nRow have moved down one index, so the multi-selection's indexes would
        // name other rects.
        d.arSelRect.RemoveAll();
        FillList(k);
        ClearEditFields();
    });
}

void CLabelDataEditView::OnSelchangeLabelKind() {
    CTessalyDoc* doc = GetDocument();
    // Both kinds' selections and picks are dropped because their indexes name rows of the list
    // being replaced.
    doc->nSelTitle = doc->nPickTitle = doc->nSelContents = doc->nPickContents = -1;
    FillList(ShownKind());
    ClearEditFields();
    EnableEditButtons();
    doc->UpdateAllViews(this, 0);
}

void CLabelDataEditView::OnSelchangeDisplayLayer() {
    CTessalyDoc* doc = GetDocument();
    // No entry chosen (-1) counts as all layers.
    doc->nEditLayer = comboLayer ? std::max(comboLayer->GetCurSel(), 0) : 0;
    doc->nSelTitle = doc->nPickTitle = doc->nSelContents = doc->nPickContents = -1;
    doc->UpdateAllViews(this, 0);
}

void CLabelDataEditView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    CTessalyDoc* doc = GetDocument();
    // The base initial update refreshes the pane before its own initial update made the columns.
    if (!doc || !listText || listText->GetColumnCount() == 0) return;
    CTessalyDoc::Kind k = ShownKind();
    if (lHint == 1) {
        // The view changed only its selection and told everybody: the row must not answer with
        // a pick of its own (a drag ends with the rect unpicked but its area selected).
        m_bShowingViewSelection = true;
        // Every row is redrawn. Then the kind's selected row is selected and scrolled into view,
        // or every row is deselected when the selection is -1 or out of range.
        listText->RedrawItems(0, listText->GetItemCount() - 1);
        if (k.nSel >= 0 && k.nSel < listText->GetItemCount()) {
            listText->SetItemState(k.nSel, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            listText->EnsureVisible(k.nSel, FALSE);
        } else {
            listText->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        }
        // Once the list is set, the user's own row changes are handled as picks again.
        m_bShowingViewSelection = false;
    } else {
        FillList(k);
    }
    // With no selection in either kind, the text and layer fields are emptied.
    if (doc->nSelTitle == -1 && doc->nSelContents == -1) ClearEditFields();
    EnableEditButtons();
}

void CLabelDataEditView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    if (!listText) return;
    const wxPoint pos = listText->GetPosition();
    // The list takes the pane's full width and everything below its top; a pane shorter than the
    // list's top gives height 0, not a negative height.
    listText->SetSize(0, pos.y, cx, std::max(cy - pos.y, 0));
    Refresh();
}

// The menu command and the button run the same receive.
void CLabelDataEditView::OnTextReceiveDatabaseData() { OnReceiveDatabaseData(); }

void CLabelDataEditView::OnReceiveDatabaseData() {
    CTessalyDoc* doc = GetDocument();
    // The question comes only when either kind already has text areas; Cancel leaves everything as
    // it was.
    if (!doc->arTextTitle.IsEmpty() || !doc->arTextContents.IsEmpty()) {
        if (AfxMessageBox(CString::FromUtf8(kReplaceTexts), MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
    }
    const std::filesystem::path path = TransferFilePath();
    // Set only once the strings are applied; it decides whether the transfer file is removed after
    // EditSheet returns.
    bool bReceived = false;
    doc->EditSheet(this, [&](CTessalyDoc& d) {
        CStringArray arTransferTitle, arTransferContents;
        {
            // The file object lives only for the reading, which ends before Apply changes the
            // document.
            CFile file;
            // A file that is missing or cannot be opened stops the receive with a message, before
            // any change.
            if (!file.Open(path, CFile::modeRead)) {
                Message(kCannotReceive, MB_OK);
                return EditEnd::stopped;
            }
            // A file of more strings than a receive takes is refused as a damaged one is, before
            // anything changes.
            if (!CTransferReceive::Read(file, arTransferTitle, arTransferContents)) {
                Message(kCannotReceive, MB_OK);
                return EditEnd::stopped;
            }
        }
        // Replaces the current title label's areas first, then the current content label's.
        CTransferReceive::Apply(d, arTransferTitle, arTransferContents);
        // The selection goes before the refill: its indexes belong to the texts just replaced.
        d.nSelTitle = d.nSelContents = d.nPickTitle = d.nPickContents = -1;
        // The pane goes back to showing titles, the kind FillTitleList fills next.
        if (auto* kind = GetDlgItem<CComboBox>(IDC_LABEL_KIND)) kind->SetCurSel(0);
        FillTitleList();
        EnableEditButtons();
        ClearEditFields();
        bReceived = true;
        return EditEnd::changed;
    });
    if (!bReceived) return;
    // Only texts that are in the document take their file with them: a receive that fails on
    // the way (out of memory) leaves the file for another try.
    try {
        CFile::Remove(path);
    } catch (const CFileException&) {
        // The texts are taken; the next initial update removes the file.
    }
}

}  // namespace tessaly
