#pragma once
// The tape list as comma-separated text, in the order and form the list shows: a header line and
// one line per row, code page 932, CR LF.

#include "corvane/view/CCatalogueRows.h"
#include "platform/base/CString.h"

class CTapeListCsv {
public:
    // A cell holding a double quote or a line break is put between double quotes with its inner
    // quotes doubled, so that spreadsheets read a memo-like cell back as one; a cell holding a
    // comma is put between double quotes; every other cell is written as it is.
    static CString Build(const CListRows& tapeRows);
};
