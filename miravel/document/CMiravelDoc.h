#pragma once
// The template editor's one document: the label sheet template being designed. Its file is
// exactly the template's own stream, and so are its undo and redo snapshots.

#include "platform/ui/core/CCmdUI.h"
#include "platform/ui/core/CDocument.h"
#include "platform/ui/core/CSnapshotUndo.h"
#include "platform/ui/core/CommandIds.h"
#include "shared/CLabelSheetTemplate.h"

// TODO: the editing state (selections, tool mode, click-add sizes) comes with the template
// editor's panes; until then the document holds the template, its file and its undo.
class CMiravelDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override;
    // A new, empty A4 template with margins of 1 mm and every option off. No undo step
    // survives it: the snapshots belong to the template before.
    void DeleteContents() override;

    // One-step undo and redo through snapshot files in strTmpFolder.
    void SaveUndoSnapshot();
    void SaveRedoSnapshot();
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* pCmdUI);

    CLabelSheetTemplate labelTemplate;
    // The template's own reader keeps the template as it was when a snapshot is damaged.
    CSnapshotUndo undo{"\\KZRTUTmpFile.dat", "\\KZRTRTmpFile.dat",
                       [this](CArchive& ar) { labelTemplate.Serialize(ar); },
                       [this](CArchive& ar) { labelTemplate.Serialize(ar); }};
    BOOL& bCanUndo = undo.bCanUndo;
    BOOL& bCanRedo = undo.bCanRedo;
    CString& strTmpFolder = undo.strFolder;
};
