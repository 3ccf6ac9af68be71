#pragma once
// The records of one column grouped by their exact bytes: for a management number, the first
// index holding it and from there each later one in ascending order. Built once for an operation
// that looks up many numbers, so that no step walks the whole column per lookup. It points into
// the column: rebuild it after the column changes.
//
// An open-addressing table of 16-byte slots that keep the first eight bytes and the length of
// each text: a lookup of a short number touches one slot and not the column, and four slots
// share a cache line, which keeps a search over a million contents within its time.

#include <cstdint>
#include <string_view>
#include <vector>

#include "corvane/document/CStringColumn.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"

class CManageNoIndex {
    struct Key {
        std::string_view text;
        std::uint64_t head;  // as in a slot
        std::uint64_t hash;
    };

public:
    explicit CManageNoIndex(const CStringArray& column);
    explicit CManageNoIndex(const CStringColumn& column);

    // The first index whose text equals key byte for byte, -1 when none.
    int First(const CString& key) const { return First(key.view()); }
    int First(std::string_view key) const { return First(KeyOf(key)); }
    // The next index after i with the same text, -1 after the last.
    int Next(int i) const { return next_[static_cast<std::size_t>(i)]; }

    // For a caller that looks many numbers up: Start begins loading the memory that the lookup
    // of key reads, and First, asked a few lookups later, finds it in the cache instead of
    // waiting for it. The key's bytes must stay where they are until then.
    class Lookup {
        friend class CManageNoIndex;
        Key key_{};
    };
    Lookup Start(std::string_view key) const;
    int First(const Lookup& l) const { return First(l.key_); }
    // The same for Next(i).
    void StartNext(int i) const;

private:
    struct Slot {
        std::uint64_t head;   // the text's first eight bytes, zero-padded
        int index;            // first index with this text, -1 for an empty slot
        std::uint32_t check;  // hash bits the place does not use, and the length (255: longer)
    };
    static Key KeyOf(std::string_view key);
    static std::uint32_t Check(const Key& k);
    int First(const Key& k) const { return slots_[Find(k)].index; }
    // The slot of the key, or the empty one where it would go.
    std::size_t Find(const Key& k) const;
    template <class Column> void Build(const Column& column);
    template <class Column> bool TryBuild(const Column& column, std::size_t capacity);

    // The text of an index, for the rare long numbers that the slot cannot tell apart.
    std::string_view (*text_)(const void* column, int i);
    const void* column_;
    std::vector<Slot> slots_;
    std::vector<int> next_;
};
