#include "corvane/view/CCatalogueListing.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/document/CManageNoIndex.h"
#include "corvane/view/CTextFile.h"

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
template <class Cell> void Block(std::string& out, const Pieces& p, std::size_t cells, Cell cell) {
    for (std::size_t i = 0; i < p.text.size(); ++i) {
        out += p.text[i].view();
        if (i < cells) CTextFile::AppendCrLf(out, cell(i));
    }
}

void Block(std::string& out, const Pieces& p, const CListRow& cells) {
    Block(out, p, static_cast<std::size_t>(cells.GetSize()),
          [&](std::size_t i) { return cells[static_cast<int>(i)].view(); });
}

// A "%d" number of the listing.
std::string_view Number(char (&buf)[16], int v) {
    return std::string_view(buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
}

void Memo(std::string& out, std::string_view memo) {
    CTextFile::AppendCrLf(out, memo);
    out += "\r\n";
}

// The blocks of a window of contents, each without its position on the tape, which is all of a
// block that depends on the tape. One content's fields lie in fourteen columns, so reading them
// content by content in the order of the tapes jumps about all of them and waits on memory at
// every cell. The window's blocks are made instead in ascending content index, which walks every
// column forward, into one buffer small enough to stay in the cache while the tapes take their
// blocks from it.
class ContentsBodies {
public:
    void Read(const CCorvaneDoc& doc, const std::vector<int>& contents) {
        const std::size_t n = contents.size();
        byIndex_.resize(n);
        for (std::size_t k = 0; k < n; ++k) byIndex_[k] = {contents[k], static_cast<int>(k)};
        std::sort(byIndex_.begin(), byIndex_.end());
        spans_.resize(n);
        bytes_.clear();
        // The cells of a content a few ahead are located, and their bytes asked for, while one
        // block is written: by the time it is its turn, they have come from memory.
        Columns columns(doc);
        Fields ahead[kAhead];
        for (std::size_t q = 0; q < n + kAhead; ++q) {
            Fields& f = ahead[q % kAhead];
            if (q >= kAhead) {
                const std::size_t at = bytes_.size();
                Body(f);
                spans_[static_cast<std::size_t>(byIndex_[q - kAhead].second)] = {at, bytes_.size() - at};
            }
            if (q < n) Fetch(columns, byIndex_[q].first, f);
        }
    }
    // The block of the k-th content read, after its position.
    std::string_view Get(std::size_t k) const { return std::string_view(bytes_).substr(spans_[k].at, spans_[k].size); }

private:
    // The columns of a block, read forward.
    struct Columns {
        explicit Columns(const CCorvaneDoc& doc)
            : time(doc.arContentsTime), name(doc.arContentsName), rating(doc.arContentsRating),
              genre(doc.arContentsGenre), recMode(doc.arContentsRecMode), recMode2(doc.arContentsRecMode2),
              source(doc.arContentsSource), audio(doc.arContentsAudio), date(doc.arContentsDate),
              watch(doc.arContentsWatch), capture(doc.arContentsCapture), captureFile(doc.arContentsCaptureFile),
              remarks(doc.arContentsRemarks), memo(doc.arContentsMemo) {}
        const CIntArray& time;
        CStringColumn::Reader name, rating, genre, recMode, recMode2, source, audio, date, watch, capture,
            captureFile, remarks, memo;
    };

    static constexpr std::size_t kAhead = 4;

    // The cells the contents list shows (its fifth a "%d" number), and the memo.
    struct Fields {
        std::string_view cells[CCatalogueRows::kContentsColumns];
        std::string_view memo;
        int time;
    };
    static void Fetch(Columns& c, int j, Fields& f) {
        f = {{{}, c.name.View(j), c.rating.View(j), c.genre.View(j), {}, c.recMode.View(j), c.recMode2.View(j),
              c.source.View(j), c.audio.View(j), c.date.View(j), c.watch.View(j), c.capture.View(j),
              c.captureFile.View(j), c.remarks.View(j)},
             c.memo.View(j),
             c.time[j]};
        for (const std::string_view cell : f.cells) __builtin_prefetch(cell.data());
        __builtin_prefetch(f.memo.data());
    }

    // The block from its fields, without building the contents list's row.
    void Body(const Fields& f) {
        char time[16];
        const Pieces& p = ContentsBlock();
        for (std::size_t i = 1; i < p.text.size(); ++i) {
            bytes_ += p.text[i].view();
            if (i == 4) bytes_ += Number(time, f.time);
            else if (i < std::size(f.cells)) CTextFile::AppendCrLf(bytes_, f.cells[i]);
        }
        Memo(bytes_, f.memo);
    }

    struct Span {
        std::size_t at, size;
    };
    std::vector<std::pair<int, int>> byIndex_;  // (content, place in the window), ascending
    std::vector<Span> spans_;                   // in bytes_, by place in the window
    std::string bytes_;
};

// The content block of the k-th content read, at position p on its tape.
void ContentsBlock(std::string& out, const ContentsBodies& bodies, std::size_t k, int position) {
    char number[16];
    out += ContentsBlock().text[0].view();
    out += Number(number, position);
    out += bodies.Get(k);
}

void DoubleRule(std::string& out) {
    static const std::string rule = std::string(100, '=') + "\r\n";
    out += rule;
}
void SingleRule(std::string& out) {
    static const std::string rule = std::string(100, '-') + "\r\n";
    out += rule;
}

}  // namespace

namespace {

// The listing as it is built, handed on in pieces of about this many bytes: large enough that
// the sink's work per piece does not count, small enough to stay in the cache.
constexpr int kPieceBytes = 1 << 20;

class PieceWriter {
public:
    // Room for a piece and the block that passes it; cleared, the buffer keeps its room.
    explicit PieceWriter(const CCatalogueListing::PieceSink& sink) : sink_(sink) { Room(); }
    // After a whole block: every piece ends a line, so it never splits a character.
    void Flush(bool always = false) {
        if (out.size() < kPieceBytes && !always) return;
        if (!out.empty()) sink_(out);
        out.clear();
        Room();
    }
    std::string out;

private:
    void Room() { out.reserve(kPieceBytes + kPieceBytes / 4); }
    const CCatalogueListing::PieceSink& sink_;
};

CString Collect(const std::function<void(const CTextFile::Sink&)>& build) {
    CString text;
    build([&text](std::string_view bytes) { text.Append(bytes); });
    return text;
}

CCatalogueListing::RowReader ReaderOf(const CListRows& rows) {
    return [&rows](int r) { return rows[static_cast<std::size_t>(r)]; };
}

}  // namespace

void CCatalogueListing::AllTapes(const CCorvaneDoc& doc, int rows, const RowReader& row, const PieceSink& sink) {
    // Contents are read a window of tapes at a time: enough to walk the columns, few enough that
    // the window's fields stay in the cache.
    constexpr std::size_t kWindowContents = 16384;
    const CManageNoIndex contentsByNo(doc.arContentsManageNo);
    PieceWriter w(sink);
    DoubleRule(w.out);
    std::vector<CListRow> tapes;
    std::vector<std::size_t> ends;  // per tape of the window: where its contents end in contents
    std::vector<int> contents;
    ContentsBodies bodies;
    for (int r = 0; r < rows;) {
        tapes.clear();
        ends.clear();
        contents.clear();
        for (; r < rows && contents.size() < kWindowContents; ++r) {
            tapes.push_back(row(r));
            for (int j = contentsByNo.First(tapes.back()[CCatalogueRows::kManageNoColumn]); j >= 0; j = contentsByNo.Next(j))
                contents.push_back(j);
            ends.push_back(contents.size());
        }
        bodies.Read(doc, contents);
        std::size_t k = 0;
        for (std::size_t t = 0; t < tapes.size(); ++t) {
            Block(w.out, TapeBlock(), tapes[t]);
            for (int p = 1; k < ends[t]; ++k, ++p) {
                SingleRule(w.out);
                ContentsBlock(w.out, bodies, k, p);
            }
            DoubleRule(w.out);
            w.Flush();
        }
    }
    w.Flush(true);
}

CString CCatalogueListing::AllTapes(const CCorvaneDoc& doc, const CListRows& tapeRows) {
    return Collect([&](const CTextFile::Sink& sink) {
        AllTapes(doc, static_cast<int>(tapeRows.size()), ReaderOf(tapeRows), sink);
    });
}

void CCatalogueListing::TapeListOnly(int rows, const RowReader& row, const PieceSink& sink) {
    PieceWriter w(sink);
    DoubleRule(w.out);
    for (int r = 0; r < rows; ++r) {
        Block(w.out, TapeBlock(), row(r));
        DoubleRule(w.out);
        w.Flush();
    }
    w.Flush(true);
}

CString CCatalogueListing::TapeListOnly(const CListRows& tapeRows) {
    return Collect([&](const CTextFile::Sink& sink) {
        TapeListOnly(static_cast<int>(tapeRows.size()), ReaderOf(tapeRows), sink);
    });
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
        Memo(out, r < contents.size() ? doc.arContentsMemo.View(contents[r]) : std::string_view());
    }
    return CString(out);
}
