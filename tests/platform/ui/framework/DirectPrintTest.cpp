// Printing without a dialog: the print loop's calls drawing into a PDF that goes to the spooler,
// on the printer a print-to verb names or the default one, and the framework's message when
// there is none.

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Fixture.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/print/CPrintSpooler.h"
#include "platform/ui/printing/CPrintout.h"
#include "platform/ui/printing/DirectPrint.h"

namespace fixture {
namespace {

// Three pages, each with a black square 10 mm from the paper's corner, 10 mm wide, in the 0.1 mm
// units its OnPrepareDC sets; records the loop's calls.
struct Pages : CView {
    BOOL OnPreparePrinting(CPrintInfo* info) override {
        info->SetMaxPage(3);
        calls.push_back(info->m_bDirect ? "prepare direct" : "prepare");
        return allow;
    }
    void OnBeginPrinting(CDC* dc, CPrintInfo*) override { calls.push_back(dc ? "begin" : "begin-nocontext"); }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        calls.push_back((dc->IsPrinting() ? "page " : "screen-page ") + std::to_string(info->m_nCurPage));
        dc->SetMapMode(MM_LOMETRIC);
    }
    void OnDraw(CDC* dc) override {
        const CRect square(100, -100, 200, -200);
        dc->FillSolidRect(&square, RGB(0, 0, 0));
        calls.push_back("draw");
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
    BOOL allow = TRUE;
    std::vector<std::string> calls;
};

class DirectPrintTest : public UiTest {
protected:
    // The job's page count (poppler's pdfinfo) and its last page rasterised at 100 dpi; null when
    // poppler cannot read it.
    std::unique_ptr<CImageSurface> LastPage(const std::string& pdf, int& pages) {
        const std::string file = TempFile("job.pdf").string(), png = TempFile("page").string();
        std::ofstream(file, std::ios::binary) << pdf;
        pages = 0;
        if (FILE* out = ::popen(("pdfinfo '" + file + "' 2>/dev/null").c_str(), "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, out))
                if (std::sscanf(line, "Pages: %d", &pages) == 1) break;
            ::pclose(out);
        }
        const std::string cmd = "pdftoppm -r 100 -png -singlefile -f " + std::to_string(pages) + " '" + file + "' '" + png + "'";
        if (pages == 0 || std::system(cmd.c_str()) != 0) return nullptr;
        return CImageSurface::ReadPng(png + ".png");
    }
    uitest::RecordingSpooler spooler;
};

TEST_F(DirectPrintTest, EveryPageGoesIntoOnePdfJobOnTheDefaultPrintersPaper) {
    struct Case {
        const char* paper;
        CSize hundredthsMm;
        CSize at100Dpi;  // poppler rounds the last pixel up
    } cases[] = {
        {"A4", CPrintSpooler::kA4Paper, {827, 1169}},
        {"Letter", {21590, 27940}, {850, 1100}},
    };
    for (const Case& c : cases) {
        spooler.paper = c.hundredthsMm;
        spooler.jobs.clear();
        Pages view;
        EXPECT_TRUE(PrintDirect(view, CString::FromUtf8("ラベル"))) << c.paper;
        EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare direct", "begin", "page 1", "draw", "page 2", "draw",
                                                        "page 3", "draw", "end"}));
        ASSERT_EQ(spooler.jobs.size(), 1u) << c.paper;
        EXPECT_EQ(spooler.jobs[0].printer, "Office");
        EXPECT_EQ(spooler.jobs[0].title, "ラベル");
        EXPECT_TRUE(driver.messages.empty());
        int pages = 0;
        auto last = LastPage(spooler.jobs[0].pdf, pages);
        ASSERT_TRUE(last) << "pdftoppm could not read the job";
        EXPECT_EQ(pages, 3);
        EXPECT_NEAR(last->GetSize().cx, c.at100Dpi.cx, 1) << c.paper;
        EXPECT_NEAR(last->GetSize().cy, c.at100Dpi.cy, 1) << c.paper;
        // The page's origin is the paper's top-left corner, at full scale on any paper.
        EXPECT_EQ(GetRValue(last->GetPixel(60, 60)), 0) << c.paper;     // 15 mm in: inside the square
        EXPECT_EQ(GetRValue(last->GetPixel(30, 60)), 255) << c.paper;   // 7.6 mm: left of it
        EXPECT_EQ(GetRValue(last->GetPixel(60, 85)), 255) << c.paper;   // 21.6 mm: below it
        EXPECT_EQ(GetRValue(last->GetPixel(75, 60)), 0) << c.paper;     // 19 mm: still inside, unscaled
    }
}

TEST_F(DirectPrintTest, ThePrinterOfAPrintToVerbOrTheDefaultOrAMessage) {
    struct Case {
        const char* reason;
        int nShellCommand;       // -1: not a print verb of the command line
        const char* printer;     // what the print-to verb names
        std::vector<std::string> printers;
        const char* defaultPrinter;
        bool bRefuse;
        const char* jobOn;       // nullptr: no job
        const char* message;     // nullptr: none
    } cases[] = {
        {"print-to prints on the printer it names", CCommandLineInfo::FilePrintTo, "Label", {"Office", "Label"},
         "Office", false, "Label", nullptr},
        {"print takes the default printer", CCommandLineInfo::FilePrint, "", {"Office", "Label"}, "Label", false,
         "Label", nullptr},
        {"a printer that is not there prints nowhere", CCommandLineInfo::FilePrintTo, "Nowhere", {"Office"}, "Office",
         false, nullptr, "プリンタ Nowhere が見つかりません。"},
        {"no printer at all", CCommandLineInfo::FilePrint, "", {}, "", false, nullptr,
         "既定のプリンタがありません。プリンタを追加し、既定のプリンタに設定してください。"},
        {"the menu's print without dialog takes the default", -1, "", {"Office"}, "Office", false, "Office", nullptr},
        {"a refused job says so", CCommandLineInfo::FilePrint, "", {"Office"}, "Office", true, nullptr,
         "ラベル をプリンタ Office に送れませんでした。"},
    };
    for (const Case& k : cases) {
        CWinApp app;
        CCommandLineInfo info;
        if (k.nShellCommand >= 0) {
            info.m_nShellCommand = static_cast<decltype(info.m_nShellCommand)>(k.nShellCommand);
            info.m_strPrinterName = CString(k.printer);
            app.m_pCmdInfo = &info;
        }
        spooler.printers = k.printers;
        spooler.defaultPrinter = k.defaultPrinter;
        spooler.bRefuse = k.bRefuse;
        spooler.jobs.clear();
        driver.messages.clear();
        Pages view;
        const BOOL ok = PrintDirect(view, CString::FromUtf8("ラベル"));
        EXPECT_EQ(ok != FALSE, k.jobOn != nullptr) << k.reason;
        if (k.nShellCommand >= 0) { EXPECT_EQ(app.m_bShellPrinted, ok) << k.reason; }
        ASSERT_EQ(spooler.jobs.size(), k.jobOn ? 1u : 0u) << k.reason;
        if (k.jobOn) { EXPECT_EQ(spooler.jobs[0].printer, k.jobOn) << k.reason; }
        ASSERT_EQ(driver.messages.size(), k.message ? 1u : 0u) << k.reason;
        if (k.message) { EXPECT_EQ(driver.messages[0].text, k.message) << k.reason; }
        // A printer that is not there is known before anything is drawn.
        if (!k.jobOn && !k.bRefuse) { EXPECT_TRUE(view.calls.empty()) << k.reason; }
    }
}

TEST_F(DirectPrintTest, AViewThatCancelsHandsNothingOverAndSaysNothing) {
    Pages view;
    view.allow = FALSE;
    EXPECT_FALSE(PrintDirect(view, CString("job")));
    EXPECT_EQ(view.calls, std::vector<std::string>{"prepare direct"});
    EXPECT_TRUE(spooler.jobs.empty());
    EXPECT_TRUE(driver.messages.empty());
}

// The print system's spooler, asked with no print server listening: no printer, no hang.
TEST_F(DirectPrintTest, WithoutAPrintServerThePrintSystemHasNoSuchPrinter) {
    const char* server = std::getenv("CUPS_SERVER");
    const std::string previousServer = server ? server : "";
    ::setenv("CUPS_SERVER", "127.0.0.1:1", 1);  // nothing listens there: refused at once
    CPrintSpooler* previous = CPrintSpooler::Install(nullptr);
    std::string name = "ostrela-no-such-printer";
    EXPECT_FALSE(CPrintSpooler::Current().FindPrinter(name));
    Pages view;
    CWinApp app;
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
    info.m_strPrinterName = CString("ostrela-no-such-printer");
    app.m_pCmdInfo = &info;
    EXPECT_FALSE(PrintDirect(view, CString("job")));
    EXPECT_TRUE(view.calls.empty());
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0].text, "プリンタ ostrela-no-such-printer が見つかりません。");
    CPrintSpooler::Install(previous);
    if (server)
        ::setenv("CUPS_SERVER", previousServer.c_str(), 1);
    else
        ::unsetenv("CUPS_SERVER");
}

}  // namespace
}  // namespace fixture
