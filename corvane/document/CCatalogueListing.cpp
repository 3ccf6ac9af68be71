#include "corvane/document/CCatalogueListing.h"

#include <string>
#include <string_view>

#include "corvane/document/CManageNoIndex.h"
#include "corvane/document/CTextFile.h"

namespace {

// The pieces of each block in code page 932, split where the cells go: a block is
// piece[0] cell[0] piece[1] cell[1] ... The wide blanks are ideographic spaces; the colon after
// 評価 in the tape block is an ASCII one.
struct Pieces {
    std::vector<std::string> text;
    explicit Pieces(std::initializer_list<const char*> utf8) {
        for (const char* p : utf8) text.push_back(CString::FromUtf8(p).str());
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

void Block(std::string& out, const Pieces& p, const CListRow& cells) {
    for (std::size_t i = 0; i < p.text.size(); ++i) {
        out += p.text[i];
        if (i < static_cast<std::size_t>(cells.GetSize())) out += cells[static_cast<int>(i)].view();
    }
}

void DoubleRule(std::string& out) { out.append(100, '=').push_back('\n'); }
void SingleRule(std::string& out) { out.append(100, '-').push_back('\n'); }

void Memo(std::string& out, const CString& memo) {
    out += memo.view();
    out += '\n';
}

}  // namespace

CString CCatalogueListing::AllTapes(const CCorvaneDoc& doc, const CListRows& tapeRows) {
    const CManageNoIndex contentsByNo(doc.arContentsManageNo);
    std::string out;
    DoubleRule(out);
    for (const CListRow& row : tapeRows) {
        Block(out, TapeBlock(), row);
        int p = 0;
        for (int j = contentsByNo.First(row[CCatalogueRows::kManageNoColumn]); j >= 0; j = contentsByNo.Next(j)) {
            SingleRule(out);
            // The same cells the contents list shows, so both content blocks read alike.
            Block(out, ContentsBlock(), CCatalogueRows::ContentsCells(doc, j, ++p));
            Memo(out, doc.arContentsMemo[j]);
        }
        DoubleRule(out);
    }
    return CTextFile::ToCrLf(CString(std::move(out)));
}

CString CCatalogueListing::TapeListOnly(const CListRows& tapeRows) {
    std::string out;
    DoubleRule(out);
    for (const CListRow& row : tapeRows) {
        Block(out, TapeBlock(), row);
        DoubleRule(out);
    }
    return CTextFile::ToCrLf(CString(std::move(out)));
}

CString CCatalogueListing::SelectedTape(const CCorvaneDoc& doc, const CListRow& tapeRow, const CListRows& contentsRows) {
    std::string out;
    DoubleRule(out);
    Block(out, TapeBlock(), tapeRow);
    const std::vector<int> contents =
        CCatalogueRows::ContentsOfTape(doc, CCatalogueRows::TapeOfRow(doc, tapeRow[CCatalogueRows::kManageNoColumn]));
    for (std::size_t r = 0; r < contentsRows.size(); ++r) {
        SingleRule(out);
        Block(out, ContentsBlock(), contentsRows[r]);
        // A row beyond the tape's contents (the list and the document out of step) gets no memo
        // rather than another content's.
        Memo(out, r < contents.size() ? doc.arContentsMemo[contents[r]] : CString());
    }
    return CTextFile::ToCrLf(CString(std::move(out)));
}
