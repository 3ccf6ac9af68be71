#include "corvane/view/CCatalogueListing.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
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

void Memo(std::string& out, std::string_view memo) {
    CTextFile::AppendCrLf(out, memo);
    out += "\r\n";
}

// Blocks written one after the other into chunks of a few megabytes, each block whole in one:
// a block stays where it was written, nothing is copied as the bytes grow, and only the bytes
// written are touched. Cleared, it keeps its chunks for the next window.
class BlockBytes {
public:
    void Clear() {
        chunk_ = 0;
        used_ = 0;
    }
    // Room for a block of at most n bytes; Take says where it ended.
    char* Room(std::size_t n) {
        for (; chunk_ < chunks_.size(); ++chunk_, used_ = 0)
            if (chunks_[chunk_].size - used_ >= n) return chunks_[chunk_].bytes.get() + used_;
        const std::size_t size = std::max(kChunkBytes, n);
        chunks_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
        return chunks_.back().bytes.get();
    }
    std::string_view Take(char* begin, char* end) {
        used_ = static_cast<std::size_t>(end - chunks_[chunk_].bytes.get());
        return std::string_view(begin, static_cast<std::size_t>(end - begin));
    }

private:
    static constexpr std::size_t kChunkBytes = 4 << 20;
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
    };
    std::vector<Chunk> chunks_;
    std::size_t chunk_ = 0;  // the one written
    std::size_t used_ = 0;   // of it
};

// The content blocks of a window of tapes, each at its position on its tape. A tape's contents
// lie anywhere in the fourteen columns: read tape by tape, every cell is a wait on memory. The
// window's contents are found instead by one walk down the management numbers, and their blocks
// made in that order; a window's tapes hold so many contents that the cells read lie close
// together, and every column is read from front to back. The blocks wait for their tapes.
class WindowContents {
public:
    // The contents of tapes, each tape's in ascending order.
    void Read(const CCorvaneDoc& doc, const std::vector<CListRow>& tapes) {
        CStringArray numbers;
        numbers.vec().reserve(tapes.size());
        for (const CListRow& tape : tapes) numbers.Add(tape[CCatalogueRows::kManageNoColumn]);
        const CManageNoIndex tapesByNo(numbers);
        found_.clear();
        hits_.clear();
        doc.arContentsManageNo.ForEachCell([&](int j, std::string_view number) {
            const int t = tapesByNo.First(number);
            if (t < 0) return;
            // Tapes that share the number have the same contents: one block serves them all.
            for (int s = t; s >= 0; s = tapesByNo.Next(s)) hits_.push_back({s, static_cast<int>(found_.size())});
            found_.push_back({j, t});
        });
        MakeBlocks(doc, tapes.size());
        // The blocks tape by tape, each tape's in the order found.
        ends_.assign(tapes.size(), 0);
        for (const Hit& h : hits_) ++ends_[static_cast<std::size_t>(h.tape)];
        std::size_t end = 0;
        for (std::size_t& e : ends_) e = end += e;
        std::vector<std::size_t> next(ends_.size());
        for (std::size_t t = 1; t < next.size(); ++t) next[t] = ends_[t - 1];
        byTape_.resize(hits_.size());
        for (const Hit& h : hits_)
            byTape_[next[static_cast<std::size_t>(h.tape)]++] = blocks_[static_cast<std::size_t>(h.block)];
    }
    // The blocks of the window's tape t are Get(k) for k from End(t - 1) (0 for the first tape)
    // to End(t).
    std::size_t End(std::size_t t) const { return ends_[t]; }
    std::string_view Get(std::size_t k) const {
        // The blocks lie anywhere in their chunks: the one a few ahead is asked for now.
        if (k + kGetAhead < byTape_.size()) __builtin_prefetch(byTape_[k + kGetAhead].data());
        return byTape_[k];
    }

private:
    static constexpr std::size_t kBatch = 1024;
    static constexpr std::size_t kGetAhead = 4;
    static constexpr std::size_t kNumberBytes = 11;  // "-2147483648"

    // A content's cells after each piece of its block; the first and the fifth are "%d"
    // numbers, the position and the time, and the last is the memo.
    struct Fields {
        std::string_view cells[15];  // one per piece
        int time;
    };

    // The blocks in the order found, a batch at a time. Fourteen columns read side by side are
    // more streams of memory than the processor follows ahead; read one after the other over a
    // batch, each is two (its lengths and its bytes), and the bytes asked for then are at hand
    // when the batch's blocks are written.
    void MakeBlocks(const CCorvaneDoc& doc, std::size_t tapes) {
        const std::pair<const CStringColumn*, std::size_t> columns[] = {
            {&doc.arContentsName, 1},     {&doc.arContentsRating, 2},       {&doc.arContentsGenre, 3},
            {&doc.arContentsRecMode, 5},  {&doc.arContentsRecMode2, 6},     {&doc.arContentsSource, 7},
            {&doc.arContentsAudio, 8},    {&doc.arContentsDate, 9},         {&doc.arContentsWatch, 10},
            {&doc.arContentsCapture, 11}, {&doc.arContentsCaptureFile, 12}, {&doc.arContentsRemarks, 13},
            {&doc.arContentsMemo, 14}};
        blocks_.resize(found_.size());
        bytes_.Clear();
        std::vector<int> position(tapes, 0);
        std::vector<Fields> batch(kBatch);
        for (std::size_t first = 0; first < found_.size(); first += kBatch) {
            const std::size_t n = std::min(kBatch, found_.size() - first);
            for (const auto& [column, cell] : columns) {
                CStringColumn::Reader reader(*column);
                for (std::size_t k = 0; k < n; ++k) {
                    const std::string_view text = reader.View(found_[first + k].content);
                    __builtin_prefetch(text.data());
                    batch[k].cells[cell] = text;
                }
            }
            for (std::size_t k = 0; k < n; ++k) {
                const Found& f = found_[first + k];
                batch[k].time = doc.arContentsTime[f.content];
                blocks_[first + k] = MakeBlock(batch[k], ++position[static_cast<std::size_t>(f.tape)]);
            }
        }
    }

    // The block at a position, then its memo. Room for the whole block is made first, so that
    // each of its thirty pieces is a plain copy.
    std::string_view MakeBlock(const Fields& f, int position) {
        static const PaddedPieces p(ContentsBlock());
        std::size_t room = p.bytes + 2 * kNumberBytes + 2 + PaddedPieces::kSpare;
        for (const std::string_view cell : f.cells) room += 2 * cell.size();  // every byte a line feed
        char* const begin = bytes_.Room(room);
        char* o = begin;
        for (std::size_t i = 0; i < p.pieces.size(); ++i) {
            o = p.Put(o, i);
            if (i == 0) o = std::to_chars(o, o + kNumberBytes, position).ptr;
            else if (i == 4) o = std::to_chars(o, o + kNumberBytes, f.time).ptr;
            else o = PutCrLf(o, f.cells[i]);
        }
        *o++ = '\r';
        *o++ = '\n';
        return bytes_.Take(begin, o);
    }

    // The pieces of a block, each followed by spare bytes, so that a piece is copied whole
    // chunks at a time: a copy of a length known here is two moves, where a copy of any length
    // is a call. The room written to takes the spare bytes more.
    struct PaddedPieces {
        static constexpr std::size_t kSpare = 32;
        explicit PaddedPieces(const Pieces& p) {
            for (const CString& piece : p.text) {
                const std::string_view text = piece.view();
                pieces.push_back({std::vector<char>(text.begin(), text.end()), text.size()});
                pieces.back().bytes.resize(text.size() + kSpare);
                bytes += text.size();
            }
        }
        char* Put(char* o, std::size_t i) const {
            const Padded& piece = pieces[i];
            for (std::size_t at = 0; at < piece.size; at += kSpare)
                std::memcpy(o + at, piece.bytes.data() + at, kSpare);
            return o + piece.size;
        }
        struct Padded {
            std::vector<char> bytes;
            std::size_t size;
        };
        std::vector<Padded> pieces;
        std::size_t bytes = 0;  // of all the pieces
    };

    // Every line feed as CR LF.
    static char* PutCrLf(char* o, std::string_view text) {
        for (const char ch : text) {
            if (ch == '\n') *o++ = '\r';
            *o++ = ch;
        }
        return o;
    }

    struct Found {
        int content, tape;  // the first tape of its number
    };
    struct Hit {
        int tape, block;
    };
    std::vector<Found> found_;              // ascending; block b is the b-th content found
    std::vector<Hit> hits_;                 // in the order found
    std::vector<std::string_view> blocks_;  // in the order found, in bytes_
    std::vector<std::size_t> ends_;         // per tape: where its blocks end in byTape_
    std::vector<std::string_view> byTape_;  // tape by tape
    BlockBytes bytes_;
};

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
    // The tapes in four windows: each reads the columns through once, and holds the blocks of
    // about a quarter of the contents while they wait for their tapes. Fewer windows would read
    // the columns fewer times and hold more.
    constexpr int kWindows = 4;
    const int windowRows = std::max(1, (rows + kWindows - 1) / kWindows);
    PieceWriter w(sink);
    DoubleRule(w.out);
    std::vector<CListRow> tapes;
    WindowContents contents;
    for (int r = 0; r < rows;) {
        tapes.clear();
        for (const int end = std::min(rows, r + windowRows); r < end; ++r) tapes.push_back(row(r));
        contents.Read(doc, tapes);
        std::size_t k = 0;
        for (std::size_t t = 0; t < tapes.size(); ++t) {
            Block(w.out, TapeBlock(), tapes[t]);
            for (; k < contents.End(t); ++k) {
                SingleRule(w.out);
                w.out += contents.Get(k);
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
