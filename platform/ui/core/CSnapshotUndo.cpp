#include "platform/ui/core/CSnapshotUndo.h"

#include <utility>

#include "platform/base/CException.h"
#include "platform/base/CFile.h"
#include "platform/base/CSafeSaveFile.h"
#include "platform/ui/core/CCommandRun.h"

namespace {

std::string BareName(const char* backslashName) {
    return backslashName[0] == '\\' || backslashName[0] == '/' ? backslashName + 1 : backslashName;
}

}  // namespace

CSnapshotUndo::CSnapshotUndo(const char* pszUndoFile, const char* pszRedoFile, StoreFn store, LoadFn load)
    : files({BareName(pszUndoFile), BareName(pszRedoFile)}), m_store(std::move(store)), m_load(std::move(load)) {}

CSnapshotUndo::~CSnapshotUndo() { CCommandRun::Forget(this); }

void CSnapshotUndo::SetFolder(const std::filesystem::path& folder) { files.Acquire(folder); }

std::filesystem::path CSnapshotUndo::UndoPath() const { return files.Path(0); }
std::filesystem::path CSnapshotUndo::RedoPath() const { return files.Path(1); }

CSnapshotUndo::Result CSnapshotUndo::Write(const std::filesystem::path& path) {
    if (path.empty()) return Result::notOpened;
    // A new file put in the name's place: whatever stood there (a link to someone's file, a
    // FIFO) is replaced, never written through or waited on.
    CSafeSaveFile file(CSafeSaveFile::inMemory);
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return Result::notOpened;
    try {
        CArchive ar(&file, CArchive::store);
        try {
            m_store(ar);
            ar.Close();
        } catch (const CException&) {
            // Abandon the snapshot: the archive must not try to flush again when it goes.
            ar.Abort();
            throw;
        }
        file.Commit();
    } catch (const CException&) {
        file.Discard();
        return Result::failed;
    }
    return Result::done;
}

CSnapshotUndo::Result CSnapshotUndo::Read(const std::filesystem::path& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return Result::notOpened;
    Result result = Result::done;
    try {
        CArchive ar(&file, CArchive::load);
        m_load(ar);
    } catch (const CException&) {
        result = Result::failed;
    }
    file.Abort();
    return result;
}

void CSnapshotUndo::SaveUndoSnapshot() {
    bCanUndo = Write(UndoPath()) == Result::done;
    bCanRedo = FALSE;
    if (bCanUndo) CCommandRun::Wrote(this);
}

BOOL CSnapshotUndo::PutBack() {
    const BOOL bRead = Read(UndoPath()) == Result::done;
    if (bRead) bCanUndo = bCanRedo = FALSE;
    if (onPutBack) onPutBack();
    return bRead;
}

void CSnapshotUndo::SaveRedoSnapshot() { bCanRedo = Write(RedoPath()) == Result::done; }

BOOL CSnapshotUndo::Undo() {
    SaveRedoSnapshot();
    switch (Read(UndoPath())) {
    case Result::notOpened: bCanRedo = FALSE; return FALSE;
    case Result::failed: bCanRedo = FALSE; break;
    case Result::done: break;
    }
    bCanUndo = FALSE;
    return TRUE;
}

BOOL CSnapshotUndo::Redo() {
    if (Read(RedoPath()) == Result::notOpened) {
        bCanRedo = FALSE;
        return FALSE;
    }
    // The undo file still holds the state before the last edit.
    bCanRedo = FALSE;
    bCanUndo = TRUE;
    return TRUE;
}
