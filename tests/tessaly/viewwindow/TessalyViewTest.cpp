// The label sheet view's window in Tessaly's main window: its back buffer, the zoom kept in the
// profile, the snapshot folder, drawing outside a paint, printing and print preview.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/print.h>

#include "platform/base/CProfile.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/printing/CPrintout.h"
#include "platform/ui/testing/UiTesting.h"
#include "tessaly/app/CTessalyApp.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/panes/CMainFrame.h"
#include "tessaly/viewwindow/CTessalyView.h"

namespace {

// Holds one started program, main frame, document and view for every test in the suite, so a test
// that changes zoom, scroll or document fields puts them back before it ends for the tests that
// follow.
class TessalyViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Starting the main windows fills frame, doc and view; if it fails, the assertion ends
        // setup before driver is read.
        ASSERT_TRUE(uitest::StartMainWindows(program, theApp, "tessaly-view", 800, 600, frame, doc, view));
        driver = program.driver;
    }
    static void TearDownTestSuite() { program.Stop(); }
    static void Send(UINT id) {
        // Maps the command id with WxId and passes it through the frame's event handling, as a
        // menu pick would.
        wxCommandEvent e(wxEVT_MENU, WxId(id));
        frame->ProcessWindowEvent(e);
    }
    // A fresh picture of the document.
    static const CImageSurface& Repaint() {
        // OnUpdate with a null sender and hint comes first, so the back buffer is drawn from the
        // document's current fields, not from an earlier picture.
        view->OnUpdate(nullptr, 0, nullptr);
        const CImageSurface* img = view->UpdateBackBuffer();
        EXPECT_NE(img, nullptr);
        return *img;
    }

    // These are static inline members, so one instance is shared by every test in the suite.
    static inline uitest::StartedProgram program;
    static inline uitest::RecordingDriver* driver = nullptr;
    static inline tessaly::CMainFrame* frame = nullptr;
    static inline CTessalyDoc* doc = nullptr;
    static inline CTessalyView* view = nullptr;
};

bool Near(COLORREF c, COLORREF want) {
    // Each channel may differ by up to 39, so a pixel blended at a line's edge still matches;
    // RGB(230, 20, 20) counts as red.
    return std::abs(GetRValue(c) - GetRValue(want)) < 40 && std::abs(GetGValue(c) - GetGValue(want)) < 40 &&
           std::abs(GetBValue(c) - GetBValue(want)) < 40;
}

// The first pixel of colour want on row y within ±2 of x, or -1000.
int FindNear(const CImageSurface& img, int x, int y, COLORREF want) {
    // Tries x, then x-d before x+d for growing d, so the left side wins a tie; from 100 it tries
    // 100, 100, 99, 101, 98, 102.
    for (int d = 0; d <= 2; ++d) {
        if (Near(img.GetPixel(x - d, y), want)) return x - d;
        if (Near(img.GetPixel(x + d, y), want)) return x + d;
    }
    // -1000 is far outside any ±2 tolerance, so an EXPECT_NEAR against a real position fails.
    return -1000;
}

TEST_F(TessalyViewTest, PaintsTheSheetWithItsLabelsOnTheGreyDesk) {
    const CImageSurface& img = Repaint();
    const CSize c = img.GetSize();
    // At zoom 1 the whole A4 sheet fits; the narrower axis sets one scale for both.
    const double s = std::min(c.cx / 2100.0, c.cy / 2970.0);
    // The desk is sampled 3 pixels in from the right, so the height must set the scale; a 500x600
    // client gives s ≈ 0.202 and a sheet about 424 pixels wide.
    ASSERT_GT(c.cx, 2100 * s + 10) << "the pane must be wider than the sheet for this test";
    EXPECT_EQ(img.GetPixel(c.cx - 3, c.cy / 2), RGB(128, 128, 128));
    // Sheet point (100, 40) lies in the top-left margin, where only white paper is drawn.
    EXPECT_EQ(img.GetPixel(static_cast<int>(100 * s), static_cast<int>(40 * s)), RGB(255, 255, 255));
    // Title label 1 (200, -80)-(1690, -280) is the current one, framed red; label 2
    // (200, -300)-(1690, -500) shows the grey label outline.
    const int y1 = static_cast<int>(180 * s), y2 = static_cast<int>(400 * s);
    EXPECT_NEAR(FindNear(img, static_cast<int>(200 * s), y1, RGB(255, 0, 0)), 200 * s, 2);
    EXPECT_NEAR(FindNear(img, static_cast<int>(1690 * s), y1, RGB(255, 0, 0)), 1690 * s, 2);
    EXPECT_NEAR(FindNear(img, static_cast<int>(200 * s), y2, RGB(102, 102, 102)), 200 * s, 2);
    // Label 2's edge must not be red, so only the current label gets the red frame.
    EXPECT_EQ(FindNear(img, static_cast<int>(200 * s), y2, RGB(255, 0, 0)), -1000);
}

TEST_F(TessalyViewTest, AnUpdateOfTheDocumentPaintsTheBufferAgain) {
    const double s = std::min(view->GetClientSize().x / 2100.0, view->GetClientSize().y / 2970.0);
    const int x = static_cast<int>(200 * s), y2 = static_cast<int>(400 * s);
    Repaint();
    // Making label 2 current only shows after the next Repaint, because that is what calls
    // OnUpdate.
    doc->nCurLabelTitle = 2;
    const CImageSurface& img = Repaint();
    EXPECT_NEAR(FindNear(img, x, y2, RGB(255, 0, 0)), 200 * s, 2);
    // Label 1 is made current again and repainted, giving later tests the picture the first test
    // checked.
    doc->nCurLabelTitle = 1;
    Repaint();
}

TEST_F(TessalyViewTest, ZoomedSheetScrollsOverTwiceTheClient) {
    view->st.nZoom = 3;  // 2.0
    Repaint();
    // The scroll bars may take room from the client, which sets the range once more.
    for (int i = 0; i < 3; ++i) {
        uitest::RunPendingEvents();
        view->UpdateBackBuffer();
    }
    const CImageSurface& img = *view->UpdateBackBuffer();
    const CSize c = img.GetSize();
    // Measured after the scroll bars have settled, the virtual area is exactly twice the buffer in
    // each axis.
    EXPECT_EQ(view->GetVirtualSize(), wxSize(c.cx * 2, c.cy * 2));
    std::vector<COLORREF> row;
    const int y = c.cy / 3;
    for (int x = 0; x < c.cx; ++x) row.push_back(img.GetPixel(x, y));
    int ux = 0, uy = 0;
    view->GetScrollPixelsPerUnit(&ux, &uy);
    ASSERT_GT(ux, 0);
    // Scroll takes scroll units, so 5 units move the picture by 5*ux pixels; ux = 10 gives dx =
    // 50.
    view->Scroll(5, 0);
    const CImageSurface* moved = view->UpdateBackBuffer();
    ASSERT_NE(moved, nullptr);
    const int dx = 5 * ux;
    int differ = 0;
    // Every pixel whose source is still in the row must equal the one dx further right before the
    // scroll.
    for (int x = 0; x + dx < c.cx; ++x) differ += moved->GetPixel(x, y) != row[x + dx];
    EXPECT_EQ(differ, 0);
    int same = 0;
    // If nothing had moved, every pixel would equal its old value and the shift check would still
    // pass.
    for (int x = 0; x < c.cx; ++x) same += moved->GetPixel(x, y) == row[x];
    EXPECT_LT(same, c.cx) << "the picture did not move";
    // Scroll position and zoom index 1 are restored, since later tests expect an unscrolled sheet.
    view->Scroll(0, 0);
    view->st.nZoom = 1;
    Repaint();
    uitest::RunPendingEvents();
}

TEST_F(TessalyViewTest, ArrowHomeAndEndKeysDoNotScrollTheSheet) {
    // They are held to pick ruled lines with the mouse; scrolling under the pointer would move
    // the line being picked.
    view->st.nZoom = 4;
    Repaint();
    for (int i = 0; i < 3; ++i) {
        uitest::RunPendingEvents();
        view->UpdateBackBuffer();
    }
    ASSERT_GT(view->GetVirtualSize().y, view->GetClientSize().y);
    // A nonzero start lets a scroll in either direction show, including Home going to the top.
    view->Scroll(2, 2);
    const wxPoint start = view->GetViewStart();
    for (int key : {WXK_DOWN, WXK_UP, WXK_RIGHT, WXK_LEFT, WXK_HOME, WXK_END}) {
        // Both key-down and char events are sent, so neither kind may scroll the view.
        for (wxEventType type : {wxEVT_KEY_DOWN, wxEVT_CHAR}) {
            wxKeyEvent e(type);
            e.m_keyCode = key;
            e.SetEventObject(view);
            view->GetEventHandler()->ProcessEvent(e);
        }
        EXPECT_EQ(view->GetViewStart(), start) << "key " << key;
    }
    view->Scroll(0, 0);
    view->st.nZoom = 1;
    Repaint();
    uitest::RunPendingEvents();
}

TEST_F(TessalyViewTest, ExclusiveOrTwiceOutsideAPaintRestoresTheBuffer) {
    const CImageSurface& img = Repaint();
    const CSize c = img.GetSize();
    std::vector<COLORREF> before;
    for (int y = 0; y < c.cy; ++y)
        for (int x = 0; x < c.cx; ++x) before.push_back(img.GetPixel(x, y));
    auto focus = [](CDC& dc) {
        CRect r(20, 30, 120, 90);
        // The rectangle is given in device pixels and turned into logical units, so its corner
        // lands on pixel (20, 30).
        dc.DPtoLP(&r);
        dc.DrawFocusRect(&r);
    };
    // Draws through a client DC outside a paint; the change must show in the buffer that img
    // refers to.
    view->WithClientDC(focus);
    EXPECT_NE(img.GetPixel(20, 30), before[30 * c.cx + 20]);
    // A second exclusive-or of the same rectangle inverts the same pixels back, so every pixel
    // must equal its saved value.
    view->WithClientDC(focus);
    int differ = 0;
    for (int y = 0; y < c.cy; ++y)
        for (int x = 0; x < c.cx; ++x) differ += img.GetPixel(x, y) != before[y * c.cx + x];
    EXPECT_EQ(differ, 0);
}

TEST_F(TessalyViewTest, SnapshotFolderIsTheStartupDirectoryAndNewEmptiesTheMultiSelection) {
    ASSERT_NE(frame->pszStartupDir, nullptr);
    EXPECT_EQ(doc->strTmpFolder, program.Home());
    // The undo folder is moved away and a selection added, so the checks after New show what New
    // sets back.
    doc->undo.SetFolder("/elsewhere");
    doc->arSelRect.Add(SelRectRef{SelRectRef::title, 0});
    // Clearing the modified flag and queuing IDNO keeps New from waiting on a save prompt either
    // way.
    doc->SetModifiedFlag(FALSE);
    driver->answers.push_back(IDNO);  // should New ask to save
    Send(ID_FILE_NEW);
    EXPECT_EQ(doc->strTmpFolder, program.Home());
    EXPECT_EQ(doc->arSelRect.GetSize(), 0);
    // Unused answers are dropped so they cannot answer a prompt in a later test.
    driver->answers.clear();
}

TEST_F(TessalyViewTest, ZoomIndexSurvivesTheViewThroughTheProfile) {
    auto* host = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("zoom"));
    // Each index differs from the one before, so each round shows a newly written value, not a
    // leftover.
    for (int n : {3, 0, 4}) {
        auto* v = new CTessalyView(host);
        v->st.nZoom = n;
        // Deleting the view stores its zoom index in the profile, and the next view built reads it
        // back.
        delete v;
        EXPECT_EQ(CProfile::App().GetProfileInt("DY", "BN", -1), n);
        auto* again = new CTessalyView(host);
        EXPECT_EQ(again->st.nZoom, n);
        delete again;
    }
    // Destroy of a top-level window is deferred, so pending events are run to finish deleting the
    // host.
    host->Destroy();
    uitest::RunPendingEvents();
}

bool DarkAt(const wxImage& img, int x, int y) {
    // Dark means all channels below 128, so black frame lines count and white paper does not.
    return img.GetRed(x, y) < 128 && img.GetGreen(x, y) < 128 && img.GetBlue(x, y) < 128;
}
// One column either side is accepted, since a thin line at 300 dpi may fall on the neighbouring
// column.
bool DarkNear(const wxImage& img, int x, int y) { return DarkAt(img, x - 1, y) || DarkAt(img, x, y) || DarkAt(img, x + 1, y); }

// The number of pages of a PDF file, by poppler's pdfinfo; -1 when it cannot tell.
int PdfPages(const std::filesystem::path& pdf) {
    // Standard error is discarded, so when pdfinfo cannot read the file no Pages line appears and
    // -1 is returned.
    const std::string cmd = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    FILE* out = ::popen(cmd.c_str(), "r");
    if (!out) return -1;
    int pages = -1;
    char line[256];
    // Reads line by line until a line parses as the page count; pages stays -1 if none does.
    while (std::fgets(line, sizeof line, out))
        if (std::sscanf(line, "Pages: %d", &pages) == 1) break;
    ::pclose(out);
    return pages;
}

// The first page of a PDF's bytes as poppler rasterises it at dpi, by way of files in dir.
wxImage RasterisePdf(const std::string& bytes, int dpi, const std::filesystem::path& dir) {
    // pdftoppm with -singlefile adds .png to the output root, so the file read back is job.png.
    const std::filesystem::path pdf = dir / "job.pdf", png = dir / "job";
    std::ofstream(pdf, std::ios::binary) << bytes;
    EXPECT_EQ(PdfPages(pdf), 1);
    const std::string cmd = "pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + pdf.string() + "' '" +
                            png.string() + "'";
    // A failing pdftoppm gives an empty image, which the caller detects with IsOk.
    if (std::system(cmd.c_str()) != 0) return wxImage();
    // The PNG handler is registered only when none is present yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    return wxImage(wxString::FromUTF8(png.string() + ".png"), wxBITMAP_TYPE_PNG);
}

TEST_F(TessalyViewTest, PrintCommandsPrintOnePageWithTheLabelFrameFromThePapersCorner) {
    // Prints a square-cornered frame around title labels, so their edges can be found as dark
    // columns.
    doc->bPrintFrameTitle = 1;
    doc->bRoundCornerTitle = 0;
    driver->printDpi = 300;
    // The message count is saved, so the end can check that none of the three print runs recorded
    // a message.
    const size_t nMessages = driver->messages.size();
    struct Case {
        UINT id;
        bool bDialog;  // through the toolkit's print dialog, else a PDF handed to the spooler
        int nPosX;
        double leftMm;  // where title label 1's left edge must land on the paper
    } cases[] = {
        {ID_FILE_PRINT, true, 0, 20.0},
        {ID_FILE_PRINT_DIRECT, false, 0, 20.0},
        {ID_FILE_PRINT_DIRECT, false, 100, 30.0},  // 10 mm of print offset moves it right
    };
    for (const Case& k : cases) {
        doc->nPosX = k.nPosX;
        driver->prints.clear();
        program.spooler->jobs.clear();
        Send(k.id);
        wxImage img;
        if (k.bDialog) {
            ASSERT_EQ(driver->prints.size(), 1u) << k.id;
            EXPECT_TRUE(driver->prints[0].bPrompt) << k.id;
            ASSERT_EQ(driver->prints[0].pages.size(), 1u) << k.id;
            EXPECT_TRUE(program.spooler->jobs.empty());
            img = driver->prints[0].pages[0];
        } else {
            // The toolkit's printing is not started: no print dialog data, no page through the driver.
            EXPECT_TRUE(driver->prints.empty()) << k.id;
            ASSERT_EQ(program.spooler->jobs.size(), 1u) << k.id;
            EXPECT_EQ(program.spooler->jobs[0].printer, "Office");
            EXPECT_EQ(program.spooler->jobs[0].title, doc->GetTitle().ToUtf8());
            img = RasterisePdf(program.spooler->jobs[0].pdf, 300, program.Home());
            ASSERT_TRUE(img.IsOk()) << "pdftoppm could not read the job";
            // A4 at 300 dpi
            EXPECT_NEAR(img.GetWidth(), 2480, 1);
            EXPECT_NEAR(img.GetHeight(), 3508, 1);
        }
        const int y = static_cast<int>(18.0 / 25.4 * 300);  // half way down title label 1
        // Millimetres become 300 dpi pixels by /25.4*300: 20 mm gives 236, 30 mm gives 354.
        const int x = static_cast<int>(k.leftMm / 25.4 * 300);
        // Label 1 runs from 200 to 1690 in tenths of a millimetre, so its right edge is 149 mm
        // further; from 20 mm that is 169 mm, pixel 1996.
        const int right = static_cast<int>((k.leftMm + 149.0) / 25.4 * 300);
        EXPECT_TRUE(DarkNear(img, x, y)) << k.nPosX;
        EXPECT_FALSE(DarkNear(img, x - 12, y)) << k.nPosX;  // a millimetre outside: blank paper
        EXPECT_TRUE(DarkNear(img, right, y)) << k.nPosX;
    }
    EXPECT_EQ(driver->messages.size(), nMessages);
    // Restores the offset and frame settings for later tests.
    doc->nPosX = 0;
    doc->bPrintFrameTitle = 0;
    doc->bRoundCornerTitle = 1;
    driver->prints.clear();
    program.spooler->jobs.clear();
}

TEST_F(TessalyViewTest, PreviewCommandOpensAPreviewOfOnePageWithoutWaiting) {
    // Send returns while the preview is still open; the preview is then looked up among the
    // top-level windows.
    Send(ID_FILE_PRINT_PREVIEW);
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) preview = p;
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->GetControlBar(), nullptr);
    wxPrintPreviewBase* pp = preview->GetControlBar()->GetPrintPreview();
    // The page range is known once the page has been drawn.
    EXPECT_TRUE(pp->RenderPage(1));
    EXPECT_EQ(pp->GetMinPage(), 1);
    EXPECT_EQ(pp->GetMaxPage(), 1);
    // The printout behind the preview must be a CPrintout flagged as a preview.
    auto* printout = dynamic_cast<CPrintout*>(pp->GetPrintout());
    ASSERT_NE(printout, nullptr);
    EXPECT_TRUE(printout->m_info.m_bPreview);
    // Destroy is deferred; running pending events closes the preview before the next test.
    preview->Destroy();
    uitest::RunPendingEvents();
}

TEST_F(TessalyViewTest, PrintCommandsAreEnabled) {
    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    // UpdateUI runs the frame's update handlers for the first menu, so IsEnabled shows their
    // result.
    file->UpdateUI(frame);
    EXPECT_TRUE(file->FindItem(WxId(ID_FILE_PRINT))->IsEnabled());
    for (UINT id : {ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW}) {
        wxUpdateUIEvent e(WxId(id));
        // The event starts disabled, so it comes back enabled only if a handler enables the
        // command.
        e.Enable(false);
        frame->ProcessWindowEvent(e);
        EXPECT_TRUE(e.GetEnabled()) << id;
    }
}

}  // namespace
