#pragma once
// The three text listings of the catalogue, in their file form (code page 932, CR LF). The tape
// data come from the tape list's rows as shown, so a sorted or found-first order is kept; the
// contents come from the document, or from the contents list's rows for the selected tape.

#include <functional>
#include <string>

#include "corvane/document/CCorvaneDoc.h"
#include "corvane/view/CCatalogueRows.h"
#include "corvane/view/CTextFile.h"
#include "platform/base/CString.h"

class CCatalogueListing {
public:
    // File names in the start-up directory.
    static constexpr const char* kAllFile = "\\AllVideoTapeList.txt";
    static constexpr const char* kTapeListFile = "\\VideoTapeList.txt";
    static constexpr const char* kSelectedFile = "\\VideoTape.txt";

    // The tape list's rows read one at a time, from the top: the cells of row r.
    using RowReader = std::function<CListRow(int r)>;

    // Takes the listing a piece at a time, each ending a line. It may take the piece's bytes and
    // leave another buffer in their place (a CTextFile::Sink only reads them).
    using PieceSink = std::function<void(std::string& piece)>;

    // Every row with the contents of its tape. The listing of a large catalogue is hundreds of
    // megabytes: it goes to sink a piece at a time and is never held whole.
    static void AllTapes(const CCorvaneDoc& doc, int rows, const RowReader& row, const PieceSink& sink);
    static CString AllTapes(const CCorvaneDoc& doc, const CListRows& tapeRows);
    // The rows only.
    static void TapeListOnly(int rows, const RowReader& row, const PieceSink& sink);
    static CString TapeListOnly(const CListRows& tapeRows);
    // The selected row and the contents list's rows; the memos come from the document's contents
    // of the row's tape.
    static CString SelectedTape(const CCorvaneDoc& doc, const CListRow& tapeRow, const CListRows& contentsRows);
};
