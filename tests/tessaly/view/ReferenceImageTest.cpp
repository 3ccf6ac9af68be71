// The whole sheet drawn in each mode against images kept under tests/data, so that an
// unintended change of the drawing shows. Set OSTRELA_UPDATE_REFERENCES=1 to write them anew
// after an intended change, and look at them before committing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tessaly/view/CSheetPainter.h"
#include "tests/tessaly/view/DenseDoc.h"

namespace {

struct RefCase {
    const char* name;
    bool dense;
    int mode;  // 0 edit, 1 preview, 2 print
};

std::string RefPath(const char* name) {
    const char* data = std::getenv("OSTRELA_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/tessaly/view/" + name + ".png";
}

std::unique_ptr<CImageSurface> Render(const RefCase& c) {
    auto doc = c.dense ? sheets::DenseDoc() : sheets::DefaultDoc();
    CTessalyViewState st;
    st.bShowLabelNumber = c.dense;
    doc->nPickContents = 0;
    if (c.mode == 2) {
        const CSize page(827, 1169);  // A4 at 100 dpi
        auto img = std::make_unique<CImageSurface>(page.cx, page.cy);
        CSheetPainter::PrintPage(img->GetContext(), page, 100, 100, *doc, st);
        return img;
    }
    st.nViewMode = c.mode;
    st.sizeClient = CSize(420, 594);
    auto img = std::make_unique<CImageSurface>(st.sizeClient.cx, st.sizeClient.cy);
    CSheetPainter::PaintScreen(img->GetContext(), *doc, st);
    return img;
}

class ReferenceImageTest : public ::testing::TestWithParam<RefCase> {};

TEST_P(ReferenceImageTest, MatchesTheKeptImage) {
    const RefCase& c = GetParam();
    auto img = Render(c);
    const std::string path = RefPath(c.name);
    if (const char* up = std::getenv("OSTRELA_UPDATE_REFERENCES"); up && *up == '1') {
        ASSERT_TRUE(img->WritePng(path));
        GTEST_SKIP() << "wrote " << path;
    }
    auto ref = CImageSurface::ReadPng(path);
    ASSERT_TRUE(ref) << "no reference image " << path;
    ASSERT_EQ(ref->GetSize(), img->GetSize());
    // Antialiasing may move by a shade between library versions; a changed drawing moves many
    // pixels by far more.
    int off = 0;
    for (int y = 0; y < img->GetSize().cy; ++y)
        for (int x = 0; x < img->GetSize().cx; ++x) {
            const COLORREF p = img->GetPixel(x, y), q = ref->GetPixel(x, y);
            off += std::abs(GetRValue(p) - GetRValue(q)) > 48 || std::abs(GetGValue(p) - GetGValue(q)) > 48 ||
                   std::abs(GetBValue(p) - GetBValue(q)) > 48;
        }
    EXPECT_LT(off, img->GetSize().cx * img->GetSize().cy / 500) << c.name << ": " << off << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceImageTest,
                         ::testing::Values(RefCase{"default-edit", false, 0}, RefCase{"default-preview", false, 1},
                                           RefCase{"default-print", false, 2}, RefCase{"dense-edit", true, 0},
                                           RefCase{"dense-preview", true, 1}, RefCase{"dense-print", true, 2}),
                         [](const auto& info) {
                             std::string s = info.param.name;
                             for (char& ch : s)
                                 if (ch == '-') ch = '_';
                             return s;
                         });

}  // namespace
