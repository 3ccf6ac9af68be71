#pragma once
// The catalogue view's state as plain data: the tape behind each row of the tape list, the
// content behind each row of the contents list and which rows are red, the selection as the
// commands last read it, the found sets, the sort and the texts of the figure fields. The window
// reads its lists' selection into these members and turns its events into calls here; cells are
// read from the catalogue when asked for, so a catalogue of any size fills at once.

#include <vector>

#include "corvane/document/CCorvaneDoc.h"
#include "corvane/view/CCatalogueRows.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"

struct CCorvaneViewState {
    // When a command is enabled. Each command names one rule; the update handlers evaluate it.
    enum class Rule {
        always,
        tapeRows,                 // the tape list has a row
        storedSelTape,            // the stored nSelTape is a row
        selTape,                  // a tape row is selected (re-read)
        selTapeLabelFile,         // ... and its label editor file is not empty
        storedSelTapeLabelFile,   // the stored nSelTape is a row whose label editor file is not empty
        selContents,              // a content row is selected (re-read)
        selContentsCaptureFile,   // ... and its capture file is not empty
        orderChanged,
        canUndo,
        canRedo,
    };

    struct TapeRow {
        int nTape;
        int nNumber;  // the row-number cell: the display position when filled; it stays through sorts
        bool bFound;  // shown red
    };

    // The selected row of each list as last read (-1 none).
    int nSelTape = 0;
    int nSelContents = 0;
    CIntArray arFindTape;
    CIntArray arFindTapeWork;
    CIntArray arFindContents;
    int nSortColumn = 0;
    BOOL bOrderChanged = FALSE;
    CString strRecTimeStd, strRecTime3x, strRecTime5x;
    CString strNotWatched;
    CString strNotCaptured;

    std::vector<TapeRow> arTapeRows;
    std::vector<int> arContentsRows;   // the content of each contents-list row
    std::vector<char> arContentsFound;  // per contents-list row: shown red

    int GetTapeRowCount() const { return static_cast<int>(arTapeRows.size()); }
    int GetContentsRowCount() const { return static_cast<int>(arContentsRows.size()); }

    // The tape of a tape-list row: the first tape with the row's management number, the first
    // tape when none has it; -1 for no such row or an empty catalogue.
    int TapeOfRow(const CCorvaneDoc& doc, int row) const;
    // The content behind a contents-list row (the tape of nSelTape's row, its contents in
    // ascending order); -1 when there is none.
    int ContentOfRow(const CCorvaneDoc& doc, int row) const;
    // The cells as the lists show them; empty outside the rows. A row whose tape went away before
    // the next refill shows its number only.
    CString GetTapeCell(const CCorvaneDoc& doc, int row, int column) const;
    CString GetContentsCell(const CCorvaneDoc& doc, int row, int column) const;
    CListRow TapeRowCells(const CCorvaneDoc& doc, int row) const;
    CListRows TapeRows(const CCorvaneDoc& doc) const;
    CListRows ContentsRows(const CCorvaneDoc& doc) const;
    // The icon of a contents-list row, -1 for none.
    int ContentsImage(const CCorvaneDoc& doc, int row) const;
    bool IsTapeRowFound(int row) const;
    bool IsContentsRowFound(int row) const;

    // The tape list's rows, numbered from 1 in their order; the contents list empties.
    void SetTapeRows(const std::vector<CCatalogueRows::TapeRow>& rows);
    // The contents of nSelTape's tape, red where found, and the two status texts; with no tape
    // row selected, no rows and both texts empty.
    void FillContentsRows(const CCorvaneDoc& doc);
    // A new row after the last one for that tape, numbered with the tape count, not red.
    void AppendTapeRow(const CCorvaneDoc& doc, int tape);
    // A header click on column: the rows sorted by its texts as they stood (CTapeListSort's
    // direction, which the click flips), none red any longer, the found sets emptied, and the
    // shown order no longer the stored one. The rows selected and focused before are given and
    // returned where they went (-1 for none).
    struct Moved {
        int nSelected;
        int nFocused;
    };
    Moved SortByColumn(const CCorvaneDoc& doc, int column, int selected, int focused);
    // Makes the shown order the stored one; the found tapes keep their marks where they now
    // stand. The caller fills the tape list again.
    void SetDefaultOrder(CCorvaneDoc& doc);
    // Nothing found and nothing selected, as after the catalogue was put back.
    void Forget();

    // Whether a rule allows its command on the stored selection (the caller re-reads the
    // selection first for the rules that say so); without a document no cell has a text.
    BOOL Allows(Rule rule, const CCorvaneDoc* doc, BOOL bCanUndo, BOOL bCanRedo) const;
};
