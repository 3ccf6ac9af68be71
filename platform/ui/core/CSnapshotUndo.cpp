#include "platform/ui/core/CSnapshotUndo.h"

#include <utility>

#include "platform/base/CException.h"
#include "platform/base/CFile.h"
#include "platform/base/Paths.h"
#include "platform/ui/core/CCommandRun.h"

CSnapshotUndo::CSnapshotUndo(const char* pszUndoFile, const char* pszRedoFile, StoreFn store, LoadFn load)
    : m_pszUndoFile(pszUndoFile), m_pszRedoFile(pszRedoFile), m_store(std::move(store)), m_load(std::move(load)) {}

CSnapshotUndo::~CSnapshotUndo() { CCommandRun::Forget(this); }

CString CSnapshotUndo::UndoPath() const { return JoinDataFile(strFolder, m_pszUndoFile); }
CString CSnapshotUndo::RedoPath() const { return JoinDataFile(strFolder, m_pszRedoFile); }

CSnapshotUndo::Result CSnapshotUndo::Write(const CString& path) {
    CFile file;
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
        file.Close();
    } catch (const CException&) {
        file.Abort();
        return Result::failed;
    }
    return Result::done;
}

CSnapshotUndo::Result CSnapshotUndo::Read(const CString& path) {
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
