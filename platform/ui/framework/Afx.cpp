/*
 * Converts text and paths at the wx boundary, sends framework message boxes through the installed
 * UI driver with the application title as caption, and gives the platform start-up calls results
 * that report success.
 */
#include "platform/ui/framework/Afx.h"

#include <string>

#include "platform/base/FrameworkTexts.h"
#include "platform/ui/dialogs/CUiDriver.h"
#include "platform/ui/framework/CResources.h"

// Both directions go through UTF-8, the form CString and wxString share.
wxString ToWx(const CString& s) { return wxString::FromUTF8(s.ToUtf8()); }

CString FromWx(const wxString& s) {
    const wxScopedCharBuffer utf8 = s.utf8_str();
    return CString::FromUtf8(std::string_view(utf8.data(), utf8.length()));
}

wxString PathToWx(const std::filesystem::path& path) {
    // FromUTF8 yields an empty string for bytes that are not UTF-8, which selects the Latin-1
    // fallback.
    wxString s = wxString::FromUTF8(path.native());
    // Bytes that are no UTF-8 are still shown, one character for each.
    return s.empty() && !path.empty() ? wxString(path.native().c_str(), wxConvISO8859_1) : s;
}

std::filesystem::path PathFromWx(const wxString& s) { return std::filesystem::path(s.utf8_string()); }

// The help id is accepted and not used.
int AfxMessageBox(const CString& text, UINT flags, UINT) {
    return CUiDriver::Current().MessageBox(text, resources::LoadString(AFX_IDS_APP_TITLE), flags);
}

int AfxMessageBox(UINT promptId, UINT flags, UINT) {
    return AfxMessageBox(resources::LoadString(promptId), flags);
}

CString AfxFormatString(const char* utf8Text, const CString& a1, const CString& a2) {
    return FormatText(utf8Text, a1, a2);
}

void InitCommonControls() {}
BOOL AfxOleInit() { return TRUE; }
void AfxEnableControlContainer() {}
BOOL AfxInitRichEdit2() { return TRUE; }

// Zero is the success status; the token 1 is what GdiplusShutdown later receives and ignores.
int GdiplusStartup(std::uintptr_t* token, const GdiplusStartupInput*, void*) {
    *token = 1;
    return 0;
}
void GdiplusShutdown(std::uintptr_t) {}
