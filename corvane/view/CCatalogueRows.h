#pragma once
// What the tape list and the contents list show, as plain data: the cells of a row, the order of
// the rows and which of them are red. The view fills its controls from these; listings, the CSV
// and the transfer file read the cells back as the lists show them.

#include <vector>

#include "corvane/document/CCorvaneDoc.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"

// The texts of one list row in column order.
using CListRow = CStringArray;
using CListRows = std::vector<CListRow>;

class CCatalogueRows {
public:
    static constexpr int kTapeColumns = 17;
    static constexpr int kContentsColumns = 14;

    // The tape list's columns. The management number is the one that finds a row's tape.
    static constexpr int kRowNumberColumn = 0;
    static constexpr int kManageNoColumn = 1;
    static constexpr int kTapeTitleColumn = 2;
    static constexpr int kTapeRatingColumn = 3;
    static constexpr int kTapeGenreColumn = 4;
    static constexpr int kUseTimeColumn = 5;     // minutes, as are the next two
    static constexpr int kRemainTimeColumn = 6;
    static constexpr int kRecTimeColumn = 7;
    static constexpr int kTapeRecModeColumn = 8;
    static constexpr int kTapeKindColumn = 9;
    static constexpr int kTapeGradeColumn = 10;
    static constexpr int kTapeMakerColumn = 11;
    static constexpr int kTapeProductColumn = 12;
    static constexpr int kTapeDateColumn = 13;
    static constexpr int kLabelFileColumn = 14;
    static constexpr int kContentsCountColumn = 15;
    static constexpr int kTapeRemarksColumn = 16;

    // The contents list's columns.
    static constexpr int kPositionColumn = 0;
    static constexpr int kContentsNameColumn = 1;
    static constexpr int kContentsRatingColumn = 2;
    static constexpr int kContentsGenreColumn = 3;
    static constexpr int kContentsTimeColumn = 4;  // minutes
    static constexpr int kContentsRecModeColumn = 5;
    static constexpr int kContentsRecMode2Column = 6;
    static constexpr int kContentsSourceColumn = 7;
    static constexpr int kContentsAudioColumn = 8;
    static constexpr int kContentsDateColumn = 9;
    static constexpr int kContentsWatchColumn = 10;
    static constexpr int kContentsCaptureColumn = 11;
    static constexpr int kCaptureFileColumn = 12;
    static constexpr int kContentsRemarksColumn = 13;
    static_assert(kTapeRemarksColumn + 1 == kTapeColumns && kContentsRemarksColumn + 1 == kContentsColumns);

    // The seventeen cells of a tape-list row: the row number ("%d"), then the tape's columns.
    static CListRow TapeCells(const CCorvaneDoc& doc, int tape, int rowNumber);
    // The fourteen cells of a contents-list row: the content's position on its tape from 1, then
    // its columns.
    static CListRow ContentsCells(const CCorvaneDoc& doc, int content, int position);
    // One cell of those rows, for lists that read their cells as they draw them.
    static CString TapeCell(const CCorvaneDoc& doc, int tape, int rowNumber, int column);
    static CString ContentsCell(const CCorvaneDoc& doc, int content, int position, int column);

    // The row icon of a content: 3 × watched + captured, each counted 指定なし 0, 未 1, 済 2;
    // -1 (no icon) when either text is none of those three.
    static int ContentsImage(const CCorvaneDoc& doc, int content);
    // The two status texts of the contents list over the contents shown. A content counts as
    // unwatched when its watched text is 未, and as uncaptured when its captured text is 未 and
    // its watched text is one of the three known ones.
    struct ContentsStatus {
        CString strNotWatched;
        CString strNotCaptured;
    };
    static ContentsStatus CountContents(const CCorvaneDoc& doc, const std::vector<int>& contents);

    struct TapeRow {
        int nTape;
        BOOL bFound;  // shown red
    };
    // Stored order: row i is tape i, red when found by the last search.
    static std::vector<TapeRow> FillTapeList(const CCorvaneDoc& doc, const CIntArray& arFindTape);
    // The found tapes first in their order, then every other tape in stored order.
    static std::vector<TapeRow> FillTapeListFoundFirst(const CCorvaneDoc& doc, const CIntArray& arFindTape);

    // The tape of a list row: the first tape whose management number equals the row's
    // kManageNoColumn text, the first tape when none does (as the list's readers do), -1 in an empty catalogue.
    static int TapeOfRow(const CCorvaneDoc& doc, const CString& manageNo);
    // The first tape with that management number, -1 when none.
    static int FindTape(const CCorvaneDoc& doc, const CString& manageNo);
    // The contents of a tape, ascending: contents-list row k is element k.
    static std::vector<int> ContentsOfTape(const CCorvaneDoc& doc, int tape);
};
