#include "corvane/document/CCorvaneDoc.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void CCorvaneDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(nVersion);
        ForEachOf(kFileOrder, [&](auto& column) { column.Serialize(ar); });
        return;
    }
    Load(ar);
#if defined(__GLIBC__)
    // The catalogue before is gone: give its pages back. The allocator keeps freed memory for
    // later allocations, and with the old and the new catalogue side by side during every read,
    // each Undo and Redo would leave a whole catalogue of unused memory behind.
    ::malloc_trim(0);
#endif
}

void CCorvaneDoc::Load(CArchive& ar) {
    // Read everything aside first: a damaged file leaves the catalogue as it was, never half
    // replaced.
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
    ForEachOf(kFileOrder, [](auto& column) { column.RemoveAll(); });
}

void CCorvaneDoc::DeleteContents() { Empty(); }

BOOL CCorvaneDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    Empty();
    return TRUE;
}
