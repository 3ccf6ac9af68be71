// What the attribute, arrangement and clipboard commands change in the document.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <type_traits>

#include "DrawTestUtil.h"
#include "platform/gdi/CSurface.h"
#include "tessaly/view/AreaArrangement.h"
#include "tessaly/view/AreaAttributes.h"
#include "tests/support/Scratch.h"

namespace fs = std::filesystem;

namespace {

bool SameRect(const CRect& a, const CRect& b) { return a.EqualRect(b); }

::testing::AssertionResult RectIs(const CRect& got, const CRect& want) {
    // Returns a gtest result, so a mismatch prints both rectangles as left, top, right, bottom.
    if (SameRect(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.left << ", " << got.top << ", " << got.right << ", "
                                         << got.bottom << ") instead of (" << want.left << ", " << want.top
                                         << ", " << want.right << ", " << want.bottom << ")";
}

// Per the cases, only the off value (0, or weight 400 for bold) is turned on. Any other value,
// such as italic 2 or weight 600, is turned off.
TEST(AreaAttributes, StyleTogglesTreatOnlyTheirOneValueAsSet) {
    struct Case {
        const char* why;
        TextStyle style;
        int before, after;
    } cases[] = {
        {"italic on", TextStyle::italic, 0, 1},
        {"italic of 2 goes off", TextStyle::italic, 2, 0},
        {"strike-out of 2 goes off, not to 1", TextStyle::strikeOut, 2, 0},
        {"underline on", TextStyle::underline, 0, 1},
        {"underline off", TextStyle::underline, 1, 0},
        {"bold from normal", TextStyle::bold, 400, 700},
        {"bold off", TextStyle::bold, 700, 400},
        {"weight 600 becomes normal, not bold", TextStyle::bold, 600, 400},
    };
    for (const Case& c : cases) {
        LOGFONT lf{};
        // Reads back the field that the case's style toggles; -1 marks a style not listed.
        auto field = [&]() -> int {
            switch (c.style) {
                case TextStyle::italic: return lf.lfItalic;
                case TextStyle::strikeOut: return lf.lfStrikeOut;
                case TextStyle::underline: return lf.lfUnderline;
                case TextStyle::bold: return lf.lfWeight;
            }
            return -1;
        };
        // Seeds that field with before; the byte-sized fields take a BYTE cast.
        switch (c.style) {
            case TextStyle::italic: lf.lfItalic = static_cast<BYTE>(c.before); break;
            case TextStyle::strikeOut: lf.lfStrikeOut = static_cast<BYTE>(c.before); break;
            case TextStyle::underline: lf.lfUnderline = static_cast<BYTE>(c.before); break;
            case TextStyle::bold: lf.lfWeight = c.before; break;
        }
        ToggleTextStyle(lf, c.style);
        EXPECT_EQ(field(), c.after) << c.why;
    }
}

// Escapement and orientation move together in steps of 900 tenths of a degree. Clockwise adds and
// wraps from 2700 to 0; counter-clockwise subtracts and wraps from 0 to 2700.
TEST(AreaAttributes, TextDirectionStepsAQuarterAndWraps) {
    struct Case {
        LONG before;
        bool bClockwise;
        LONG after;
    } cases[] = {
        {0, true, 900}, {900, true, 1800}, {2700, true, 0}, {0, false, 2700}, {900, false, 0}, {2700, false, 1800},
    };
    for (const Case& c : cases) {
        LOGFONT lf{};
        lf.lfEscapement = lf.lfOrientation = c.before;
        StepTextDirection(lf, c.bClockwise);
        EXPECT_EQ(lf.lfOrientation, c.after) << c.before << (c.bClockwise ? " cw" : " ccw");
        EXPECT_EQ(lf.lfEscapement, c.after) << c.before;
    }
}

// The picture angle is in degrees and steps by 90, wrapping 270 to 0 clockwise and 0 to 270
// counter-clockwise.
TEST(AreaAttributes, PictureAngleStepsAQuarterAndWraps) {
    using Step = std::tuple<int, bool, int>;
    for (auto [before, cw, after] : {Step{0, true, 90}, Step{270, true, 0}, Step{0, false, 270}, Step{180, false, 90}}) {
        int n = before;
        StepPictureAngle(n, cw);
        EXPECT_EQ(n, after) << before;
    }
}

// The start is 500 wide and 100 high, with y falling downward. One turn swaps width and height:
// upright clockwise gives (0, -100, 100, -600), which keeps the top at -100 and puts the right
// edge on the old left edge 100. Four turns in the same sense restore the rectangle, the font
// direction and a picture angle of 0.
TEST(AreaAttributes, AreaTurnsAboutItsReadingCornerAndFourTurnsGiveItBack) {
    struct Case {
        const char* why;
        LONG nOrientation;
        bool bClockwise;
        CRect after;
        LONG nAfter;
    } cases[] = {
        {"upright, clockwise: about the top-left corner", 0, true, CRect(0, -100, 100, -600), 900},
        {"upright, counter-clockwise", 0, false, CRect(100, 400, 200, -100), 2700},
        {"900, clockwise: about the top-right corner", 900, true, CRect(500, 400, 600, -100), 1800},
        {"900, counter-clockwise", 900, false, CRect(600, -100, 700, -600), 0},
        {"1800, clockwise: about the bottom-right corner", 1800, true, CRect(600, 300, 700, -200), 2700},
        {"1800, counter-clockwise", 1800, false, CRect(500, -200, 600, -700), 900},
        {"2700, clockwise: about the bottom-left corner", 2700, true, CRect(100, -200, 200, -700), 0},
        {"2700, counter-clockwise", 2700, false, CRect(0, 300, 100, -200), 1800},
    };
    const CRect start(100, -100, 600, -200);
    for (const Case& c : cases) {
        CRect rc = start;
        LOGFONT lf{};
        lf.lfEscapement = lf.lfOrientation = c.nOrientation;
        int nAngle = 0;
        RotateArea(rc, lf, nAngle, c.bClockwise);
        EXPECT_TRUE(RectIs(rc, c.after)) << c.why;
        EXPECT_EQ(lf.lfOrientation, c.nAfter) << c.why;
        EXPECT_EQ(lf.lfEscapement, c.nAfter) << c.why;
        EXPECT_EQ(nAngle, c.bClockwise ? 90 : 270) << c.why;
        for (int n = 0; n < 3; ++n) RotateArea(rc, lf, nAngle, c.bClockwise);
        EXPECT_TRUE(RectIs(rc, start)) << c.why << ", four turns";
        EXPECT_EQ(lf.lfOrientation, c.nOrientation) << c.why << ", four turns";
        EXPECT_EQ(nAngle, 0) << c.why;
    }
}

// A direction of 450 is not a quarter turn, so the rectangle and font direction stay put; only the
// picture angle steps, from 270 to 0.
TEST(AreaAttributes, AreaOfAnOddDirectionKeepsItsRectangleButTurnsItsPicture) {
    CRect rc(100, -100, 600, -200);
    LOGFONT lf{};
    lf.lfEscapement = lf.lfOrientation = 450;
    int nAngle = 270;
    RotateArea(rc, lf, nAngle, true);
    EXPECT_TRUE(RectIs(rc, CRect(100, -100, 600, -200)));
    EXPECT_EQ(lf.lfOrientation, 450);
    EXPECT_EQ(nAngle, 0);
}

// Height, direction and underline stay as they were; only face, weight, italic and character set
// come from the chosen font.
TEST(AreaAttributes, ChosenFontGivesOnlyFaceWeightItalicAndCharacterSet) {
    LOGFONT lf{};
    lf.lfHeight = -150;
    lf.lfEscapement = lf.lfOrientation = 900;
    lf.lfUnderline = 1;
    lf.lfWeight = 400;
    std::strcpy(lf.lfFaceName, "Old");
    LOGFONT chosen{};
    chosen.lfHeight = -14;
    chosen.lfWeight = 700;
    chosen.lfItalic = 1;
    chosen.lfCharSet = 0;
    lf.lfCharSet = 128;
    std::strcpy(chosen.lfFaceName, "New Face");
    TakeChosenFont(lf, chosen);
    EXPECT_STREQ(lf.lfFaceName, "New Face");
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfCharSet, 0);
    EXPECT_EQ(lf.lfHeight, -150);
    EXPECT_EQ(lf.lfOrientation, 900);
    EXPECT_EQ(lf.lfUnderline, 1);
}

// nSize is in tenths of a point and is truncated to whole points. 10 pt is 35.27 units, so 105
// gives 35; 120 gives 12 pt, 42.3 units, hence 42. Orientations 0 and 1800 move the bottom edge,
// while 900 and 2700 move the right edge, e.g. 24 pt gives 84, so right becomes 184.
TEST(AreaAttributes, FitToFontSizeUsesWholePointsAcrossTheReadingDirection) {
    struct Case {
        const char* why;
        LONG nOrientation;
        int nSize;
        CRect after;
    } cases[] = {
        {"10.5 pt counts as 10: 35.27 units, truncated", 0, 105, CRect(100, -100, 600, -135)},
        {"upside down is horizontal too", 1800, 120, CRect(100, -100, 600, -142)},
        {"vertical moves the right edge", 900, 105, CRect(100, -100, 135, -200)},
        {"vertical the other way", 2700, 240, CRect(100, -100, 184, -200)},
    };
    for (const Case& c : cases) {
        CRect rc(100, -100, 600, -200);
        LOGFONT lf{};
        lf.lfOrientation = c.nOrientation;
        FitAreaToFontSize(rc, lf, c.nSize);
        EXPECT_TRUE(RectIs(rc, c.after)) << c.why;
    }
}

// A document with three content rectangles in the multi-selection, the last the reference.
std::unique_ptr<CTessalyDoc> ThreeSelected(const CRect& a, const CRect& b, const CRect& R) {
    // Overwrites existing elements, so the document from NewDoc must already hold at least two
    // content rects and one title rect.
    auto doc = NewDoc();
    doc->arTextRectContents[0] = a;
    doc->arTextRectContents[1] = b;
    doc->arTextRectTitle[0] = R;
    // The order matters: the title rect, added last, is the reference the others arrange to.
    doc->arSelRect.Add({SelRectRef::contents, 0});
    doc->arSelRect.Add({SelRectRef::contents, 1});
    doc->arSelRect.Add({SelRectRef::title, 0});
    return doc;
}

// R is 101 wide and 200 high, so its centre x is 50 and its middle y is -200. a (50 wide) centres
// at left 50 - 25 = 25, and b (120 wide) at 50 - 60 = -10. For right edges, a's left becomes 101 -
// 50 = 51.
TEST(AreaArrangement, RectanglesMoveOrSizeToTheLastSelectedOne) {
    const CRect a(0, -100, 50, -150), b(300, -400, 420, -460), R(0, -100, 101, -300);
    struct Case {
        const char* why;
        Arrange how;
        CRect a, b;
    } cases[] = {
        {"left edges, widths kept", Arrange::left, CRect(0, -100, 50, -150), CRect(0, -400, 120, -460)},
        {"centres: 0 + 50 - 25 puts a's left at 25", Arrange::center, CRect(25, -100, 75, -150),
         CRect(-10, -400, 110, -460)},
        {"right edges", Arrange::right, CRect(51, -100, 101, -150), CRect(-19, -400, 101, -460)},
        {"top edges", Arrange::top, CRect(0, -100, 50, -150), CRect(300, -100, 420, -160)},
        {"vertical centres: -100 - 100 + 25", Arrange::middle, CRect(0, -175, 50, -225), CRect(300, -170, 420, -230)},
        {"bottom edges", Arrange::bottom, CRect(0, -250, 50, -300), CRect(300, -240, 420, -300)},
        {"same width", Arrange::sameWidth, CRect(0, -100, 101, -150), CRect(300, -400, 401, -460)},
        {"same height: bottom = top - 200", Arrange::sameHeight, CRect(0, -100, 50, -300), CRect(300, -400, 420, -600)},
        {"same size", Arrange::sameSize, CRect(0, -100, 101, -300), CRect(300, -400, 401, -600)},
    };
    for (const Case& c : cases) {
        auto doc = ThreeSelected(a, b, R);
        ArrangeRects(*doc, c.how);
        EXPECT_TRUE(RectIs(doc->arTextRectContents[0], c.a)) << c.why;
        EXPECT_TRUE(RectIs(doc->arTextRectContents[1], c.b)) << c.why;
        EXPECT_TRUE(RectIs(doc->arTextRectTitle[0], R)) << c.why << ": the reference stays";
        // Arranging empties the multi-selection.
        EXPECT_EQ(doc->arSelRect.GetSize(), 0) << c.why;
    }
}

// A picture file of w × h pixels.
CString PictureFile(int w, int h) {
    // The process id and size in the name keep the files of separate runs and sizes apart.
    const fs::path p = testsupport::ScratchDir() /
                       ("ostrela_fit_" + std::to_string(getpid()) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    CImageSurface img(w, h);
    img.WritePng(p.string());
    return CString(p.string().c_str());
}

// The picture is 400 x 300. Keeping the 300 height gives width 400, so right becomes 500. Keeping
// the 101 width gives 101 * 300 / 400 = 75.75, truncated to 75, so bottom becomes -175.
TEST(AreaArrangement, FitToPictureKeepsOneSideAndTakesThePicturesAspect) {
    const auto size = PictureSize(PictureFile(400, 300));
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->cx, 400);
    EXPECT_EQ(size->cy, 300);
    CRect keepHeight(100, -100, 200, -400);  // 300 high
    FitRectToPicture(keepHeight, *size, true);
    EXPECT_TRUE(RectIs(keepHeight, CRect(100, -100, 500, -400)));
    CRect keepWidth(100, -100, 201, -400);  // 101 wide: 75.75 high, truncated
    FitRectToPicture(keepWidth, *size, false);
    EXPECT_TRUE(RectIs(keepWidth, CRect(100, -100, 201, -175)));
}

TEST(AreaArrangement, APictureThatCannotBeReadHasNoSize) {
    // A missing file and a file that is not a picture both give no size.
    EXPECT_FALSE(PictureSize(CString("/nonexistent/picture.png")).has_value());
    const fs::path junk = testsupport::ScratchDir() / ("ostrela_fit_junk_" + std::to_string(getpid()) + ".png");
    FILE* f = std::fopen(junk.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a picture", f);
    std::fclose(f);
    EXPECT_FALSE(PictureSize(CString(junk.c_str())).has_value());
    fs::remove(junk);
}

// Every per-area array's element i of a kind, as bytes, for comparing two areas.
std::string AreaBytes(CTessalyDoc::Kind k, int i) {
    std::string s;
    // Strings are appended as text with a separator, other elements as raw bytes, so two areas
    // give equal strings only when every per-area element matches.
    k.ForEachAreaArray([&](auto& ar) {
        const auto& v = ar[i];
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, CString>)
            s += std::string(v.GetString()) + '|';
        else
            s.append(reinterpret_cast<const char*>(&v), sizeof v);
    });
    return s;
}

// Each paste appends one area at the end with every attribute of area 2 but with label number 0,
// sized like area 2 and placed at ptPaste. The five areas of a new document therefore grow to
// seven.
TEST(AreaArrangement, AWholeAreaPastedTwiceAddsTwoLikeAreasAtTheirPoints) {
    auto doc = NewDoc();
    CTessalyDoc::Kind k = doc->ContentsKind();
    // Every attribute different from a new area's.
    k.arText[2] = "copy me";
    k.arFont[2].lfWeight = 700;
    k.arTextColor[2] = RGB(1, 2, 3);
    k.arAlign[2] = 2;
    k.arHuchidoriThickness[2] = 3;
    k.arBGImage[2] = "bg.png";
    k.arFrameSide[2] = FRAMESIDE{1, 0, 1, 0};
    k.arLayer[2] = 7;
    k.arBGImageAngle[2] = 180;
    k.arReserved3[2] = 9;
    k.arTransparency[2] = 40;
    k.arReservedStr[2] = "r";
    k.arReserved5[2] = 5;
    const CRect rc = k.arTextRect[2];
    // Area 2 is both selected and picked; the copy clears both to -1.
    doc->nSelContents = doc->nPickContents = 2;
    CTessalyViewState st;
    ASSERT_TRUE(CopyArea(*doc, st));
    EXPECT_TRUE(st.bCopyContentsArea);
    EXPECT_FALSE(st.bCopyTitleArea || st.bCopyTitleRect || st.bCopyContentsRect);
    EXPECT_EQ(doc->nSelContents, -1);
    EXPECT_EQ(doc->nPickContents, -1);

    for (CPoint pt : {CPoint(300, -500), CPoint(1000, -2000)}) {
        st.ptPaste = pt;
        // A selection is added before each paste to show that pasting empties it.
        doc->arSelRect.Add({SelRectRef::title, 0});
        ASSERT_TRUE(PasteArea(*doc, st));
        const int n = k.arText.GetUpperBound();
        EXPECT_EQ(k.arLabelNo[n], 0);
        // Paste sets the label number to 0, so area 2's is copied in before comparing bytes.
        k.arLabelNo[n] = k.arLabelNo[2];
        EXPECT_EQ(AreaBytes(k, n), AreaBytes(k, 2)) << "every attribute but the label number";
        EXPECT_TRUE(RectIs(k.arTextRect[n], CRect(pt.x, pt.y, pt.x + rc.Width(), pt.y + rc.Height())));
        EXPECT_EQ(k.arTextRectLabelNo[n], 0);
        EXPECT_EQ(doc->arSelRect.GetSize(), 0);
    }
    EXPECT_EQ(k.arText.GetSize(), 7);
    EXPECT_TRUE(k.Consistent());
}

TEST(AreaArrangement, ARectangleWithoutTextCopiesPastesAndDeletesAsARectangleOnly) {
    auto doc = NewDoc();
    CTessalyDoc::Kind k = doc->TitleKind();
    // The extra title rect has no text to go with it, so rect 1 is a rectangle only.
    k.arTextRect.Add(CRect(0, 0, 300, -40));
    k.arTextRectLabelNo.Add(0);
    doc->nPickTitle = 1;
    CTessalyViewState st;
    st.bCopyContentsArea = 1;  // an earlier copy
    ASSERT_TRUE(CopyArea(*doc, st));
    EXPECT_TRUE(st.bCopyTitleRect);
    // A new copy clears the earlier copy's flag.
    EXPECT_FALSE(st.bCopyContentsArea) << "one copy at a time";
    EXPECT_EQ(doc->nPickTitle, -1);

    st.ptPaste = CPoint(50, -60);
    ASSERT_TRUE(PasteArea(*doc, st));
    EXPECT_EQ(k.arText.GetSize(), 1) << "no area added";
    ASSERT_EQ(k.arTextRect.GetSize(), 3);
    // The pasted rect keeps the 300 x 40 size, placed at (50, -60).
    EXPECT_TRUE(RectIs(k.arTextRect[2], CRect(50, -60, 350, -100)));

    doc->nPickTitle = 1;
    ASSERT_TRUE(DeleteArea(*doc));
    EXPECT_EQ(k.arText.GetSize(), 1) << "the areas keep their length";
    ASSERT_EQ(k.arTextRect.GetSize(), 2);
    // Deleting rect 1 shifts the pasted rect down to index 1, while the title texts keep their
    // count.
    EXPECT_TRUE(RectIs(k.arTextRect[1], CRect(50, -60, 350, -100)));
    EXPECT_EQ(k.arTextRectLabelNo.GetSize(), 2);
    EXPECT_EQ(doc->nPickTitle, -1);
}

// Deleting area 1 removes its text and rect together, so area 2 and its rect move to index 1, and
// the selection is cleared.
TEST(AreaArrangement, DeletingASelectedAreaTakesItsRectangleWithIt) {
    auto doc = NewDoc();
    CTessalyDoc::Kind k = doc->ContentsKind();
    k.arText[1] = "gone";
    k.arText[2] = "next";
    const CRect rcNext = k.arTextRect[2];
    doc->nSelContents = doc->nPickContents = 1;
    doc->arSelRect.Add({SelRectRef::contents, 3});
    ASSERT_TRUE(DeleteArea(*doc));
    EXPECT_EQ(k.arText.GetSize(), 4);
    EXPECT_EQ(std::string(k.arText[1].GetString()), "next");
    EXPECT_TRUE(RectIs(k.arTextRect[1], rcNext));
    EXPECT_TRUE(k.Consistent());
    EXPECT_EQ(doc->nSelContents, -1);
    EXPECT_EQ(doc->arSelRect.GetSize(), 0);
    EXPECT_FALSE(DeleteArea(*doc)) << "nothing selected any more";
    CTessalyViewState st;
    EXPECT_FALSE(CopyArea(*doc, st));
    // With nothing selected and nothing copied, delete, copy and paste all return false.
    EXPECT_FALSE(PasteArea(*doc, st)) << "empty buffer";
}

// Only the contents label pictures are turned. Standard mode always turns element 0, all-label
// mode turns the element of the current label minus one, and a current label of 0 turns none.
TEST(AreaArrangement, LabelPictureTurnsTheSharedElementInStandardMode) {
    struct Case {
        const char* why;
        int nEditMode, nCurLabel;
        bool bClockwise;
        int nTurned;  // element that turns, -1 none
        int nAfter;
    } cases[] = {
        {"standard: element 0 whatever the label", 0, 4, true, 0, 90},
        {"all-label: the current label's", 1, 4, true, 3, 90},
        {"counter-clockwise from 0", 1, 2, false, 1, 270},
        {"no current label", 1, 0, true, -1, 0},
    };
    for (const Case& c : cases) {
        auto doc = NewDoc();
        doc->nEditMode = c.nEditMode;
        doc->nCurLabelContents = c.nCurLabel;
        RotateLabelPicture(*doc, false, c.bClockwise);
        for (int i = 0; i < doc->arLabelBGImageAngleContents.GetSize(); ++i)
            EXPECT_EQ(doc->arLabelBGImageAngleContents[i], i == c.nTurned ? c.nAfter : 0) << c.why << ", element " << i;
        for (int n : doc->arLabelBGImageAngleTitle) EXPECT_EQ(n, 0) << c.why;
    }
}

TEST(AreaArrangement, LabelSheetValuesLayTheLabelsOutAgain) {
    LabelSheetValues v;
    // Six title labels, each 1000 x 200, stepping 300 down the sheet; the content labels are 800 x
    // 500 and step 600.
    for (int i = 0; i < 6; ++i) v.arLabelRectTitle.Add(CRect(100, -100 - 300 * i, 1100, -300 - 300 * i));
    // The dialog moves and sizes labels; it never adds or removes one.
    for (int i = 0; i < 6; ++i) v.arLabelRectContents.Add(CRect(1200, -100 - 600 * i, 2000, -600 - 600 * i));
    v.nSheetWidth = 2500;
    v.nSheetHeight = 3000;
    v.nMarginTopTitle = v.nMarginBottomTitle = v.nMarginLeftTitle = v.nMarginRightTitle = 20;
    v.nMarginTopContents = v.nMarginBottomContents = v.nMarginLeftContents = v.nMarginRightContents = 50;
    for (int nEditMode : {0, 1}) {
        auto doc = NewDoc();
        doc->nEditMode = nEditMode;
        // Every title label starts with three rows: standard mode brings them back to 1, while
        // all-label mode keeps 3 in each label.
        doc->nRowsTitle = 3;
        for (int& n : doc->arLabelRowsTitle) n = 3;
        doc->bVerticalContents = 1;
        // Set to 0 to show that applying the values clears the title selection and pick.
        doc->nSelTitle = doc->nPickTitle = 0;
        ApplyLabelSheet(*doc, v);
        EXPECT_TRUE(RectIs(doc->rcSheet, CRect(0, 0, 2500, -3000)));
        EXPECT_EQ(doc->nCurLabelTitle, 1);
        EXPECT_EQ(doc->nCurLabelContents, 1);
        EXPECT_EQ(doc->nSelTitle, -1);
        EXPECT_EQ(doc->nPickTitle, -1);
        // The areas there were turn to the dialog's vertical; areas the layout adds start at 900.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(doc->arFontContents[i].lfOrientation, 2700) << i;
        EXPECT_TRUE(doc->TitleKind().Consistent());
        EXPECT_TRUE(doc->ContentsKind().Consistent());
        if (nEditMode == 0) {
            // Back to one title cell and five content rows, in the current label's margins.
            EXPECT_EQ(doc->nRowsTitle, 1);
            EXPECT_EQ(doc->nRowsContents, 5);
            // Label 1's title frame inset by the 20 margins, and the first content row inset by
            // 50. That row is 700 wide and (500 - 100) / 5 = 80 high, from -150 to -230.
            EXPECT_TRUE(RectIs(doc->arTextRectTitle[0], CRect(120, -120, 1080, -280)));
            EXPECT_EQ(doc->arTextRectContents.GetSize(), 5);
            EXPECT_TRUE(RectIs(doc->arTextRectContents[0], CRect(1250, -150, 1950, -230)));
        } else {
            // Every title label gets its own three rows.
            EXPECT_EQ(doc->nRowsTitle, 3);
            EXPECT_EQ(doc->arTextRectTitle.GetSize(), 18);
            EXPECT_EQ(doc->arTextTitle.GetSize(), 18);
            // Element 3 is label 2's first row. The label spans -400 to -600; inset by 20 that
            // leaves 160 over three rows, 53.33 each, truncated to 53, so the row runs from -420
            // to -473.
            EXPECT_TRUE(RectIs(doc->arTextRectTitle[3], CRect(120, -420, 1080, -473)));
        }
    }
}

}  // namespace
