#pragma once
// Sorting the tape list by a column, and making the order the list shows the stored order of the
// tapes. Sorting changes only the rows; the stored order changes only on request.

#include <vector>

#include "corvane/document/CCorvaneDoc.h"
#include "corvane/view/CCatalogueRows.h"
#include "platform/base/CString.h"

class CTapeListSort {
public:
    // Direction of the next sort, program-wide: 0 ascending, otherwise descending. Each sort
    // flips it, whichever column is clicked; New and Open leave it.
    static inline BOOL bSortDescending = FALSE;

    // The minute columns (used, remaining, total) compare by their leading integers, every other
    // column byte by byte as unsigned code page 932 (row numbers and contents counts as text).
    static int CompareTapeItems(const CString& t1, const CString& t2, int column, BOOL descending);

    // The leading integer of a cell: optional white space and sign, then digits; 0 when none.
    static long long LeadingInteger(const CString& text);

    // The rows' new order (indexes into rows) for a sort by column in the given direction.
    // Rows that compare equal keep their order.
    static std::vector<int> SortTapeRows(const CListRows& rows, int column, BOOL descending);

    // The same on the texts of the sort column alone, key r being row r's cell.
    static std::vector<int> SortTapeKeys(const std::vector<CString>& keys, int column, BOOL descending);

    // A column-header click: sorts by column in the direction of bSortDescending, then flips it.
    static std::vector<int> OnColumnclick(const CListRows& rows, int column);
    static std::vector<int> OnColumnclick(const std::vector<CString>& keys, int column);

    // Rewrites the eighteen tape columns in the order of the rows' management numbers (the list's
    // kManageNoColumn, top to bottom), each row taking the first tape with that number; a row whose
    // number names no tape is left out. The content columns stay: contents follow their tape by
    // the number. Returns the new order: the former index of each tape, new index by new index.
    static std::vector<int> SetDefaultOrder(CCorvaneDoc& doc, const std::vector<CString>& rowManageNos);
};
