#include "platform/ui/framework/ToolkitLocale.h"

#include <clocale>
#include <cstdlib>
#include <string>

#include <wx/translation.h>

namespace {

// The first Japanese UTF-8 locale the C library accepts.
const char* InstalledJapaneseLocale() {
    for (const char* name : {"ja_JP.UTF-8", "ja_JP.utf8"}) {
        const char* old = std::setlocale(LC_MESSAGES, nullptr);
        const std::string saved = old ? old : "C";
        if (std::setlocale(LC_MESSAGES, name)) {
            std::setlocale(LC_MESSAGES, saved.c_str());
            return name;
        }
    }
    return nullptr;
}

}  // namespace

bool UseJapaneseToolkitTexts() {
    const char* ja = InstalledJapaneseLocale();
    if (!ja) return false;
    // LC_ALL would hide LC_MESSAGES: it becomes the default of the other categories instead.
    if (const char* all = std::getenv("LC_ALL"); all && *all) {
        ::setenv("LANG", all, 1);
        ::unsetenv("LC_ALL");
    }
    ::setenv("LC_MESSAGES", ja, 1);
    ::setenv("LANGUAGE", "ja", 1);
    // wx keeps GTK from setting the locale at its start, so GTK's own texts follow the C
    // library's message locale only when it is set here.
    std::setlocale(LC_MESSAGES, ja);
    return true;
}

void LoadJapaneseToolkitCatalogue() {
    if (!wxTranslations::Get()) wxTranslations::Set(new wxTranslations);
    wxTranslations* t = wxTranslations::Get();
    t->SetLanguage(wxLANGUAGE_JAPANESE);
    t->AddStdCatalog();
}
