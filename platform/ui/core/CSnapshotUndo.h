#pragma once
// One step of undo and one of redo through two snapshot files in one folder. Before an edit the
// document goes to the undo file; Undo first writes the document to the redo file and then
// reads the undo file back; Redo reads the redo file back and leaves the undo file alone, so
// Undo can be given again. A snapshot that cannot be written or read never shows a message: it
// only turns its step off, and the edit, undo or redo goes on or ends.

#include <functional>

#include "platform/base/CArchive.h"
#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CSnapshotUndo {
public:
    // Writes the document's stream to the archive; throws a CException when it cannot.
    using StoreFn = std::function<void(CArchive&)>;
    // Reads a whole stream and only then takes it over; a damaged stream throws a CException
    // and leaves the document as it was.
    using LoadFn = std::function<void(CArchive&)>;

    // The file names start with the backslash and are appended to the folder unchanged.
    CSnapshotUndo(const char* pszUndoFile, const char* pszRedoFile, StoreFn store, LoadFn load);
    ~CSnapshotUndo();
    CSnapshotUndo(const CSnapshotUndo&) = delete;
    CSnapshotUndo& operator=(const CSnapshotUndo&) = delete;

    // Before every edit. Success turns Undo on; Redo goes off whether or not the snapshot could
    // be written: after a failed one Redo would bring back a state older than this edit.
    void SaveUndoSnapshot();
    // The document goes to the redo file; called by Undo. Only Redo depends on it.
    void SaveRedoSnapshot();

    // Both return TRUE when the snapshot file opened: the document now holds the snapshot, or,
    // when it was damaged, what it held before; the caller clears its selection and refreshes
    // its views. FALSE: the file could not be opened, nothing changed and Redo is off.
    BOOL Undo();
    BOOL Redo();

    // An edit that ran out of memory half-way (CCommandRun): the document goes back to the undo
    // snapshot, the state before that edit, and onPutBack runs. Undo is off then: the document is
    // what its file holds. FALSE when the snapshot could not be read back.
    BOOL PutBack();
    // What the owner does after a put-back, as after Undo: clear the selection, refresh views.
    std::function<void()> onPutBack;

    // New and Open: the snapshots belong to the previous document.
    void Reset() { bCanUndo = bCanRedo = FALSE; }

    CString UndoPath() const;
    CString RedoPath() const;

    // Code page 932, without a separator at the end; empty puts the files at the root.
    CString strFolder;
    BOOL bCanUndo = FALSE;  // the undo file holds the state before the last edit
    BOOL bCanRedo = FALSE;  // the redo file holds the state before the last undo

private:
    enum class Result { done, notOpened, failed };
    Result Write(const CString& path);
    Result Read(const CString& path);

    const char* m_pszUndoFile;
    const char* m_pszRedoFile;
    StoreFn m_store;
    LoadFn m_load;
};
