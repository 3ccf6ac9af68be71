#include "corvane/document/CCorvaneDoc.h"

#include <utility>

void CCorvaneDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(nVersion);
        ForEachOf(kFileOrder, [&](auto& column) { column.Serialize(ar); });
        return;
    }
    // The whole stream is checked first, keeping nothing: a damaged file leaves the catalogue as
    // it was, never half replaced. Only then does the old catalogue go, so that the new one is
    // read into its memory: read beside it, every Undo and Redo needed room for two catalogues,
    // and the allocator kept that room for good. Should the read still fail after a clean check
    // (a read error), the catalogue is left empty.
    ar.SkimAhead([](CArchive& ahead) { CCorvaneDoc().Load(ahead); });
    Empty();
    Load(ar);
}

void CCorvaneDoc::Load(CArchive& ar) {
    CCorvaneDoc read;
    LONG version;
    ar >> version;
    // The columns of a kind hold one record per index, so a count is checked against the bytes
    // of whole records.
    CArchiveRecords records(ar);
    const std::size_t tape = records.NewRecord();
    read.ForEachTapeColumn([&](const auto& column) { records.Column(tape, column); });
    const std::size_t content = records.NewRecord();
    read.ForEachContentsColumn([&](const auto& column) { records.Column(content, column); });
    read.ForEachOf(kFileOrder, [&](auto& column) { column.Serialize(ar); });
    // Every reader indexes all columns of a kind with one index; a file written elsewhere with
    // columns of different lengths would send them past a column's end.
    if (!read.ColumnsAgree()) throw CArchiveException(CArchiveException::badIndex);
    nVersion = version;
    std::apply([&](auto... m) { (std::swap(this->*m, read.*m), ...); }, kFileOrder);
}

bool CCorvaneDoc::ColumnsAgree() {
    bool agree = true;
    const int tapes = arTapeManageNo.GetSize();
    ForEachTapeColumn([&](const auto& column) { agree = agree && column.GetSize() == tapes; });
    const int contents = arContentsManageNo.GetSize();
    ForEachContentsColumn([&](const auto& column) { agree = agree && column.GetSize() == contents; });
    return agree;
}

void CCorvaneDoc::Empty() {
    nVersion = 1;
    // Fresh columns, not emptied ones: an emptied array keeps its capacity, and a read that
    // follows then builds its arrays beside that of the catalogue it replaces.
    ForEachOf(kFileOrder, [](auto& column) { column = std::decay_t<decltype(column)>(); });
}

void CCorvaneDoc::DeleteContents() { Empty(); }

BOOL CCorvaneDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    Empty();
    return TRUE;
}
