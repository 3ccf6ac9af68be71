// The print loop: the view's pages, in order, each prepared and drawn on a printing DC over the
// device's page.

#include <memory>

#include <wx/dcmemory.h>

#include "Fixture.h"

#include "platform/gdi/CDC.h"
#include "platform/ui/printing/CPrintout.h"

namespace fixture {
namespace {

// A view of three pages that records the loop's calls.
struct PageRecorder : CView {
    // Setting the maximum page to 3 gives the loop pages 1 to 3. The return value comes from
    // allow, so a recorder with allow set to FALSE refuses the job, and the refusal tests rely on
    // that.
    BOOL OnPreparePrinting(CPrintInfo* info) override {
        info->SetMaxPage(3);
        calls.push_back("prepare");
        return allow;
    }
    // "begin-nocontext" would show that OnBeginPrinting got no DC; the expected logs always show
    // "begin", so the loop passes one.
    void OnBeginPrinting(CDC* dc, CPrintInfo*) override { calls.push_back(dc ? "begin" : "begin-nocontext"); }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        // "page N" is logged only when the DC reports that it is printing, so the expected "page
        // 1", "page 2", "page 3" also prove that each page was prepared on a printing DC.
        calls.push_back((dc->IsPrinting() ? "page " : "screen-page ") + std::to_string(info->m_nCurPage));
    }
    void OnDraw(CDC* dc) override { calls.push_back(dc->IsPrinting() ? "draw" : "draw-screen"); }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
    // allow is returned by OnPreparePrinting; the refusal tests set it to FALSE before the
    // printout asks.
    BOOL allow = TRUE;
    std::vector<std::string> calls;
};

class PrintLoopTest : public UiTest {};

TEST_F(PrintLoopTest, EveryPageOfTheRangeIsPreparedAndDrawnOnAPrintingDC) {
    PageRecorder target;
    CPrintout printout(target, CString("job"), TRUE, FALSE);
    wxBitmap page(200, 280);
    wxMemoryDC dc(page);
    // The memory DC over the 200 × 280 bitmap is the device, and the page size set next matches
    // it, so the expected draw rectangle is (0, 0, 200, 280).
    printout.SetDC(&dc);
    printout.SetPageSizePixels(200, 280);
    printout.SetPPIPrinter(72, 72);
    printout.OnPreparePrinting();
    int minPage, maxPage, from, to;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(maxPage, 3);
    printout.OnBeginPrinting();
    // The loop runs from the first to the last page of the range and stops early at the first page
    // HasPage rejects; with a maximum of 3, page 4 is rejected, as checked below.
    for (int p = from; p <= to && printout.HasPage(p); ++p) printout.OnPrintPage(p);
    printout.OnEndPrinting();
    EXPECT_EQ(target.calls, (std::vector<std::string>{"prepare", "begin", "page 1", "draw", "page 2", "draw", "page 3",
                                                      "draw", "end"}));
    EXPECT_EQ(printout.m_info.m_rectDraw, CRect(0, 0, 200, 280));
    EXPECT_FALSE(printout.HasPage(4));
}

TEST_F(PrintLoopTest, ATargetThatRefusesCancelsTheJob) {
    PageRecorder target;
    target.allow = FALSE;
    CPrintout printout(target, CString("job"), FALSE, TRUE);
    // The target refuses here, so the printout reports no page 1, and OnBeginDocument fails for
    // pages 1 to 3.
    printout.OnPreparePrinting();
    EXPECT_FALSE(printout.HasPage(1));
    EXPECT_FALSE(printout.OnBeginDocument(1, 3));
}

// Draws a black square 10 mm from the paper's corner, 10 mm wide, on every page, in the 0.1 mm
// units its OnPrepareDC sets.
struct SquarePrinter : PageRecorder {
    // The base call comes first so that "page N" is still logged. The base sets nothing else here,
    // so MM_LOMETRIC applies to OnDraw.
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        PageRecorder::OnPrepareDC(dc, info);
        dc->SetMapMode(MM_LOMETRIC);
    }
    void OnDraw(CDC* dc) override {
        PageRecorder::OnDraw(dc);
        // In MM_LOMETRIC one unit is 0.1 mm and y grows upward, so x runs 100 to 200 and y runs
        // −100 to −200. That is 10 mm to 20 mm from the top-left corner, or about 39 to 79 pixels
        // at 100 dpi.
        const CRect square(100, -100, 200, -200);
        dc->FillSolidRect(&square, RGB(0, 0, 0));
    }
};

TEST_F(PrintLoopTest, PrintingGoesThroughTheDriverWithOrWithoutTheDialog) {
    for (BOOL bDirect : {FALSE, TRUE}) {
        SquarePrinter target;
        driver.prints.clear();
        // At 100 dpi, A4 (210 × 297 mm) is 210 / 25.4 × 100 = 826.8 and 297 / 25.4 × 100 = 1169.3
        // pixels, and these are checked below as 826 and 1169.
        driver.printDpi = 100;
        EXPECT_TRUE(PrintView(target, CString("job"), bDirect));
        ASSERT_EQ(driver.prints.size(), 1u);
        // The driver records a prompt only for the non-direct path, so bPrompt must be the inverse
        // of bDirect.
        EXPECT_EQ(driver.prints[0].bPrompt, !bDirect);
        EXPECT_EQ(target.calls, (std::vector<std::string>{"prepare", "begin", "page 1", "draw", "page 2", "draw",
                                                          "page 3", "draw", "end"}));
        ASSERT_EQ(driver.prints[0].pages.size(), 3u);
        const wxImage& page = driver.prints[0].pages[2];
        EXPECT_EQ(page.GetWidth(), 826);  // A4 at 100 dpi
        EXPECT_EQ(page.GetHeight(), 1169);
        EXPECT_EQ(page.GetRed(60, 60), 0);     // 15 mm in: inside the square
        EXPECT_EQ(page.GetRed(30, 60), 255);   // 7.6 mm: left of it
        EXPECT_EQ(page.GetRed(60, 85), 255);   // 21.6 mm: below it
    }
}

TEST_F(PrintLoopTest, ACancelledJobPrintsNoPage) {
    PageRecorder target;
    target.allow = FALSE;
    // A refused job makes PrintView return FALSE, yet the driver still records one print, with no
    // pages.
    EXPECT_FALSE(PrintView(target, CString("job"), FALSE));
    ASSERT_EQ(driver.prints.size(), 1u);
    EXPECT_TRUE(driver.prints[0].pages.empty());
}

}  // namespace
}  // namespace fixture
