// Resources as data: menu texts converted for wx, menu bars, accelerators and string fields.

#include <wx/accel.h>
#include <wx/menu.h>

#include "Fixture.h"

namespace fixture {
namespace {

// Each case pairs a menu text as the resource writes it with the label wx must receive.
struct LabelCase {
    const char* resource;
    const char* wx;
};

class MenuLabelTest : public ::testing::TestWithParam<LabelCase> {};

// A "\t" hint followed by a "(&X)" mnemonic is swapped, so "開く...\tCtrl+O(&O)" becomes
// "開く...(&O)\tCtrl+O". Texts with no hint, or with a hint at the end, stay as they are.
TEST_P(MenuLabelTest, ShortcutHintMovesAfterTheMnemonic) {
    EXPECT_EQ(resources::MenuLabel(GetParam().resource).utf8_string(), GetParam().wx);
}

// The cases are named by index, because googletest accepts only alphanumerics and underscores in
// parameter names, and these labels are Japanese.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuLabelTest,
    ::testing::Values(LabelCase{"新規作成\tCtrl+N(&N)", "新規作成(&N)\tCtrl+N"},
                      LabelCase{"開く...\tCtrl+O(&O)", "開く...(&O)\tCtrl+O"},
                      LabelCase{"名前を付けて保存(&A)...", "名前を付けて保存(&A)..."},
                      LabelCase{"最近使ったファイル", "最近使ったファイル"},
                      LabelCase{"印刷\tCtrl+P", "印刷\tCtrl+P"}),
                         [](const auto& info) { return std::to_string(info.index); });

// With true the standard set has 14 entries, and every key text must parse with
// wxAcceleratorEntry::FromString; with false it has 13.
TEST(Accelerators, EveryKeyOfTheStandardSetParses) {
    const std::vector<AccelRes> keys = StandardAccelerators(true);
    EXPECT_EQ(keys.size(), 14u);
    for (const AccelRes& a : keys) {
        wxAcceleratorEntry e;
        EXPECT_TRUE(e.FromString(wxString::FromUTF8(a.key))) << a.key;
    }
    wxAcceleratorEntry backspace;
    // "Alt+Back" is checked alone to show that "Back" parses to WXK_BACK with only the Alt flag
    // set.
    ASSERT_TRUE(backspace.FromString("Alt+Back"));
    EXPECT_EQ(backspace.GetKeyCode(), WXK_BACK);
    EXPECT_EQ(backspace.GetFlags(), wxACCEL_ALT);
    EXPECT_EQ(StandardAccelerators(false).size(), 13u) << "the catalogue has no print key";
}

class ResourceTest : public UiTest {};

// Field 1 is empty between two newlines, and field 7 is empty past the last one. An unknown id
// such as 9999 also gives an empty field, not a failure.
TEST_F(ResourceTest, StringFieldsSplitAtNewlines) {
    EXPECT_EQ(resources::StringField(IDR_MAINFRAME, 0), "試験");
    EXPECT_EQ(resources::StringField(IDR_MAINFRAME, 1), "");
    EXPECT_EQ(resources::StringField(IDR_MAINFRAME, 4), ".tst");
    EXPECT_EQ(resources::StringField(IDR_MAINFRAME, 7), "");
    EXPECT_EQ(resources::StringField(9999, 0), "");
    EXPECT_EQ(resources::LoadString(AFX_IDS_APP_TITLE), CString::FromUtf8("試験アプリ"));
}

TEST_F(ResourceTest, MenuBarFollowsTheMenuLines) {
    // The bar is attached to no frame, so the unique_ptr owns it and deletes it.
    std::unique_ptr<wxMenuBar> bar(resources::BuildMenuBar(*resources::FindMenu(IDR_MAINFRAME)));
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0).utf8_string(), "ファイル(&F)");
    wxMenu* file = bar->GetMenu(0);
    ASSERT_EQ(file->GetMenuItemCount(), 6u);
    EXPECT_EQ(file->FindItemByPosition(0)->GetId(), WxId(ID_FILE_NEW));
    EXPECT_EQ(file->FindItemByPosition(0)->GetItemLabel().utf8_string(), "新規作成(&N)\tCtrl+N");
    // Of the command's prompt string, only the first line becomes the item's help text.
    EXPECT_EQ(file->FindItemByPosition(0)->GetHelp().utf8_string(), "新規作成") << "the prompt is the first line";
    EXPECT_TRUE(file->FindItemByPosition(2)->IsSeparator());
}

}  // namespace
}  // namespace fixture
