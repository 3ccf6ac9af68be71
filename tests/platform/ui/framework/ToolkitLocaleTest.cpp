#include "platform/ui/framework/ToolkitLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <string>

#include <wx/translation.h>

#include "platform/ui/testing/UiTesting.h"

namespace {

bool HasJapanese(const char* s) {
    for (; *s; ++s)
        if (static_cast<unsigned char>(*s) >= 0xE3) return true;  // the UTF-8 lead bytes of kana and kanji
    return false;
}

// A user's C locale, our set-up, then the toolkit's start, which sets no locale (wx keeps GTK
// from doing so): GTK's own texts come out Japanese and the other categories stay the user's.
void StartAsTheToolkitDoesUnder(const char* lcAll, const char* lang) {
    if (lcAll) ::setenv("LC_ALL", lcAll, 1);
    else ::unsetenv("LC_ALL");
    ::setenv("LANG", lang, 1);
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LC_CTYPE");
    if (!UseJapaneseToolkitTexts()) std::_Exit(3);
    ::bind_textdomain_codeset("gtk30", "UTF-8");
    const char* cancel = ::dgettext("gtk30", "_Cancel");
    if (!HasJapanese(cancel)) std::_Exit(4);
    if (std::strcmp(std::setlocale(LC_CTYPE, nullptr), "C") != 0) std::_Exit(5);
    std::_Exit(0);
}

TEST(ToolkitLocaleTest, TheToolkitsTextsAreJapaneseWhateverTheUsersLocale) {
    struct Case {
        const char* why;
        const char* lcAll;
        const char* lang;
    } cases[] = {
        {"LANG=C", nullptr, "C"},
        {"LC_ALL=C hides LC_MESSAGES unless it is moved aside", "C", "C"},
    };
    for (const Case& c : cases)
        EXPECT_EXIT(StartAsTheToolkitDoesUnder(c.lcAll, c.lang), ::testing::ExitedWithCode(0), "") << c.why;
}

TEST(ToolkitLocaleTest, WxsOwnTextsAreJapanese) {
    uitest::EnsureWx();
    LoadJapaneseToolkitCatalogue();
    const wxString cancel = wxGetTranslation("Cancel");
    EXPECT_NE(cancel, "Cancel");
    EXPECT_TRUE(HasJapanese(cancel.utf8_str().data())) << cancel.utf8_str().data();
}

}  // namespace
