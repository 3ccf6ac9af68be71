// The sheet view's arrangement, equal spacing and delete commands: each writes the undo snapshot,
// changes the template, refreshes the views and marks the document modified.

#include <algorithm>
#include <vector>

#include "miravel/app/CMiravelView.h"
#include "miravel/document/CMiravelDoc.h"
#include "miravel/view/CTemplateEdit.h"
#include "platform/ui/framework/Afx.h"

namespace {

// Copies a CIntArray into a vector for the edit helpers and the std algorithms.
std::vector<int> Lines(const CIntArray& ar) {
    std::vector<int> v;
    for (int i = 0; i < ar.GetSize(); ++i) v.push_back(ar[i]);
    return v;
}

}  // namespace

// The last selected rectangle is the reference R; each earlier one is arranged against it by
// ArrangeRect with op, so with three selected the first two change and the third stays.
void CMiravelView::ArrangeSelection(CTemplateEdit::Arrange op) {
    CMiravelDoc* doc = GetDocument();
    // With no selection it returns before EditTemplate is called.
    if (!doc || doc->arSelRect.GetSize() < 1) return;
    doc->EditTemplate(this, [&](CLabelSheetTemplate&) {
        const CRect R = doc->SelRect(doc->arSelRect[doc->arSelRect.GetSize() - 1]);
        for (int i = 0; i + 1 < doc->arSelRect.GetSize(); ++i)
            CTemplateEdit::ArrangeRect(op, doc->SelRect(doc->arSelRect[i]), R);
        // The selection is cleared inside the edit, so no reference outlives the change.
        doc->arSelRect.RemoveAll();
    });
    Invalidate();
}

void CMiravelView::OnAlignLeft() { ArrangeSelection(CTemplateEdit::Arrange::left); }
void CMiravelView::OnAlignCenter() { ArrangeSelection(CTemplateEdit::Arrange::center); }
void CMiravelView::OnAlignRight() { ArrangeSelection(CTemplateEdit::Arrange::right); }
void CMiravelView::OnAlignTop() { ArrangeSelection(CTemplateEdit::Arrange::top); }
void CMiravelView::OnAlignMiddle() { ArrangeSelection(CTemplateEdit::Arrange::middle); }
void CMiravelView::OnAlignBottom() { ArrangeSelection(CTemplateEdit::Arrange::bottom); }
void CMiravelView::OnSameWidth() { ArrangeSelection(CTemplateEdit::Arrange::width); }
void CMiravelView::OnSameHeight() { ArrangeSelection(CTemplateEdit::Arrange::height); }
void CMiravelView::OnSameSize() { ArrangeSelection(CTemplateEdit::Arrange::size); }

// Arrangement needs at least two selected rectangles, one to change and one as the reference, and
// the matching edit mode.
void CMiravelView::OnUpdateLabelArrange(CCmdUI* pCmdUI) {
    const CMiravelDoc* doc = GetDocument();
    pCmdUI->Enable(doc && doc->nToolMode == MODE_EDIT_LABEL && doc->arSelRect.GetSize() > 1);
}

void CMiravelView::OnUpdateTextRectArrange(CCmdUI* pCmdUI) {
    const CMiravelDoc* doc = GetDocument();
    pCmdUI->Enable(doc && doc->nToolMode == MODE_EDIT_TEXTRECT && doc->arSelRect.GetSize() > 1);
}

void CMiravelView::OnKeisennEqualSpace() {
    CMiravelDoc* doc = GetDocument();
    if (!doc) return;
    const CTemplateEdit::Kind k = CTemplateEdit::KindOf(doc->labelTemplate, doc->nKeisennKind);
    // nKeisennKind 1 takes the content lines; any other value takes the title lines.
    const std::vector<int> sel = Lines(doc->nKeisennKind == 1 ? doc->arSelKeisennContents : doc->arSelKeisennTitle);
    const CTemplateEdit::Spacing axis = CTemplateEdit::SpacingOf(k.arStartPoint, k.arEndPoint, sel);
    // none returns without a message; notParallel warns and leaves the lines as they are.
    if (axis == CTemplateEdit::Spacing::none) return;
    if (axis == CTemplateEdit::Spacing::notParallel) {
        AfxMessageBox(CString::FromUtf8("平行な罫線のみを選択してください。"), MB_OK);
        return;
    }
    doc->EditTemplate(this, [&](CLabelSheetTemplate&) { CTemplateEdit::SpaceEqually(k.arStartPoint, k.arEndPoint, sel, axis); });
    Invalidate();
}

void CMiravelView::OnUpdateKeisennEqualSpace(CCmdUI* pCmdUI) {
    const CMiravelDoc* doc = GetDocument();
    // More than two lines of one kind are needed: two lines have a single gap, with nothing to
    // even out.
    pCmdUI->Enable(doc && doc->nToolMode == MODE_EDIT_KEISENN &&
                   (doc->arSelKeisennTitle.GetSize() > 2 || doc->arSelKeisennContents.GetSize() > 2));
}

void CMiravelView::OnDelete() {
    CMiravelDoc* doc = GetDocument();
    if (!doc) return;
    CLabelSheetTemplate& t = doc->labelTemplate;
    // The first of these that is selected goes.
    CRectArray* ar = nullptr;
    int nIndex = -1;
    const struct {
        CRectArray& ar;
        int nSel;
    } picks[] = {{t.arTextRectTitle, doc->nSelTextRectTitle}, {t.arTextRectContents, doc->nSelTextRectContents},
                 {t.arLabelRectTitle, doc->nSelLabelRectTitle}, {t.arLabelRectContents, doc->nSelLabelRectContents}};
    // Checked in the order text title, text content, label title, label content; an index outside
    // its array is passed over.
    for (const auto& p : picks)
        if (p.nSel >= 0 && p.nSel < p.ar.GetSize()) {
            ar = &p.ar;
            nIndex = p.nSel;
            break;
        }
    CPointArray* arStart = nullptr;
    CPointArray* arEnd = nullptr;
    std::vector<int> lines;
    // Ruled lines are deleted only when no rectangle is, and title lines come before content
    // lines.
    if (!ar && doc->arSelKeisennTitle.GetSize() > 0) {
        arStart = &t.arStartPointTitle;
        arEnd = &t.arEndPointTitle;
        lines = Lines(doc->arSelKeisennTitle);
    } else if (!ar && doc->arSelKeisennContents.GetSize() > 0) {
        arStart = &t.arStartPointContents;
        arEnd = &t.arEndPointContents;
        lines = Lines(doc->arSelKeisennContents);
    }
    // With nothing to delete, EditTemplate is not called.
    if (!ar && !arStart) return;
    doc->EditTemplate(this, [&](CLabelSheetTemplate&) {
        if (ar) {
            ar->RemoveAt(nIndex);
        } else {
            // From the highest index down, so that the indexes still to remove stay valid; the
            // remaining lines keep their order.
            std::sort(lines.begin(), lines.end());
            // Duplicates are dropped so no line is removed twice; e.g. selected 4, 1, 4 becomes 1,
            // 4 and removes index 4, then 1.
            lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
            for (auto it = lines.rbegin(); it != lines.rend(); ++it)
                if (*it >= 0 && *it < arStart->GetSize() && *it < arEnd->GetSize()) {
                    arStart->RemoveAt(*it);
                    arEnd->RemoveAt(*it);
                }
        }
        // All selections are cleared, as indexes after the removed item no longer point where they
        // did.
        doc->ClearSelection();
    });
    Invalidate();
}

void CMiravelView::OnUpdateDelete(CCmdUI* pCmdUI) {
    const CMiravelDoc* doc = GetDocument();
    // Enabled by any single selection or any selected ruled line, the sources OnDelete looks at.
    pCmdUI->Enable(doc && (doc->nSelTextRectTitle >= 0 || doc->nSelTextRectContents >= 0 || doc->nSelLabelRectTitle >= 0 ||
                           doc->nSelLabelRectContents >= 0 || doc->arSelKeisennTitle.GetSize() > 0 ||
                           doc->arSelKeisennContents.GetSize() > 0));
}
