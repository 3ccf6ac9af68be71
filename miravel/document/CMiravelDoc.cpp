#include "miravel/document/CMiravelDoc.h"

void CMiravelDoc::Serialize(CArchive& ar) { labelTemplate.Serialize(ar); }

void CMiravelDoc::DeleteContents() {
    CLabelSheetTemplate& t = labelTemplate;
    for (CRectArray* a : {&t.arLabelRectTitle, &t.arLabelRectContents, &t.arTextRectTitle, &t.arTextRectContents})
        a->RemoveAll();
    for (CPointArray* a : {&t.arStartPointTitle, &t.arEndPointTitle, &t.arStartPointContents, &t.arEndPointContents})
        a->RemoveAll();
    t.rcSheet = CRect(0, 0, 2100, -2970);
    for (int* m : {&t.nMarginTopTitle, &t.nMarginBottomTitle, &t.nMarginLeftTitle, &t.nMarginRightTitle,
                   &t.nMarginTopContents, &t.nMarginBottomContents, &t.nMarginLeftContents, &t.nMarginRightContents})
        *m = 10;
    for (BOOL* f : {&t.bVerticalTitle, &t.bVerticalContents, &t.bPrintFrameTitle, &t.bPrintFrameContents,
                    &t.bRoundCornerTitle, &t.bRoundCornerContents, &t.bPrintKeisennTitle, &t.bPrintKeisennContents})
        *f = 0;
    undo.Reset();
}

void CMiravelDoc::SaveUndoSnapshot() { undo.SaveUndoSnapshot(); }
void CMiravelDoc::SaveRedoSnapshot() { undo.SaveRedoSnapshot(); }

// The form pane reloads its pages from the template when the views are refreshed.
void CMiravelDoc::OnEditUndo() {
    if (undo.Undo()) UpdateAllViews(nullptr);
}

void CMiravelDoc::OnEditRedo() {
    if (undo.Redo()) UpdateAllViews(nullptr);
}

void CMiravelDoc::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(bCanUndo); }
void CMiravelDoc::OnUpdateEditRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(bCanRedo); }
