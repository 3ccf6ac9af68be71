/*
 * Tests how the layout operations turn a label's rows and columns into text rects and keep the
 * parallel area arrays in step with them. Each case runs through KindUnderTest, which points every
 * accessor at either the title or the contents twin of a member, and ForBothKinds runs it once for
 * each twin on a fresh document. Start puts a kind into a known state first: labels set, rows and
 * columns set, label arrays reset, and the modified flag cleared last. Each case then calls one
 * document operation and checks the rects, label numbers, texts, selection and modified flag that
 * result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tessaly/document/CTessalyDoc.h"
#include "tests/tessaly/document/DocTestSupport.h"

namespace {

using Rects = std::vector<CRect>;
using Ints = std::vector<int>;

// The members and operations of one kind, so every case runs on both twins.
struct KindUnderTest {
    // Chooses the twin: true reaches the title members, false the contents members.
    bool bTitle;
    // Every accessor returns a reference into this document, so the test writes straight into its
    // members.
    CTessalyDoc& d;

    CRectArray& labelRects() { return bTitle ? d.arLabelRectTitle : d.arLabelRectContents; }
    CRectArray& rects() { return bTitle ? d.arTextRectTitle : d.arTextRectContents; }
    CIntArray& rectLabelNos() { return bTitle ? d.arTextRectLabelNoTitle : d.arTextRectLabelNoContents; }
    CRectArray& work() { return bTitle ? d.arWorkTextRectTitle : d.arWorkTextRectContents; }
    CIntArray& labelNos() { return bTitle ? d.arLabelNoTitle : d.arLabelNoContents; }
    CStringArray& texts() { return bTitle ? d.arTextTitle : d.arTextContents; }
    CIntArray& aligns() { return bTitle ? d.arAlignTitle : d.arAlignContents; }
    CLogFontArray& fonts() { return bTitle ? d.arFontTitle : d.arFontContents; }
    CIntArray& layers() { return bTitle ? d.arLayerTitle : d.arLayerContents; }
    CIntArray& labelRows() { return bTitle ? d.arLabelRowsTitle : d.arLabelRowsContents; }
    CIntArray& labelCols() { return bTitle ? d.arLabelColsTitle : d.arLabelColsContents; }
    int& rows() { return bTitle ? d.nRowsTitle : d.nRowsContents; }
    int& cols() { return bTitle ? d.nColsTitle : d.nColsContents; }
    int& curLabel() { return bTitle ? d.nCurLabelTitle : d.nCurLabelContents; }
    int& pick() { return bTitle ? d.nPickTitle : d.nPickContents; }
    int& sel() { return bTitle ? d.nSelTitle : d.nSelContents; }
    BOOL& vertical() { return bTitle ? d.bVerticalTitle : d.bVerticalContents; }
    void margins(int top, int bottom, int left, int right) {
        (bTitle ? d.nMarginTopTitle : d.nMarginTopContents) = top;
        (bTitle ? d.nMarginBottomTitle : d.nMarginBottomContents) = bottom;
        (bTitle ? d.nMarginLeftTitle : d.nMarginLeftContents) = left;
        (bTitle ? d.nMarginRightTitle : d.nMarginRightContents) = right;
    }

    // Converts the flag into the kind value that every document operation below expects as its
    // first argument.
    CTessalyDoc::Kind K() { return d.KindOf(bTitle); }
    void Layout() { d.LayoutTextRects(K()); }
    void LayoutLabel(int l) { d.LayoutLabel(K(), l); }
    void Fit() { d.FitAreas(K()); }
    void FitOfLabel(int l) { d.FitAreasOfLabel(K(), l); }
    void Replicate(CRect f, CRect t, int l) { d.ReplicateTextRects(K(), f, t, l); }
    void Reorder() { d.ReorderTextRects(K()); }
    void Move(CRect f, CRect t, int l) { d.MoveTextRects(K(), f, t, l); }
    void Add(int l) { d.AddArea(K(), l); }
    int AreaCount() { return texts().GetSize(); }

    // A kind with the given labels, margins 10, no areas or rects, not modified.
    void Start(const Rects& labels, int r, int c) {
        // A new document first, then its contents deleted, so no areas or rects remain before the
        // labels are set.
        d.OnNewDocument();
        d.DeleteContents();
        labelRects().vec() = labels;
        rows() = r;
        cols() = c;
        // A kind with no labels gets current label 0, which the layout cases treat as having no
        // current label.
        curLabel() = labels.empty() ? 0 : 1;
        // Runs after the labels, rows and columns are set, so the label arrays are reset to match
        // these values.
        d.ResetLabelArrays();
        // Cleared last, so any modified flag a test checks comes only from the operation under
        // test.
        d.SetModifiedFlag(FALSE);
    }
};

const CRect kGridLabel(200, -80, 1690, -280);  // inner rectangle (210, -90, 1680, -270)
// With the inner rectangle 1470 wide and 180 high, each of the 3 columns is 490 wide (210, 700,
// 1190, 1680) and each of the 2 rows is 90 high (-90, -180, -270); cells run down each column in
// turn.
const Rects kGrid2x3 = {{210, -90, 700, -180},   {210, -180, 700, -270},  {700, -90, 1190, -180},
                        {700, -180, 1190, -270}, {1190, -90, 1680, -180}, {1190, -180, 1680, -270}};
// The same six cells in vertical order: the top row from the right column to the left, then the
// bottom row the same way.
const Rects kGrid2x3Vertical = {{1190, -90, 1680, -180}, {700, -90, 1190, -180},  {210, -90, 700, -180},
                                {1190, -180, 1680, -270}, {700, -180, 1190, -270}, {210, -180, 700, -270}};
// The rect the standard mode lays out for each area belonging to a label other than the current
// one.
const CRect kPlaceholder(0, 0, 500, -100);

template <class F>
void ForBothKinds(F&& f) {
    // Each pass builds a fresh document, so the state left by the title pass never reaches the
    // contents pass.
    for (bool bTitle : {true, false}) {
        SCOPED_TRACE(bTitle ? "title" : "contents");
        CTessalyDoc d;
        KindUnderTest k{bTitle, d};
        f(k);
    }
}

TEST(Layout, LayoutOfTheCurrentLabel) {
    struct Case {
        const char* why;
        std::function<void(KindUnderTest&)> setUp;
        Rects rects;
        Ints rectLabelNos;
        Ints labelNos;
        bool bModified;
    } cases[] = {
        {"2 x 3 cells down each column", [](KindUnderTest& k) { k.Start({kGridLabel}, 2, 3); },
         kGrid2x3, Ints(6, 1), Ints(6, 1), true},
        {"vertical writing reads rows from the top, columns right to left",
         [](KindUnderTest& k) { k.Start({kGridLabel}, 2, 3); k.vertical() = 1; },
         kGrid2x3Vertical, Ints(6, 1), Ints(6, 1), true},
        {"remainders stay empty at the right and bottom",
         [](KindUnderTest& k) { k.Start({{0, 0, 1020, -477}}, 5, 3); },
         {{10, -10, 343, -101}, {10, -101, 343, -192}, {10, -192, 343, -283}, {10, -283, 343, -374},
          {10, -374, 343, -465}, {343, -10, 676, -101}, {343, -101, 676, -192}, {343, -192, 676, -283},
          {343, -283, 676, -374}, {343, -374, 676, -465}, {676, -10, 1009, -101}, {676, -101, 1009, -192},
          {676, -192, 1009, -283}, {676, -283, 1009, -374}, {676, -374, 1009, -465}},
         Ints(15, 1), Ints(15, 1), true},
        {"the margins of the kind shrink the label",
         [](KindUnderTest& k) { k.Start({{0, 0, 100, -100}}, 1, 2); k.margins(5, 15, 20, 0); },
         {{20, -5, 60, -85}, {60, -5, 100, -85}}, Ints(2, 1), Ints(2, 1), true},
        {"no current label: no rects and nothing changed",
         [](KindUnderTest& k) { k.Start({kGridLabel}, 2, 3); k.curLabel() = 0; k.Add(1); },
         {}, {}, {1}, false},
        {"no label at all", [](KindUnderTest& k) { k.Start({}, 1, 1); }, {}, {}, {}, false},
        // A file may carry zero rows or columns; dividing by them used to be the layout's end.
        {"zero rows and columns from a file lay out as one cell",
         [](KindUnderTest& k) { k.Start({kGridLabel}, 0, 0); }, {{210, -90, 1680, -270}}, {1}, {1}, true},
        {"a current label beyond the labels is none",
         [](KindUnderTest& k) { k.Start({kGridLabel}, 1, 1); k.curLabel() = 2; }, {}, {}, {}, false},
        {"areas of other labels get the placeholder in the standard mode",
         [](KindUnderTest& k) {
             // Two labels with both added areas on label 2, so the current label 1 starts with no
             // areas of its own.
             k.Start({kGridLabel, {200, -300, 1690, -500}}, 1, 1);
             k.Add(2);
             k.Add(2);
         },
         {{210, -90, 1680, -270}, kPlaceholder, kPlaceholder}, {1, 0, 0}, {2, 2, 1}, true},
        {"the all-label mode adds no placeholder",
         [](KindUnderTest& k) {
             k.Start({kGridLabel, {200, -300, 1690, -500}}, 1, 1);
             // The all-label mode; compare the previous case, where the same setup in the standard
             // mode yields placeholders.
             k.d.nEditMode = 1;
             k.Add(2);
         },
         {{210, -90, 1680, -270}}, {1}, {2, 1}, true},
        {"more areas than cells: removed by position from the cells' count on",
         [](KindUnderTest& k) {
             k.Start({kGridLabel, {200, -300, 1690, -500}}, 1, 1);
             k.Add(1);
             k.Add(2);
             k.Add(1);
         },
         {{210, -90, 1680, -270}, kPlaceholder}, {1, 0}, {1, 1}, true},
    };
    // Remainder case: the inner area is 1000 by 457, so columns are 1000 / 3 = 333 wide with 1
    // left over and rows are 457 / 5 = 91 high with 2 left over, which ends the cells at 1009 and
    // -465.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ForBothKinds([&](KindUnderTest& k) {
            c.setUp(k);
            // A pick and a selection are set in every case, including the ones that change
            // nothing, so the test can check that layout always clears both.
            k.pick() = 0;
            k.d.arSelRect.Add({SelRectRef::title, 0});
            k.Layout();
            EXPECT_EQ(k.rects().vec(), c.rects);
            EXPECT_EQ(k.rectLabelNos().vec(), c.rectLabelNos);
            EXPECT_EQ(k.labelNos().vec(), c.labelNos);
            EXPECT_EQ(k.pick(), -1);
            EXPECT_TRUE(k.d.arSelRect.IsEmpty());
            EXPECT_EQ(bool(k.d.IsModified()), c.bModified);
        });
    }
}

TEST(Layout, ShrinkingDropsTheLastAreasWithTheirTextsAndGrowingAddsDefaults) {
    ForBothKinds([](KindUnderTest& k) {
        // Five rows in one column give five areas, each of which gets a distinct text next.
        k.Start({kGridLabel}, 5, 1);
        k.Layout();
        for (int i = 0; i < 5; ++i) k.texts()[i].Format("t%d", i);
        k.rows() = 3;
        // Going from five rows to three drops areas 3 and 4 along with their texts t3 and t4.
        k.Layout();
        EXPECT_EQ(k.texts().vec(), (std::vector<CString>{"t0", "t1", "t2"}));
        k.layers()[0] = 4;
        k.rows() = 5;
        // Growing back to five appends two empty areas with the defaults checked below, while area
        // 0 keeps the layer set on it.
        k.Layout();
        EXPECT_EQ(k.texts().vec(), (std::vector<CString>{"t0", "t1", "t2", "", ""}));
        EXPECT_EQ(k.layers()[0], 4);
        EXPECT_EQ(k.layers()[4], 1);
        EXPECT_EQ(k.fonts()[4].lfHeight, -150);
        // The default alignment of a new area depends on the kind: 1 for the title, 0 for the
        // contents.
        EXPECT_EQ(k.aligns()[4], k.bTitle ? 1 : 0);
        EXPECT_EQ(k.rects().GetSize(), 5);
    });
}

// Title areas 0 and 1 of label 1, areas 2 and 3 of label 3, none of label 2; rects parallel.
void StartAllLabel(KindUnderTest& k) {
    // Three labels of 1000 by 200; after the 10 margins, each one-cell layout is 980 by 180, as in
    // (10, -310, 990, -490) for label 2.
    k.Start({{0, 0, 1000, -200}, {0, -300, 1000, -500}, {0, -600, 1000, -800}}, 1, 1);
    k.d.nEditMode = 1;
    for (int l : {1, 1, 3, 3}) k.Add(l);
    k.texts()[2] = "a";
    k.texts()[3] = "b";
    // Marker rects 1 to 4 let the cases tell which rects a layout kept and which it replaced.
    k.rects().vec() = {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}};
    k.rectLabelNos().vec() = {1, 1, 3, 3};
}

TEST(Layout, LayoutOfOneLabelKeepsAreasAndRectsParallel) {
    struct Case {
        const char* why;
        int nLabel, nRows, nCols;
        BOOL bVertical;
        Ints labelNos;
        std::vector<CString> texts;
        Rects rects;
        Ints rectLabelNos;
    } cases[] = {
        {"a label without areas goes after the label before it", 2, 1, 1, 0, {1, 1, 2, 3, 3},
         {"", "", "", "a", "b"},
         {{1, 1, 1, 1}, {2, 2, 2, 2}, {10, -310, 990, -490}, {3, 3, 3, 3}, {4, 4, 4, 4}}, {1, 1, 2, 3, 3}},
        {"growing label 1 pushes label 3 along", 1, 3, 1, 0, {1, 1, 1, 3, 3}, {"", "", "", "a", "b"},
         {{10, -10, 990, -70}, {10, -70, 990, -130}, {10, -130, 990, -190}, {3, 3, 3, 3}, {4, 4, 4, 4}},
         {1, 1, 1, 3, 3}},
        {"shrinking label 3 drops its last area", 3, 1, 1, 0, {1, 1, 3}, {"", "", "a"},
         {{1, 1, 1, 1}, {2, 2, 2, 2}, {10, -610, 990, -790}}, {1, 1, 3}},
        {"vertical writing reorders the label's own cells", 1, 1, 2, 1, {1, 1, 3, 3}, {"", "", "a", "b"},
         {{500, -10, 990, -190}, {10, -10, 500, -190}, {3, 3, 3, 3}, {4, 4, 4, 4}}, {1, 1, 3, 3}},
        {"label 0 changes nothing", 0, 1, 1, 0, {1, 1, 3, 3}, {"", "", "a", "b"},
         {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}}, {1, 1, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ForBothKinds([&](KindUnderTest& k) {
            StartAllLabel(k);
            // Label 0 has no entry in the per-label arrays, so its case leaves the rows and
            // columns alone.
            if (c.nLabel > 0) {
                k.labelRows()[c.nLabel - 1] = c.nRows;
                k.labelCols()[c.nLabel - 1] = c.nCols;
            }
            k.vertical() = c.bVertical;
            // Laying out a real label resets sel to -1, while label 0 leaves the 1 set here
            // untouched.
            k.sel() = 1;
            k.pick() = 1;
            k.LayoutLabel(c.nLabel);
            EXPECT_EQ(k.labelNos().vec(), c.labelNos);
            EXPECT_EQ(k.texts().vec(), c.texts);
            EXPECT_EQ(k.rects().vec(), c.rects);
            EXPECT_EQ(k.rectLabelNos().vec(), c.rectLabelNos);
            // The fonts must grow and shrink with the areas, so their count equals the number of
            // label numbers.
            EXPECT_EQ(k.fonts().GetSize(), int(c.labelNos.size()));
            EXPECT_EQ(bool(k.d.IsModified()), c.nLabel != 0);
            EXPECT_EQ(k.sel(), c.nLabel != 0 ? -1 : 1);
        });
    }
}

TEST(Layout, FittingTheAreasToTheRects) {
    struct Case {
        const char* why;
        int nAreasBefore;  // of the current label 1
        int nRects;
        BOOL bVertical;
        int nAreasAfter;
    } cases[] = {
        {"more rects than areas adds areas", 1, 3, 0, 3},
        {"fewer rects removes areas", 4, 2, 0, 2},
        {"equal counts change nothing", 2, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ForBothKinds([&](KindUnderTest& k) {
            k.Start({kGridLabel}, 1, 1);
            // Areas of the current label 1 are added first, then one rect per i tagged with label
            // 1, so Fit compares the two counts.
            for (int i = 0; i < c.nAreasBefore; ++i) k.Add(1);
            for (int i = 0; i < c.nRects; ++i) {
                k.rects().Add(CRect(i, i, i, i));
                k.rectLabelNos().Add(1);
            }
            k.Fit();
            EXPECT_EQ(k.labelNos().vec(), Ints(c.nAreasAfter, 1));
            EXPECT_EQ(k.fonts().GetSize(), c.nAreasAfter);
            // Fitting adds and removes areas without ever setting the modified flag.
            EXPECT_FALSE(k.d.IsModified());
        });
    }
    ForBothKinds([](KindUnderTest& k) {
        k.Start({kGridLabel}, 2, 3);
        k.Layout();
        // Vertical is set only after the layout, so Fit itself reorders the six cells into
        // vertical order.
        k.vertical() = 1;
        k.rects().Add(kPlaceholder);  // beyond the cells: stays last
        k.Fit();
        Rects expected = kGrid2x3Vertical;
        expected.push_back(kPlaceholder);
        EXPECT_EQ(k.rects().vec(), expected);
        // Six areas from the layout plus one more, added so the seventh rect has an area.
        EXPECT_EQ(k.AreaCount(), 7);
    });
}

TEST(Layout, FittingTheAreasOfOneLabel) {
    struct Case {
        const char* why;
        int nLabel;
        Ints rectLabelNos;
        Ints labelNos;
    } cases[] = {
        {"label 2 without areas gets them after label 1", 2, {1, 1, 2, 3, 3}, {1, 1, 2, 3, 3}},
        {"label 3 loses one", 3, {1, 1, 3}, {1, 1, 3}},
        {"label 1 gains two before label 3", 1, {1, 1, 1, 1, 3, 3}, {1, 1, 1, 1, 3, 3}},
        {"label 0 does nothing", 0, {}, {1, 1, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ForBothKinds([&](KindUnderTest& k) {
            StartAllLabel(k);
            // Cleared after the setup's own changes, so the check below sees only what fitting
            // does.
            k.d.SetModifiedFlag(FALSE);
            // The label numbers of the rects alone drive the fit: each label ends with one area
            // per rect tagged with it.
            k.rectLabelNos().vec() = c.rectLabelNos;
            k.FitOfLabel(c.nLabel);
            EXPECT_EQ(k.labelNos().vec(), c.labelNos);
            EXPECT_EQ(k.texts().GetSize(), int(c.labelNos.size()));
            EXPECT_FALSE(k.d.IsModified());
        });
    }
}

TEST(Layout, ReplicationAppendsMappedCopiesToTheWorkList) {
    struct Case {
        const char* why;
        CRect from, to;
        int nLabel;
        Rects rects;
        Rects work;
        Ints rectLabelNosAppended;
    } cases[] = {
        {"to the next label down", {200, -80, 1690, -280}, {200, -300, 1690, -500}, 2,
         {{210, -90, 1680, -270}}, {{210, -310, 1680, -490}}, {2}},
        {"label 1 onto itself: identity, no label numbers", {200, -80, 1690, -280}, {200, -80, 1690, -280},
         1, {{210, -90, 1680, -270}, {300, -100, 400, -200}}, {{210, -90, 1680, -270}, {300, -100, 400, -200}}, {}},
        {"half the size: widths scaled and added to the truncated left", {0, 0, 100, -100},
         {1000, 0, 1050, -50}, 3, {{11, -11, 33, -33}},
         // left 1000 + 11 * 0.5 = 1005.5 -> 1005, right 22 * 0.5 + 1005 = 1016
         {{1005, -5, 1016, -16}}, {3}},
        {"a source of zero size maps by its offset alone", {0, 0, 0, -100}, {50, -20, 150, -120}, 2,
         {{1, -1, 3, -3}}, {{51, -21, 53, -23}}, {2}},
    };
    // Zero-size source: there is no width to scale by, so only the offset (50, -20) is applied,
    // turning (1, -1) into (51, -21).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ForBothKinds([&](KindUnderTest& k) {
            k.Start({c.from}, 1, 1);
            k.rects().vec() = c.rects;
            // Every source rect is tagged with label 1 before the replication.
            k.rectLabelNos().vec() = Ints(c.rects.size(), 1);
            k.work().Add(CRect(9, 9, 9, 9));  // what callers left there stays first
            k.Replicate(c.from, c.to, c.nLabel);
            Rects work = {CRect(9, 9, 9, 9)};
            work.insert(work.end(), c.work.begin(), c.work.end());
            EXPECT_EQ(k.work().vec(), work);
            EXPECT_EQ(k.rects().vec(), c.rects);
            Ints nos(c.rects.size(), 1);
            // Appends the target label once per source rect; a case with no appended numbers
            // pushes nothing, which leaves only the 1s.
            for (std::size_t i = 0; i < c.rectLabelNosAppended.size() * c.rects.size(); ++i)
                nos.push_back(c.rectLabelNosAppended[0]);
            EXPECT_EQ(k.rectLabelNos().vec(), nos);
            // The document is marked modified in every case, including the one mapping label 1
            // onto itself.
            EXPECT_TRUE(k.d.IsModified());
        });
    }
}

TEST(Layout, ReorderingForVerticalWriting) {
    ForBothKinds([](KindUnderTest& k) {
        k.Start({kGridLabel}, 2, 3);
        k.Layout();
        k.rects().Add(kPlaceholder);
        // Tag 0 marks a rect that belongs to no cell; it must stay last with its tag after the
        // reorder.
        k.rectLabelNos().Add(0);
        k.d.arSelRect.Add({SelRectRef::contents, 2});
        k.Reorder();
        Rects expected = kGrid2x3Vertical;
        expected.push_back(kPlaceholder);
        EXPECT_EQ(k.rects().vec(), expected);
        EXPECT_EQ(k.rectLabelNos().vec(), (Ints{1, 1, 1, 1, 1, 1, 0}));
        EXPECT_TRUE(k.d.arSelRect.IsEmpty());
    });
}

TEST(Layout, MovingToTheNextLabelShiftsTheRectsAndRenumbersTheAreas) {
    ForBothKinds([](KindUnderTest& k) {
        k.Start({{200, -80, 1690, -280}, {200, -300, 1690, -500}}, 2, 1);
        k.Layout();
        k.Add(2);  // an area of label 2, drawn in the placeholder
        k.rects().Add(kPlaceholder);
        k.rectLabelNos().Add(0);
        k.d.SetModifiedFlag(FALSE);
        k.Move(k.labelRects()[0], k.labelRects()[1], 2);
        // The cells move by the offset between the two labels, (0, -220), so the placeholder also
        // moves, to (0, -220, 500, -320); the rect tags stay 1, 1, 0.
        EXPECT_EQ(k.rects().vec(), (Rects{{210, -310, 1680, -400}, {210, -400, 1680, -490}, {0, -220, 500, -320}}));
        // Moving onto label 2 renumbers every area, including the ones that were label 1's.
        EXPECT_EQ(k.labelNos().vec(), (Ints{2, 2, 2}));
        EXPECT_EQ(k.rectLabelNos().vec(), (Ints{1, 1, 0}));
        EXPECT_TRUE(k.d.IsModified());
    });
}

// The all-label mode's start: label 1's layout replicated onto every label, then every label's
// areas fitted to its rects.
TEST(Layout, ReplicatingLabelOneOntoEveryLabelKeepsAreasAndRectsParallel) {
    ForBothKinds([](KindUnderTest& k) {
        // Three labels of 100 by 100 with 2 rows: after the margins, label 1's cells are 80 wide
        // and 40 high, at (10, -10) and (10, -50).
        k.Start({{0, 0, 100, -100}, {0, -200, 100, -300}, {200, -200, 300, -300}}, 2, 1);
        k.d.nEditMode = 1;
        k.d.ResetLabelArrays();
        k.LayoutLabel(1);
        k.work().Add(CRect(1, -1, 2, -2));  // left from an earlier replication
        k.d.ReplicateToEveryLabel(k.K());
        // The stale entry placed in the work list just before is gone after ReplicateToEveryLabel:
        // the work list ends equal to the rects.
        EXPECT_EQ(k.work().vec(), k.rects().vec());
        // Fitting each label in turn gives each label two areas, one for each of its two
        // replicated rects.
        for (int l = 1; l <= k.labelRects().GetSize(); ++l) k.FitOfLabel(l);
        EXPECT_EQ(k.rects().vec(), (Rects{{10, -10, 90, -50}, {10, -50, 90, -90}, {10, -210, 90, -250},
                                          {10, -250, 90, -290}, {210, -210, 290, -250}, {210, -250, 290, -290}}));
        EXPECT_EQ(k.rectLabelNos().vec(), (Ints{1, 1, 2, 2, 3, 3}));
        EXPECT_EQ(k.labelNos().vec(), (Ints{1, 1, 2, 2, 3, 3}));
        EXPECT_EQ(k.fonts().GetSize(), 6);
    });
}

}  // namespace
