// The print loop: the target's pages, in order, on the device's cairo context.

#include <memory>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "Fixture.h"

#include "platform/ui/CPrintout.h"

namespace fixture {
namespace {

// A target of three pages that records the loop's calls.
struct PageRecorder : CPrintTarget {
    BOOL OnPreparePrinting(CPrintInfo* info) override {
        info->SetMaxPage(3);
        calls.push_back("prepare");
        return allow;
    }
    void OnBeginPrinting(cairo_t* cr, CPrintInfo*) override { calls.push_back(cr ? "begin" : "begin-nocontext"); }
    void OnPrintPage(cairo_t* cr, CPrintInfo* info) override {
        calls.push_back((cr ? "page " : "page-nocontext ") + std::to_string(info->m_nCurPage));
    }
    void OnEndPrinting(cairo_t*, CPrintInfo*) override { calls.push_back("end"); }
    BOOL allow = TRUE;
    std::vector<std::string> calls;
};

class PrintLoopTest : public UiTest {};

TEST_F(PrintLoopTest, EveryPageOfTheRangeIsDrawnOnTheDevicesContext) {
    PageRecorder target;
    CPrintout printout(target, CString("job"), TRUE, FALSE);
    wxBitmap page(200, 280);
    wxMemoryDC dc(page);
    printout.SetDC(&dc);
    printout.SetPageSizePixels(200, 280);
    printout.SetPPIPrinter(72, 72);
    printout.OnPreparePrinting();
    int minPage, maxPage, from, to;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(maxPage, 3);
    printout.OnBeginPrinting();
    for (int p = from; p <= to && printout.HasPage(p); ++p) printout.OnPrintPage(p);
    printout.OnEndPrinting();
    EXPECT_EQ(target.calls, (std::vector<std::string>{"prepare", "begin", "page 1", "page 2", "page 3", "end"}));
    EXPECT_EQ(printout.m_info.m_rectDraw, CRect(0, 0, 200, 280));
    EXPECT_FALSE(printout.HasPage(4));
}

TEST_F(PrintLoopTest, ATargetThatRefusesCancelsTheJob) {
    PageRecorder target;
    target.allow = FALSE;
    CPrintout printout(target, CString("job"), FALSE, TRUE);
    printout.OnPreparePrinting();
    EXPECT_FALSE(printout.HasPage(1));
    EXPECT_FALSE(printout.OnBeginDocument(1, 3));
}

// Draws a black square 10 mm from the paper's corner, 10 mm wide, on every page.
struct SquarePrinter : PageRecorder {
    void OnPrintPage(cairo_t* cr, CPrintInfo* info) override {
        PageRecorder::OnPrintPage(cr, info);
        const double mm = info->m_nDpiX / 25.4;
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        gc->SetBrush(*wxBLACK_BRUSH);
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->DrawRectangle(10 * mm, 10 * mm, 10 * mm, 10 * mm);
    }
};

TEST_F(PrintLoopTest, PrintingGoesThroughTheDriverWithOrWithoutTheDialog) {
    for (BOOL bDirect : {FALSE, TRUE}) {
        SquarePrinter target;
        driver.prints.clear();
        driver.printDpi = 100;
        EXPECT_TRUE(PrintTarget(target, CString("job"), bDirect));
        ASSERT_EQ(driver.prints.size(), 1u);
        EXPECT_EQ(driver.prints[0].bPrompt, !bDirect);
        EXPECT_EQ(target.calls, (std::vector<std::string>{"prepare", "begin", "page 1", "page 2", "page 3", "end"}));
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
    EXPECT_FALSE(PrintTarget(target, CString("job"), FALSE));
    ASSERT_EQ(driver.prints.size(), 1u);
    EXPECT_TRUE(driver.prints[0].pages.empty());
}

}  // namespace
}  // namespace fixture
