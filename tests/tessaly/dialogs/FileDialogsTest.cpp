// The picture and template open dialogs: the preview fitting rule, the template's mapping to the
// preview, and what each selection does to the template dialog's info text and preview.

#include <fstream>

#include "DialogsFixture.h"
#include "platform/base/CFile.h"
#include "platform/gdi/CDC.h"
#include "tessaly/dialogs/CPictureFileDialog.h"
#include "tessaly/dialogs/CTemplateFileDialog.h"
#include "tessaly/dialogs/DialogParts.h"

namespace dialogs_test {
namespace {

using namespace tessaly;

constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// A picture of w × h pixels, the preview rectangle it must fit in, and the rectangle
// FitPictureRect must return; why names the case in failures.
struct FitCase {
    const char* why;
    int w, h;
    CRect preview, expected;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, APictureIsScaledDownOnlyWhenItDoesNotFit) {
    const FitCase c = GetParam();
    // A picture too big for the preview is scaled by the tighter ratio and centred. E.g. 600 × 300
    // into 400 × 400 becomes 400 × 200 (300 × 400 / 600), with (400 − 200) / 2 = 100 rows above
    // it. A smaller picture keeps its size: 100 × 50 in (10, 20, 210, 220) starts at 10 + 50 = 60
    // across and 20 + 75 = 95 down.
    EXPECT_EQ(FitPictureRect(c.w, c.h, c.preview), c.expected) << c.why;
}

// The 401 × 10 case scales the height to 10 × 400 / 401 = 9.97, truncated to 9, with (400 − 9) / 2
// = 195 rows above. The 99 × 99 case leaves a one-pixel margin whose half rounds down to an offset
// of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitTest,
    ::testing::Values(
        FitCase{"wider than the preview: full width, centred vertically", 600, 300, CRect(0, 0, 400, 400),
                CRect(0, 100, 400, 300)},
        FitCase{"taller than the preview: full height, centred horizontally", 300, 600, CRect(0, 0, 400, 400),
                CRect(100, 0, 300, 400)},
        FitCase{"smaller: its own size in the centre", 100, 50, CRect(10, 20, 210, 220), CRect(60, 95, 160, 145)},
        FitCase{"exactly the preview", 400, 400, CRect(0, 0, 400, 400), CRect(0, 0, 400, 400)},
        FitCase{"one pixel too wide: the height is truncated", 401, 10, CRect(0, 0, 400, 400), CRect(0, 195, 400, 204)},
        FitCase{"an odd margin rounds the offset down", 99, 99, CRect(0, 0, 100, 100), CRect(0, 0, 99, 99)}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(TemplatePreviewTest, SheetCoordinatesMapAtA4ScaleToTheWholePreview) {
    const CRect preview(10, 20, 154, 224);  // 144 × 204
    // Sheet units run right in x and down as negative y, and a 2100 × 2970 sheet fills the 144 ×
    // 204 preview. E.g. x 100 gives 100 × 144 / 2100 = 6.86, truncated to 6, plus the left 10
    // makes 16. y −500 gives 500 × 204 / 2970 = 34.3, truncated to 34, plus the top 20 makes 54.
    EXPECT_EQ(CTemplateFileDialog::TemplateToPreview(preview, CRect(0, 0, 2100, -2970)), CRect(10, 20, 154, 224));
    EXPECT_EQ(CTemplateFileDialog::TemplateToPreview(preview, CRect(100, -100, 1000, -500)), CRect(16, 26, 78, 54))
        << "each product truncated";
    EXPECT_EQ(CTemplateFileDialog::TemplateToPreview(preview, CRect(0, 0, 1050, -1485)), CRect(10, 20, 82, 122))
        << "half an A4 sheet takes the top-left quarter";
}

class FileDialogTest : public TessalyDialogTest {
protected:
    // A sheet half the size of A4 with one title label, one content label and default areas.
    std::filesystem::path WriteTemplate(const std::string& name) const {
        // Written through the template's own Serialize on a storing CArchive. A unit is a tenth of
        // a millimetre: the 1050 × 1485 sheet and the margins of 10 and 125 appear in kValues as
        // 105.0 × 148.5 mm and as 1.0 and 12.5 mm.
        CLabelSheetTemplate t;
        t.rcSheet = CRect(0, 0, 1050, -1485);
        t.arLabelRectTitle.Add(CRect(100, -100, 500, -700));
        t.arLabelRectContents.Add(CRect(600, -100, 1000, -1400));
        t.arTextRectTitle.Add(CRect(150, -150, 450, -650));
        t.arTextRectContents.Add(CRect(650, -150, 950, -500));
        t.arTextRectContents.Add(CRect(650, -600, 950, -1300));
        t.nMarginTopTitle = 10;
        t.nMarginBottomTitle = 20;
        t.nMarginLeftTitle = 30;
        t.nMarginRightTitle = 40;
        t.nMarginTopContents = 5;
        t.nMarginBottomContents = 0;
        t.nMarginLeftContents = 125;
        t.nMarginRightContents = 500;
        const auto path = Path(name);
        CFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        t.Serialize(ar);
        ar.Close();
        file.Close();
        return path;
    }
    // The first bytes of a template: a file that ends inside its label rectangles.
    std::filesystem::path WriteDamaged(const std::string& name, const std::filesystem::path& good) const {
        std::ifstream in(good, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes.substr(0, 30);
        return path;
    }
};

// The info text once the half-A4 template is loaded, each line ended by CRLF. kHeadings below
// holds the same lines without their values.
constexpr const char* kValues =
    "【用紙サイズ】　105.0 × 148.5 mm\r\n【タイトルラベル（背ラベル）数】　1\r\n"
    "【タイトルラベルのデフォルト文字列編集領域数】　1\r\n"
    "【タイトルラベルの余白】　上： 1.0 mm　　下： 2.0 mm　　左： 3.0 mm　　右： 4.0 mm\r\n"
    "【コンテンツラベル（腹ラベル）数】　1\r\n【コンテンツラベルのデフォルト文字列編集領域数】　2\r\n"
    "【コンテンツラベルの余白】　上： 0.5 mm　　下： 0.0 mm　　左： 12.5 mm　　右： 50.0 mm\r\n";

constexpr const char* kHeadings =
    "【用紙サイズ】\r\n【タイトルラベル（背ラベル）数】\r\n【タイトルラベルのデフォルト文字列編集領域数】\r\n"
    "【タイトルラベルの余白】\r\n【コンテンツラベル（腹ラベル）数】\r\n"
    "【コンテンツラベルのデフォルト文字列編集領域数】\r\n【コンテンツラベルの余白】\r\n";

// The preview drawn over 210 × 297 pixels: a tenth of a sheet unit each.
std::unique_ptr<CImageSurface> Preview(CTemplateFileDialog& d) {
    auto img = std::make_unique<CImageSurface>(210, 297);
    CDC dc(img->GetContext(), CSize(210, 297), 96, 96, FALSE);
    d.PaintPreview(dc, CRect(0, 0, 210, 297));
    return img;
}

TEST_F(FileDialogTest, EachSelectionIsReadAndShownInTheInfoTextAndThePreview) {
    const auto good = WriteTemplate("half.kzt");
    const auto damaged = WriteDamaged("cut.kzt", good);
    std::filesystem::create_directories(Path("folder"));
    CTemplateFileDialog dlg(TRUE, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                            CString::FromUtf8("ラベルテンプレートファイル(*.kzt)|*.kzt||"));
    struct Seen {
        std::string info;
        BOOL loaded;
        COLORREF sheet;  // a point on the sheet outside every label
    };
    std::vector<Seen> seen;
    std::unique_ptr<CImageSurface> shown;
    // The driver calls this script while the dialog is open. Each look records the info text,
    // whether the dialog loaded a template, and pixel (5, 5). On the half sheet that pixel lies
    // left of and above every label, since the title label starts at 100 units, which is 10
    // pixels.
    driver.previewScript = [&](CPreviewFileDialog& d) {
        auto look = [&] {
            seen.push_back({d.GetInfoText().ToUtf8(), dlg.bLoaded, Preview(dlg)->GetPixel(5, 5)});
        };
        look();
        d.ChooseFile(good.string());
        look();
        shown = Preview(dlg);
        d.ChooseFile(damaged.string());
        look();
        d.ChooseFile(good.string());
        // The folder is chosen right after the good file, so its look shows that choosing a folder
        // clears what the good template loaded.
        d.ChooseFile(Path("folder").string());
        look();
        d.ChooseFile(good.string());
        d.PressButton(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(seen.size(), 4u);
    // The first look, taken before any selection, gives the colour of the preview without a sheet,
    // the grey the later checks compare with.
    const COLORREF grey = seen[0].sheet;
    EXPECT_NE(grey, kWhite);
    EXPECT_EQ(seen[0].info, kHeadings) << "headings only until a template is selected";
    EXPECT_EQ(seen[1].info, kValues);
    EXPECT_TRUE(seen[1].loaded);
    EXPECT_EQ(seen[1].sheet, kWhite);
    EXPECT_EQ(seen[2].info, kHeadings) << "a damaged template";
    EXPECT_FALSE(seen[2].loaded);
    EXPECT_EQ(seen[2].sheet, grey);
    EXPECT_EQ(seen[3].info, kHeadings) << "a folder";
    EXPECT_EQ(seen[3].sheet, grey);
    // After OK the dialog keeps the last good file and its info text.
    EXPECT_EQ(dlg.GetPathName(), good);
    EXPECT_EQ(dlg.strInfo.ToUtf8(), kValues);
    EXPECT_EQ(driver.titles, std::vector<std::string>{"テンプレートファイルを開く"});

    // Half of A4 at A4 scale: the sheet in the top-left quarter, the rest of the preview grey.
    ASSERT_TRUE(shown);
    // At a tenth of a unit per pixel the half sheet covers 105 × 148.5 pixels, so (150, 200),
    // (110, 50) and (50, 150) all lie off it.
    EXPECT_EQ(shown->GetPixel(150, 200), grey);
    EXPECT_EQ(shown->GetPixel(110, 50), grey) << "right of the sheet";
    EXPECT_EQ(shown->GetPixel(50, 150), grey) << "below the sheet";
    EXPECT_EQ(shown->GetPixel(0, 200), kBlack) << "the preview's outline";
    // The title label spans units 100 to 500 across and 100 to 700 down, which is pixels 10 to 50
    // and 10 to 70, so (10, 40) is on its left edge. The content label starts at 600 units, pixel
    // 60.
    EXPECT_EQ(shown->GetPixel(10, 40), kBlack) << "the title label's frame";
    EXPECT_EQ(shown->GetPixel(60, 100), kBlack) << "the content label's frame";
    EXPECT_EQ(shown->GetPixel(80, 100), kWhite) << "a label is filled white";
    int dots = 0, gaps = 0;
    // The title's default area starts at 150 units, pixel 15, and runs down from pixel 15 to 65.
    // Column 15 between rows 16 and 63 therefore walks its left edge, counting grey dots and white
    // gaps.
    for (int y = 16; y < 64; ++y) {
        const COLORREF c = shown->GetPixel(15, y);
        if (Near(c, RGB(0x99, 0x99, 0x99), 8)) ++dots;
        else if (c == kWhite) ++gaps;
    }
    EXPECT_GT(dots, 10) << "the default area's outline is grey";
    EXPECT_GT(gaps, 10) << "and dotted";
    // (30, 40) lies inside that area, which spans pixels 15 to 45 across.
    EXPECT_EQ(shown->GetPixel(30, 40), kWhite) << "an area is not filled";
}

TEST_F(FileDialogTest, CancelledTemplateDialogChoosesNothing) {
    CTemplateFileDialog dlg(TRUE);
    driver.previewScript = [&](CPreviewFileDialog& d) { d.PressButton(IDCANCEL); };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // A cancelled dialog leaves nothing loaded and the info text at its headings.
    EXPECT_FALSE(dlg.bLoaded);
    EXPECT_EQ(dlg.strInfo.ToUtf8(), kHeadings);
}

TEST_F(FileDialogTest, PicturePreviewDrawsASmallPictureUnscaledInTheCentre) {
    const auto small = MakePicture("small.png", 100, 50, kRed);
    const auto wide = MakePicture("wide.png", 400, 100, kRed);
    std::filesystem::create_directories(Path("folder"));
    CPictureFileDialog dlg(TRUE, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CPictureFileDialog::PictureFilter());
    std::vector<std::unique_ptr<CImageSurface>> shots;
    driver.previewScript = [&](CPreviewFileDialog& d) {
        // Each choice is painted onto its own 200 × 200 image, the folder last.
        for (const auto& p : {small, wide, Path("folder")}) {
            d.ChooseFile(p.string());
            auto img = std::make_unique<CImageSurface>(200, 200);
            CDC dc(img->GetContext(), CSize(200, 200), 96, 96, FALSE);
            dlg.PaintPreview(dc, CRect(0, 0, 200, 200));
            shots.push_back(std::move(img));
        }
        d.ChooseFile(small.string());
        d.PressButton(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), small);
    ASSERT_EQ(shots.size(), 3u);
    // The 100 × 50 picture fits, so it sits at (200 − 100) / 2 = 50 across and (200 − 50) / 2 = 75
    // down. Its last pixel is (149, 124), and (49, 75) and (150, 100) fall outside it.
    EXPECT_EQ(shots[0]->GetPixel(50, 75), kRed) << "the picture's top-left corner";
    EXPECT_EQ(shots[0]->GetPixel(149, 124), kRed);
    EXPECT_EQ(shots[0]->GetPixel(49, 75), kWhite);
    EXPECT_EQ(shots[0]->GetPixel(150, 100), kWhite);
    EXPECT_EQ(shots[1]->GetPixel(0, 100), kRed) << "scaled down to the full width";
    EXPECT_EQ(shots[1]->GetPixel(100, 70), kWhite) << "and centred: 200 × 50 from row 75";
    EXPECT_EQ(shots[1]->GetPixel(100, 80), kRed);
    EXPECT_EQ(shots[2]->GetPixel(100, 100), kWhite) << "a folder draws nothing";
    // The driver records the dialog's title once, for the one dialog run.
    EXPECT_EQ(driver.titles, std::vector<std::string>{"画像ファイルを開く"});
}

}  // namespace
}  // namespace dialogs_test
