// The print loop: the target's pages, in order, on the device's cairo context.

#include <wx/dcmemory.h>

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

}  // namespace
}  // namespace fixture
