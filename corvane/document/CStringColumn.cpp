#include "corvane/document/CStringColumn.h"

#include <algorithm>
#include <cstring>
#include <limits>

std::uint32_t CStringColumn::Block::LongLength(int k) const {
    const auto it = std::lower_bound(longLengths.begin(), longLengths.end(), std::make_pair(static_cast<std::uint32_t>(k), 0u));
    return it->second;
}

std::string_view CStringColumn::Block::View(int k) const {
    const int group = k >> kGroupShift;
    std::uint32_t at = start[static_cast<std::size_t>(group)];
    for (int j = group << kGroupShift; j < k; ++j) at += Length(j);
    return std::string_view(bytes.data() + at, Length(k));
}

bool CStringColumn::Block::Takes(std::string_view s) const {
    // A block never passes kBlockBytes unless it holds one long text alone, so every offset
    // fits in 32 bits.
    return Count() < kBlockCells && (bytes.empty() || bytes.size + s.size() <= kBlockBytes);
}

void CStringColumn::Block::Append(std::string_view s) {
    const int k = Count();
    if ((k & ((1 << kGroupShift) - 1)) == 0) start.push_back(bytes.size);
    if (s.size() < kLongLength) {
        length.push_back(static_cast<std::uint8_t>(s.size()));
    } else {
        length.push_back(kLongLength);
        longLengths.emplace_back(static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(s.size()));
    }
    if (bytes.capacity - bytes.size < s.size()) {
        // s may be a cell of this very column: copy it before the old bytes go.
        Bytes grown;
        grown.Reserve(std::max<std::size_t>({std::size_t{bytes.size} + s.size(), 2 * std::size_t{bytes.capacity}, 256}));
        grown.Append(std::string_view(bytes.data(), bytes.size));
        grown.Append(s);
        bytes = std::move(grown);
    } else {
        bytes.Append(s);
    }
}

void CStringColumn::Block::Fit() {
    bytes.Fit();
    length.Fit();
    start.Fit();
    longLengths.shrink_to_fit();
}

void CStringColumn::Block::Release(CColumnArena* arena) const {
    if (!arena) return;
    if (!bytes.owned) arena->Release(bytes.data(), bytes.capacity);
    if (!length.owned) arena->Release(length.data(), length.capacity);
    if (!start.owned) arena->Release(start.data(), std::size_t{start.capacity} * sizeof(std::uint32_t));
}

template <class T> void CStringColumn::Buffer<T>::Reserve(std::size_t n) {
    if (n <= capacity) return;
    n = std::min<std::size_t>(n, std::numeric_limits<std::uint32_t>::max());
    T* grown = new T[n];  // not cleared: only what is appended is read
    if (size > 0) std::memcpy(grown, p, std::size_t{size} * sizeof(T));
    Free();
    p = grown;
    owned = true;
    capacity = static_cast<std::uint32_t>(n);
}

template <class T> void CStringColumn::Buffer<T>::Fit() {
    if (!owned || capacity == size) return;
    T* fitted = size > 0 ? new T[size] : nullptr;
    if (size > 0) std::memcpy(fitted, p, std::size_t{size} * sizeof(T));
    delete[] p;
    p = fitted;
    owned = fitted != nullptr;
    capacity = size;
}

template struct CStringColumn::Buffer<char>;
template struct CStringColumn::Buffer<std::uint8_t>;
template struct CStringColumn::Buffer<std::uint32_t>;

namespace {

// Most cells are a few bytes: copy them with two overlapping moves instead of a call.
inline void CopyCell(char* d, const char* from, std::size_t n) {
    if (n >= 8 && n <= 16) {
        std::uint64_t a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(d, &a, 8);
        std::memcpy(d + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(d, &a, 4);
        std::memcpy(d + n - 4, &b, 4);
    } else if (n > 0 && n < 4) {
        d[0] = from[0];
        d[n / 2] = from[n / 2];
        d[n - 1] = from[n - 1];
    } else if (n > 16) {
        std::memcpy(d, from, n);
    }
}

}  // namespace

void CStringColumn::Bytes::Append(std::string_view s) {
    CopyCell(p + size, s.data(), s.size());
    size += static_cast<std::uint32_t>(s.size());
}

std::pair<int, int> CStringColumn::Locate(int i) const {
    // Blocks hold kBlockCells cells until an edit splits or shrinks one.
    const std::size_t guess = static_cast<std::size_t>(i / kBlockCells);
    if (guess < blocks_.size() && firsts_[guess] <= i && i - firsts_[guess] < blocks_[guess].Count())
        return {static_cast<int>(guess), i - firsts_[guess]};
    const auto it = std::upper_bound(firsts_.begin(), firsts_.end(), i) - 1;
    const int b = static_cast<int>(it - firsts_.begin());
    return {b, i - *it};
}

std::string_view CStringColumn::View(int i) const {
    const auto [b, k] = Locate(i);
    return blocks_[static_cast<std::size_t>(b)].View(k);
}

void CStringColumn::Append(std::string_view s) {
    if (s.size() > std::numeric_limits<std::uint32_t>::max()) throw CArchiveException(CArchiveException::badIndex);
    if (blocks_.empty() || !blocks_.back().Takes(s)) {
        // s may be a cell of the full block: it is moved only once s has been copied.
        Block& block = blocks_.emplace_back();
        firsts_.push_back(size_);
        block.Append(s);
        if (blocks_.size() > 1) blocks_[blocks_.size() - 2].Fit();
    } else {
        blocks_.back().Append(s);
    }
    ++size_;
}

int CStringColumn::Add(std::string_view s) {
    Append(s);
    return size_ - 1;
}

void CStringColumn::Renumber(int fromBlock) {
    firsts_.resize(blocks_.size());
    int first = fromBlock > 0 ? firsts_[static_cast<std::size_t>(fromBlock - 1)] + blocks_[static_cast<std::size_t>(fromBlock - 1)].Count() : 0;
    for (std::size_t b = static_cast<std::size_t>(fromBlock); b < blocks_.size(); ++b) {
        firsts_[b] = first;
        first += blocks_[b].Count();
    }
    size_ = first;
}

void CStringColumn::Replace(int b, const std::vector<std::string_view>& cells) {
    // The new blocks are filled while the old one still holds the bytes the views point at.
    std::vector<Block> rebuilt;
    for (std::string_view s : cells) {
        if (rebuilt.empty() || !rebuilt.back().Takes(s)) rebuilt.emplace_back();
        rebuilt.back().Append(s);
    }
    for (Block& block : rebuilt) block.Fit();
    const auto at = blocks_.begin() + b;
    at->Release(arena_.get());
    if (rebuilt.size() == 1) {
        *at = std::move(rebuilt.front());
    } else {
        const auto next = blocks_.erase(at);
        blocks_.insert(next, std::make_move_iterator(rebuilt.begin()), std::make_move_iterator(rebuilt.end()));
    }
    Renumber(b);
}

namespace {

// The cells of a block as views, for an edit that rebuilds it.
template <class Block> std::vector<std::string_view> Cells(const Block& block) {
    std::vector<std::string_view> cells;
    cells.reserve(static_cast<std::size_t>(block.Count()) + 1);
    std::uint32_t at = 0;
    for (int k = 0; k < block.Count(); ++k) {
        const std::uint32_t n = block.Length(k);
        cells.emplace_back(block.bytes.data() + at, n);
        at += n;
    }
    return cells;
}

}  // namespace

void CStringColumn::SetAt(int i, std::string_view s) {
    const auto [b, k] = Locate(i);
    std::vector<std::string_view> cells = Cells(blocks_[static_cast<std::size_t>(b)]);
    cells[static_cast<std::size_t>(k)] = s;
    Replace(b, cells);
}

void CStringColumn::InsertAt(int i, std::string_view s, int count) {
    if (count <= 0) return;
    if (i == size_ || blocks_.empty()) {
        // At the end: s may be a cell of this column, and Append keeps it valid.
        for (int c = 0; c < count; ++c) Append(s);
        return;
    }
    const auto [b, k] = Locate(i);
    std::vector<std::string_view> cells = Cells(blocks_[static_cast<std::size_t>(b)]);
    cells.insert(cells.begin() + k, static_cast<std::size_t>(count), s);
    Replace(b, cells);
}

void CStringColumn::RemoveAt(int i, int count) {
    while (count > 0) {
        const auto [b, k] = Locate(i);
        Block& block = blocks_[static_cast<std::size_t>(b)];
        const int n = std::min(count, block.Count() - k);
        if (n == block.Count()) {
            block.Release(arena_.get());
            blocks_.erase(blocks_.begin() + b);
            Renumber(b);
        } else {
            std::vector<std::string_view> cells = Cells(block);
            cells.erase(cells.begin() + k, cells.begin() + k + n);
            Replace(b, cells);
        }
        count -= n;
    }
}

void CStringColumn::RemoveAll() {
    std::vector<Block>().swap(blocks_);
    std::vector<int>().swap(firsts_);
    size_ = 0;
    arena_.reset();
}

void CStringColumn::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::size_t>(size_));
        ForEachCell([&](int, std::string_view s) { ar.WriteString(s); });
        return;
    }
    const std::size_t n = ar.ReadArrayCount(this, kMinElementBytes);
    if (n > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw CArchiveException(CArchiveException::badIndex);
    if (ar.IsSkimming()) {
        std::string spill;
        for (std::size_t k = 0; k < n; ++k) ar.ReadString(spill);
        return;
    }
    ReadCells(ar, n, std::make_shared<CColumnArena>(ArenaBytesFor(ar.BytesLeft())));
    arena_->Trim();
}

void CStringColumn::Read(CArchive& ar, const std::shared_ptr<CColumnArena>& arena) {
    if (!ar.IsLoading() || ar.IsSkimming()) return Serialize(ar);
    const std::size_t n = ar.ReadArrayCount(this, kMinElementBytes);
    if (n > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw CArchiveException(CArchiveException::badIndex);
    ReadCells(ar, n, arena);
}

std::size_t CStringColumn::ArenaBytesFor(std::uint64_t fileBytes) {
    // A cell takes at least its bytes and a length byte in the file; here its bytes, a length
    // byte and a quarter of a start, and a few bytes of alignment per block.
    const std::uint64_t n = fileBytes + fileBytes / 4 + fileBytes / kBlockCells * 8 + 4096;
    return static_cast<std::size_t>(std::min<std::uint64_t>(n, std::numeric_limits<std::size_t>::max() / 2));
}

void CStringColumn::ReadCells(CArchive& ar, std::size_t n, const std::shared_ptr<CColumnArena>& arena) {
    // One pass: each block's lengths and starts are taken from the arena at the size the block
    // will need, and its bytes fill the arena's free room from the archive's buffer, which the
    // block keeps at the size it reached once it is full: nothing is grown, copied or cleared.
    // Should the arena run short, a block's bytes move to memory of their own.
    CStringColumn read;
    read.arena_ = arena;
    CColumnArena& room = *arena;
    std::string spill;
    auto finish = [&](Block& block) {
        if (!block.bytes.owned && block.bytes.p) {
            room.Commit(block.bytes.size);
            block.bytes.capacity = block.bytes.size;
        }
        block.Fit();
    };
    std::string_view s;
    bool pending = false;  // s was read and has not gone into a block yet
    for (std::size_t k = 0; k < n;) {
        if (!pending) s = ar.ReadString(spill);
        pending = false;
        if (s.size() > std::numeric_limits<std::uint32_t>::max()) throw CArchiveException(CArchiveException::badIndex);
        if (read.blocks_.empty() || !read.blocks_.back().Takes(s)) {
            if (!read.blocks_.empty()) finish(read.blocks_.back());
            Block& block = read.blocks_.emplace_back();
            read.firsts_.push_back(read.size_);
            const std::size_t cells = std::min<std::size_t>(kBlockCells, n - k);
            const std::size_t groups = (cells >> kGroupShift) + 1;
            if (std::uint8_t* at = room.Take<std::uint8_t>(cells)) block.length.Place(at, static_cast<std::uint32_t>(cells));
            if (std::uint32_t* at = room.Take<std::uint32_t>(groups)) block.start.Place(at, static_cast<std::uint32_t>(groups));
            // As much as a block can take, or what the file can still hold if that is less.
            const std::size_t want = static_cast<std::size_t>(
                std::max<std::uint64_t>(s.size(), std::min<std::uint64_t>(kBlockBytes, ar.BytesLeft() + s.size())));
            if (room.Room() >= want) block.bytes.Place(room.Top(), static_cast<std::uint32_t>(want));
            else block.bytes.Reserve(want);
        }
        Block& block = read.blocks_.back();
        block.Append(s);
        ++read.size_;
        ++k;
        if (block.bytes.owned || block.length.owned || block.start.owned) continue;
        // The short cells that follow, while the block has room for them, in a loop over plain
        // copies of its sizes: through the block, every byte stored would make the compiler
        // load them again. Anything else goes round the general path above.
        char* const bytes = block.bytes.p;
        const std::uint32_t capacity = block.bytes.capacity;
        std::uint32_t size = block.bytes.size;
        std::uint8_t* const length = block.length.p;
        const std::uint32_t cells = block.length.capacity;
        std::uint32_t count = block.length.size;
        std::uint32_t* const start = block.start.p;
        std::uint32_t groups = block.start.size;
        const std::uint32_t first = count;
        while (k < n && count < cells) {
            s = ar.ReadString(spill);
            if (s.size() >= kLongLength || capacity - size < s.size()) {
                pending = true;
                break;
            }
            if ((count & ((1u << kGroupShift) - 1)) == 0) start[groups++] = size;
            length[count++] = static_cast<std::uint8_t>(s.size());
            CopyCell(bytes + size, s.data(), s.size());
            size += static_cast<std::uint32_t>(s.size());
            ++k;
        }
        block.bytes.size = size;
        block.length.size = count;
        block.start.size = groups;
        read.size_ += static_cast<int>(count - first);
    }
    if (!read.blocks_.empty()) finish(read.blocks_.back());
    read.blocks_.shrink_to_fit();
    read.firsts_.shrink_to_fit();
    *this = std::move(read);
}

std::size_t CStringColumn::ReservedBytes() const {
    std::size_t n = blocks_.capacity() * sizeof(Block) + firsts_.capacity() * sizeof(int);
    for (const Block& b : blocks_)
        n += b.bytes.capacity + b.length.capacity + b.start.capacity * sizeof(std::uint32_t) +
             b.longLengths.capacity() * sizeof(b.longLengths[0]);
    return n;
}
