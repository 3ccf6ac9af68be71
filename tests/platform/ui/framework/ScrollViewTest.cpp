// The framework's drawing path of a scroll view: the back buffer drawn (erase, OnPrepareDC,
// OnDraw) only when the view asks for it, the viewport following the scroll position, and client
// DCs over the same buffer that are prepared but never drawn on by the view itself.

#include <string>
#include <vector>

#include <wx/frame.h>

#include "Fixture.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/framework/CClientDC.h"
#include "platform/ui/framework/CScrollView.h"
#include "platform/ui/printing/CPrintout.h"

namespace fixture {
namespace {

// Records each call of the drawing path; draws a black square at logical (10, 10)-(30, 30).
struct DrawRecorder : CScrollView {
    explicit DrawRecorder(wxWindow* parent) : CScrollView(parent) {}
    BOOL OnEraseBkgnd(CDC* pDC) override {
        calls.push_back("erase");
        return CScrollView::OnEraseBkgnd(pDC);
    }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
        CScrollView::OnPrepareDC(pDC, pInfo);
        calls.push_back(pDC->IsPrinting() ? "prepare print" : pInfo ? "prepare screen with info" : "prepare screen");
        viewportOrg = pDC->GetViewportOrg();
    }
    void OnDraw(CDC* pDC) override {
        calls.push_back(pDC->IsPrinting() ? "draw print" : "draw screen");
        const CRect square(10, 10, 30, 30);
        pDC->FillSolidRect(&square, RGB(0, 0, 0));
    }
    std::vector<std::string> calls;
    CPoint viewportOrg;
};

class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        host = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("scroll"));
        view = new DrawRecorder(host);
        host->SetClientSize(300, 200);
        host->Show();
        uitest::RunPendingEvents();
        view->calls.clear();
    }
    void TearDown() override {
        host->Destroy();
        uitest::RunPendingEvents();
        UiTest::TearDown();
    }
    wxFrame* host = nullptr;
    DrawRecorder* view = nullptr;
};

TEST_F(ScrollViewTest, TheBufferIsDrawnOnlyWhenTheViewWasInvalidated) {
    const CImageSurface* img = view->UpdateBackBuffer();
    ASSERT_NE(img, nullptr);
    view->UpdateBackBuffer();  // nothing changed: shown as it is
    EXPECT_EQ(view->calls, (std::vector<std::string>{"erase", "prepare screen", "draw screen"}));
    EXPECT_EQ(img->GetPixel(20, 20), RGB(0, 0, 0));
    EXPECT_EQ(img->GetPixel(40, 20), RGB(255, 255, 255));  // the default erase is white
    view->Invalidate();
    view->UpdateBackBuffer();
    EXPECT_EQ(view->calls.size(), 6u);
}

TEST_F(ScrollViewTest, TheViewportFollowsTheScrollPosition) {
    view->SetScrollSizes(MM_TEXT, CSize(3000, 2000));
    uitest::RunPendingEvents();  // the bars are set after the drawing that asked for them
    int ux = 0, uy = 0;
    view->GetScrollPixelsPerUnit(&ux, &uy);
    ASSERT_EQ(ux, 30);
    view->Scroll(2, 1);
    const CImageSurface* img = view->UpdateBackBuffer();
    EXPECT_EQ(view->GetScrollPosition(), CPoint(60, 20));
    EXPECT_EQ(view->viewportOrg, CPoint(-60, -20));
    // The square at (10, 10) is scrolled out of sight.
    EXPECT_EQ(img->GetPixel(20, 20), RGB(255, 255, 255));
}

TEST_F(ScrollViewTest, TheKeysThatWouldScrollOrMoveTheFocusStopAtTheView) {
    // A key press the view does not take goes on to GTK, whose scrolled window scrolls on Home,
    // End and the page keys and whose window moves the focus on an arrow.
    const struct {
        int nKeyCode;
        bool bTaken;
    } keys[] = {{WXK_HOME, true},         {WXK_END, true},         {WXK_LEFT, true},    {WXK_RIGHT, true},
                {WXK_UP, true},           {WXK_DOWN, true},        {WXK_PAGEUP, true},  {WXK_PAGEDOWN, true},
                {WXK_NUMPAD_LEFT, true},  {WXK_NUMPAD_END, true},  {WXK_TAB, false},    {WXK_ESCAPE, false},
                {'A', false},             {WXK_F6, false}};
    for (const auto& k : keys) {
        wxKeyEvent e(wxEVT_KEY_DOWN);
        e.m_keyCode = k.nKeyCode;
        e.SetEventObject(view);
        EXPECT_EQ(view->GetEventHandler()->ProcessEvent(e), k.bTaken) << "key " << k.nKeyCode;
    }
}

TEST_F(ScrollViewTest, MetricScrollSizesAreScreenPixels) {
    view->SetScrollSizes(MM_LOMETRIC, CSize(2100, 2970));  // A4 at 96 dpi
    EXPECT_EQ(view->GetTotalSize(), CSize(793, 1122));
}

TEST_F(ScrollViewTest, AClientDCIsPreparedAndDrawsIntoTheShownBuffer) {
    const CImageSurface* img = view->UpdateBackBuffer();
    view->calls.clear();
    view->WithClientDC([](CDC& dc) {
        const CRect r(100, 50, 120, 70);
        dc.DrawFocusRect(&r);
    });
    EXPECT_EQ(view->calls, (std::vector<std::string>{"prepare screen"}));
    EXPECT_EQ(img->GetPixel(100, 50), RGB(0, 0, 0));  // white inverted
    // A raw client DC is in device pixels: it is what the tracker draws on.
    {
        CClientDC dc(view);
        EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
        EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
        const CRect r(100, 50, 120, 70);
        dc.DrawFocusRect(&r);
    }
    EXPECT_EQ(img->GetPixel(100, 50), RGB(255, 255, 255));
    EXPECT_EQ(view->calls.size(), 1u);  // the buffer was not drawn again
}

TEST_F(ScrollViewTest, PrintingPreparesAndDrawsThePageWithPrintInformation) {
    driver.printDpi = 100;
    EXPECT_TRUE(PrintView(*view, CString("job"), TRUE));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"prepare print", "draw print"}));
    EXPECT_EQ(view->viewportOrg, CPoint(0, 0));
    ASSERT_EQ(driver.prints.size(), 1u);
    EXPECT_EQ(driver.prints[0].pages[0].GetRed(20, 20), 0);
}

}  // namespace
}  // namespace fixture
