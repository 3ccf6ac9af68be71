/*
 * Applies a label sheet template to the document in one pass: the sheet and each kind's labels,
 * margins, ruled lines and switches are copied, a change of writing direction turns rows into
 * columns, and texts whose label is gone are removed. The text rectangles are then rebuilt
 * according to the edit mode and the user's answer. Any text still without a rectangle gets a
 * placeholder. ReadTemplateFile fills the template first, and HasTemplateTextRects decides whether
 * the user is asked about the template's default areas.
 */
#include "tessaly/view/TemplateApplication.h"

#include <utility>

#include "platform/base/CFile.h"
#include "tessaly/document/NewArea.h"

namespace {

// Resizes a kept per-label layout to n labels; added labels take the kind's layout.
void FitLabelLayouts(CIntArray& ar, int n, int nDefault) {
    // Example: a kept layout of 5 entries with n = 3 is cut to 3, and one of 2 entries with n = 4
    // gets two nDefault entries added.
    if (ar.GetSize() > n) ar.SetSize(n);
    while (ar.GetSize() < n) ar.Add(nDefault);
}

}  // namespace

// Reads into a local template so that tpl stays as it was when the file cannot be opened or its
// content is refused.
bool ReadTemplateFile(const CString& strPath, CLabelSheetTemplate& tpl) {
    CFile file;
    if (!file.Open(strPath, CFile::modeRead)) return false;
    CLabelSheetTemplate read;
    if (!read.Read(file)) return false;
    tpl = std::move(read);
    return true;
}

bool HasTemplateTextRects(const CLabelSheetTemplate& tpl) {
    return !tpl.arTextRectTitle.IsEmpty() || !tpl.arTextRectContents.IsEmpty();
}

void ApplyTemplate(CTessalyDoc& doc, const CLabelSheetTemplate& tpl, bool bUseTextRects, const CString& strFileName) {
    doc.rcSheet = tpl.rcSheet;
    // The template areas are used only when the user asked for them and the template has at least
    // one kind's areas; the document's flag records that combined answer.
    const bool bUse = bUseTextRects && HasTemplateTextRects(tpl);
    doc.bUseTemplateTextRect = bUse ? 1 : 0;

    CTessalyDoc::Kind kinds[] = {doc.TitleKind(), doc.ContentsKind()};
    const CLabelSheetTemplate::ConstKind tkinds[] = {tpl.TitleKind(), tpl.ContentsKind()};
    const BOOL bWasVertical[] = {doc.bVerticalTitle, doc.bVerticalContents};
    for (int n = 0; n < 2; ++n) {
        CTessalyDoc::Kind& k = kinds[n];
        const CLabelSheetTemplate::ConstKind& t = tkinds[n];
        k.arLabelRect = t.arLabelRect;
        k.nMarginTop = t.nMarginTop;
        k.nMarginBottom = t.nMarginBottom;
        k.nMarginLeft = t.nMarginLeft;
        k.nMarginRight = t.nMarginRight;
        k.arStartPoint = t.arStartPoint;
        k.arEndPoint = t.arEndPoint;
        k.bVertical = t.bVertical;
        k.bRoundCorner = t.bRoundCorner;
        k.bPrintKeisenn = t.bPrintKeisenn;
        k.bPrintFrame = t.bPrintFrame;
        // A turned layout: what were rows are columns now.
        if (k.bVertical != bWasVertical[n]) {
            std::swap(k.nRows, k.nCols);
            std::swap(k.arLabelRows, k.arLabelCols);
        }
        if (!k.arLabelRect.IsEmpty()) {
            // With labels present the current label becomes the first (numbers start at 1);
            // without labels none is current and every text of this kind is removed from the end
            // backwards.
            k.nCurLabel = 1;
        } else {
            k.nCurLabel = 0;
            while (!k.arText.IsEmpty()) doc.RemoveArea(k, k.arText.GetUpperBound());
        }
        // Template application turns vertical text to 900, unlike the label sheet dialog.
        const LONG nDirection = k.bVertical ? 900 : 0;
        // 900 tenths of a degree in both the escapement and the orientation makes the font run at
        // 90 degrees; horizontal kinds are reset to 0.
        for (LOGFONT& lf : k.arFont) lf.lfEscapement = lf.lfOrientation = nDirection;
    }

    // Example: "a4.kzt" becomes "a4"; a name of four characters or fewer leaves the template name
    // empty.
    doc.strTemplateName = strFileName.GetLength() > 4 ? strFileName.Left(strFileName.GetLength() - 4) : CString();

    doc.nPickTitle = doc.nPickContents = -1;
    doc.nSelTitle = doc.nSelContents = -1;
    doc.arSelRect.RemoveAll();

    // These copies are taken before ResetLabelArrays runs, because the per-label layouts are read
    // again after it for the all-label mode.
    CIntArray keptRows[] = {doc.arLabelRowsTitle, doc.arLabelRowsContents};
    CIntArray keptCols[] = {doc.arLabelColsTitle, doc.arLabelColsContents};
    doc.ResetLabelArrays();
    // In edit mode 1 each label keeps its own layout, resized to the new number of labels.
    const bool bAllLabel = doc.nEditMode == 1;
    if (bAllLabel) {
        for (int n = 0; n < 2; ++n) {
            CTessalyDoc::Kind& k = kinds[n];
            const int nLabels = k.arLabelRect.GetSize();
            FitLabelLayouts(keptRows[n], nLabels, k.nRows);
            FitLabelLayouts(keptCols[n], nLabels, k.nCols);
            k.arLabelRows = keptRows[n];
            k.arLabelCols = keptCols[n];
        }
    }

    for (CTessalyDoc::Kind& k : kinds) {
        const int nLabels = k.arLabelRect.GetSize();
        // i advances only when nothing is removed, so the entry moved into slot i is checked too.
        // Example: with 2 labels and label numbers {1, 3, 2}, the area at index 1 is removed and
        // the list becomes {1, 2}.
        for (int i = 0; i < k.arLabelNo.GetSize();) {
            if (k.arLabelNo[i] > nLabels)
                doc.RemoveArea(k, i);
            else
                ++i;
        }
    }

    auto emptyRects = [](CTessalyDoc::Kind& k) {
        k.arTextRect.RemoveAll();
        k.arTextRectLabelNo.RemoveAll();
    };
    // The default areas, designed inside label 1, with label number 1.
    auto takeDefaults = [](CTessalyDoc::Kind& k, const CLabelSheetTemplate::ConstKind& t) {
        k.arTextRect = t.arTextRect;
        k.arTextRectLabelNo.RemoveAll();
        // Every default area gets label number 1.
        k.arTextRectLabelNo.InsertAt(0, 1, t.arTextRect.GetSize());
    };
    if (!bAllLabel) {
        for (int n = 0; n < 2; ++n) {
            CTessalyDoc::Kind& k = kinds[n];
            emptyRects(k);
            // The template's areas are fitted to the sheet; otherwise the document lays out the
            // texts itself.
            if (bUse && !tkinds[n].arTextRect.IsEmpty()) {
                takeDefaults(k, tkinds[n]);
                doc.FitAreas(k);
            } else {
                doc.LayoutTextRects(k);
            }
        }
    } else if (bUse) {
        for (int n = 0; n < 2; ++n) {
            CTessalyDoc::Kind& k = kinds[n];
            const int nLabels = k.arLabelRect.GetSize();
            emptyRects(k);
            // The areas are copied to every label and then fitted label by label, numbered 1 to
            // nLabels; a kind without labels falls to the layout branch, whose loop then does
            // nothing.
            if (!tkinds[n].arTextRect.IsEmpty() && nLabels > 0) {
                takeDefaults(k, tkinds[n]);
                doc.ReplicateToEveryLabel(k);
                for (int i = 1; i <= nLabels; ++i) doc.FitAreasOfLabel(k, i);
            } else {
                for (int i = 1; i <= nLabels; ++i) doc.LayoutLabel(k, i);
            }
        }
    } else {
        for (CTessalyDoc::Kind& k : kinds) emptyRects(k);
        for (CTessalyDoc::Kind& k : kinds)
            for (int i = 1; i <= k.arLabelRect.GetSize(); ++i) doc.LayoutLabel(k, i);
    }

    // Every text keeps a rectangle to be drawn in, at the sheet's top left.
    for (CTessalyDoc::Kind& k : kinds) {
        const CRect rcPlaceholder = NewAreaPlaceholder(k.bVertical);
        // Texts beyond the rebuilt rectangles get the placeholder with label number 0, so
        // arTextRect and arTextRectLabelNo never end up shorter than arText.
        while (k.arTextRect.GetSize() < k.arText.GetSize()) {
            k.arTextRect.Add(rcPlaceholder);
            k.arTextRectLabelNo.Add(0);
        }
    }
}
