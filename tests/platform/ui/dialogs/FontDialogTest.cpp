// The font dialog over a LOGFONT: faces that the record cannot hold are refused, the size comes
// in tenths of a point, and every field the person left alone comes back as it went in.

#include <cstring>

#include "DialogFixture.h"
#include "platform/base/Cp932.h"
#include "platform/ui/dialogs/CFontDialog.h"

namespace dialogs_test {
namespace {

// The text of the box shown, with MB_OK and MB_ICONEXCLAMATION, when the chosen face cannot be
// stored.
const char* const kRefusal =
    "このフォントは使用できません。\nフォント名が長すぎるか、使用できない文字を含んでいます。別のフォントを選んでください。";

// A stored font with values the dialog must not touch: a height in 0.1 mm, a turned direction,
// underline and strike-out set, an italic flag of 2 and bytes after the face's NUL.
LOGFONT StoredFont() {
    LOGFONT lf{};
    lf.lfHeight = 350;
    lf.lfWidth = 0;
    lf.lfEscapement = 900;
    lf.lfOrientation = 900;
    lf.lfWeight = 400;
    lf.lfItalic = 2;
    lf.lfUnderline = 1;
    lf.lfStrikeOut = 1;
    lf.lfCharSet = 128;
    lf.lfPitchAndFamily = 49;
    // Filling with 'Z' and then copying the face with its NUL leaves 'Z' bytes after the NUL,
    // which the byte-for-byte checks must see kept.
    std::memset(lf.lfFaceName, 'Z', sizeof lf.lfFaceName);
    const std::string face = cp932::FromUtf8("ＭＳ 明朝");
    std::memcpy(lf.lfFaceName, face.c_str(), face.size() + 1);
    return lf;
}

TEST_F(DialogTest, FontDialogGivesBackAnUntouchedFontByteForByte) {
    const LOGFONT stored = StoredFont();
    // The answer given to the picker: face, size in tenths of a point, weight and italic, as the
    // tests below read them.
    driver.fonts = {FontChoice{"ＭＳ 明朝", 0, 400, true}};
    CFontDialog dlg(&stored, CF_PRINTERFONTS | CF_NOSIZESEL);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(driver.fontRequests.size(), 1u);
    EXPECT_EQ(driver.fontRequests[0].face, "ＭＳ 明朝");
    EXPECT_EQ(driver.fontRequests[0].nPointSize, 0) << "CF_NOSIZESEL opens with no size";
    // The stored lfItalic of 2 is not zero, so the picker opens with italic on.
    EXPECT_TRUE(driver.fontRequests[0].bItalic);
    LOGFONT out;
    dlg.GetCurrentFont(&out);
    // Nothing was changed, so every field, the 'Z' bytes after the face included, must come back
    // unchanged.
    EXPECT_TRUE(out == stored);
    EXPECT_EQ(dlg.GetSize(), 0);
}

TEST_F(DialogTest, FontDialogChangesOnlyWhatWasChosen) {
    const LOGFONT stored = StoredFont();
    driver.fonts = {FontChoice{"IPAゴシック", 105, 700, false}};
    CFontDialog dlg(&stored, CF_PRINTERFONTS | CF_NOSIZESEL);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSize(), 105) << "10.5 points in tenths";
    EXPECT_EQ(dlg.GetFaceName(), CString::FromUtf8("IPAゴシック"));
    // Only the chosen fields differ: weight 700, italic off, and a height from 10.5 × 96 / 72 =
    // 14, stored as -14. The face field is zeroed past the new name, so none of the old 'Z' bytes
    // remain.
    LOGFONT expected = stored;
    expected.lfWeight = 700;
    expected.lfItalic = 0;
    expected.lfHeight = -14;  // 10.5 points at 96 pixels per inch
    std::memset(expected.lfFaceName, 0, sizeof expected.lfFaceName);
    const std::string face = cp932::FromUtf8("IPAゴシック");
    std::memcpy(expected.lfFaceName, face.data(), face.size());
    EXPECT_TRUE(dlg.m_lf == expected);
}

struct FaceCase {
    const char* why;
    std::string face;
};

class FaceRefusalTest : public DialogTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceRefusalTest, FaceTheRecordCannotHoldIsRefusedAndThePickerOpensAgain) {
    const FaceCase c = GetParam();
    const LOGFONT stored = StoredFont();
    const FontChoice bad{c.face, 120, 400, false};
    // Each refused face is tried twice: once cancelled after the refusal, once followed by a face
    // that fits.
    for (const bool thenCancel : {true, false}) {
        driver.messages.clear();
        driver.fontRequests.clear();
        // nullopt as the second answer cancels the reopened picker.
        driver.fonts = {bad, thenCancel ? std::nullopt : std::optional<FontChoice>(FontChoice{"ＭＳ ゴシック", 90, 400, false})};
        CFontDialog dlg(&stored, CF_PRINTERFONTS | CF_NOSIZESEL);
        EXPECT_EQ(dlg.DoModal(), thenCancel ? IDCANCEL : IDOK) << c.why;
        ASSERT_EQ(driver.messages.size(), 1u) << c.why;
        EXPECT_EQ(driver.messages[0].text, kRefusal);
        EXPECT_EQ(driver.messages[0].flags, MB_OK | MB_ICONEXCLAMATION);
        // Two requests: the first picker and the one reopened after the refusal.
        ASSERT_EQ(driver.fontRequests.size(), 2u) << c.why;
        EXPECT_EQ(driver.fontRequests[1].face, c.face) << "reopened on the person's choice: " << c.why;
        if (thenCancel) {
            EXPECT_TRUE(dlg.m_lf == stored) << "nothing stored: " << c.why;
        } else {
            EXPECT_EQ(dlg.GetFaceName(), CString::FromUtf8("ＭＳ ゴシック")) << c.why;
            EXPECT_EQ(dlg.GetSize(), 90) << c.why;
        }
    }
}

// lfFaceName holds 32 bytes: sixteen two-byte characters fill it with no room for the NUL, and one
// byte more would be cut.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceRefusalTest,
    ::testing::Values(FaceCase{"a character without a code page 932 form", "Noto Sans Hebrew עברית"},
                      FaceCase{"é would be stored as '?'", "Linux Libertine é"},
                      FaceCase{"32 bytes leave no room for the NUL", "あいうえおかきくけこさしすせそた"},
                      FaceCase{"33 bytes would be cut", "あいうえおかきくけこさしすせそたa"},
                      FaceCase{"no face at all", ""}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(DialogTest, FaceOfThirtyOneBytesFitsWithItsNul) {
    // 15 × 2 + 1 = 31 bytes, so the NUL makes exactly 32.
    const std::string face = "あいうえおかきくけこさしすせそa";  // 15 two-byte characters and one byte
    ASSERT_EQ(cp932::FromUtf8(face).size(), 31u);
    driver.fonts = {FontChoice{face, 100, 400, false}};
    CFontDialog dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(driver.messages.empty());
    // All 32 bytes are compared, so the NUL after the face is checked too.
    EXPECT_EQ(std::string(dlg.m_lf.lfFaceName, 32), cp932::FromUtf8(face) + '\0');
}

}  // namespace
}  // namespace dialogs_test
