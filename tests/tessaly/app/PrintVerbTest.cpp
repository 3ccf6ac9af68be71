// The shell's print verbs as a file manager runs them: real processes of Tessaly's start-up
// (tessaly_print_verbs, the program with the spooler and the message boxes recording), their exit
// codes, the message a person would see and the job the spooler was handed.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/gdi/CSurface.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tests/support/Scratch.h"

namespace fs = std::filesystem;

namespace {

class PrintVerbTest : public ::testing::Test {
public:
    struct Run;

protected:
    void SetUp() override {
        home_ = testsupport::ScratchDir() / ("ostrela-print-verbs-" + std::to_string(::getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_);
        // The children's profile and desktop entries stay in the test's folder.
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        // The default sheet with the frame of title label 1 printed, square-cornered.
        CTessalyDoc doc;
        doc.OnNewDocument();
        doc.bPrintFrameTitle = 1;
        doc.bRoundCornerTitle = 0;
        CFile f;
        ASSERT_TRUE(f.Open(home_ / "good.kzl", CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
        f.Close();
        std::ofstream(home_ / "bad.kzl", std::ios::binary) << std::string("\xC8", 1);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(home_, ec);
    }

public:
    struct Run {
        int rc = -1;
        std::vector<std::string> messages;
        std::vector<std::string> jobs;  // "printer\ttitle"
        std::vector<std::string> output;  // what it wrote on standard output and error
        fs::path out;
    };
    // Starts the program with printers (see PrintVerbProgram.cpp) and args, and waits for it.
    // Without a display the toolkit cannot start.
    Run Start(const std::string& printers, const std::vector<std::string>& args, bool display = true) {
        Run r;
        r.out = home_ / ("run-" + std::to_string(runs_++));
        fs::create_directories(r.out);
        std::string cmd = "cd '" + home_.string() + "' && " + (display ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY ") +
                          "timeout 60 '" PRINT_VERBS_PROGRAM "' '" + r.out.string() +
                          "' '" + printers + "'";
        for (const std::string& a : args) cmd += " '" + a + "'";
        cmd += " >'" + (r.out / "stderr.txt").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.messages = Lines(r.out / "messages.txt");
        r.output = Lines(r.out / "stderr.txt");
        r.jobs = Lines(r.out / "jobs.txt");
        return r;
    }

protected:
    static std::vector<std::string> Lines(const fs::path& p) {
        std::vector<std::string> lines;
        std::ifstream in(p);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    fs::path home_;
    int runs_ = 0;
};

// Pages of a PDF by poppler's pdfinfo; -1 when it cannot tell.
int PdfPages(const fs::path& pdf) {
    int pages = -1;
    if (FILE* out = ::popen(("pdfinfo '" + pdf.string() + "' 2>/dev/null").c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, out))
            if (std::sscanf(line, "Pages: %d", &pages) == 1) break;
        ::pclose(out);
    }
    return pages;
}

// The first page's size in points, "W x H", by pdfinfo; empty when it cannot tell.
std::string PdfPageSize(const fs::path& pdf) {
    std::string size;
    if (FILE* out = ::popen(("pdfinfo '" + pdf.string() + "' 2>/dev/null").c_str(), "r")) {
        char line[256];
        double w = 0, h = 0;
        while (std::fgets(line, sizeof line, out))
            if (std::sscanf(line, "Page size: %lf x %lf", &w, &h) == 2) {
                size = std::to_string(std::lround(w)) + " x " + std::to_string(std::lround(h));
                break;
            }
        ::pclose(out);
    }
    return size;
}

// The first page of a run's first job at 300 dpi; null when there is none.
std::unique_ptr<CImageSurface> PageImage(const PrintVerbTest::Run& r) {
    const std::string pdf = (r.out / "job-0.pdf").string(), png = (r.out / "page").string();
    if (std::system(("pdftoppm -r 300 -png -singlefile '" + pdf + "' '" + png + "' 2>/dev/null").c_str()) != 0)
        return nullptr;
    return CImageSurface::ReadPng(png + ".png");
}

bool IsDark(COLORREF c) { return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; }

bool DarkNear(const CImageSurface& img, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        if (IsDark(img.GetPixel(x + dx, y))) return true;
    return false;
}

TEST_F(PrintVerbTest, ExitCodesSayWhetherTheVerbPrinted) {
    const std::string noDefault = "既定のプリンタがありません。プリンタを追加し、既定のプリンタに設定してください。";
    struct Case {
        const char* reason;
        std::string printers;
        std::vector<std::string> args;
        bool bSuccess;
        std::string jobOn;    // empty: no job
        std::string message;  // what the one message box says (its end); empty: none
        int paperPoints[2] = {595, 842};  // the page the job's PDF has: the printer's paper
    } cases[] = {
        {"print on the default printer", "Office,Label", {"--print", "good.kzl"}, true, "Office", ""},
        {"print on a printer that takes Letter", "Office@21590x27940", {"--print", "good.kzl"}, true, "Office", "",
         {612, 792}},
        {"print-to on the printer it names", "Office,Label", {"--print-to", "good.kzl", "Label"}, true, "Label", ""},
        {"a file that is not there", "Office", {"--print", "missing.kzl"}, false, "", "missing.kzl を開けません。"},
        {"a file that is not a label file", "Office", {"--print", "bad.kzl"}, false, "",
         "bad.kzl を読み込めません。ファイルが壊れているか、形式が違います。"},
        {"a printer that does not exist", "Office", {"--print-to", "good.kzl", "Nowhere"}, false, "",
         "プリンタ Nowhere が見つかりません。"},
        {"no printer at all", "-", {"--print", "good.kzl"}, false, "", noDefault},
        {"print-to without a default printer still finds the named one", "Label", {"--print-to", "good.kzl", "Label"},
         true, "Label", ""},
    };
    for (const Case& k : cases) {
        const Run r = Start(k.printers, k.args);
        if (k.bSuccess)
            EXPECT_EQ(r.rc, 0) << k.reason;
        else
            EXPECT_NE(r.rc, 0) << k.reason;
        std::string said;
        for (const std::string& line : r.output) said += "\n  " + line;
        EXPECT_NE(r.rc, 255) << k.reason << ": the framework's exit code was thrown away; the program said:" << said;
        ASSERT_EQ(r.messages.size(), k.message.empty() ? 0u : 1u) << k.reason;
        if (!k.message.empty()) {
            const std::string& text = r.messages[0];
            EXPECT_TRUE(text.size() >= k.message.size() && text.compare(text.size() - k.message.size(), k.message.size(),
                                                                         k.message) == 0)
                << k.reason << ": " << text;
        }
        ASSERT_EQ(r.jobs.size(), k.jobOn.empty() ? 0u : 1u) << k.reason;
        if (k.jobOn.empty()) {
            // Where no window can be shown the message goes to standard error, in Japanese, and
            // the program ends with 1 (it used to end with the toolkit's English complaint, 255).
            const Run bare = Start(k.printers, k.args, false);
            EXPECT_EQ(bare.rc, 1) << k.reason;
            EXPECT_EQ(bare.messages, std::vector<std::string>{}) << k.reason;
            EXPECT_EQ(bare.jobs, std::vector<std::string>{}) << k.reason;
            ASSERT_EQ(bare.output.size(), 1u) << k.reason;
            const std::string& line = bare.output[0];
            EXPECT_EQ(line.rfind("tessaly: ", 0), 0u) << k.reason << ": " << line;
            EXPECT_TRUE(line.size() >= k.message.size() &&
                        line.compare(line.size() - k.message.size(), k.message.size(), k.message) == 0)
                << k.reason << ": " << line;
            continue;
        }
        EXPECT_EQ(r.jobs[0], k.jobOn + "\tgood.kzl") << k.reason;
        // One page; title label 1's frame 20 mm from the paper's left edge, 149 mm wide.
        const fs::path pdf = r.out / "job-0.pdf";
        EXPECT_EQ(PdfPages(pdf), 1) << k.reason;
        EXPECT_EQ(PdfPageSize(pdf), std::to_string(k.paperPoints[0]) + " x " + std::to_string(k.paperPoints[1]))
            << k.reason;
        auto img = PageImage(r);
        ASSERT_TRUE(img) << k.reason;
        const int y = static_cast<int>(18.0 / 25.4 * 300);  // half way down title label 1
        const int x = static_cast<int>(20.0 / 25.4 * 300), right = static_cast<int>(169.0 / 25.4 * 300);
        EXPECT_TRUE(DarkNear(*img, x, y)) << k.reason;
        EXPECT_FALSE(DarkNear(*img, x - 12, y)) << k.reason;  // a millimetre outside: blank paper
        EXPECT_TRUE(DarkNear(*img, right, y)) << k.reason;
    }
}

// The window keeps the calibrated print offset in the program's profile, and the print verbs read
// the same one: the whole page moves by it. They used to read another profile and print unshifted.
TEST_F(PrintVerbTest, PrintVerbsPrintAtTheCalibratedOffset) {
    // The top-left corner of title label 1's frame in pixels: its left edge on the row half way
    // down the label, its top edge on the column 10 mm inside the left edge.
    const auto frameCorner = [](const CImageSurface& img) {
        const int y = static_cast<int>(18.0 / 25.4 * 300);
        int left = 0;
        while (left < img.GetSize().cx && !IsDark(img.GetPixel(left, y))) ++left;
        const int x = left + static_cast<int>(10.0 / 25.4 * 300);
        int top = 0;
        while (top < img.GetSize().cy && !IsDark(img.GetPixel(x, top))) ++top;
        return std::pair<int, int>(left, top);
    };
    const Run plain = Start("Office", {"--print", "good.kzl"}, false);
    ASSERT_EQ(plain.rc, 0);
    auto plainPage = PageImage(plain);
    ASSERT_TRUE(plainPage);
    fs::create_directories(home_ / "config" / "ostrela");
    std::ofstream(home_ / "config" / "ostrela" / "tessaly.ini") << "[QMOX]\nPosX=30\nPosY=20\n";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--print", "good.kzl"},
                                                 std::vector<std::string>{"--print-to", "good.kzl", "Office"}}) {
        const Run shifted = Start("Office", args, false);
        ASSERT_EQ(shifted.rc, 0) << args[0];
        auto shiftedPage = PageImage(shifted);
        ASSERT_TRUE(shiftedPage) << args[0];
        const auto [x0, y0] = frameCorner(*plainPage);
        const auto [x1, y1] = frameCorner(*shiftedPage);
        // 3 mm to the right and 2 mm down, in 0.1 mm: 35.4 and 23.6 pixels at 300 dpi.
        EXPECT_NEAR(x1 - x0, 35.4, 2.0) << args[0] << ": frame at " << x0 << " then " << x1;
        EXPECT_NEAR(y1 - y0, 23.6, 2.0) << args[0] << ": frame at " << y0 << " then " << y1;
    }
}

// A print that goes well shows nothing, so it does not start the toolkit: it prints without a
// display, and quickly. One that must say something still gets its message from the whole start.
TEST_F(PrintVerbTest, AGoodPrintNeedsNoDisplay) {
    const Run good = Start("Office", {"--print", "good.kzl"}, false);
    EXPECT_EQ(good.rc, 0);
    EXPECT_EQ(good.jobs, std::vector<std::string>{"Office\tgood.kzl"});
    EXPECT_EQ(good.messages, std::vector<std::string>{});
    const Run bad = Start("Office", {"--print", "bad.kzl"}, false);
    EXPECT_NE(bad.rc, 0);
    EXPECT_EQ(bad.jobs, std::vector<std::string>{});
}

}  // namespace
