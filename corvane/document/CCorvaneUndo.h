#pragma once
// The catalogue's one step of undo and redo: the snapshots are the whole catalogue in the byte
// stream of its file, read back through the document's own reader, which keeps the catalogue
// as it stood when a snapshot is damaged. The view owns one and enables its Undo and Redo
// commands from the two flags.

#include <functional>

#include "corvane/document/CCorvaneDoc.h"
#include "platform/ui/core/CSnapshotUndo.h"

class CCorvaneUndo : public CSnapshotUndo {
public:
    static constexpr const char* kUndoFile = "\\KZRDUTmpFile.dat";
    static constexpr const char* kRedoFile = "\\KZRDRTmpFile.dat";

    // doc: the catalogue undo and redo work on, asked for at each step (the view's document).
    explicit CCorvaneUndo(std::function<CCorvaneDoc&()> doc);
};
