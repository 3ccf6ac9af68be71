/*
 * Rewrites line feeds as CR LF and writes bytes to a file, reporting a failure to create the file
 * separately from a failure while writing.
 */
#include "corvane/document/CTextFile.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/base/CFile.h"

void CTextFile::AppendCrLf(CString& out, std::string_view text) {
    for (;;) {
        // Each pass copies the text up to the next line feed, adds CR LF in its place, and drops
        // the LF. For example, "a\nb" becomes "a\r\nb".
        const std::size_t lf = text.find('\n');
        if (lf == std::string_view::npos) {
            out.Append(text);
            return;
        }
        out.Append(text.substr(0, lf));
        out += "\r\n";
        text.remove_prefix(lf + 1);
    }
}

CString CTextFile::ToCrLf(const CString& text) {
    CString out;
    // Reserves one sixteenth extra, which is room for one line feed per 16 bytes before the string
    // has to grow.
    out.Preallocate(text.GetLength() + text.GetLength() / 16);
    AppendCrLf(out, text.view());
    return out;
}

CTextFile::Result CTextFile::Write(const CString& path, const CString& text) {
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return notCreated;
    try {
        const std::string_view bytes = text.view();
        // Writes in slices of at most 1 GiB so that each length fits the UINT count.
        for (std::size_t at = 0; at < bytes.size(); at += 1u << 30)
            file.Write(bytes.data() + at, static_cast<UINT>(std::min<std::size_t>(bytes.size() - at, 1u << 30)));
        file.Close();
    } catch (const CException&) {
        file.Abort();
        return writeFailed;
    }
    return written;
}
