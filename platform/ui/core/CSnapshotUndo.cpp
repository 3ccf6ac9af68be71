/*
 * Writes undo and redo snapshots through m_store and reads them through m_load, using two files
 * whose paths come from files: index 0 is undo, 1 is redo. bCanUndo and bCanRedo follow what the
 * files are known to hold. SaveUndoSnapshot registers with the open CCommandRun runs so a failed
 * handler can PutBack, and the destructor withdraws that registration.
 */
#include "platform/ui/core/CSnapshotUndo.h"

#include <utility>

#include "platform/base/CException.h"
#include "platform/base/CFile.h"
#include "platform/base/CSafeSaveFile.h"
#include "platform/ui/core/CCommandRun.h"

namespace {

std::string BareName(const char* backslashName) {
    // Drops one leading backslash or slash: "\\a.dat" becomes "a.dat".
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
    switch (SafeWriteArchive(path, CSafeSaveFile::inMemory, m_store)) {
    case SafeArchiveWrite::notOpened: return Result::notOpened;
    case SafeArchiveWrite::failed: return Result::failed;
    case SafeArchiveWrite::done: break;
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
    // The file is closed on both the done and the failed path; only a CException counts as failed.
    file.Abort();
    return result;
}

void CSnapshotUndo::SaveUndoSnapshot() {
    bCanUndo = Write(UndoPath()) == Result::done;
    bCanRedo = FALSE;
    // Only a written snapshot is registered, so PutBack reads only files that exist.
    if (bCanUndo) CCommandRun::Wrote(this);
}

BOOL CSnapshotUndo::PutBack() {
    const BOOL bRead = Read(UndoPath()) == Result::done;
    // A failed read leaves both flags as they were; onPutBack runs either way.
    if (bRead) bCanUndo = bCanRedo = FALSE;
    if (onPutBack) onPutBack();
    return bRead;
}

void CSnapshotUndo::SaveRedoSnapshot() { bCanRedo = Write(RedoPath()) == Result::done; }

BOOL CSnapshotUndo::Undo() {
    SaveRedoSnapshot();
    // A damaged undo file leaves the document as it was yet still ends Undo, with Redo off; only a
    // file that would not open returns FALSE and leaves bCanUndo as it was.
    switch (Read(UndoPath())) {
    case Result::notOpened: bCanRedo = FALSE; return FALSE;
    case Result::failed: bCanRedo = FALSE; break;
    case Result::done: break;
    }
    bCanUndo = FALSE;
    return TRUE;
}

BOOL CSnapshotUndo::Redo() {
    // A damaged redo file is treated as read: TRUE, and Undo is turned on.
    if (Read(RedoPath()) == Result::notOpened) {
        bCanRedo = FALSE;
        return FALSE;
    }
    // The undo file still holds the state before the last edit.
    bCanRedo = FALSE;
    bCanUndo = TRUE;
    return TRUE;
}
