/*
 * Drives the sheet painter against a recording device context and checks the order, place, pen,
 * brush and colour of the calls it records, for printing, on-screen editing, selection and
 * preview. Each test builds a default document with NewDoc, changes a few fields and goes through
 * Draw, which runs OnPrepareDC before OnDraw so the drawing has its mapping. Area texts are
 * renamed by kind and index, so the recorded TextOut sequence shows the drawing order directly.
 * One view state is reused across several draws in a test, so flags the painter sets or clears,
 * such as the test-print flag and the tracker rectangle, can be checked from one draw to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/base/CProfile.h"

#include "tessaly/view/CSheetPainter.h"
#include "tests/support/Scratch.h"
#include "tests/tessaly/view/DrawTestUtil.h"

namespace {

// Returns the strings of the recorded TextOut calls in call order, skipping empty ones, so areas
// without text leave no gap in the sequences the tests compare.
std::vector<std::string> TextsOf(const CRecordingDC& dc) {
    std::vector<std::string> v;
    for (const CDrawCall& c : dc.Calls("TextOut"))
        if (c.text.GetLength()) v.push_back(c.text.ToUtf8());
    return v;
}

// Names every area's text after its kind and index, so the order of the output shows.
void NameAreas(CTessalyDoc& d) {
    // Title areas become t0, t1, … and content areas c0, c1, …; the default document has one title
    // area and five content areas, so it prints t0 then c0 to c4.
    for (int i = 0; i < d.arTextTitle.GetSize(); ++i) d.arTextTitle[i].Format("t%d", i);
    for (int i = 0; i < d.arTextContents.GetSize(); ++i) d.arTextContents[i].Format("c%d", i);
}

// Keeps the recording context alive next to the texts, so a test can still look at its other calls
// or convert coordinates with it after Draw returns.
struct Drawn {
    std::unique_ptr<CRecordingDC> dc;
    std::vector<std::string> texts;
};

Drawn Draw(CTessalyDoc& d, CTessalyViewState& st, BOOL bPrinting) {
    // An 800 by 1100 pixel device at 96 dots per inch, printing or not as asked; the client size
    // in the state is set to match so the screen mapping fits that window.
    Drawn out{std::make_unique<CRecordingDC>(bPrinting, CSize(800, 1100), 96), {}};
    out.dc->SetMeasure(ByteMeasure);
    st.sizeClient = CSize(800, 1100);
    // OnPrepareDC must come first: it sets the mapping that OnDraw's logical coordinates depend
    // on.
    CSheetPainter::OnPrepareDC(*out.dc, d, st);
    CSheetPainter::OnDraw(*out.dc, d, st);
    out.texts = TextsOf(*out.dc);
    return out;
}

TEST(Printed, LayersInOrderTitleBeforeContentsWithinALayer) {
    auto doc = NewDoc();
    NameAreas(*doc);
    // Title 0 and content 1 go to layer 2, content 3 to layer 3, the rest stay in layer 1:
    // printing gives layer 1 (c0 c2 c4, no title), then layer 2 (t0 before c1, titles first), then
    // layer 3 (c3).
    doc->arLayerTitle[0] = 2;
    doc->arLayerContents[1] = 2;
    doc->arLayerContents[3] = 3;
    CTessalyViewState st;
    EXPECT_EQ(Draw(*doc, st, TRUE).texts, (std::vector<std::string>{"c0", "c2", "c4", "t0", "c1", "c3"}));
    // A non-zero edit layer limits printing to that one layer, so only c3 is left.
    doc->nEditLayer = 3;
    EXPECT_EQ(Draw(*doc, st, TRUE).texts, (std::vector<std::string>{"c3"}));
}

TEST(Printed, PassEndsAtTheFirstAreaWithoutARectangle) {
    auto doc = NewDoc();
    NameAreas(*doc);
    doc->arTextRectContents.SetSize(2);  // areas 2..4 have no rectangle
    doc->arLayerContents[1] = 2;          // so the layer-1 pass ends at area 2
    CTessalyViewState st;
    // c3 and c4 are in layer 1 yet are missing, and c2 is not printed in the layer-2 pass either:
    // the first area without a rectangle ends the pass for its whole kind.
    EXPECT_EQ(Draw(*doc, st, TRUE).texts, (std::vector<std::string>{"t0", "c0", "c1"}));
}

TEST(Printed, NoCurrentLabelHidesThatKindsAreasBackgroundAndFrame) {
    // Runs once in standard mode (0) and once in all-label mode (1).
    for (int nEditMode : {0, 1}) {
        auto doc = NewDoc();
        NameAreas(*doc);
        doc->nEditMode = nEditMode;
        // A current title label of 0 means none: t0 then prints in neither mode, while c0 still
        // prints once.
        doc->nCurLabelTitle = 0;
        doc->bPrintFrameTitle = doc->bPrintFrameContents = 1;
        doc->bRoundCornerTitle = doc->bRoundCornerContents = 0;
        // A non-white background on all six title labels, so any fill of them shows up as a
        // brushed Rectangle.
        for (int i = 0; i < 6; ++i) doc->arLabelBGColorTitle[i] = RGB(1, 2, 3);
        CTessalyViewState st;
        const Drawn d = Draw(*doc, st, TRUE);
        EXPECT_EQ(std::count(d.texts.begin(), d.texts.end(), "t0"), 0) << nEditMode;
        EXPECT_EQ(std::count(d.texts.begin(), d.texts.end(), "c0"), 1) << nEditMode;
        int titleFills = 0, titleFrames = 0;
        for (const CDrawCall& c : d.dc->Calls("Rectangle")) {
            // A Rectangle counts as a title-label call only when its rectangle equals one of the
            // six title label rectangles; the filled ones are backgrounds, the null-brush black
            // ones frames.
            const bool isTitle = std::any_of(doc->arLabelRectTitle.GetData(), doc->arLabelRectTitle.GetData() + 6,
                                             [&](const CRect& r) { return r == c.rc; });
            if (isTitle && !c.bBrushNull) ++titleFills;
            if (isTitle && c.bBrushNull && c.color == RGB(0, 0, 0)) ++titleFrames;
        }
        // All-label mode prints every title label's background and frame; standard mode none.
        EXPECT_EQ(titleFills, nEditMode ? 6 : 0) << nEditMode;
        EXPECT_EQ(titleFrames, nEditMode ? 6 : 0) << nEditMode;
    }
}

TEST(Printed, LabelBackgroundGrowsByTheBleedAndWhiteIsNotFilled) {
    auto doc = NewDoc();
    doc->bRoundCornerTitle = doc->bRoundCornerContents = 0;
    doc->arLabelBGColorTitle[0] = RGB(10, 20, 30);
    doc->arLabelBleedXTitle[0] = 20;
    doc->arLabelBleedYTitle[0] = 5;
    CTessalyViewState st;
    const Drawn d = Draw(*doc, st, TRUE);
    const CRect& lbl = doc->arLabelRectTitle[0];
    std::vector<CRect> fills;
    for (const CDrawCall& c : d.dc->Calls("Rectangle"))
        if (!c.bBrushNull) fills.push_back(c.rc);
    // Only the title label is filled (the content label's background is white).
    ASSERT_EQ(fills.size(), 1u);
    // The fill widens by the horizontal bleed of 20 on each side and, since y grows upwards, by 5
    // above (top + 5) and 5 below (bottom - 5).
    EXPECT_EQ(fills[0], CRect(lbl.left - 20, lbl.top + 5, lbl.right + 20, lbl.bottom - 5));
    // Backgrounds are filled with no outline: the first Rectangle's pen is PS_NULL.
    EXPECT_EQ(d.dc->Calls("Rectangle")[0].nPenStyle, PS_NULL);
}

TEST(Printed, FramesAreBlackWithAWhiteInsetRoundedWhereTheKindIsRounded) {
    auto doc = NewDoc();
    doc->bPrintFrameTitle = 1;
    doc->bPrintFrameContents = 0;
    doc->bRoundCornerTitle = 1;
    CTessalyViewState st;
    const Drawn d = Draw(*doc, st, TRUE);
    const auto rr = d.dc->Calls("RoundRect");
    // Two RoundRect calls, the title frame and its white inset; frame printing is off for the
    // content kind, so it adds none.
    ASSERT_EQ(rr.size(), 2u);
    const CRect& lbl = doc->arLabelRectTitle[0];
    EXPECT_EQ(rr[0].rc, lbl);
    EXPECT_EQ(rr[0].color, RGB(0, 0, 0));
    EXPECT_EQ(rr[0].nPenWidth, 1);
    // sizePicture records the corner size passed to RoundRect, 30 by 30 logical units.
    EXPECT_EQ(rr[0].sizePicture, CSize(30, 30));
    // The inset lies 2 units inside on each side; y is negative downwards, so top - 2 and bottom +
    // 2 both move inward.
    EXPECT_EQ(rr[1].rc, CRect(lbl.left + 2, lbl.top - 2, lbl.right - 2, lbl.bottom + 2));
    EXPECT_EQ(rr[1].color, RGB(255, 255, 255));
    EXPECT_EQ(rr[1].nPenWidth, 2);
}

TEST(Printed, RuledLinesOnlyOfKindsWithPrintingOn) {
    auto doc = NewDoc();
    doc->arStartPointTitle.Add(CPoint(0, -10));
    doc->arEndPointTitle.Add(CPoint(100, -10));
    doc->arStartPointContents.Add(CPoint(0, -20));
    doc->arEndPointContents.Add(CPoint(100, -20));
    doc->bPrintKeisennTitle = 1;
    doc->nKeisennThicknessTitle = 4;
    doc->clrKeisennTitle = RGB(9, 8, 7);
    CTessalyViewState st;
    const auto lines = Draw(*doc, st, TRUE).dc->Calls("LineTo");
    // Only the title line is drawn, because ruled-line printing is switched on for the title kind
    // alone.
    ASSERT_EQ(lines.size(), 1u);
    // A LineTo call's rectangle holds the start point as its top-left and the end point as its
    // bottom-right.
    EXPECT_EQ(lines[0].rc, CRect(0, -10, 100, -10));
    EXPECT_EQ(lines[0].nPenWidth, 4);
    EXPECT_EQ(lines[0].color, RGB(9, 8, 7));
}

TEST(Printed, FrameSidesInOrderTopBottomLeftRight) {
    auto doc = NewDoc();
    // The FRAMESIDE fields run top, bottom, left, right, as the expected lines show: the title
    // area gets its top and left sides, the content area its bottom and right.
    doc->arFrameSideTitle[0] = FRAMESIDE{1, 0, 1, 0};
    doc->arFrameThicknessTitle[0] = 5;
    doc->arFrameSideContents[0] = FRAMESIDE{0, 1, 0, 1};
    CTessalyViewState st;
    const auto lines = Draw(*doc, st, TRUE).dc->Calls("LineTo");
    ASSERT_EQ(lines.size(), 4u);
    const CRect& t = doc->arTextRectTitle[0];
    const CRect& c = doc->arTextRectContents[0];
    EXPECT_EQ(lines[0].rc, CRect(t.left, t.top, t.right, t.top));
    EXPECT_EQ(lines[1].rc, CRect(t.left, t.top, t.left, t.bottom));
    EXPECT_EQ(lines[0].nPenWidth, 5);
    // The title's sides, 5 wide, use a plain solid pen, while the content sides below use a
    // geometric solid pen.
    EXPECT_EQ(lines[0].nPenStyle, PS_SOLID);
    EXPECT_EQ(lines[2].rc, CRect(c.left, c.bottom, c.right, c.bottom));
    EXPECT_EQ(lines[3].rc, CRect(c.right, c.top, c.right, c.bottom));
    EXPECT_EQ(lines[2].nPenStyle, PS_GEOMETRIC | PS_SOLID);
}

TEST(Printed, TestPageDrawsOnlyCrossesAndCaptionsAndStaysArmed) {
    auto doc = NewDoc();
    NameAreas(*doc);
    CTessalyViewState st;
    st.bTestPrint = 1;
    const Drawn d = Draw(*doc, st, TRUE);
    const auto lines = d.dc->Calls("LineTo");
    // Eight lines make four crosses of two lines each, 200 units long; the first is centred at
    // (100, -100), which is 10 mm by 10 mm in tenths of a millimetre, and the last at (500, -500).
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].rc, CRect(0, -100, 200, -100));
    EXPECT_EQ(lines[1].rc, CRect(100, 0, 100, -200));
    EXPECT_EQ(lines[7].rc, CRect(500, -400, 500, -600));
    const auto texts = d.dc->Calls("TextOut");
    // Four captions, one per cross, plus a fifth text at (100, -800) drawn with a 40-unit font.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].rc.TopLeft(), CPoint(100, -200));
    EXPECT_EQ(texts[0].text, CString("X = 10mm, Y = 10mm"));
    EXPECT_EQ(texts[3].rc.TopLeft(), CPoint(600, -500));
    EXPECT_EQ(texts[3].text, CString("X = 50mm, Y = 50mm"));
    EXPECT_EQ(texts[4].rc.TopLeft(), CPoint(100, -800));
    EXPECT_EQ(texts[4].font.lfHeight, -40);
    EXPECT_EQ(texts[4].font.lfPitchAndFamily, 32);
    // No label frames appear on the test page.
    EXPECT_TRUE(d.dc->Calls("RoundRect").empty());
    // Printing leaves the flag set; only the screen draw that follows clears it.
    EXPECT_EQ(st.bTestPrint, 1);
    Draw(*doc, st, FALSE);  // the next normal draw clears it
    EXPECT_EQ(st.bTestPrint, 0);
}

TEST(Printed, MissingPictureDrawsNothingAndTheSheetGoesOn) {
    auto doc = NewDoc();
    NameAreas(*doc);
    doc->arBGImageTitle[0] = CString("/nonexistent/picture.png");
    doc->arLabelBGImageContents[0] = CString("/nonexistent/label.jpg");
    CTessalyViewState st;
    const Drawn d = Draw(*doc, st, TRUE);
    EXPECT_TRUE(d.dc->Calls("DrawPicture").empty());
    // All six texts still print: a picture that cannot be loaded is skipped and the rest of the
    // sheet goes on.
    EXPECT_EQ(d.texts.size(), 6u);
}

TEST(Mapping, ScreenIsotropicWithZoomAndPrintingShiftedByTheOffset) {
    auto doc = NewDoc();
    CTessalyViewState st;
    st.sizeClient = CSize(600, 600);
    st.nZoom = 3;  // 2.0
    CRecordingDC screen(FALSE, CSize(600, 600), 96);
    // On screen the returned size is the 600 by 600 client times the zoom of 2.0.
    EXPECT_EQ(CSheetPainter::OnPrepareDC(screen, *doc, st), CSize(1200, 1200));
    CPoint p(2100, -2970);
    screen.LPtoDP(&p);
    // The sheet's 2970 height maps to 1200 pixels and its 2100 width, at the same scale, to 2100 *
    // 1200 / 2970 = 848.
    EXPECT_EQ(p, CPoint(848, 1200));  // one scale: 1200 / 1485 on both axes
    doc->nPosX = 50;
    doc->nPosY = 30;
    CRecordingDC paper(TRUE, CSize(2480, 3508), 254);
    // When printing, OnPrepareDC returns a zero size.
    EXPECT_EQ(CSheetPainter::OnPrepareDC(paper, *doc, st), CSize(0, 0));
    CPoint q(100, -100);
    paper.LPtoDP(&q);
    // At 254 dots per inch a dot is a tenth of a millimetre, the size of one logical unit, so
    // (100, -100) lands at (100, 100); adding nPosX 50 and nPosY 30 gives (150, 130).
    EXPECT_EQ(q, CPoint(150, 130));
}

TEST(Mapping, ZoomFromTheProfileOutsideTheTableFallsBack) {
    const auto dir = testsupport::ScratchDir() / "ostrela_view_profile";
    std::filesystem::create_directories(dir);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);  // never the user's own profile
    CProfile::App().SetName("view-zoom-test.ini");
    CTessalyViewState st;
    // Stored values 0 and 4 lie inside the zoom table and come back unchanged; 5 and -1 fall back
    // to 1.
    for (int stored : {0, 4, 5, -1}) {
        st.nZoom = stored;
        st.SaveZoom();
        st.nZoom = 2;
        st.LoadZoom();
        EXPECT_EQ(st.nZoom, stored >= 0 && stored <= 4 ? stored : 1) << stored;
    }
    // Leaves zoom 1 in the profile once the loop is done.
    st.nZoom = 1;
    st.SaveZoom();
}

TEST(Erase, FillsTheClipBoxGrey) {
    CRecordingDC dc(FALSE, CSize(300, 200), 96);
    CSheetPainter::OnEraseBkgnd(dc);
    const auto p = dc.Calls("PatBlt");
    ASSERT_EQ(p.size(), 1u);
    // With no clipping the clip box is the whole 300 by 200 surface.
    EXPECT_EQ(p[0].rc, CRect(0, 0, 300, 200));
    EXPECT_EQ(p[0].color, RGB(128, 128, 128));
}

// ---- Screen ----

TEST(Edit, StandardModeCaptionsOnlyTheCurrentLabelsPicture) {
    auto doc = NewDoc();
    doc->nCurLabelTitle = 2;
    doc->arLabelBGImageTitle[0] = CString("/some/picture.png");
    CTessalyViewState st;
    const Drawn d = Draw(*doc, st, FALSE);
    EXPECT_EQ(std::count(d.texts.begin(), d.texts.end(), "LT2 Pic"), 1);
    for (const CDrawCall& c : d.dc->Calls("TextOut"))
        if (c.text == CString("LT2 Pic")) {
            // Label numbers count from 1: the caption for current label 2 sits at the top-left of
            // title label rectangle index 1, in grey with the default font.
            EXPECT_EQ(c.rc.TopLeft(), doc->arLabelRectTitle[1].TopLeft());
            EXPECT_EQ(c.color, RGB(153, 153, 153));
            EXPECT_TRUE(c.bDefaultFont);
        }
    EXPECT_TRUE(d.dc->Calls("DrawPicture").empty());
}

TEST(Edit, LayerFilterOutlinesOnlyThatLayer) {
    auto doc = NewDoc();
    NameAreas(*doc);
    doc->arLayerContents[1] = 2;
    doc->nEditLayer = 2;
    CTessalyViewState st;
    const Drawn d = Draw(*doc, st, FALSE);
    std::vector<CRect> outlines;
    for (const CDrawCall& c : d.dc->Calls("Rectangle"))
        if (c.nPenStyle == PS_DOT && c.color == RGB(153, 153, 153)) outlines.push_back(c.rc);
    EXPECT_EQ(outlines, std::vector<CRect>{doc->arTextRectContents[1]});
    EXPECT_EQ(d.texts, std::vector<std::string>{"c1"});
    doc->nEditLayer = 0;
    int all = 0;
    for (const CDrawCall& c : Draw(*doc, st, FALSE).dc->Calls("Rectangle"))
        all += c.nPenStyle == PS_DOT && c.color == RGB(153, 153, 153);
    // An edit layer of 0 means no filter: every area of both kinds is outlined.
    EXPECT_EQ(all, doc->arTextRectTitle.GetSize() + doc->arTextRectContents.GetSize());
}

TEST(Edit, MultiSelectionGreenThenTheReferenceBlue) {
    auto doc = NewDoc();
    doc->arSelRect.Add({SelRectRef::contents, 0});
    doc->arSelRect.Add({SelRectRef::title, 0});
    // The last entry is the reference: the earlier ones are drawn green in the order added, then
    // the reference in blue with a dotted pen.
    doc->arSelRect.Add({SelRectRef::contents, 3});
    CTessalyViewState st;
    std::vector<CDrawCall> sel;
    for (const CDrawCall& c : Draw(*doc, st, FALSE).dc->Calls("Rectangle"))
        if (c.color == RGB(0, 255, 0) || c.color == RGB(0, 0, 255)) sel.push_back(c);
    ASSERT_EQ(sel.size(), 3u);
    EXPECT_EQ(sel[0].rc, doc->arTextRectContents[0]);
    EXPECT_EQ(sel[0].color, RGB(0, 255, 0));
    EXPECT_EQ(sel[1].color, RGB(0, 255, 0));
    EXPECT_EQ(sel[2].rc, doc->arTextRectContents[3]);
    EXPECT_EQ(sel[2].color, RGB(0, 0, 255));
    EXPECT_EQ(sel[2].nPenStyle, PS_DOT);
}

TEST(Edit, NumbersAtTheirPlacesWhiteOnColour) {
    auto doc = NewDoc();
    doc->arStartPointTitle.Add(CPoint(101, -200));
    doc->arEndPointTitle.Add(CPoint(300, -200));
    CTessalyViewState st;
    st.bShowKeisennNumber = st.bShowLabelNumber = st.bShowAreaNumber = 1;
    const Drawn d = Draw(*doc, st, FALSE);
    // Returns the first TextOut with exactly this text; if there is none it records a failure and
    // returns an empty call so the other expectations still run.
    auto find = [&](const char* s) {
        for (const CDrawCall& c : d.dc->Calls("TextOut"))
            if (c.text == CString(s)) return c;
        ADD_FAILURE() << s;
        return CDrawCall{};
    };
    const CDrawCall kt = find("KT1");
    // The ruled-line number sits at the line's midpoint: (101 + 300) / 2 = 200 by integer
    // division, at y -200.
    EXPECT_EQ(kt.rc.TopLeft(), CPoint(200, -200));
    EXPECT_EQ(kt.bk, RGB(255, 0, 0));
    EXPECT_EQ(kt.nBkMode, OPAQUE);
    EXPECT_EQ(kt.color, RGB(255, 255, 255));
    // LC6 is the number of content label index 5, placed at that label's top-left; label numbers
    // have a green background and area numbers a blue one.
    EXPECT_EQ(find("LC6").rc.TopLeft(), doc->arLabelRectContents[5].TopLeft());
    EXPECT_EQ(find("LC6").bk, RGB(0, 255, 0));
    EXPECT_EQ(find("C5").bk, RGB(0, 0, 255));
}

TEST(Edit, GridEveryFiveAndTenMillimetresUnderEverything) {
    auto doc = NewDoc();
    CTessalyViewState st;
    st.bShowGrid = 1;
    const auto lines = Draw(*doc, st, FALSE).dc->Calls("LineTo");
    const int fine = static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const CDrawCall& c) {
        return c.nPenStyle == PS_DOT && c.color == RGB(153, 255, 255);
    }));
    const int coarse = static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const CDrawCall& c) {
        return c.nPenStyle == PS_SOLID && c.color == RGB(153, 255, 255);
    }));
    EXPECT_EQ(fine, 43 + 60);   // x = 0..2100 by 50, y = 0..-2950 by 50
    // Solid lines come every 100 units: 22 columns from 0 to 2100 and 30 rows from 0 to -2900,
    // drawn on top of the dotted 50-unit lines.
    EXPECT_EQ(coarse, 22 + 30);
    // The first recorded line is the grid's left edge across the full sheet height, so the grid is
    // drawn before anything else.
    EXPECT_EQ(lines[0].rc, CRect(0, 0, 0, -2970));
}

TEST(Selection, PickedAreaHidesASelectedRuledLine) {
    auto doc = NewDoc();
    doc->arStartPointContents.Add(CPoint(0, -10));
    doc->arEndPointContents.Add(CPoint(100, -10));
    doc->nSelKeisennContents = 0;
    doc->nPickTitle = 0;
    CTessalyViewState st;
    const Drawn d = Draw(*doc, st, FALSE);
    // While a title area is picked, the selected content line gets no end circles.
    EXPECT_TRUE(d.dc->Calls("Ellipse").empty());
    // The tracker holds the picked area in device coordinates, normalized because y flips between
    // logical and device space.
    CRect dev = doc->arTextRectTitle[0];
    d.dc->LPtoDP(&dev);
    dev.NormalizeRect();
    EXPECT_EQ(st.rcTracker, dev);
    doc->nPickTitle = -1;
    const Drawn e = Draw(*doc, st, FALSE);
    const auto circles = e.dc->Calls("Ellipse");
    ASSERT_EQ(circles.size(), 2u);
    // Each end of the selected line gets a circle of radius 10: the start (0, -10) in blue, the
    // end (100, -10) in red.
    EXPECT_EQ(circles[0].rc, CRect(-10, 0, 10, -20));
    EXPECT_EQ(circles[0].color, RGB(0, 0, 255));
    EXPECT_EQ(circles[1].rc, CRect(90, 0, 110, -20));
    EXPECT_EQ(circles[1].color, RGB(255, 0, 0));
    // With nothing picked the tracker rectangle is emptied.
    EXPECT_TRUE(st.rcTracker.IsRectEmpty());
}

// A small picked area gets handles it can hold, the size the tracker grabs them at: squares of a
// third of its short side, none reaching outside it and no two overlapping.
TEST(Selection, SmallPickedAreaGetsSmallerHandlesInsideIt) {
    auto doc = NewDoc();
    // A 300 by 40 logical area, only a few pixels high on this 800 by 1100 screen.
    doc->arTextRectTitle[0] = CRect(100, -100, 400, -140);
    doc->nPickTitle = 0;
    CTessalyViewState st;
    const Drawn d = Draw(*doc, st, FALSE);
    const CRect r = st.rcTracker;
    ASSERT_LT(r.Height(), 21) << "the area must be small on the screen for this test";
    const auto handles = d.dc->Calls("FillSolidRect");
    ASSERT_EQ(handles.size(), 8u);
    for (size_t i = 0; i < handles.size(); ++i) {
        CRect h = handles[i].rc;
        // Handles are squares of a third of the short side by integer division; a tracker 16
        // pixels high, for example, gets 5-pixel handles.
        EXPECT_EQ(h.Width(), r.Height() / 3);
        EXPECT_EQ(h.Height(), r.Height() / 3);
        CRect inside;
        EXPECT_TRUE(inside.IntersectRect(h, r) && inside == h) << "handle " << i << " reaches outside";
        for (size_t j = 0; j < i; ++j) {
            CRect both;
            EXPECT_FALSE(both.IntersectRect(h, handles[j].rc)) << "handles " << i << " and " << j << " overlap";
        }
    }
}

TEST(Preview, CurrentLabelRedEvenWithFramePrintingOff) {
    auto doc = NewDoc();
    doc->bPrintFrameTitle = doc->bPrintFrameContents = 0;
    CTessalyViewState st;
    st.nViewMode = 1;
    const Drawn d = Draw(*doc, st, FALSE);
    std::vector<CDrawCall> frames;
    for (const CDrawCall& c : d.dc->Calls("RoundRect")) frames.push_back(c);
    ASSERT_EQ(frames.size(), 2u);  // default labels are rounded
    // The current title label's frame is red although frame printing is off for both kinds, and
    // the content label's frame is drawn as well.
    EXPECT_EQ(frames[0].color, RGB(255, 0, 0));
    EXPECT_EQ(frames[0].rc, doc->arLabelRectTitle[0]);
    EXPECT_EQ(frames[1].rc, doc->arLabelRectContents[0]);
}

}  // namespace
