/*
 * Holds dialog helpers shared across the catalogue: the date range for pickers, and the checks
 * that a linked file path can be stored.
 */
#include "corvane/app/RecordDialogs.h"

#include <string>

#include <wx/window.h>
#include <wx/textentry.h>

#include "platform/base/CTime.h"
#include "platform/base/Cp932.h"
#include "platform/base/Paths.h"
#include "platform/ui/controls/CControlHost.h"
#include "platform/ui/controls/CDateTimeCtrl.h"
#include "platform/ui/framework/Afx.h"

namespace corvane {

void LimitDateRange(CDateTimeCtrl& picker) {
    const CTime first(1970, 1, 1, 0, 0, 0);
    const CTime last(3000, 12, 31, 0, 0, 0);
    picker.SetRange(&first, &last);
}

namespace {

const char kNoStoredForm[] =
    "このファイルのパスには、カタログファイルに保存できない文字が含まれています。\n"
    "その文字を含まないパスのファイルを指定してください。";

void SayNoStoredForm() { AfxMessageBox(CString::FromUtf8(kNoStoredForm), MB_OK | MB_ICONEXCLAMATION); }

}  // namespace

CString LinkedPath(const std::filesystem::path& chosen) {
    const CString stored = FromFsPathExact(chosen);
    if (stored.IsEmpty()) SayNoStoredForm();
    return stored;
}

bool LinkFieldStorable(CControlHost& dlg, int nID) {
    wxWindow* field = dlg.GetDlgItem(nID);
    const auto* entry = dynamic_cast<wxTextEntry*>(field);
    // A control that is not a text entry has nothing to check, so it passes.
    if (!entry) return true;
    // Typed text, as the catalogue has always kept it: "C:\ラベル\表.kzl" stays as typed.
    const std::string utf8 = entry->GetValue().utf8_string();
    std::string bytes;
    // The text passes only if it converts to code page 932 with nothing lost and converting it
    // back gives the same UTF-8, so no character can turn into another on the way.
    if (cp932::FromUtf8Exact(utf8, bytes) && cp932::ToUtf8(bytes) == utf8) return true;
    SayNoStoredForm();
    field->SetFocus();
    return false;
}

}  // namespace corvane
