/*
 * Writes the tape list's rows as CSV text. The header is converted to CR LF, then each row gives
 * exactly kTapeColumns cells, quoted as needed, joined by commas and ended with CR LF. Line feeds
 * inside cells go through CTextFile::AppendCrLf, so a quoted memo keeps its breaks as CR LF.
 */
#include "corvane/view/CTapeListCsv.h"

#include <algorithm>
#include <string>

#include "corvane/view/CTextFile.h"

CString CTapeListCsv::Build(const CListRows& tapeRows) {
    // The eighth name is 録画時間 although the list heads that column 合計時間.
    static const CString header = CString::FromUtf8(
        "ビデオテープリストNo.,管理No.,タイトル,評価,ジャンル,使用時間（分）,残り時間（分）,録画時間（分）,"
        "録画モード,種類,グレード,メーカー,品名・型番,日付,ラベルエディタファイル,コンテンツ数,備考\n");
    CString out = CTextFile::ToCrLf(header);
    // Reserves about 256 bytes per row, with the row count capped at 1<<20 so the estimate fits in
    // int; for example, 1,000 rows reserve the header length plus 256,000.
    out.Preallocate(out.GetLength() + static_cast<int>(std::min<std::size_t>(tapeRows.size(), 1u << 20) * 256));
    for (const CListRow& row : tapeRows) {
        for (int i = 0; i < CCatalogueRows::kTapeColumns; ++i) {
            static const CString none;
            // A row shorter than kTapeColumns still gets every comma, and its missing cells are
            // written empty.
            const CString& cell = i < row.GetSize() ? row[i] : none;
            // '"', ',', CR and LF are never trail bytes, so byte searches find only real ones.
            const std::string_view text = cell.view();
            if (text.find_first_of("\"\r\n") != std::string_view::npos) {
                out += '"';
                std::string doubled;
                for (char c : text) {
                    doubled += c;
                    if (c == '"') doubled += '"';
                }
                CTextFile::AppendCrLf(out, doubled);
                out += '"';
            } else if (text.find(',') != std::string_view::npos) {
                out += '"';
                CTextFile::AppendCrLf(out, text);
                out += '"';
            } else {
                CTextFile::AppendCrLf(out, text);
            }
            if (i + 1 < CCatalogueRows::kTapeColumns) out += ',';
        }
        out += "\r\n";
    }
    return out;
}
