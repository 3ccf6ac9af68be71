#pragma once
// The catalogue's one view, a form: the usage bar of the selected tape, its recordable minutes
// and status texts, the tape list, the contents list of the selected tape and the memo of the
// selected content. Both lists are virtual: their rows and what the commands read of them (the
// selected row's cells, a row's tape found by its management number) are the view state, plain
// data that this window reads its lists' selection into and fills its controls from.

#include <vector>

#include "corvane/document/CCorvaneUndo.h"
#include "corvane/view/CCatalogueRows.h"
#include "corvane/view/CCorvaneViewState.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/ui/controls/CImageList.h"
#include "platform/ui/controls/CListCtrl.h"
#include "platform/ui/core/UndoableEdit.h"
#include "platform/ui/framework/CFormView.h"

class CCorvaneDoc;
class CMemoCtrl;
class CStaticFrame;

class CCorvaneView : public CFormView {
public:
    explicit CCorvaneView(wxWindow* parent);
    ~CCorvaneView() override;
    CCorvaneDoc* GetDocument() const;

    void DoDataExchange(CDataExchange* pDX) override;
    // After New and Open too: lists, columns, icons and brushes anew, the found sets emptied, the
    // tape list filled, a stale transfer file removed. The snapshots lie in the start-up
    // directory and belong to the catalogue before, so no undo step survives.
    void OnInitialUpdate() override;
    void OnSize(UINT nType, int cx, int cy) override;
    HBRUSH OnCtlColor(CCtlColorDC* pDC, wxWindow* pWnd, UINT nCtlColor) override;
    // The separator above the tape list and the usage bar, then the recordable minutes.
    void OnPaint(CDC* pDC) override;

    // Fill routines. Each fill of the tape list leaves no row selected and the contents list
    // empty.
    void FillTapeList();             // stored order, found tapes red
    void FillTapeListFoundFirst();   // the found tapes first, in red
    void FillContentsList();         // the selected tape's contents and the two status texts
    void InvalidateBar();            // repaints the usage bar at once

    // The selected row of each list read into state.nSelTape or state.nSelContents (-1 none),
    // and returned.
    int ReadSelTape();
    int ReadSelContents();
    // Selects a row as a user would (-1: none); the selection handlers run.
    void SelectTapeRow(int row);
    void SelectContentsRow(int row);

    // The state's rows and cells over this view's document (CCorvaneViewState); none without one.
    int TapeOfRow(int row) const;
    int ContentOfRow(int row) const;
    CString GetTapeCell(int row, int column) const;
    CString GetContentsCell(int row, int column) const;
    CListRow TapeRowCells(int row) const;
    CListRows TapeRows() const;
    CListRows ContentsRows() const;
    int GetTapeRowCount() const { return state.GetTapeRowCount(); }
    int GetContentsRowCount() const { return state.GetContentsRowCount(); }
    bool IsTapeRowFound(int row) const { return state.IsTapeRowFound(row); }
    bool IsContentsRowFound(int row) const { return state.IsContentsRowFound(row); }

    // For commands that change one tape without a refill: a new row after the last one for that
    // tape, numbered with the tape count, not selected; and a row drawn again from its tape.
    void AppendTapeRow(int tape);
    void RedrawTapeRow(int row);
    // The recordable minutes of the selected row's tape into the three fields.
    void UpdateRecordableTime();
    // The first of the three separator lines above the tape list, which starts three below it.
    int SeparatorTop() const;
    // The main frame's start-up directory as the file system names it, empty when there is none.
    std::filesystem::path StartupFolder() const;

    // Commands of this file set: listings, CSV, sending, launching, sorting, undo.
    void OnOutputTextAll();
    void OnOutputTextTapeList();
    void OnOutputTextSelectedTape();
    void OnPrintListAll();
    void OnPrintListTapeList();
    void OnPrintListSelectedTape();
    void OnOutputCsv();
    void OnSendData();
    void OnStartLabelEditor();
    void OnOpenLabelEditorFile();
    void OnOpenCaptureFile();
    void OnVideoTapeSetDefaultOrder();
    void OnEditUndo();
    void OnEditRedo();
    void OnColumnclickTapeList(NMHDR* pNMHDR, LRESULT* pResult);

    // Editing commands (CCorvaneViewEdit.cpp).
    void OnVideoTapeAdd();
    void OnVideoTapeDelete();
    void OnVideoTapeChange();
    void OnContentsAdd();
    void OnContentsDelete();
    void OnContentsChange();
    void OnContentsNotWatched();
    void OnContentsWatched();
    void OnContentsNotCaptured();
    void OnContentsCaptured();
    void OnSearchVideoTape();

    // When a command is enabled. Each command names one rule; the update handlers evaluate it.
    using Rule = CCorvaneViewState::Rule;
    struct UpdateRule {
        UINT nID;
        Rule rule;
    };
    static const std::vector<UpdateRule>& UpdateRules();
    // Evaluates a rule as the update handlers do (the re-reading ones update the selection).
    BOOL IsEnabled(Rule rule);

    CCorvaneViewState state;
    CListCtrl* listTape = nullptr;
    CListCtrl* listContents = nullptr;
    CStaticFrame* staticBar = nullptr;
    CBrush brushGray;
    CBrush brushBlack;
    CImageList imageListContents;

    // The one step of undo and redo; its bCanUndo and bCanRedo enable the two commands.
    CCorvaneUndo undo{[this]() -> CCorvaneDoc& { return *GetDocument(); }};

private:
    class TapeSource;
    class ContentsSource;

    void OnItemchangedTapeList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemchangedContentsList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnContextMenu(wxContextMenuEvent& e);
    void BindCommands();
    void BindEditCommands();
    // After Undo, Redo or a put-back of the catalogue: nothing found, nothing selected, lists anew.
    void AfterSnapshotRead();
    // The selection an editing command needs; false, with its message shown, when it is missing.
    bool NeedTapeRow();
    bool NeedContentsRow();
    // Every change of the catalogue goes through here: the undo snapshot, the change with the
    // refill of the lists it touched, the usage bar repainted, the catalogue modified.
    template <class F>
    void EditCatalogue(F&& change) {
        RunEdit(undo, *GetDocument(), change, [this] { InvalidateBar(); });
    }
    // After a content command: the tape list in stored order with the tape selected again.
    void ShowTapeAgain(int tape);
    void MarkContents(bool bCapture, const char* mark);
    void InsertColumns();
    void FillTapeRows(const std::vector<CCatalogueRows::TapeRow>& rows);
    CMemoCtrl* Memo() const;
    enum class Listing { all, tapeList, selectedTape };
    void OutputListing(Listing listing, int kind);

    TapeSource* m_pTapeSource;
    ContentsSource* m_pContentsSource;
    bool m_bQuiet = false;  // selection changes of our own that must not refill
};
