// The view's commands that read the lists and hand them on: the text listings and their
// printing, the CSV file, sending a tape to the label editor, starting the label editor and
// opening linked files; sorting by a column and making the shown order the stored one; undo and
// redo.

#include <filesystem>
#include <system_error>

#include "corvane/app/CCorvaneView.h"
#include "corvane/app/CListingHandOver.h"
#include "corvane/app/CSendDataOptionDialog.h"
#include "corvane/document/CCorvaneDoc.h"
#include "corvane/view/CCatalogueListing.h"
#include "corvane/view/CTapeListCsv.h"
#include "corvane/view/CTextFile.h"
#include "corvane/view/CTransferData.h"
#include "platform/base/CFile.h"
#include "platform/base/CWriteBehind.h"
#include "platform/base/Paths.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/desktop/Programs.h"
#include "platform/ui/dialogs/CFileDialog.h"
#include "shared/CTransferFile.h"

namespace {

CString J(const char* utf8) { return CString::FromUtf8(utf8); }

void Warn(const char* utf8) { AfxMessageBox(J(utf8), MB_OK | MB_ICONWARNING); }

// What the framework says when a file it is writing fails part way.
void ReportWriteError(const std::filesystem::path& path) {
    AfxMessageBox(FromFsPath(path) + J(" に書き込めません。"), MB_OK | MB_ICONWARNING);
}

}  // namespace

// Listings.

void CCorvaneView::OutputListing(Listing listing, int kind) {
    const CCorvaneDoc* doc = GetDocument();
    if (!doc) return;
    if (listing == Listing::selectedTape && ReadSelTape() < 0) return;
    // A listing of a large catalogue takes a moment.
    CWaitCursor wait;
    const char* name = listing == Listing::all        ? CCatalogueListing::kAllFile
                       : listing == Listing::tapeList ? CCatalogueListing::kTapeListFile
                                                      : CCatalogueListing::kSelectedFile;
    const CCatalogueListing::RowReader row = [this](int r) { return TapeRowCells(r); };
    // The file and the copy handed over are written together, a piece at a time, so the listing
    // is never held whole; each on a thread of its own, from the one piece, while the next pieces
    // are made.
    CListingHandOver handOver(static_cast<CListingHandOver::Kind>(kind), name + 1);
    const auto build = [&](const CTextFile::Sink& put) {
        CWriteBehind both({put, [&handOver](std::string_view bytes) { handOver.Put(bytes); }});
        const CCatalogueListing::PieceSink take = [&both](std::string& piece) { both.Take(piece); };
        switch (listing) {
        case Listing::all: CCatalogueListing::AllTapes(*doc, GetTapeRowCount(), row, take); break;
        case Listing::tapeList: CCatalogueListing::TapeListOnly(GetTapeRowCount(), row, take); break;
        case Listing::selectedTape:
            both.Put(CCatalogueListing::SelectedTape(*doc, TapeRowCells(state.nSelTape), ContentsRows()).view());
            break;
        }
        both.Finish();  // a failed write throws here, or at the Put after it
    };
    const std::filesystem::path dir = StartupFolder();
    const std::filesystem::path path = JoinDataFile(dir, name);
    switch (CTextFile::Write(path, build)) {
    case CTextFile::notCreated: AfxMessageBox(J("ファイルオープン失敗")); return;
    case CTextFile::writeFailed: ReportWriteError(path); return;
    case CTextFile::written: break;
    }
    // The viewer and the printer have a copy of their own, so the file can go at once instead of
    // a second later in the hope that they have read it by then.
    handOver.Finish(dir);
    try {
        CTextFile::Remove(path);
    } catch (const CException&) {
        // The next listing of that name replaces it.
    }
}

void CCorvaneView::OnOutputTextAll() { OutputListing(Listing::all, CListingHandOver::show); }
void CCorvaneView::OnOutputTextTapeList() { OutputListing(Listing::tapeList, CListingHandOver::show); }
void CCorvaneView::OnOutputTextSelectedTape() { OutputListing(Listing::selectedTape, CListingHandOver::show); }
void CCorvaneView::OnPrintListAll() { OutputListing(Listing::all, CListingHandOver::print); }
void CCorvaneView::OnPrintListTapeList() { OutputListing(Listing::tapeList, CListingHandOver::print); }
void CCorvaneView::OnPrintListSelectedTape() { OutputListing(Listing::selectedTape, CListingHandOver::print); }

// CSV.

void CCorvaneView::OnOutputCsv() {
    const CString csv = CTapeListCsv::Build(TapeRows());
    CFileDialog dlg(FALSE, J(".csv"), {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, J("CSVファイル(*.csv)|*.csv||"));
    if (dlg.DoModal() != IDOK) return;
    switch (CTextFile::Write(dlg.GetPathName(), csv, CSafeSaveFile::usersFile)) {
    case CTextFile::notCreated: Warn("エラーが発生しました。"); return;
    case CTextFile::writeFailed: ReportWriteError(dlg.GetPathName()); return;
    case CTextFile::written: return;
    }
}

// Sending and launching.

void CCorvaneView::OnSendData() {
    if (ReadSelTape() < 0) {
        Warn("ビデオテープを選択してください。");
        return;
    }
    CSendDataOptionDialog dlg;
    if (dlg.DoModal() != IDOK) return;
    CStringArray arTransferTitle, arTransferContents;
    CTransferData::Build(dlg, TapeRowCells(state.nSelTape), ContentsRows(), arTransferTitle, arTransferContents);
    const std::filesystem::path path = JoinDataFile(StartupFolder(), CTransferFile::kFileName);
    // The file is put in place whole or not at all. A send that did not land is said, or the
    // label editor would take the tape sent before without a word.
    if (CTransferFile::Write(path, arTransferTitle, arTransferContents) != CTransferFile::written)
        AfxMessageBox(J("ファイルオープン失敗"));
}

void CCorvaneView::OnStartLabelEditor() {
    // The label editor looks for the transfer file in its own start-up directory, which is the
    // directory current when it starts: this one.
    const std::filesystem::path dir = StartupFolder();
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::current_path(dir, ec);
    }
    StartSiblingProgram("tessaly", dir);
}

void CCorvaneView::OnOpenLabelEditorFile() {
    if (ReadSelTape() < 0) {
        Warn("ビデオテープを選択してください。");
        return;
    }
    const int tape = TapeOfRow(state.nSelTape);
    const CCorvaneDoc* doc = GetDocument();
    if (tape < 0 || !doc) return;
    const CString path = doc->arTapeLabelFile.GetAt(tape);
    if (path.IsEmpty()) {
        AfxMessageBox(J("ラベルエディタファイルのパスを指定してください。"));
        return;
    }
    ShellOpenFile(ToFsPath(path), StartupFolder());
}

void CCorvaneView::OnOpenCaptureFile() {
    if (ReadSelContents() < 0) {
        Warn("コンテンツを選択してください。");
        return;
    }
    const int content = ContentOfRow(state.nSelContents);
    const CCorvaneDoc* doc = GetDocument();
    if (content < 0 || !doc) return;
    const CString path = doc->arContentsCaptureFile.GetAt(content);
    if (path.IsEmpty()) {
        AfxMessageBox(J("キャプチャーファイルのパスを指定してください。"));
        return;
    }
    ShellOpenFile(ToFsPath(path), StartupFolder());
}

// Sorting and the stored order.

void CCorvaneView::OnColumnclickTapeList(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const CCorvaneDoc* doc = GetDocument();
    const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    if (!doc || column < 0 || column >= CCatalogueRows::kTapeColumns) return;
    const CCorvaneViewState::Moved moved = state.SortByColumn(
        *doc, column, listTape->GetNextItem(-1, LVNI_SELECTED), listTape->GetNextItem(-1, LVNI_FOCUSED));
    // The selection moves with its tape; the contents list stays as it is.
    m_bQuiet = true;
    listTape->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (moved.nFocused >= 0) listTape->SetItemState(moved.nFocused, LVIS_FOCUSED, LVIS_FOCUSED);
    if (moved.nSelected >= 0) listTape->SetItemState(moved.nSelected, LVIS_SELECTED, LVIS_SELECTED);
    m_bQuiet = false;
    ReadSelTape();
    listTape->Refresh();
}

void CCorvaneView::OnVideoTapeSetDefaultOrder() {
    CCorvaneDoc* doc = GetDocument();
    if (!doc) return;
    EditCatalogue([&] {
        CWaitCursor wait;
        state.SetDefaultOrder(*doc);
        FillTapeList();
    });
}

// Undo and redo.

void CCorvaneView::OnEditUndo() {
    if (undo.Undo()) AfterSnapshotRead();
}

void CCorvaneView::OnEditRedo() {
    if (undo.Redo()) AfterSnapshotRead();
}

void CCorvaneView::AfterSnapshotRead() {
    // The found records are those of the catalogue before.
    state.Forget();
    FillTapeList();
    InvalidateBar();
}
