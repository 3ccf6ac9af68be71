#pragma once
// One step of undo and one of redo through two snapshot files in one folder. Before an edit the
// document goes to the undo file; Undo first writes the document to the redo file and then
// reads the undo file back; Redo reads the redo file back and leaves the undo file alone, so
// Undo can be given again. A snapshot that cannot be written or read never shows a message: it
// only turns its step off, and the edit, undo or redo goes on or ends.

#include <filesystem>
#include <functional>

#include "platform/base/CArchive.h"
#include "platform/base/CInstanceFiles.h"
#include "platform/base/Types.h"

class CSnapshotUndo {
public:
    // Writes the document's stream to the archive; throws a CException when it cannot.
    using StoreFn = std::function<void(CArchive&)>;
    // Reads a whole stream and only then takes it over; a damaged stream throws a CException
    // and leaves the document as it was.
    using LoadFn = std::function<void(CArchive&)>;

    // The file names start with the backslash ("\\KZRLUTmpFile.dat"). A copy of the program
    // alone in its folder uses them as they are; another copy in the same folder gets names of
    // its own (see CInstanceFiles), so no copy ever undoes into another's document.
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

    // The folder of the snapshot files (the start-up directory); takes this copy's names there.
    // Empty, or a folder where nothing can be made: no snapshot is written and both steps stay
    // off.
    void SetFolder(const std::filesystem::path& folder);
    const std::filesystem::path& Folder() const { return files.Folder(); }

    // Empty while there is no folder.
    std::filesystem::path UndoPath() const;
    std::filesystem::path RedoPath() const;

    BOOL bCanUndo = FALSE;  // the undo file holds the state before the last edit
    BOOL bCanRedo = FALSE;  // the redo file holds the state before the last undo

private:
    enum class Result { done, notOpened, failed };
    Result Write(const std::filesystem::path& path);
    Result Read(const std::filesystem::path& path);

    CInstanceFiles files;
    StoreFn m_store;
    LoadFn m_load;
};
