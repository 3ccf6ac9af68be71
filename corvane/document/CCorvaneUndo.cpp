/*
 * Wires snapshot undo and redo to the catalogue, storing and restoring both through its Serialize.
 */
#include "corvane/document/CCorvaneUndo.h"

#include <utility>

CCorvaneUndo::CCorvaneUndo(std::function<CCorvaneDoc&()> doc)
    : CSnapshotUndo(kUndoFile, kRedoFile, [doc](CArchive& ar) { doc().Serialize(ar); },
                    [doc](CArchive& ar) { doc().Serialize(ar); }) {}
