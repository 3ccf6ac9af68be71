// The template sheet's drawing: the mapping of each zoom step, the grey desk, the sheet and
// everything on it by pixels, the texts through the recording DC, and the printer's mapping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "miravel/view/CTemplatePainter.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/gdi/TrackerHandles.h"

namespace {

// A sheet narrower and shorter than A4, one frame of each kind, a text area of each kind and
// three ruled lines of each kind.
CLabelSheetTemplate Fixture() {
    CLabelSheetTemplate t;
    // The sheet is smaller than A4's 2100 × 2970, so desk shows to the right and below it. Only
    // the title frame's margins are set; the contents frame keeps its default-constructed margins,
    // which the drawing test expects to be 0, and has rounded corners.
    t.rcSheet = CRect(0, 0, 2000, -2800);
    t.arLabelRectTitle.Add(CRect(200, -200, 1000, -700));
    t.arLabelRectContents.Add(CRect(1100, -200, 1900, -700));
    for (int* m : {&t.nMarginTopTitle, &t.nMarginBottomTitle, &t.nMarginLeftTitle, &t.nMarginRightTitle})
        *m = 50;  // 5 mm
    t.bRoundCornerContents = 1;
    t.arTextRectTitle.Add(CRect(300, -300, 900, -600));
    t.arTextRectContents.Add(CRect(1200, -1000, 1800, -1300));
    for (int y : {-1500, -1700, -1900}) {
        t.arStartPointTitle.Add(CPoint(200, y));
        t.arEndPointTitle.Add(CPoint(1000, y));
        t.arStartPointContents.Add(CPoint(1100, y));
        t.arEndPointContents.Add(CPoint(1900, y));
    }
    return t;
}

struct Picture {
    CImageSurface img;
    double s;  // device pixels per logical unit
    std::optional<CRect> rcTracker;
    // Renders one full paint into an image in the order the window uses: erase, prepare the
    // mapping, draw. It keeps the tracker rectangle that OnDraw returns.
    Picture(const CLabelSheetTemplate& t, const CTemplateSelection& sel, CMiravelViewState st, CSize client = CSize(420, 594))
        : img(client.cx, client.cy) {
        st.sizeClient = client;
        CDC dc(img.GetContext(), client, 96, 96, FALSE);
        CTemplatePainter::OnEraseBkgnd(dc);
        CTemplatePainter::OnPrepareDC(dc, st);
        rcTracker = CTemplatePainter::OnDraw(dc, t, sel, st);
        dc.SelectClipRgn(nullptr);
        // The scale mirrors the isotropic mapping, in which the window width 2100 / Zoom() fits
        // the client on the narrower axis. For a 420 × 594 client at zoom step 1 both ratios are
        // 0.2, and at step 0 the window is 4200 wide, which gives 0.1.
        s = std::min(client.cx / (2100 / st.Zoom()), client.cy / (2970 / st.Zoom()));
    }
    // y is negated because logical y runs negative down the sheet while pixel rows grow downward.
    COLORREF At(int x, int y) const { return img.GetPixel(static_cast<int>(x * s), static_cast<int>(-y * s)); }
    // Whether colour c shows within two pixels of logical point (x, y); tolerance allows for
    // the smoothing of curves.
    bool Near(int x, int y, COLORREF c, int tolerance = 0) const {
        const int px = static_cast<int>(x * s), py = static_cast<int>(-y * s);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const COLORREF p = img.GetPixel(px + dx, py + dy);
                // Each channel must fall within tolerance, so a tolerance of 0 demands the exact
                // colour somewhere in the 5 × 5 window.
                if (std::abs(GetRValue(p) - GetRValue(c)) <= tolerance && std::abs(GetGValue(p) - GetGValue(c)) <= tolerance &&
                    std::abs(GetBValue(p) - GetBValue(c)) <= tolerance)
                    return true;
            }
        return false;
    }
};

// As the checks below use them: desk outside the sheet, bands inside the frame margins, outlines
// for frames and lines, grey for text areas, and cyan-ish for the grid. Yellow marks selected
// lines, green and blue the multi-selection and its reference, and black the tracker handles.
constexpr COLORREF kDesk = RGB(128, 128, 128), kWhite = RGB(255, 255, 255), kBand = RGB(204, 204, 204),
                   kOutline = RGB(102, 102, 102), kAreaGrey = RGB(153, 153, 153), kGrid = RGB(153, 255, 255),
                   kYellow = RGB(255, 255, 0), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255),
                   kGreen = RGB(0, 255, 0), kBlack = RGB(0, 0, 0);

// Each zoom step has its own window extent. The scroll size is the client times A4 width over
// window width, so step 2 gives 2100 / 1400 = 1.5 and 600 × 900, and a step outside the table
// behaves as step 1.
TEST(TemplatePainter, EachZoomStepShrinksTheA4ExtentAndScrollsOverClientTimesZoom) {
    struct Case {
        int nZoom;
        CSize window;
        CSize scroll;  // for a client of 400 × 600
    } cases[] = {
        {0, CSize(4200, 5940), CSize(200, 300)},
        {1, CSize(2100, 2970), CSize(400, 600)},
        {2, CSize(1400, 1980), CSize(600, 900)},
        {3, CSize(1050, 1485), CSize(800, 1200)},
        {4, CSize(700, 990), CSize(1200, 1800)},
        {7, CSize(2100, 2970), CSize(400, 600)},  // outside the table: zoom 1
    };
    for (const Case& k : cases) {
        CRecordingDC dc(FALSE, CSize(400, 600), 96);
        CMiravelViewState st;
        st.nZoom = k.nZoom;
        st.sizeClient = CSize(400, 600);
        EXPECT_EQ(CTemplatePainter::OnPrepareDC(dc, st), k.scroll) << k.nZoom;
        EXPECT_EQ(dc.GetMapMode(), MM_ISOTROPIC);
        // The window extent's corner lands on the client's width (isotropic: the narrower axis).
        CPoint corner(k.window.cx, -k.window.cy);
        dc.LPtoDP(&corner);
        EXPECT_EQ(corner.x, 400) << k.nZoom;
        CPoint origin(0, 0);
        dc.LPtoDP(&origin);
        EXPECT_EQ(origin, CPoint(0, 0)) << "the sheet's corner is the client's";
    }
}

// A single picture at zoom 1 checks each layer by sampling points: desk outside the 2000 × 2800
// sheet, the white sheet, grey bands inside the title frame's 50-unit margins, outlines, ruled
// lines, and text areas drawn as outlines only.
TEST(TemplatePainter, DrawsDeskSheetBandsOutlinesLinesAndAreas) {
    const Picture p(Fixture(), {}, {});
    EXPECT_EQ(p.At(2050, -100), kDesk) << "right of the narrower sheet";
    EXPECT_EQ(p.At(100, -2850), kDesk) << "below the shorter sheet";
    EXPECT_EQ(p.At(100, -100), kWhite);
    EXPECT_EQ(p.At(225, -450), kBand) << "5 mm margin band of the title frame";
    EXPECT_EQ(p.At(600, -220), kBand);
    EXPECT_EQ(p.At(250, -450), kWhite) << "inside the margins";
    EXPECT_EQ(p.At(1110, -450), kWhite) << "content frames have margins 0 here";
    EXPECT_TRUE(p.Near(200, -450, kOutline));
    EXPECT_TRUE(p.Near(1000, -450, kOutline));
    EXPECT_TRUE(p.Near(1500, -200, kOutline));
    EXPECT_FALSE(p.Near(1100, -200, kOutline)) << "a rounded corner leaves the corner pixel out";
    EXPECT_TRUE(p.Near(600, -1500, kOutline)) << "title ruled line";
    EXPECT_TRUE(p.Near(1500, -1900, kOutline)) << "content ruled line";
    EXPECT_TRUE(p.Near(300, -450, kAreaGrey)) << "title text area";
    EXPECT_TRUE(p.Near(1500, -1300, kAreaGrey)) << "content text area";
    EXPECT_FALSE(p.Near(1500, -1150, kAreaGrey)) << "areas are hollow";
    // Sweeps a row clear of every drawn item in 10-unit steps, so any grid line would be caught.
    for (int x = 0; x < 2000; x += 10) ASSERT_FALSE(p.Near(x, -2400, kGrid)) << "no grid unless shown";
}

// With the grid on, lines every 50 units show on the sheet, and none are drawn on the desk past
// its right or bottom edge.
TEST(TemplatePainter, GridStopsAtTheSheetsEdges) {
    CMiravelViewState st;
    st.bShowGrid = 1;
    const Picture p(Fixture(), {}, st);
    EXPECT_TRUE(p.Near(1000, -2400, kGrid));
    EXPECT_TRUE(p.Near(1250, -2400, kGrid)) << "5 mm line";
    EXPECT_TRUE(p.Near(1200, -2450, kGrid)) << "horizontal 5 mm line";
    EXPECT_EQ(p.At(2040, -2400), kDesk) << "nothing right of the sheet";
    EXPECT_EQ(p.At(1000, -2900), kDesk) << "nothing below the sheet";
}

// At zoom step 0 the scale is 0.1 pixel per unit, so the 2000-unit sheet ends at pixel 200 and
// pixel 230 is desk.
TEST(TemplatePainter, HalfZoomDrawsHalfAsLarge) {
    CMiravelViewState st;
    st.nZoom = 0;
    const Picture half(Fixture(), {}, st);
    EXPECT_NEAR(half.s, 0.1, 0.001);
    EXPECT_TRUE(half.Near(1000, -450, kOutline));
    EXPECT_EQ(half.img.GetPixel(230, 20), kDesk) << "the whole sheet is 200 pixels wide";
}

// The last entry of arSelRect is the reference and is drawn blue; the others are drawn green. Each
// scan runs down a frame's outer side, and the reference frame's side must show no green.
TEST(TemplatePainter, MultiSelectionIsGreenWithTheReferenceBlue) {
    const CLabelSheetTemplate t = Fixture();
    CTemplateSelection sel;
    sel.arSelRect = {t.arLabelRectContents[0], t.arLabelRectTitle[0]};
    const Picture p(t, sel, {});
    bool green = false, blue = false;
    for (int y = -250; y > -650; y -= 5) {
        green = green || p.Near(1900, y, kGreen);
        blue = blue || p.Near(200, y, kBlue);
    }
    EXPECT_TRUE(green);
    EXPECT_TRUE(blue) << "the last one, the reference";
    EXPECT_FALSE(p.Near(200, -450, kGreen));
}

// Picking the contents frame gives black handles and a device-space tracker rectangle, and the
// title line selection is then not painted yellow.
TEST(TemplatePainter, PickedItemShowsTheTrackerAndHidesTheLineSelection) {
    const CLabelSheetTemplate t = Fixture();
    CTemplateSelection sel;
    sel.nSelLabelRectContents = 0;
    sel.arSelKeisennTitle = {0};
    const Picture p(t, sel, {});
    // The handles inside the corners of the content frame: black.
    EXPECT_EQ(p.img.GetPixel(static_cast<int>(1100 * p.s) + 2, static_cast<int>(200 * p.s) + 2), kBlack);
    EXPECT_EQ(p.img.GetPixel(static_cast<int>(1900 * p.s) - 3, static_cast<int>(700 * p.s) - 3), kBlack);
    EXPECT_FALSE(p.Near(600, -1500, kYellow));
    // The window's tracker grabs at the frame's device rectangle, where every handle shows.
    ASSERT_TRUE(p.rcTracker.has_value());
    const CRect rc = *p.rcTracker;
    EXPECT_NEAR(rc.left, 1100 * p.s, 1);
    EXPECT_NEAR(rc.top, 200 * p.s, 1);
    EXPECT_NEAR(rc.right, 1900 * p.s, 1);
    EXPECT_NEAR(rc.bottom, 700 * p.s, 1);
    const int size = TrackerHandleSize(rc);
    // Each of the 8 handle rectangles, laid out as the window's tracker lays them out, must be
    // black at its centre.
    for (int i = 0; i < 8; ++i) {
        const CRect h = TrackerHandleRect(rc, i, size);
        EXPECT_EQ(p.img.GetPixel(h.left + size / 2, h.top + size / 2), kBlack) << "handle " << i;
    }
    EXPECT_NE(p.img.GetPixel(rc.left + rc.Width() / 4, rc.top + rc.Height() / 4), kBlack) << "no handle inside";
}

// OnDraw returns the device rectangle of the first valid pick in the order title area, contents
// area, title frame, contents frame. In the last case, index 5 is past the array and is skipped.
TEST(TemplatePainter, TheTrackerGoesToTheFirstPickedOfAreaTitleAreaContentsFrameTitleFrameContents) {
    const CLabelSheetTemplate t = Fixture();
    const struct Case {
        int textTitle, textContents, labelTitle, labelContents;
        CRect rcLogical;
    } cases[] = {
        {0, 0, 0, 0, t.arTextRectTitle[0]},
        {-1, 0, 0, 0, t.arTextRectContents[0]},
        {-1, -1, 0, 0, t.arLabelRectTitle[0]},
        {5, -1, -1, 0, t.arLabelRectContents[0]},  // an index past the array is no pick
    };
    for (const Case& c : cases) {
        CTemplateSelection sel;
        sel.nSelTextRectTitle = c.textTitle;
        sel.nSelTextRectContents = c.textContents;
        sel.nSelLabelRectTitle = c.labelTitle;
        sel.nSelLabelRectContents = c.labelContents;
        CRecordingDC dc(FALSE, CSize(420, 594), 96);
        CMiravelViewState st;
        st.sizeClient = CSize(420, 594);
        CTemplatePainter::OnPrepareDC(dc, st);
        CRect expected = c.rcLogical;
        dc.LPtoDP(&expected);
        EXPECT_EQ(CTemplatePainter::OnDraw(dc, t, sel, st), std::optional<CRect>(expected)) << c.rcLogical.left;
    }
}

TEST(TemplatePainter, SelectedTitleLinesAreYellowWithBlueStartAndRedEndCircles) {
    CTemplateSelection sel;
    sel.arSelKeisennTitle = {1};
    // At one pixel per unit, a sample 10 units above an end point falls inside its circle and one
    // 20 units above falls outside. Tolerance 60 allows for the smoothed edge.
    const CSize full(2100, 2970);  // one pixel a unit: the circles are 10 pixels across
    const Picture title(Fixture(), sel, {}, full);
    EXPECT_TRUE(title.Near(600, -1700, kYellow));
    EXPECT_FALSE(title.Near(600, -1500, kYellow));
    EXPECT_TRUE(title.Near(200, -1690, kBlue, 60)) << "1 mm above the start point";
    EXPECT_TRUE(title.Near(1000, -1690, kRed, 60)) << "1 mm above the end point";
    EXPECT_FALSE(title.Near(200, -1680, kBlue, 60)) << "a circle of 1 mm";
    sel.arSelKeisennTitle.clear();
    sel.arSelKeisennContents = {1};
    const Picture contents(Fixture(), sel, {}, full);
    EXPECT_TRUE(contents.Near(1500, -1700, kYellow));
    EXPECT_FALSE(contents.Near(1100, -1690, kBlue, 60)) << "content lines have no circles";
    EXPECT_FALSE(contents.Near(1900, -1690, kRed, 60));
}

// Turns each recorded TextOut into "text@left,top" followed by " bk" and the colour value when the
// background is opaque, or " transparent" otherwise. The result lets a whole set of labels compare
// as one vector.
std::vector<std::string> Texts(const CRecordingDC& dc) {
    std::vector<std::string> out;
    for (const CDrawCall& c : dc.Calls("TextOut"))
        out.push_back(std::string(c.text.GetString()) + "@" + std::to_string(c.rc.left) + "," + std::to_string(c.rc.top) +
                      (c.nBkMode == OPAQUE ? " bk" + std::to_string(c.bk) : " transparent"));
    return out;
}

// Runs prepare and draw on a recording DC at Picture's default client size and returns only the
// text calls; bPrinting selects the printer path.
std::vector<std::string> Draw(const CLabelSheetTemplate& t, const CTemplateSelection& sel, const CMiravelViewState& st,
                              BOOL bPrinting = FALSE) {
    CRecordingDC dc(bPrinting, CSize(420, 594), 96);
    CMiravelViewState prepared = st;
    prepared.sizeClient = CSize(420, 594);
    CTemplatePainter::OnPrepareDC(dc, prepared);
    CTemplatePainter::OnDraw(dc, t, sel, prepared);
    return Texts(dc);
}

// With all numbers shown, frames get green-backed labels at their top-left corners, areas get blue
// ones, and ruled lines get red ones at their midpoints. The order is frames, areas, then lines,
// with title before contents. Content lines are removed so that only the title lines are numbered.
TEST(TemplatePainter, NumbersStandAtCornersAndMidpointsOnTheirColours) {
    CLabelSheetTemplate t = Fixture();
    t.arStartPointContents.RemoveAll();
    t.arEndPointContents.RemoveAll();
    t.arStartPointTitle[0] = CPoint(201, -1501);
    t.arEndPointTitle[0] = CPoint(1000, -1500);  // midpoint (200 + 799/2, -1501 + 1/2) = (600, -1501)
    CMiravelViewState st;
    st.bShowLabelNumber = st.bShowAreaNumber = st.bShowKeisennNumber = 1;
    const std::string green = " bk" + std::to_string(RGB(0, 255, 0)), blue = " bk" + std::to_string(RGB(0, 0, 255)),
                      red = " bk" + std::to_string(RGB(255, 0, 0));
    EXPECT_EQ(Draw(t, {}, st), (std::vector<std::string>{
                                   "LT1@200,-200" + green, "LC1@1100,-200" + green,
                                   "T1@300,-300" + blue, "C1@1200,-1000" + blue,
                                   "KT1@600,-1501" + red, "KT2@600,-1700" + red, "KT3@600,-1900" + red}));
    EXPECT_EQ(Draw(t, {}, {}), std::vector<std::string>{}) << "no numbers unless shown";
}

TEST(TemplatePainter, StartAndEndMarksNeedMoreThanTwoSelectedLines) {
    const std::string red = " bk" + std::to_string(RGB(255, 0, 0));
    CTemplateSelection sel;
    sel.arSelKeisennTitle = {2, 0};
    EXPECT_EQ(Draw(Fixture(), sel, {}), std::vector<std::string>{});
    sel.arSelKeisennTitle = {2, 0, 1};
    EXPECT_EQ(Draw(Fixture(), sel, {}), (std::vector<std::string>{"S@600,-1900" + red, "E@600,-1700" + red}));
    sel.arSelKeisennTitle.clear();
    sel.arSelKeisennContents = {0, 1, 2};
    EXPECT_EQ(Draw(Fixture(), sel, {}), (std::vector<std::string>{"S@1500,-1500" + red, "E@1500,-1900" + red}));
}

TEST(TemplatePainter, PrinterDrawsNoWhiteSheetAndMapsTheClientAsPrinterPixels) {
    // A 300 dpi page of 2480 × 3508 still maps the A4 extent onto the client's 420 × 594 device
    // pixels.
    CRecordingDC dc(TRUE, CSize(2480, 3508), 300);
    CMiravelViewState st;
    st.sizeClient = CSize(420, 594);
    CTemplatePainter::OnPrepareDC(dc, st);
    CPoint corner(2100, -2970);
    dc.LPtoDP(&corner);
    EXPECT_EQ(corner, CPoint(420, 594)) << "the small printout of the client's size";
    EXPECT_EQ(CTemplatePainter::OnDraw(dc, Fixture(), {}, st), std::nullopt) << "nothing picked, no tracker";
    // No Rectangle call may cover the sheet itself, and exactly four solid fills are allowed.
    for (const CDrawCall& c : dc.Calls("Rectangle"))
        EXPECT_NE(c.rc, CRect(0, 0, 2000, -2800)) << "the paper stays white by itself";
    EXPECT_EQ(dc.Calls("FillSolidRect").size(), 4u) << "the frames' bands and insides";
}

}  // namespace
