// The view's commands that read the lists and hand them on: the text listings and their
// printing, the CSV file, sending a tape to the label editor, starting the label editor and
// opening linked files; sorting by a column and making the shown order the stored one; undo and
// redo.

#include <filesystem>
#include <system_error>

#include "corvane/app/CCorvaneView.h"
#include "corvane/app/CListingHandOver.h"
#include "corvane/app/CSendDataOptionDialog.h"
#include "corvane/document/CCatalogueListing.h"
#include "corvane/document/CCorvaneDoc.h"
#include "corvane/document/CTapeListCsv.h"
#include "corvane/document/CTapeListSort.h"
#include "corvane/document/CTextFile.h"
#include "corvane/document/CTransferData.h"
#include "platform/base/CFile.h"
#include "platform/base/CWriteBehind.h"
#include "platform/base/Paths.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Shell.h"
#include "shared/CTransferFile.h"

namespace {

CString J(const char* utf8) { return CString::FromUtf8(utf8); }

void Warn(const char* utf8) { AfxMessageBox(J(utf8), MB_OK | MB_ICONWARNING); }

// What the framework says when a file it is writing fails part way.
void ReportWriteError(const CString& path) { AfxMessageBox(path + J(" に書き込めません。"), MB_OK | MB_ICONWARNING); }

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
    // is never held whole; each on a thread of its own, while the next pieces are made.
    CListingHandOver handOver(static_cast<CListingHandOver::Kind>(kind), name + 1);
    const auto build = [&](const CTextFile::Sink& put) {
        CWriteBehind file(put), copy([&handOver](std::string_view bytes) { handOver.Put(bytes); });
        const CTextFile::Sink both = [&](std::string_view bytes) {
            file.Put(bytes);
            copy.Put(bytes);
        };
        switch (listing) {
        case Listing::all: CCatalogueListing::AllTapes(*doc, GetTapeRowCount(), row, both); break;
        case Listing::tapeList: CCatalogueListing::TapeListOnly(GetTapeRowCount(), row, both); break;
        case Listing::selectedTape:
            both(CCatalogueListing::SelectedTape(*doc, TapeRowCells(nSelTape), ContentsRows()).view());
            break;
        }
        copy.Finish();
        file.Finish();  // a failed write throws here, or at the Put after it
    };
    const CString dir = StartupDir();
    const CString path = JoinDataFile(dir, name);
    switch (CTextFile::Write(path, build)) {
    case CTextFile::notCreated: AfxMessageBox(J("ファイルオープン失敗")); return;
    case CTextFile::writeFailed: ReportWriteError(path); return;
    case CTextFile::written: break;
    }
    // The viewer and the printer have a copy of their own, so the file can go at once instead of
    // a second later in the hope that they have read it by then.
    handOver.Finish(dir);
    try {
        CFile::Remove(path);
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
    CFileDialog dlg(FALSE, J(".csv"), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, J("CSVファイル(*.csv)|*.csv||"));
    if (dlg.DoModal() != IDOK) return;
    switch (CTextFile::Write(dlg.GetPathName(), csv)) {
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
    CTransferData::Build(dlg, TapeRowCells(nSelTape), ContentsRows(), arTransferTitle, arTransferContents);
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
    const int tape = TapeOfRow(nSelTape);
    const CCorvaneDoc* doc = GetDocument();
    if (tape < 0 || !doc) return;
    const CString path = doc->arTapeLabelFile.GetAt(tape);
    if (path.IsEmpty()) {
        AfxMessageBox(J("ラベルエディタファイルのパスを指定してください。"));
        return;
    }
    ShellOpenFile(path, StartupDir());
}

void CCorvaneView::OnOpenCaptureFile() {
    if (ReadSelContents() < 0) {
        Warn("コンテンツを選択してください。");
        return;
    }
    const int content = ContentOfRow(nSelContents);
    const CCorvaneDoc* doc = GetDocument();
    if (content < 0 || !doc) return;
    const CString path = doc->arContentsCaptureFile.GetAt(content);
    if (path.IsEmpty()) {
        AfxMessageBox(J("キャプチャーファイルのパスを指定してください。"));
        return;
    }
    ShellOpenFile(path, StartupDir());
}

// Sorting and the stored order.

void CCorvaneView::OnColumnclickTapeList(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    if (column < 0 || column >= CCatalogueRows::kTapeColumns) return;
    nSortColumn = column;
    // The sort compares the texts of the clicked column as they stood before it.
    std::vector<CString> keys;
    keys.reserve(m_tapeRows.size());
    for (int r = 0; r < GetTapeRowCount(); ++r) keys.push_back(GetTapeCell(r, column));
    const std::vector<int> order = CTapeListSort::OnColumnclick(keys, column);

    const int selected = listTape->GetNextItem(-1, LVNI_SELECTED);
    const int focused = listTape->GetNextItem(-1, LVNI_FOCUSED);
    std::vector<TapeRow> sorted;
    sorted.reserve(m_tapeRows.size());
    int newSelected = -1, newFocused = -1;
    for (std::size_t k = 0; k < order.size(); ++k) {
        TapeRow row = m_tapeRows[static_cast<std::size_t>(order[k])];
        row.bFound = false;  // the found tapes are no longer shown apart
        sorted.push_back(row);
        if (order[k] == selected) newSelected = static_cast<int>(k);
        if (order[k] == focused) newFocused = static_cast<int>(k);
    }
    m_tapeRows = std::move(sorted);
    // The selection moves with its tape; the contents list stays as it is.
    m_bQuiet = true;
    listTape->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (newFocused >= 0) listTape->SetItemState(newFocused, LVIS_FOCUSED, LVIS_FOCUSED);
    if (newSelected >= 0) listTape->SetItemState(newSelected, LVIS_SELECTED, LVIS_SELECTED);
    m_bQuiet = false;
    ReadSelTape();
    listTape->Refresh();

    arFindTape.RemoveAll();
    arFindContents.RemoveAll();
    bOrderChanged = TRUE;
}

void CCorvaneView::OnVideoTapeSetDefaultOrder() {
    CCorvaneDoc* doc = GetDocument();
    if (!doc) return;
    undo.SaveUndoSnapshot();
    CWaitCursor wait;
    std::vector<CString> manageNos;
    manageNos.reserve(m_tapeRows.size());
    for (int r = 0; r < GetTapeRowCount(); ++r) manageNos.push_back(GetTapeCell(r, CCatalogueRows::kManageNoColumn));
    const int before = doc->GetTapeCount();
    const std::vector<int> order = CTapeListSort::SetDefaultOrder(*doc, manageNos);

    // The found marks go with their tapes to where those now stand.
    std::vector<int> newIndex(static_cast<std::size_t>(before), -1);
    for (std::size_t k = order.size(); k-- > 0;) newIndex[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
    CIntArray moved;
    for (int t : arFindTape)
        if (t >= 0 && t < before && newIndex[static_cast<std::size_t>(t)] >= 0) moved.Add(newIndex[static_cast<std::size_t>(t)]);
    arFindTape = std::move(moved);

    FillTapeList();
    bOrderChanged = FALSE;
    doc->SetModifiedFlag(TRUE);
    InvalidateBar();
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
    arFindTape.RemoveAll();
    arFindContents.RemoveAll();
    nSelTape = nSelContents = -1;
    FillTapeList();
    InvalidateBar();
}
