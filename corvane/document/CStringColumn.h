#pragma once
// One text column of the catalogue: the bytes of all its cells packed into a few large blocks,
// with a one-byte length per cell and the start of every 16th cell. A catalogue of a million
// records holds eighteen million texts of a few bytes each; as separate strings their bookkeeping
// was three times the file, and touching that much memory took longer than reading the file.
//
// Cells are handed out as views (View, or the Cell that operator[] gives); a view stays valid
// until the column changes. Changing a cell rebuilds only the block that holds it. The archive
// form is that of a string array: the count, then each string in the archive's length forms.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/document/CColumnArena.h"
#include "platform/base/CArchive.h"
#include "platform/base/CString.h"

class CStringColumn {
public:
    // A cell read through the column; the bytes stay where they are.
    class Cell {
    public:
        explicit Cell(std::string_view bytes) : bytes_(bytes) {}
        std::string_view view() const { return bytes_; }
        std::string str() const { return std::string(bytes_); }
        int GetLength() const { return static_cast<int>(bytes_.size()); }
        bool IsEmpty() const { return bytes_.empty(); }
        operator CString() const { return CString(bytes_); }
        friend bool operator==(const Cell& a, const Cell& b) { return a.bytes_ == b.bytes_; }
        friend bool operator==(const Cell& a, const CString& b) { return a.bytes_ == b.view(); }

    private:
        std::string_view bytes_;
    };

    // A cell of a column that may change: reads as a Cell, takes a new text by assignment.
    class Ref {
    public:
        Ref(CStringColumn& column, int i) : column_(column), i_(i) {}
        Ref& operator=(const CString& s) { column_.SetAt(i_, s.view()); return *this; }
        Ref& operator=(const Ref& o) { column_.SetAt(i_, o.view()); return *this; }
        Ref(const Ref&) = default;
        std::string_view view() const { return column_.View(i_); }
        std::string str() const { return std::string(view()); }
        int GetLength() const { return static_cast<int>(view().size()); }
        bool IsEmpty() const { return view().empty(); }
        operator CString() const { return CString(view()); }
        operator Cell() const { return Cell(view()); }
        friend bool operator==(const Ref& a, const Ref& b) { return a.view() == b.view(); }
        friend bool operator==(const Ref& a, const CString& b) { return a.view() == b.view(); }

    private:
        CStringColumn& column_;
        int i_;
    };

    // Walks the cells as CString values, for code that treats every column alike.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CString;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CString;
        const_iterator(const CStringColumn* column, int i) : column_(column), i_(i) {}
        CString operator*() const { return CString(column_->View(i_)); }
        const_iterator& operator++() { ++i_; return *this; }
        const_iterator operator++(int) { const_iterator o = *this; ++i_; return o; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }

    private:
        const CStringColumn* column_;
        int i_;
    };

    int GetSize() const { return size_; }
    int GetCount() const { return size_; }
    bool IsEmpty() const { return size_ == 0; }

    std::string_view View(int i) const;
    CString GetAt(int i) const { return CString(View(i)); }
    Cell operator[](int i) const { return Cell(View(i)); }
    Ref operator[](int i) { return Ref(*this, i); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

    void SetAt(int i, std::string_view s);
    void SetAt(int i, const CString& s) { SetAt(i, s.view()); }
    int Add(std::string_view s);
    int Add(const CString& s) { return Add(s.view()); }
    int Add(Cell c) { return Add(c.view()); }
    void InsertAt(int i, std::string_view s, int count = 1);
    void InsertAt(int i, const CString& s, int count = 1) { InsertAt(i, s.view(), count); }
    void RemoveAt(int i, int count = 1);
    void RemoveAll();

    // Calls f(i, bytes) on every cell in order, a block at a time: the way to scan a column.
    template <class F> void ForEachCell(F&& f) const;

private:
    struct Block;

public:
    // Reads cells of a column in ascending order, each from where the one before it lies when
    // it is near: many cells read that way walk the column forward instead of locating each one
    // anew. Valid until the column changes.
    class Reader {
    public:
        explicit Reader(const CStringColumn& column) : column_(column) {}
        // Cell i; one before the cell read last is located anew.
        std::string_view View(int i);

    private:
        const CStringColumn& column_;
        const Block* block_ = nullptr;
        int first_ = 0;          // the block's first cell
        int end_ = 0;            // one past its last
        int k_ = 0;              // a cell of the block, and where it starts
        std::uint32_t at_ = 0;
    };

    void Serialize(CArchive& ar);
    // Reads the column into arena, which the columns of one read share (Serialize on a loading
    // archive takes an arena of its own).
    void Read(CArchive& ar, const std::shared_ptr<CColumnArena>& arena);
    // The arena the column's cells were read into; null for a column built by edits.
    const std::shared_ptr<CColumnArena>& Arena() const { return arena_; }
    // Room enough in an arena for every column a file of this many bytes can hold.
    static std::size_t ArenaBytesFor(std::uint64_t fileBytes);
    static constexpr std::uint64_t kMinElementBytes = 1;  // a string's length byte

    // The bytes the column has taken from the allocator, its cells' bytes and bookkeeping.
    std::size_t ReservedBytes() const;

private:
    static constexpr int kBlockCells = 16384;
    static constexpr std::uint32_t kBlockBytes = 1u << 20;  // a longer text gets a block alone
    static constexpr int kGroupShift = 4;                  // a start is kept for every 16th cell
    static constexpr std::uint8_t kLongLength = 0xFF;      // the length is in longLengths

    // A block's text, lengths or starts: a plain buffer, filled without being cleared first. It
    // owns its memory, or lies in the column's arena, which frees it with the arena.
    template <class T> struct Buffer {
        T* p = nullptr;
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
        bool owned = false;

        Buffer() = default;
        Buffer(Buffer&& o) noexcept
            : p(std::exchange(o.p, nullptr)), size(std::exchange(o.size, 0)),
              capacity(std::exchange(o.capacity, 0)), owned(std::exchange(o.owned, false)) {}
        Buffer& operator=(Buffer&& o) noexcept {
            if (this != &o) {
                Free();
                p = std::exchange(o.p, nullptr);
                size = std::exchange(o.size, 0);
                capacity = std::exchange(o.capacity, 0);
                owned = std::exchange(o.owned, false);
            }
            return *this;
        }
        ~Buffer() { Free(); }

        const T* data() const { return p; }
        bool empty() const { return size == 0; }
        const T& operator[](std::size_t k) const { return p[k]; }
        // Room for n in all; what it held moves to memory of its own.
        void Reserve(std::size_t n);
        void push_back(T v) {
            if (size == capacity) Reserve(std::max<std::size_t>(std::size_t{capacity} * 2, 16));
            p[size++] = v;
        }
        // The memory at the size it holds, when it is its own.
        void Fit();
        // Its place in the arena, which nothing else may take.
        void Place(T* at, std::uint32_t n) {
            *this = Buffer();
            p = at;
            capacity = n;
        }
        void Free() {
            if (owned) delete[] p;
            p = nullptr;
            owned = false;
        }
    };
    struct Bytes : Buffer<char> {
        void Append(std::string_view s);
    };

    struct Block {
        Bytes bytes;
        Buffer<std::uint8_t> length;   // per cell; kLongLength: look in longLengths
        Buffer<std::uint32_t> start;   // per group of 16 cells: where its first cell starts
        std::vector<std::pair<std::uint32_t, std::uint32_t>> longLengths;  // (cell, length), ascending

        int Count() const { return static_cast<int>(length.size); }
        std::uint32_t Length(int k) const {
            return length[static_cast<std::size_t>(k)] != kLongLength ? length[static_cast<std::size_t>(k)] : LongLength(k);
        }
        std::uint32_t LongLength(int k) const;
        std::string_view View(int k) const;
        // Whether s may go at the end without breaking the limits of a block.
        bool Takes(std::string_view s) const;
        void Append(std::string_view s);
        // Once the block is full: what it owns moves to allocations of the size they hold.
        void Fit();
        // The block leaves the column: its pages in the arena go back.
        void Release(CColumnArena* arena) const;
    };

    // Reads n cells into blocks in arena and takes them over.
    void ReadCells(CArchive& ar, std::size_t n, const std::shared_ptr<CColumnArena>& arena);
    // Appends s to the last block, or to a new one when it is full.
    void Append(std::string_view s);
    // The block holding cell i, and i's place in it.
    std::pair<int, int> Locate(int i) const;
    // Rebuilds block b from cells, which may span several blocks afterwards (or none).
    void Replace(int b, const std::vector<std::string_view>& cells);
    void Renumber(int fromBlock);

    std::shared_ptr<CColumnArena> arena_;  // where the blocks read from a file lie
    std::vector<Block> blocks_;
    std::vector<int> firsts_;  // per block: the index of its first cell
    int size_ = 0;
};

inline std::string_view CStringColumn::Reader::View(int i) {
    if (!block_ || i < first_ + k_ || i >= end_) {
        const auto [b, k] = column_.Locate(i);
        block_ = &column_.blocks_[static_cast<std::size_t>(b)];
        first_ = i - k;
        end_ = first_ + block_->Count();
        k_ = k & ~((1 << kGroupShift) - 1);
        at_ = block_->start[static_cast<std::size_t>(k >> kGroupShift)];
    }
    const int k = i - first_;
    if ((k >> kGroupShift) != (k_ >> kGroupShift)) {
        k_ = k & ~((1 << kGroupShift) - 1);
        at_ = block_->start[static_cast<std::size_t>(k >> kGroupShift)];
    }
    for (; k_ < k; ++k_) at_ += block_->Length(k_);
    return std::string_view(block_->bytes.data() + at_, block_->Length(k));
}

template <class F> void CStringColumn::ForEachCell(F&& f) const {
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        const Block& block = blocks_[b];
        const char* bytes = block.bytes.data();
        const int first = firsts_[b];
        std::uint32_t at = 0;
        for (int k = 0; k < block.Count(); ++k) {
            const std::uint32_t n = block.Length(k);
            f(first + k, std::string_view(bytes + at, n));
            at += n;
        }
    }
}
