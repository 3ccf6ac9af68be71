#include "corvane/document/CCorvaneUndo.h"

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/Paths.h"

CString CCorvaneUndo::UndoPath() const { return JoinDataFile(strStartupDir, kUndoFile); }
CString CCorvaneUndo::RedoPath() const { return JoinDataFile(strStartupDir, kRedoFile); }

CCorvaneUndo::Written CCorvaneUndo::WriteSnapshot(CCorvaneDoc& doc, const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return Written::notCreated;
    try {
        CArchive ar(&file, CArchive::store, 4096);
        try {
            doc.Serialize(ar);
            ar.Close();
        } catch (const CException&) {
            ar.Abort();
            throw;
        }
        file.Close();
    } catch (const CException&) {
        file.Abort();
        return Written::failed;
    }
    return Written::ok;
}

CCorvaneUndo::Read CCorvaneUndo::ReadSnapshot(CCorvaneDoc& doc, const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead)) return Read::notOpened;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        // The reader replaces every column and the version, as emptying the catalogue first and
        // then reading would, but only once the whole snapshot has been read: a damaged snapshot
        // leaves the catalogue as it stood instead of half read.
        doc.Serialize(ar);
        ar.Close();
        file.Close();
    } catch (const CException&) {
        file.Abort();
        return Read::failed;
    }
    return Read::ok;
}

void CCorvaneUndo::SaveUndoSnapshot(CCorvaneDoc& doc) {
    switch (WriteSnapshot(doc, UndoPath())) {
    case Written::ok: bCanUndo = TRUE; bCanRedo = FALSE; break;
    case Written::notCreated: bCanUndo = FALSE; break;
    case Written::failed: bCanUndo = FALSE; bCanRedo = FALSE; break;
    }
}

void CCorvaneUndo::SaveRedoSnapshot(CCorvaneDoc& doc) {
    bCanRedo = WriteSnapshot(doc, RedoPath()) == Written::ok ? TRUE : FALSE;
}

BOOL CCorvaneUndo::OnEditUndo(CCorvaneDoc& doc) {
    SaveRedoSnapshot(doc);
    const Read r = ReadSnapshot(doc, UndoPath());
    if (r == Read::notOpened) {
        bCanRedo = FALSE;
        return FALSE;
    }
    if (r == Read::failed) bCanRedo = FALSE;
    bCanUndo = FALSE;
    return TRUE;
}

BOOL CCorvaneUndo::OnEditRedo(CCorvaneDoc& doc) {
    const Read r = ReadSnapshot(doc, RedoPath());
    if (r == Read::notOpened) {
        bCanRedo = FALSE;
        return FALSE;
    }
    // The undo file still holds the catalogue before the last change.
    bCanRedo = FALSE;
    bCanUndo = TRUE;
    return TRUE;
}
