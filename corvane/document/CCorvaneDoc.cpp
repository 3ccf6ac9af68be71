#include "corvane/document/CCorvaneDoc.h"

#include <memory>
#include <type_traits>
#include <utility>

void CCorvaneDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(nVersion);
        ForEachOf(kFileOrder, [&](auto& column) { column.Serialize(ar); });
        return;
    }
    // An empty catalogue (a new one, or one emptied for an open) has nothing to keep and nothing
    // to be read beside: Load checks the stream as it builds, and a damaged file drops what it
    // built and leaves the catalogue as it was.
    bool empty = true;
    ForEachOf(kFileOrder, [&](const auto& column) { empty = empty && column.GetSize() == 0; });
    if (empty) return Load(ar);
    // Otherwise the whole stream is checked first, keeping nothing: a damaged file leaves the
    // catalogue as it was, never half replaced. Only then does the old catalogue go, so that the
    // new one is read into its memory: read beside it, every Undo and Redo needed room for two
    // catalogues. Its mapping serves the new one, whose pages are then not faulted and cleared by
    // the system again. Should the read still fail after a clean check (a read error), the
    // catalogue is left empty.
    ar.SkimAhead([](CArchive& ahead) { CCorvaneDoc().Load(ahead); });
    std::shared_ptr<CColumnArena> spare = arTapeManageNo.Arena();
    Empty();
    Load(ar, std::move(spare));
}

void CCorvaneDoc::Load(CArchive& ar, std::shared_ptr<CColumnArena> spare) {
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
    // The text columns of one read share one arena: the catalogue's memory is taken from the
    // system and given back to it as a whole.
    std::shared_ptr<CColumnArena> arena;
    if (!ar.IsSkimming()) {
        const std::size_t need = CStringColumn::ArenaBytesFor(ar.BytesLeft());
        if (spare && spare.use_count() == 1 && spare->Capacity() >= need) {
            arena = std::move(spare);
            arena->Reuse();
        } else {
            spare.reset();  // gone before another is mapped
            arena = std::make_shared<CColumnArena>(need);
            // The cells take about as many bytes as the file: what they do not use goes back
            // when the read is done.
            arena->Populate(static_cast<std::size_t>(ar.BytesLeft()));
        }
    }
    read.ForEachOf(kFileOrder, [&](auto& column) {
        if constexpr (std::is_same_v<std::decay_t<decltype(column)>, CStringColumn>) {
            if (arena) column.Read(ar, arena);
            else column.Serialize(ar);
        } else {
            column.Serialize(ar);
        }
    });
    if (arena) arena->Trim();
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
