// When the sheet's editing commands are enabled and checked, over the document states they
// depend on.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DrawTestUtil.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/view/SheetCommandRules.h"

using namespace tessaly;

namespace {

// A named document setup. Each setup is applied to a fresh NewDoc, so states never combine.
struct DocState {
    const char* name;
    std::function<void(CTessalyDoc&)> set;
};

// The default document: one title area, five content areas, each with its rectangle.
const DocState kStates[] = {
    {"nothing selected", [](CTessalyDoc&) {}},
    {"a selected area", [](CTessalyDoc& d) { d.nSelTitle = d.nPickTitle = 0; }},
    {"a picked rectangle without text",
     [](CTessalyDoc& d) {
         // Adds a sixth content rectangle that has no matching text entry, so index 5 is a valid
         // rectangle but not a text area.
         d.arTextRectContents.Add(CRect(0, 0, 100, -100));
         d.arTextRectLabelNoContents.Add(0);
         d.nPickContents = 5;
     }},
    {"a multi-selection of two",
     [](CTessalyDoc& d) {
         // One SelRectRef of each kind forms the multi-selection, while no single area is
         // selected.
         d.arSelRect.Add({SelRectRef::contents, 0});
         d.arSelRect.Add({SelRectRef::title, 0});
     }},
    {"a selected area with a picture path",
     [](CTessalyDoc& d) {
         d.nSelContents = d.nPickContents = 2;
         // Only a path string is set; no picture file is written for this state.
         d.arBGImageContents[2] = "a.png";
     }},
};

// Enabled in each state of kStates, in its order: '1' enabled, '0' disabled.
struct RuleCase {
    UINT nID;
    const char* enabled;
};

// Reading a row: ID_AREA_COPY "01101" is enabled for a selected area, a picked rectangle and a
// selected area with a picture. It is disabled with nothing selected and for a multi-selection.
// Text commands "01001" leave out the picked rectangle because it has no text, and the alignment
// commands "00010" need the multi-selection.
const RuleCase kRules[] = {
    {ID_FILE_OPEN_TEMPLATE, "11111"},
    {ID_LABELSHEET_BACKGROUND, "11111"},
    {ID_LABELSHEET_ADJUST, "11111"},
    {ID_AREA_ADJUST, "11111"},
    {ID_KEISENN_ADJUST, "11111"},
    {ID_SETTING_PRINT, "11111"},
    {ID_SETTING_TEST_PRINT, "11111"},
    // No label has a picture in any of the states.
    {ID_LABEL_IMAGE_ROTATE_RIGHT_TITLE, "00000"},
    {ID_LABEL_IMAGE_ROTATE_RIGHT_CONTENTS, "00000"},
    {ID_LABEL_IMAGE_ROTATE_LEFT_TITLE, "00000"},
    {ID_LABEL_IMAGE_ROTATE_LEFT_CONTENTS, "00000"},
    {ID_TEXT_FONT, "01001"},
    {ID_TEXT_COLOR, "01001"},
    {ID_TEXT_ITALIC, "01001"},
    {ID_TEXT_BOLD, "01001"},
    {ID_TEXT_STRIKEOUT, "01001"},
    {ID_TEXT_UNDERLINE, "01001"},
    {ID_TEXT_ALIGN_LEFT, "01001"},
    {ID_TEXT_ALIGN_CENTER, "01001"},
    {ID_TEXT_ALIGN_RIGHT, "01001"},
    {ID_TEXT_ROTATE_RIGHT, "01001"},
    {ID_TEXT_ROTATE_LEFT, "01001"},
    {ID_TEXT_HUCHIDORI, "01001"},
    {ID_AREA_BACKGROUND, "01001"},
    {ID_AREA_IMAGE_ROTATE_RIGHT, "01001"},
    {ID_AREA_IMAGE_ROTATE_LEFT, "01001"},
    {ID_AREA_FRAME, "01001"},
    {ID_AREA_ROTATE_RIGHT, "01001"},
    {ID_AREA_ROTATE_LEFT, "01001"},
    {ID_AREA_ALIGN_LEFT, "00010"},
    {ID_AREA_ALIGN_CENTER, "00010"},
    {ID_AREA_ALIGN_RIGHT, "00010"},
    {ID_AREA_ALIGN_TOP, "00010"},
    {ID_AREA_ALIGN_MIDDLE, "00010"},
    {ID_AREA_ALIGN_BOTTOM, "00010"},
    {ID_AREA_SAME_WIDTH, "00010"},
    {ID_AREA_SAME_HEIGHT, "00010"},
    {ID_AREA_SAME_SIZE, "00010"},
    {ID_AREA_FIT_IMAGE_KEEP_HEIGHT, "00001"},
    {ID_AREA_FIT_IMAGE_KEEP_WIDTH, "00001"},
    {ID_AREA_COPY, "01101"},
    {ID_AREA_DELETE, "01101"},
    // Nothing copied yet.
    {ID_AREA_PASTE, "00000"},
};

TEST(SheetCommandRules, EachCommandIsEnabledOnlyWithSomethingToActOn) {
    // Comparing the counts makes a rule added to SheetCommandRules() without a row here fail,
    // alongside the lookup of each row below.
    EXPECT_EQ(std::size(kRules), SheetCommandRules().size()) << "a command without a row here";
    for (const RuleCase& c : kRules) {
        const SheetCommandRule* rule = FindSheetCommandRule(c.nID);
        ASSERT_NE(rule, nullptr) << c.nID;
        for (std::size_t s = 0; s < std::size(kStates); ++s) {
            auto doc = NewDoc();
            kStates[s].set(*doc);
            // A default view state has nothing copied and no paste point, which is why paste is
            // off in every state.
            const CTessalyViewState st;
            EXPECT_EQ(SheetCommandState(*rule, *doc, st).bEnable, c.enabled[s] == '1')
                << "command " << c.nID << " with " << kStates[s].name;
        }
    }
}

TEST(SheetCommandRules, AStaleIndexCountsAsNothingSelected) {
    auto doc = NewDoc();
    doc->nSelContents = doc->nPickContents = 5;  // one past the five content areas and rects
    const CTessalyViewState st;
    // A text command and a delete command both read the stale index as no selection.
    EXPECT_FALSE(SheetCommandState(*FindSheetCommandRule(ID_TEXT_BOLD), *doc, st).bEnable);
    EXPECT_FALSE(SheetCommandState(*FindSheetCommandRule(ID_AREA_DELETE), *doc, st).bEnable);
}

TEST(SheetCommandRules, CheckMarksFollowTheSelectedAreaAndClearWithoutOne) {
    struct Case {
        const char* why;
        UINT nID;
        std::function<void(LOGFONT&, int&)> set;
        // 1 checked, 0 unchecked; -1 is reported by a command that has no check mark.
        int nCheck;
    } cases[] = {
        {"italic set", ID_TEXT_ITALIC, [](LOGFONT& lf, int&) { lf.lfItalic = 1; }, 1},
        {"italic of any value other than 0", ID_TEXT_ITALIC, [](LOGFONT& lf, int&) { lf.lfItalic = 2; }, 1},
        {"bold only at weight 700", ID_TEXT_BOLD, [](LOGFONT& lf, int&) { lf.lfWeight = 600; }, 0},
        {"bold", ID_TEXT_BOLD, [](LOGFONT& lf, int&) { lf.lfWeight = 700; }, 1},
        {"strike-out", ID_TEXT_STRIKEOUT, [](LOGFONT& lf, int&) { lf.lfStrikeOut = 1; }, 1},
        {"underline off", ID_TEXT_UNDERLINE, [](LOGFONT&, int&) {}, 0},
        {"underline", ID_TEXT_UNDERLINE, [](LOGFONT& lf, int&) { lf.lfUnderline = 1; }, 1},
        {"left-aligned", ID_TEXT_ALIGN_LEFT, [](LOGFONT&, int& n) { n = 0; }, 1},
        {"centred is not left", ID_TEXT_ALIGN_LEFT, [](LOGFONT&, int& n) { n = 1; }, 0},
        {"centred", ID_TEXT_ALIGN_CENTER, [](LOGFONT&, int& n) { n = 1; }, 1},
        {"right-aligned", ID_TEXT_ALIGN_RIGHT, [](LOGFONT&, int& n) { n = 2; }, 1},
    };
    const CTessalyViewState st;
    for (const Case& c : cases) {
        auto doc = NewDoc();
        // The setter edits content area 3's font or alignment before that area is selected.
        // Alignment values 0, 1 and 2 are left, centre and right.
        c.set(doc->arFontContents[3], doc->arAlignContents[3]);
        doc->nSelContents = 3;
        const SheetCommandRule& rule = *FindSheetCommandRule(c.nID);
        EXPECT_EQ(SheetCommandState(rule, *doc, st), (SheetCommandUI{true, c.nCheck})) << c.why;
        // Deselecting must clear both the enable flag and the check, even though the font still
        // holds the set value.
        doc->nSelContents = -1;
        EXPECT_EQ(SheetCommandState(rule, *doc, st), (SheetCommandUI{false, 0})) << c.why << ", nothing selected";
    }
    auto doc = NewDoc();
    doc->nSelTitle = 0;
    // The font command is enabled with title area 0 selected but has no check state.
    EXPECT_EQ(SheetCommandState(*FindSheetCommandRule(ID_TEXT_FONT), *doc, st).nCheck, -1) << "no check mark";
}

TEST(SheetCommandRules, PasteNeedsACopyAndTheRightClickOnTheSheet) {
    struct Case {
        const char* why;
        // Member pointer naming which copy flag to raise; nullptr leaves every flag clear.
        BOOL CTessalyViewState::*flag;
        CPoint pt;
        bool bEnable;
    } cases[] = {
        {"a whole title area inside the sheet", &CTessalyViewState::bCopyTitleArea, {1000, -1000}, true},
        {"a content rectangle at the sheet's top-left corner", &CTessalyViewState::bCopyContentsRect, {0, 0}, true},
        {"a content area right of the sheet", &CTessalyViewState::bCopyContentsArea, {2100, -1000}, false},
        {"a title rectangle below the sheet", &CTessalyViewState::bCopyTitleRect, {100, -2970}, false},
        {"a copy but no right click yet", &CTessalyViewState::bCopyTitleArea, CTessalyViewState().ptPaste, false},
        {"a right click but nothing copied", nullptr, {1000, -1000}, false},
    };
    auto doc = NewDoc();
    for (const Case& c : cases) {
        CTessalyViewState st;
        if (c.flag) st.*c.flag = 1;
        // The point is stored whether or not anything is copied, and the default ptPaste stands
        // for no right click. The cases put (0, 0) inside the default sheet and x 2100 and y -2970
        // outside it.
        st.ptPaste = c.pt;
        EXPECT_EQ(SheetCommandState(*FindSheetCommandRule(ID_AREA_PASTE), *doc, st).bEnable, c.bEnable) << c.why;
    }
}

TEST(SheetCommandRules, LabelPictureRotationFollowsTheEditMode) {
    struct Case {
        const char* why;
        int nEditMode;
        int nCurLabel;
        int nPictureAt;  // element with a picture path, -1 none
        bool bEnable;
    } cases[] = {
        {"standard mode reads element 0 for every label", 0, 4, 0, true},
        {"standard mode ignores other labels' pictures", 0, 4, 3, false},
        {"standard mode without a current label", 0, 0, 0, false},
        {"all-label mode reads the current label's", 1, 4, 3, true},
        {"all-label mode ignores label 1's for label 4", 1, 4, 0, false},
        {"all-label mode without a current label", 1, 0, 0, false},
        {"a current label past the last one", 1, 7, 0, false},
    };
    const CTessalyViewState st;
    for (const Case& c : cases) {
        for (bool bTitle : {true, false}) {
            auto doc = NewDoc();
            doc->nEditMode = c.nEditMode;
            (bTitle ? doc->nCurLabelTitle : doc->nCurLabelContents) = c.nCurLabel;
            CStringArray& pics = bTitle ? doc->arLabelBGImageTitle : doc->arLabelBGImageContents;
            // This is an element index, not a label number: in all-label mode label 4 reads
            // element 3, while standard mode reads element 0 whatever the label.
            if (c.nPictureAt >= 0) pics[c.nPictureAt] = "label.png";
            for (UINT id : bTitle ? std::vector<UINT>{ID_LABEL_IMAGE_ROTATE_RIGHT_TITLE, ID_LABEL_IMAGE_ROTATE_LEFT_TITLE}
                                  : std::vector<UINT>{ID_LABEL_IMAGE_ROTATE_RIGHT_CONTENTS,
                                                      ID_LABEL_IMAGE_ROTATE_LEFT_CONTENTS})
                EXPECT_EQ(SheetCommandState(*FindSheetCommandRule(id), *doc, st).bEnable, c.bEnable)
                    << c.why << (bTitle ? " (title)" : " (content)");
            // The other kind's commands see no picture.
            const UINT other = bTitle ? ID_LABEL_IMAGE_ROTATE_RIGHT_CONTENTS : ID_LABEL_IMAGE_ROTATE_RIGHT_TITLE;
            // Setting one kind's picture and current label must not enable the other kind's
            // rotation.
            EXPECT_FALSE(SheetCommandState(*FindSheetCommandRule(other), *doc, st).bEnable) << c.why;
        }
    }
}

}  // namespace
