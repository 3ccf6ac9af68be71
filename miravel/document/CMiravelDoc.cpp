#include "miravel/document/CMiravelDoc.h"

CMiravelDoc::CMiravelDoc() {
    undo.onPutBack = [this] {
        ClearSelection();
        UpdateAllViews(nullptr);
    };
}

void CMiravelDoc::Serialize(CArchive& ar) {
    labelTemplate.Serialize(ar);
    if (ar.IsStoring()) return;
    // Not after a save: the form stays ready, so its size fields keep setting the click-add sizes.
    ClearSelection();
    bFormReady = FALSE;
    nToolMode = MODE_ADD_LABEL;
}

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
    ResetEditingState();
    bFormReady = FALSE;
    undo.Reset();
}

void CMiravelDoc::ResetEditingState() {
    // Also the multi-selection: an Open that fails leaves this document without the views'
    // initial update, which would otherwise empty it.
    ClearSelection();
    nDefLabelHeight = nDefLabelWidth = 100;
    nDefTextRectHeight = nDefTextRectWidth = 100;
    nLabelKind = nTextRectKind = nKeisennKind = 0;
    nToolMode = MODE_ADD_LABEL;
}

void CMiravelDoc::LoadSnapshot(CArchive& ar) {
    ResetEditingState();
    labelTemplate.Serialize(ar);
}

void CMiravelDoc::ClearSelection() {
    nSelTextRectTitle = nSelTextRectContents = -1;
    nSelLabelRectTitle = nSelLabelRectContents = -1;
    arSelKeisennTitle.RemoveAll();
    arSelKeisennContents.RemoveAll();
    arSelRect.RemoveAll();
}

CRectArray& CMiravelDoc::RectArray(int nArray) {
    CLabelSheetTemplate& t = labelTemplate;
    switch (nArray) {
    case TemplateRectRef::labelContents: return t.arLabelRectContents;
    case TemplateRectRef::textTitle: return t.arTextRectTitle;
    case TemplateRectRef::textContents: return t.arTextRectContents;
    default: return t.arLabelRectTitle;
    }
}

void CMiravelDoc::SaveUndoSnapshot() { undo.SaveUndoSnapshot(); }
void CMiravelDoc::SaveRedoSnapshot() { undo.SaveRedoSnapshot(); }

// Undo and Redo leave the modified flag alone; the form pane reloads its pages from the template
// when the views are refreshed.
void CMiravelDoc::OnEditUndo() {
    if (!undo.Undo()) return;
    ClearSelection();
    UpdateAllViews(nullptr);
}

void CMiravelDoc::OnEditRedo() {
    if (!undo.Redo()) return;
    ClearSelection();
    UpdateAllViews(nullptr);
}

void CMiravelDoc::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(bCanUndo); }
void CMiravelDoc::OnUpdateEditRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(bCanRedo); }
