// The view's editing commands: add, change and delete of tapes and contents, the four marks of a
// content, and the search. Each checks the selection it needs and runs its dialog; only once the
// change is certain does it make the edit, through EditCatalogue.

#include "corvane/app/CContentsDlg.h"
#include "corvane/app/CCorvaneView.h"
#include "corvane/app/CVideoTapeDlg.h"
#include "corvane/app/CVideoTapeSearchDialog.h"
#include "corvane/document/CCorvaneDoc.h"
#include "corvane/document/CRecordingTime.h"
#include "corvane/document/CStoredDate.h"
#include "corvane/view/CCatalogueEdit.h"
#include "corvane/view/CCatalogueRows.h"
#include "corvane/view/CCatalogueSearch.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/framework/CmdMap.h"
#include "resources/corvane/CorvaneIds.h"

using namespace corvane;

namespace {

CString StoredDate(const CTime& t) { return CStoredDate::Format(t.GetYear(), t.GetMonth(), t.GetDay()); }

// The day a dialog opens on; a stored text that is no date leaves all three 0, so the dialog
// shows today, and the record keeps its text unless the user presses OK.
template <class Dlg>
void ShowDate(Dlg& dlg, const CString& stored) {
    CStoredDate::Read(stored, dlg.nYear, dlg.nMonth, dlg.nDay);
}

// What the dialog shows of a record, and the record it gives back.
const auto kShow = [](const auto& field, auto& shown) { shown = field; };
const auto kTake = [](auto& field, const auto& shown) { field = shown; };

CTapeFields TapeFields(const CVideoTapeDlg& dlg) {
    CTapeFields f;
    ForEachTapeFieldButDate(f, dlg, kTake);
    f.strDate = StoredDate(dlg.timeDate);
    return f;
}

CContentsFields ContentsFields(const CContentsDlg& dlg) {
    CContentsFields f;
    ForEachContentsFieldButDate(f, dlg, kTake);
    f.strDate = StoredDate(dlg.timeDate);
    return f;
}

void FillContentsDlg(CContentsDlg& dlg, const CCorvaneDoc& doc, int tape) {
    dlg.nTapeRemain = doc.arTapeRecTime[tape] - doc.arTapeUseTime[tape];
    dlg.nTapeMode = CRecordingTime::TapeModeIndex(doc.arTapeRecMode.GetAt(tape));
}

}  // namespace

void CCorvaneView::BindEditCommands() {
    OnCommand(*this, ID_VIDEOTAPE_ADD, this, &CCorvaneView::OnVideoTapeAdd);
    OnCommand(*this, ID_VIDEOTAPE_DELETE, this, &CCorvaneView::OnVideoTapeDelete);
    OnCommand(*this, ID_VIDEOTAPE_CHANGE, this, &CCorvaneView::OnVideoTapeChange);
    OnCommand(*this, ID_CONTENTS_ADD, this, &CCorvaneView::OnContentsAdd);
    OnCommand(*this, ID_CONTENTS_DELETE, this, &CCorvaneView::OnContentsDelete);
    OnCommand(*this, ID_CONTENTS_CHANGE, this, &CCorvaneView::OnContentsChange);
    OnCommand(*this, ID_CONTENTS_SET_NOT_WATCHED, this, &CCorvaneView::OnContentsNotWatched);
    OnCommand(*this, ID_CONTENTS_SET_WATCHED, this, &CCorvaneView::OnContentsWatched);
    OnCommand(*this, ID_CONTENTS_SET_NOT_CAPTURED, this, &CCorvaneView::OnContentsNotCaptured);
    OnCommand(*this, ID_CONTENTS_SET_CAPTURED, this, &CCorvaneView::OnContentsCaptured);
    OnCommand(*this, ID_VIDEOTAPE_SEARCH, this, &CCorvaneView::OnSearchVideoTape);
}

bool CCorvaneView::NeedTapeRow() {
    if (ReadSelTape() >= 0 && TapeOfRow(state.nSelTape) >= 0) return true;
    AfxMessageBox(CString::FromUtf8("ビデオテープを選択してください。"), MB_ICONEXCLAMATION);
    return false;
}

bool CCorvaneView::NeedContentsRow() {
    if (ReadSelContents() >= 0) return true;
    AfxMessageBox(CString::FromUtf8("コンテンツを選択してください。"), MB_ICONEXCLAMATION);
    return false;
}

void CCorvaneView::ShowTapeAgain(int tape) {
    // After the refill the rows stand in stored order: the tape's row is its index.
    FillTapeList();
    SelectTapeRow(tape);
    SelectContentsRow(-1);
    FillContentsList();
}

void CCorvaneView::OnVideoTapeAdd() {
    CCorvaneDoc* doc = GetDocument();
    CVideoTapeDlg dlg(this);
    dlg.pDoc = doc;
    dlg.nEditIndex = -1;
    dlg.nUseTime = 0;
    dlg.nStartMode = 0;
    if (dlg.DoModal() != IDOK) return;
    // A new row at the bottom, so a sorted or found-first order stays as it is.
    EditCatalogue([&] { AppendTapeRow(CCatalogueEdit::AddTape(*doc, TapeFields(dlg))); });
}

void CCorvaneView::OnVideoTapeDelete() {
    if (!NeedTapeRow()) return;
    CCorvaneDoc* doc = GetDocument();
    EditCatalogue([&] {
        CCatalogueEdit::DeleteTape(*doc, TapeOfRow(state.nSelTape), {&state.arFindTape, &state.arFindContents});
        FillTapeList();
    });
}

void CCorvaneView::OnVideoTapeChange() {
    if (!NeedTapeRow()) return;
    CCorvaneDoc* doc = GetDocument();
    const int tape = TapeOfRow(state.nSelTape);
    const CTapeFields was = CCatalogueEdit::TapeFields(*doc, tape);
    CVideoTapeDlg dlg(this);
    dlg.pDoc = doc;
    dlg.nEditIndex = tape;
    ForEachTapeFieldButDate(was, dlg, kShow);
    ShowDate(dlg, was.strDate);
    dlg.nStartMode = CRecordingTime::TapeModeIndex(was.strRecMode);
    dlg.nUseTime = doc->arTapeUseTime[tape];
    // Collected before the dialog: these follow the tape to its new number.
    const std::vector<int> contents = CCatalogueRows::ContentsOfTape(*doc, tape);
    if (dlg.DoModal() != IDOK) return;
    EditCatalogue([&] {
        CCatalogueEdit::ChangeTape(*doc, tape, TapeFields(dlg), contents);
        // The row keeps its number and its place; its cells are read from the tape.
        RedrawTapeRow(state.nSelTape);
        UpdateRecordableTime();
    });
}

void CCorvaneView::OnContentsAdd() {
    if (!NeedTapeRow()) return;
    CCorvaneDoc* doc = GetDocument();
    const int tape = TapeOfRow(state.nSelTape);
    CContentsDlg dlg(this);
    FillContentsDlg(dlg, *doc, tape);
    if (dlg.DoModal() != IDOK) return;
    EditCatalogue([&] {
        CCatalogueEdit::AddContents(*doc, tape, ContentsFields(dlg));
        ShowTapeAgain(tape);
    });
}

void CCorvaneView::OnContentsDelete() {
    if (!NeedContentsRow()) return;
    CCorvaneDoc* doc = GetDocument();
    EditCatalogue([&] {
        const int tape = TapeOfRow(ReadSelTape());
        const int content = ContentOfRow(state.nSelContents);
        if (tape < 0) return EditEnd::stopped;
        if (content >= 0) CCatalogueEdit::DeleteContents(*doc, tape, content, {&state.arFindTape, &state.arFindContents});
        ShowTapeAgain(tape);
        return EditEnd::changed;
    });
}

void CCorvaneView::OnContentsChange() {
    if (!NeedTapeRow() || !NeedContentsRow()) return;
    CCorvaneDoc* doc = GetDocument();
    const int tape = TapeOfRow(state.nSelTape);
    const int content = ContentOfRow(state.nSelContents);
    if (content < 0) return;  // the row names no content of the tape
    const CContentsFields was = CCatalogueEdit::ContentsFields(*doc, content);
    CContentsDlg dlg(this);
    FillContentsDlg(dlg, *doc, tape);
    ForEachContentsFieldButDate(was, dlg, kShow);
    ShowDate(dlg, was.strDate);
    if (dlg.DoModal() != IDOK) return;
    EditCatalogue([&] {
        CCatalogueEdit::ChangeContents(*doc, tape, content, ContentsFields(dlg));
        ShowTapeAgain(tape);
    });
}

void CCorvaneView::MarkContents(bool bCapture, const char* mark) {
    if (!NeedContentsRow()) return;
    CCorvaneDoc* doc = GetDocument();
    EditCatalogue([&] {
        ReadSelTape();
        const int content = ContentOfRow(state.nSelContents);
        if (content >= 0) (bCapture ? doc->arContentsCapture : doc->arContentsWatch).SetAt(content, CString::FromUtf8(mark));
        // The tape list stays; the contents list shows the new icon and state.
        FillContentsList();
    });
}

void CCorvaneView::OnContentsNotWatched() { MarkContents(false, "未"); }
void CCorvaneView::OnContentsWatched() { MarkContents(false, "済"); }
void CCorvaneView::OnContentsNotCaptured() { MarkContents(true, "未"); }
void CCorvaneView::OnContentsCaptured() { MarkContents(true, "済"); }

void CCorvaneView::OnSearchVideoTape() {
    CVideoTapeSearchDialog dlg(this);
    if (dlg.DoModal() != IDOK) return;
    CWaitCursor wait;
    CCatalogueSearch search(*GetDocument());
    search.Run(dlg.Conditions());
    state.arFindTape = search.arFindTape;
    state.arFindTapeWork = search.arFindTapeWork;
    state.arFindContents = search.arFindContents;
    FillTapeListFoundFirst();
    state.bOrderChanged = TRUE;
}
