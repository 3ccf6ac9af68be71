#pragma once
// One step of undo and one of redo through two snapshot files in the start-up directory, each the
// whole catalogue in the byte stream of its file. The view owns one of these and enables its
// Undo and Redo commands from the two flags. A snapshot that cannot be written or read never
// produces a message: it only turns its step off.

#include "corvane/document/CCorvaneDoc.h"
#include "platform/base/CString.h"

class CCorvaneUndo {
public:
    static constexpr const char* kUndoFile = "\\KZRDUTmpFile.dat";
    static constexpr const char* kRedoFile = "\\KZRDRTmpFile.dat";

    // startupDir: the directory captured at start-up, empty when there is none.
    explicit CCorvaneUndo(CString startupDir) : strStartupDir(std::move(startupDir)) {}

    // Before every change: the current catalogue goes to the undo file. Success turns Undo on
    // and Redo off; failure turns Undo off (and Redo too when the file was created but could not
    // be written). The change goes on either way.
    void SaveUndoSnapshot(CCorvaneDoc& doc);
    // The current catalogue goes to the redo file; called by OnEditUndo.
    void SaveRedoSnapshot(CCorvaneDoc& doc);

    // Both return TRUE when the catalogue was replaced from a snapshot: the view then clears both
    // selections and refills its lists. FALSE: the snapshot could not be opened and nothing
    // changed. A snapshot that opens but cannot be read to its end leaves the catalogue as it
    // was and turns Redo off.
    BOOL OnEditUndo(CCorvaneDoc& doc);
    BOOL OnEditRedo(CCorvaneDoc& doc);

    CString UndoPath() const;
    CString RedoPath() const;

    BOOL bCanUndo = FALSE;
    BOOL bCanRedo = FALSE;
    CString strStartupDir;

private:
    enum class Written { ok, notCreated, failed };
    static Written WriteSnapshot(CCorvaneDoc& doc, const CString& path);
    enum class Read { ok, notOpened, failed };
    static Read ReadSnapshot(CCorvaneDoc& doc, const CString& path);
};
