/*
 * Holds the table that ties sheet command IDs to the target they need, their command group and an
 * optional check test, and answers the window's update queries from it. FindSheetCommandRule looks
 * a command up by ID. SheetCommandState asks HasTarget whether that target exists in the document
 * and view state. For rules with a check test, it also evaluates the test on the selected area's
 * font and alignment. SelectedArea and PickedRect turn the document's title and contents indices
 * into a reference, and a title index other than -1 takes precedence.
 */
#include "tessaly/view/SheetCommandRules.h"

#include <algorithm>

#include "resources/tessaly/TessalyIds.h"

using namespace tessaly;

namespace {

bool Italic(const LOGFONT& lf, int) { return lf.lfItalic != 0; }
// Only the exact weight 700 counts, so a heavier weight such as 800 shows unchecked.
bool Bold(const LOGFONT& lf, int) { return lf.lfWeight == 700; }
bool StrikeOut(const LOGFONT& lf, int) { return lf.lfStrikeOut != 0; }
bool Underline(const LOGFONT& lf, int) { return lf.lfUnderline != 0; }
// n is the area's alignment value: 0 left, 1 centre, 2 right.
bool AlignLeft(const LOGFONT&, int n) { return n == 0; }
bool AlignCenter(const LOGFONT&, int n) { return n == 1; }
bool AlignRight(const LOGFONT&, int n) { return n == 2; }

// A title index other than -1 decides alone: with nTitle 3 and only 2 titles the result is empty
// even if nContents is valid, and only -1 defers to the contents index.
std::optional<SelRectRef> Ref(int nTitle, int nTitleCount, int nContents, int nContentsCount) {
    if (nTitle != -1) {
        if (nTitle >= 0 && nTitle < nTitleCount) return SelRectRef{SelRectRef::title, nTitle};
        return std::nullopt;
    }
    if (nContents >= 0 && nContents < nContentsCount) return SelRectRef{SelRectRef::contents, nContents};
    return std::nullopt;
}

bool LabelHasPicture(const CTessalyDoc& doc, int n, const CStringArray& arLabelBGImage) {
    // Standard mode: every label of a kind shares element 0.
    const int i = doc.nEditMode == 1 ? n - 1 : 0;
    return n >= 1 && i < arLabelBGImage.GetSize() && !arLabelBGImage[i].IsEmpty();
}

bool PasteOnSheet(const CTessalyDoc& doc, const CTessalyViewState& st) {
    // Pasting needs something in the copy buffer and a last right click inside the sheet.
    if (!st.bCopyTitleArea && !st.bCopyContentsArea && !st.bCopyTitleRect && !st.bCopyContentsRect) return false;
    // The sheet in logical units with y up: what lies inside it in device units.
    const CRect& s = doc.rcSheet;
    const CPoint& p = st.ptPaste;
    // Half-open bounds: the left and top edges count as inside, the right and bottom edges do not,
    // whichever order the rectangle's corners are stored in.
    return p.x >= std::min(s.left, s.right) && p.x < std::max(s.left, s.right) &&
           p.y <= std::max(s.top, s.bottom) && p.y > std::min(s.top, s.bottom);
}

}  // namespace

const std::vector<SheetCommandRule>& SheetCommandRules() {
    using T = SheetTarget;
    constexpr auto attr = SheetCommandGroup::attributes;
    constexpr auto arr = SheetCommandGroup::arrangement;
    // A function-local static is built once on first call and returned by reference, so the
    // pointers FindSheetCommandRule hands out stay valid.
    static const std::vector<SheetCommandRule> rules = {
        {ID_FILE_OPEN_TEMPLATE, T::always, SheetCommandGroup::templates, nullptr},
        {ID_LABELSHEET_BACKGROUND, T::always, arr, nullptr},
        {ID_LABEL_IMAGE_ROTATE_RIGHT_TITLE, T::titleLabelPicture, arr, nullptr},
        {ID_LABEL_IMAGE_ROTATE_RIGHT_CONTENTS, T::contentsLabelPicture, arr, nullptr},
        {ID_LABEL_IMAGE_ROTATE_LEFT_TITLE, T::titleLabelPicture, arr, nullptr},
        {ID_LABEL_IMAGE_ROTATE_LEFT_CONTENTS, T::contentsLabelPicture, arr, nullptr},
        {ID_LABELSHEET_ADJUST, T::always, arr, nullptr},
        {ID_TEXT_FONT, T::sel, attr, nullptr},
        {ID_TEXT_COLOR, T::sel, attr, nullptr},
        {ID_TEXT_ITALIC, T::sel, attr, Italic},
        {ID_TEXT_BOLD, T::sel, attr, Bold},
        {ID_TEXT_STRIKEOUT, T::sel, attr, StrikeOut},
        {ID_TEXT_UNDERLINE, T::sel, attr, Underline},
        {ID_TEXT_ALIGN_LEFT, T::sel, attr, AlignLeft},
        {ID_TEXT_ALIGN_CENTER, T::sel, attr, AlignCenter},
        {ID_TEXT_ALIGN_RIGHT, T::sel, attr, AlignRight},
        {ID_TEXT_ROTATE_RIGHT, T::sel, attr, nullptr},
        {ID_TEXT_ROTATE_LEFT, T::sel, attr, nullptr},
        {ID_TEXT_HUCHIDORI, T::sel, attr, nullptr},
        {ID_AREA_BACKGROUND, T::sel, attr, nullptr},
        {ID_AREA_IMAGE_ROTATE_RIGHT, T::sel, attr, nullptr},
        {ID_AREA_IMAGE_ROTATE_LEFT, T::sel, attr, nullptr},
        {ID_AREA_FRAME, T::sel, attr, nullptr},
        {ID_AREA_ALIGN_LEFT, T::multi, arr, nullptr},
        {ID_AREA_ALIGN_CENTER, T::multi, arr, nullptr},
        {ID_AREA_ALIGN_RIGHT, T::multi, arr, nullptr},
        {ID_AREA_ALIGN_TOP, T::multi, arr, nullptr},
        {ID_AREA_ALIGN_MIDDLE, T::multi, arr, nullptr},
        {ID_AREA_ALIGN_BOTTOM, T::multi, arr, nullptr},
        {ID_AREA_SAME_HEIGHT, T::multi, arr, nullptr},
        {ID_AREA_SAME_WIDTH, T::multi, arr, nullptr},
        {ID_AREA_SAME_SIZE, T::multi, arr, nullptr},
        {ID_AREA_FIT_IMAGE_KEEP_HEIGHT, T::areaPicture, arr, nullptr},
        {ID_AREA_FIT_IMAGE_KEEP_WIDTH, T::areaPicture, arr, nullptr},
        {ID_AREA_ROTATE_RIGHT, T::sel, attr, nullptr},
        {ID_AREA_ROTATE_LEFT, T::sel, attr, nullptr},
        {ID_AREA_ADJUST, T::always, arr, nullptr},
        {ID_KEISENN_ADJUST, T::always, arr, nullptr},
        {ID_SETTING_PRINT, T::always, arr, nullptr},
        {ID_SETTING_TEST_PRINT, T::always, arr, nullptr},
        {ID_AREA_COPY, T::pick, arr, nullptr},
        {ID_AREA_PASTE, T::paste, arr, nullptr},
        {ID_AREA_DELETE, T::pick, arr, nullptr},
    };
    return rules;
}

const SheetCommandRule* FindSheetCommandRule(UINT nID) {
    const auto& rules = SheetCommandRules();
    // Linear search: the first rule with the ID wins, and an unknown ID gives nullptr.
    const auto it = std::find_if(rules.begin(), rules.end(), [&](const SheetCommandRule& r) { return r.nID == nID; });
    return it != rules.end() ? &*it : nullptr;
}

std::optional<SelRectRef> SelectedArea(const CTessalyDoc& doc) {
    return Ref(doc.nSelTitle, doc.arTextTitle.GetSize(), doc.nSelContents, doc.arTextContents.GetSize());
}

std::optional<SelRectRef> PickedRect(const CTessalyDoc& doc) {
    return Ref(doc.nPickTitle, doc.arTextRectTitle.GetSize(), doc.nPickContents, doc.arTextRectContents.GetSize());
}

CTessalyDoc::Kind KindOf(CTessalyDoc& doc, const SelRectRef& ref) {
    return doc.KindOf(ref.nKind == SelRectRef::title);
}

bool HasTarget(SheetTarget target, const CTessalyDoc& doc, const CTessalyViewState& st) {
    switch (target) {
        case SheetTarget::always: return true;
        case SheetTarget::sel: return SelectedArea(doc).has_value();
        case SheetTarget::pick: return PickedRect(doc).has_value();
        // Alignment and sizing need at least two areas in the multiple selection.
        case SheetTarget::multi: return doc.arSelRect.GetSize() >= 2;
        case SheetTarget::areaPicture: {
            const auto a = SelectedArea(doc);
            if (!a) return false;
            const CStringArray& images = a->nKind == SelRectRef::title ? doc.arBGImageTitle : doc.arBGImageContents;
            // A selected area with no background image path, or an index beyond the image array,
            // leaves the fit commands disabled.
            return a->nIndex < images.GetSize() && !images[a->nIndex].IsEmpty();
        }
        case SheetTarget::paste: return PasteOnSheet(doc, st);
        case SheetTarget::titleLabelPicture: return LabelHasPicture(doc, doc.nCurLabelTitle, doc.arLabelBGImageTitle);
        case SheetTarget::contentsLabelPicture:
            return LabelHasPicture(doc, doc.nCurLabelContents, doc.arLabelBGImageContents);
    }
    // Reached only for a value outside the enumerators.
    return false;
}

SheetCommandUI SheetCommandState(const SheetCommandRule& rule, const CTessalyDoc& doc, const CTessalyViewState& st) {
    // An nCheck of -1 means the command has no check state, while commands with a check test start
    // at 0, unchecked.
    SheetCommandUI ui{HasTarget(rule.target, doc, st), -1};
    if (!rule.check) return ui;
    ui.nCheck = 0;
    if (const auto a = SelectedArea(doc)) {
        const bool bTitle = a->nKind == SelRectRef::title;
        const CLogFontArray& fonts = bTitle ? doc.arFontTitle : doc.arFontContents;
        const CIntArray& aligns = bTitle ? doc.arAlignTitle : doc.arAlignContents;
        // Both arrays must hold the index; if either is short, or nothing is selected, the item
        // stays unchecked instead of reading out of range.
        if (a->nIndex < fonts.GetSize() && a->nIndex < aligns.GetSize())
            ui.nCheck = rule.check(fonts[a->nIndex], aligns[a->nIndex]) ? 1 : 0;
    }
    return ui;
}
