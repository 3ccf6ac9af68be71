#include "corvane/document/CCatalogueListing.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

#include "corvane/document/CManageNoIndex.h"
#include "corvane/document/CTextFile.h"

namespace {

// The pieces of each block in their file form, split where the cells go: a block is
// piece[0] cell[0] piece[1] cell[1] ... The wide blanks are ideographic spaces; the colon after
// 評価 in the tape block is an ASCII one. The text is built in its file form as it goes, so a
// listing of a million contents is not copied again to turn its line feeds into CR LF.
struct Pieces {
    std::vector<CString> text;
    explicit Pieces(std::initializer_list<const char*> utf8) {
        for (const char* p : utf8) text.push_back(CTextFile::ToCrLf(CString::FromUtf8(p)));
    }
};

const Pieces& TapeBlock() {
    static const Pieces p{"ビデオテープリストNo.", "\n管理No.：", "　　タイトル：", "\n評価:", "　　ジャンル：",
                          "　　使用時間：", "分　　残り時間：", "分\n合計時間：", "分　　録画モード：",
                          "　　種類：", "　　グレード：", "\nメーカー：", "　　品名・型番：", "　　日付：",
                          "\nラベルエディタファイル：", "\nコンテンツ数：", "　　備考：", "\n"};
    return p;
}

const Pieces& ContentsBlock() {
    static const Pieces p{"コンテンツリストNo.", "\nコンテンツ名：", "\n評価：", "　　ジャンル：", "　　時間：",
                          "分　　録画モード：", "\n録画モード2：", "　　ソース：", "　　音声：", "　　日付：",
                          "\n視聴：", "　　キャプチャー：", "\nキャプチャーファイル：", "\n備考：", "\n内容："};
    return p;
}

// A block from its cells, given by cell(i) for i from 0 to one less than the pieces.
template <class Cell> void Block(CString& out, const Pieces& p, std::size_t cells, Cell cell) {
    for (std::size_t i = 0; i < p.text.size(); ++i) {
        out += p.text[i];
        if (i < cells) CTextFile::AppendCrLf(out, cell(i));
    }
}

void Block(CString& out, const Pieces& p, const CListRow& cells) {
    Block(out, p, static_cast<std::size_t>(cells.GetSize()),
          [&](std::size_t i) { return cells[static_cast<int>(i)].view(); });
}

// The content block of content j at position p on its tape with the cells the contents list
// shows (its first and fifth cells are "%d" numbers), without building the row.
void ContentsBlock(CString& out, const CCorvaneDoc& doc, int j, int position) {
    char number[2][16];
    const auto format = [](char* buf, int v) {
        return std::string_view(buf, static_cast<std::size_t>(std::snprintf(buf, 16, "%d", v)));
    };
    const std::string_view pos = format(number[0], position);
    const std::string_view time = format(number[1], doc.arContentsTime[j]);
    const std::string_view text[] = {pos, doc.arContentsName.View(j), doc.arContentsRating.View(j),
                                     doc.arContentsGenre.View(j), time, doc.arContentsRecMode.View(j),
                                     doc.arContentsRecMode2.View(j), doc.arContentsSource.View(j),
                                     doc.arContentsAudio.View(j), doc.arContentsDate.View(j),
                                     doc.arContentsWatch.View(j), doc.arContentsCapture.View(j),
                                     doc.arContentsCaptureFile.View(j), doc.arContentsRemarks.View(j)};
    Block(out, ContentsBlock(), CCatalogueRows::kContentsColumns, [&](std::size_t i) { return text[i]; });
}

void DoubleRule(CString& out) {
    static const CString rule = CString('=', 100) + "\r\n";
    out += rule;
}
void SingleRule(CString& out) {
    static const CString rule = CString('-', 100) + "\r\n";
    out += rule;
}

void Memo(CString& out, std::string_view memo) {
    CTextFile::AppendCrLf(out, memo);
    out += "\r\n";
}

}  // namespace

CString CCatalogueListing::AllTapes(const CCorvaneDoc& doc, const CListRows& tapeRows) {
    const CManageNoIndex contentsByNo(doc.arContentsManageNo);
    CString out;
    // Room for the usual sizes of blocks; pages not written cost nothing.
    out.Preallocate(static_cast<int>(std::min<std::size_t>(
        tapeRows.size() * 640 + static_cast<std::size_t>(doc.GetContentsCount()) * 512, INT_MAX)));
    DoubleRule(out);
    for (const CListRow& row : tapeRows) {
        Block(out, TapeBlock(), row);
        int p = 0;
        for (int j = contentsByNo.First(row[CCatalogueRows::kManageNoColumn]); j >= 0; j = contentsByNo.Next(j)) {
            SingleRule(out);
            ContentsBlock(out, doc, j, ++p);
            Memo(out, doc.arContentsMemo.View(j));
        }
        DoubleRule(out);
    }
    return out;
}

CString CCatalogueListing::TapeListOnly(const CListRows& tapeRows) {
    CString out;
    out.Preallocate(static_cast<int>(std::min<std::size_t>(tapeRows.size() * 640, INT_MAX)));
    DoubleRule(out);
    for (const CListRow& row : tapeRows) {
        Block(out, TapeBlock(), row);
        DoubleRule(out);
    }
    return out;
}

CString CCatalogueListing::SelectedTape(const CCorvaneDoc& doc, const CListRow& tapeRow, const CListRows& contentsRows) {
    CString out;
    DoubleRule(out);
    Block(out, TapeBlock(), tapeRow);
    const std::vector<int> contents =
        CCatalogueRows::ContentsOfTape(doc, CCatalogueRows::TapeOfRow(doc, tapeRow[CCatalogueRows::kManageNoColumn]));
    for (std::size_t r = 0; r < contentsRows.size(); ++r) {
        SingleRule(out);
        Block(out, ContentsBlock(), contentsRows[r]);
        // A row beyond the tape's contents (the list and the document out of step) gets no memo
        // rather than another content's.
        Memo(out, r < contents.size() ? doc.arContentsMemo.View(contents[r]) : std::string_view());
    }
    return out;
}
