#pragma once
// The records of one column grouped by their exact bytes: for a management number, the first
// index holding it and from there each later one in ascending order. Built once for an operation
// that looks up many numbers, so that no step walks the whole column per lookup. It points into
// the column: rebuild it after the column changes.
//
// An open-addressing table of (hash, index) pairs that also keeps the first eight bytes and the
// length of each text: a lookup of a short number touches one slot and not the column, which
// keeps a search over a million contents within its time.

#include <cstdint>
#include <string_view>
#include <vector>

#include "corvane/document/CStringColumn.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"

class CManageNoIndex {
public:
    explicit CManageNoIndex(const CStringArray& column);
    explicit CManageNoIndex(const CStringColumn& column);

    // The first index whose text equals key byte for byte, -1 when none.
    int First(const CString& key) const { return First(key.view()); }
    int First(std::string_view key) const;
    // The next index after i with the same text, -1 after the last.
    int Next(int i) const { return next_[static_cast<std::size_t>(i)]; }

private:
    struct Slot {
        std::uint32_t hash;
        int index;  // first index with this text, -1 for an empty slot
        std::uint64_t head;  // the text's first eight bytes, zero-padded
        std::size_t length;
    };
    static std::uint32_t Hash(std::string_view key);
    static std::uint64_t Head(std::string_view key);
    bool Equal(const Slot& s, std::string_view key, std::uint32_t hash, std::uint64_t head) const;
    // The slot of key, or the empty one where it would go.
    std::size_t Find(std::string_view key, std::uint32_t hash, std::uint64_t head) const;
    void Grow();
    template <class Column> void Build(const Column& column);

    // The text of an index, for the rare long numbers that the slot cannot tell apart.
    std::string_view (*text_)(const void* column, int i);
    const void* column_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::vector<int> next_;
};
