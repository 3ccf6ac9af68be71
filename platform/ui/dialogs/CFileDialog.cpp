#include "platform/ui/dialogs/CFileDialog.h"

#include <cctype>
#include <filesystem>
#include <vector>

#include "platform/base/Cp932.h"
#include "platform/base/Paths.h"
#include "platform/ui/framework/Afx.h"

namespace {

const char* const kOverwrite = "%1 は既に存在します。\n上書きしますか?";

// A pattern that matches whatever the case of its letters, as the programs' users expect of
// "*.jpg" (GTK compares case): "*.[jJ][pP][gG]". Walked by characters, since trail bytes can be
// letters (ア is 83 41).
std::string Caseless(std::string_view pattern) {
    std::string out;
    for (std::size_t pos = 0; pos < pattern.size();) {
        const std::size_t next = cp932::CharNext(pattern, pos);
        const char ch = pattern[pos];
        if (next == pos + 1 && std::isalpha(static_cast<unsigned char>(ch))) {
            out += '[';
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            out += ']';
        } else {
            out.append(pattern.substr(pos, next - pos));
        }
        pos = next;
    }
    return out;
}

// "Name|pattern|Name|pattern||" in wx's form: the closing bars dropped, and "*.*" as "*", since
// GTK matches "*.*" only against names that contain a dot. Open dialogs match regardless of
// case; save dialogs keep the patterns as written, as wx takes the extension it may append from
// them.
CString WxFilter(const CString& filter, bool bCaseless) {
    std::vector<std::string> fields;
    std::string field;
    const std::string_view text = filter.view();
    // Walked by characters: '|' (0x7C) is also the trail byte of two-byte characters such as ポ (83 7C).
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t next = cp932::CharNext(text, pos);
        if (text[pos] == '|') {
            fields.push_back(field);
            field.clear();
        } else {
            field.append(text.substr(pos, next - pos));
        }
        pos = next;
    }
    fields.push_back(field);
    std::string out;
    // ';' (0x3B) lies below every trail byte, so the patterns can be split by byte.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        if (fields[i].empty()) break;  // the "||" that ends the list
        std::string patterns;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = fields[i + 1].find(';', start);
            std::string pattern = fields[i + 1].substr(start, end - start);
            if (pattern == "*.*") pattern = "*";
            patterns += (patterns.empty() ? "" : ";") + (bCaseless ? Caseless(pattern) : pattern);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        out += (out.empty() ? "" : "|") + fields[i] + "|" + patterns;
    }
    return CString(out);
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const CString& defExt, const std::filesystem::path& fileName, DWORD dwFlags,
                         const CString& filter, wxWindow* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(defExt.GetLength() > 0 && defExt[0] == '.' ? defExt.Mid(1) : defExt),
      m_dwFlags(dwFlags),
      m_strFilter(WxFilter(filter, bOpenFileDialog != FALSE)),
      m_pParentWnd(pParentWnd),
      m_strPathName(fileName) {}

FileRequest CFileDialog::Request() const { return {m_bOpenFileDialog != FALSE, m_strFilter, m_strTitle}; }

namespace {
std::filesystem::path& LastFolder() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

std::filesystem::path CFileDialog::InitialPath() const {
    if (LastFolder().empty() || m_strPathName.has_parent_path()) return m_strPathName;
    return LastFolder() / m_strPathName;
}

void CFileDialog::SetCurrentFolder(const std::filesystem::path& folder) {
    if (!folder.empty()) LastFolder() = folder;
}

void CFileDialog::RememberFolder(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) LastFolder() = folder;
}

int CFileDialog::DoModal() {
    // The picker speaks UTF-8, as the file system's names are here.
    std::string proposed = InitialPath().native();
    for (;;) {
        if (!CUiDriver::Current().FileDialog(Request(), proposed)) return IDCANCEL;
        std::filesystem::path path(proposed);
        if (!m_bOpenFileDialog) {
            if (!m_strDefExt.IsEmpty() && !path.has_extension()) path += "." + m_strDefExt.ToUtf8();
            std::error_code ec;
            if ((m_dwFlags & OFN_OVERWRITEPROMPT) && std::filesystem::exists(path, ec) &&
                AfxMessageBox(AfxFormatString(kOverwrite, FromFsPath(path)), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
                proposed = path.native();
                continue;
            }
        }
        m_strPathName = path;
        RememberFolder(path);
        return IDOK;
    }
}

CString CFileDialog::GetFileName() const { return FromFsPath(m_strPathName.filename()); }

CString CFileDialog::GetFileExt() const {
    const std::string ext = m_strPathName.extension().string();
    return ext.empty() ? CString() : FromFsPath(ext.substr(1));
}
