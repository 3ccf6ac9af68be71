#pragma once
// The tape list as comma-separated text, in the order and form the list shows: a header line and
// one line per row, code page 932, CR LF.

#include "corvane/document/CCatalogueRows.h"
#include "platform/base/CString.h"

class CTapeListCsv {
public:
    // A cell holding a comma is put between double quotes; nothing else is quoted or escaped,
    // inner quotes included, so that files read the same as those written before.
    static CString Build(const CListRows& tapeRows);
};
