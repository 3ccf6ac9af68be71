#pragma once
// The template editor's one document: the label sheet template being designed, and the editing
// state that the property sheet pane and the sheet view share (selection, tool mode, the kinds
// new items get, the click-add sizes). Its file is exactly the template's own stream, and so are
// its undo and redo snapshots. It never draws, shows a message or touches a window.

#include "platform/base/CArray.h"
#include "platform/base/Geometry.h"
#include "platform/ui/core/CCmdUI.h"
#include "platform/ui/core/CDocument.h"
#include "platform/ui/core/CSnapshotUndo.h"
#include "platform/ui/core/CommandIds.h"
#include "platform/ui/core/UndoableEdit.h"
#include "shared/CLabelSheetTemplate.h"

// The sheet view's tool modes, the values of nToolMode.
enum : int {
    MODE_ADD_LABEL = 0,
    MODE_EDIT_LABEL = 1,
    MODE_ADD_TEXTRECT = 2,
    MODE_EDIT_TEXTRECT = 3,
    MODE_DRAW_KEISENN = 4,
    MODE_KEISENN_HYOU = 5,
    MODE_EDIT_KEISENN = 6,
};

// One element of the multi-selection: which of the template's four rectangle arrays, and the
// index in it. An index cannot dangle the way a pointer into a growing array would; every
// operation that replaces the arrays empties the selection anyway.
struct TemplateRectRef {
    enum Array : int { labelTitle = 0, labelContents = 1, textTitle = 2, textContents = 3 };
    int nArray;
    int nIndex;
    friend bool operator==(const TemplateRectRef&, const TemplateRectRef&) = default;
};
using CTemplateRectRefArray = CArray<TemplateRectRef>;

class CMiravelDoc : public CDocument {
public:
    CMiravelDoc();

    // The template's own stream and nothing else. A load (Open, never a save) starts the editing
    // state afresh: nothing selected, the form not ready, the add-label tool.
    void Serialize(CArchive& ar) override;
    // A new, empty A4 template with margins of 1 mm and every option off; the reserved members
    // are carried as they are. The editing state starts afresh and no undo step survives: the
    // snapshots belong to the template before, and the multi-selection to its arrays.
    void DeleteContents() override;

    // Every change of the template goes through here, in the one order Undo relies on: the undo
    // snapshot of the template as it stands, the change, the other views refreshed with hint 0
    // (the form pane reloads its pages), the document modified. A change may end otherwise by
    // returning an EditEnd.
    template <class F>
    void EditTemplate(CView* pSender, F&& change) {
        RunEdit(undo, *this, [&] { return RunChange(change, labelTemplate); }, [&] { UpdateAllViews(pSender, 0); });
    }

    // What a new template starts with besides the template and the form's readiness: nothing
    // selected, click-add sizes of 10 mm, title as every page's kind, the add-label tool.
    void ResetEditingState();

    // Nothing selected: the four single selections, both line selections and the
    // multi-selection. Undo, Redo and the form's Apply replace the arrays the selection names.
    void ClearSelection();

    // The rectangle a multi-selection entry names; the entry must be valid.
    CRectArray& RectArray(int nArray);
    CRect& SelRect(const TemplateRectRef& ref) { return RectArray(ref.nArray)[ref.nIndex]; }

    // One-step undo and redo through snapshot files in strTmpFolder.
    void SaveUndoSnapshot();
    void SaveRedoSnapshot();
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* pCmdUI);

    CLabelSheetTemplate labelTemplate;
    // Selected items of the template, -1 none; the sheet view sets at most one of the four.
    int nSelTextRectTitle = -1;
    int nSelTextRectContents = -1;
    int nSelLabelRectTitle = -1;
    int nSelLabelRectContents = -1;
    CIntArray arSelKeisennTitle;     // selected title ruled lines, in selection order
    CIntArray arSelKeisennContents;
    // The form pane has shown the document; until then the pages' size fields, which the pane
    // fills programmatically, leave the click-add sizes alone.
    BOOL bFormReady = FALSE;
    // The undo snapshot holds the state before the last edit, the redo one that before the last
    // undo. Taking a snapshot back starts the editing state afresh, as a new template does, and
    // the template's own reader keeps the template as it was when the snapshot is damaged. The
    // form pane stays ready: it reloads its pages at once.
    CSnapshotUndo undo{"\\KZRTUTmpFile.dat", "\\KZRTRTmpFile.dat",
                       [this](CArchive& ar) { labelTemplate.Serialize(ar); },
                       [this](CArchive& ar) { LoadSnapshot(ar); }};
    BOOL& bCanUndo = undo.bCanUndo;
    BOOL& bCanRedo = undo.bCanRedo;
    const std::filesystem::path& strTmpFolder = undo.Folder();  // the start-up directory; undo.SetFolder
    // Label frames or text areas in the order the user picked them; the last is the reference
    // of the alignment and same-size commands.
    CTemplateRectRefArray arSelRect;
    int nToolMode = MODE_ADD_LABEL;
    // Size in 0.1 mm of a label frame and of a text area added by a click in the sheet view.
    int nDefLabelHeight = 100, nDefLabelWidth = 100;
    int nDefTextRectHeight = 100, nDefTextRectWidth = 100;
    // Label kind (0 title, 1 content) of new label frames, text areas and ruled lines.
    int nLabelKind = 0;
    int nTextRectKind = 0;
    int nKeisennKind = 0;

private:
    // Undo and Redo take a snapshot back here, once its file has opened.
    void LoadSnapshot(CArchive& ar);
};
