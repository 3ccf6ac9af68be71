#include "corvane/document/CManageNoIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Up to eight bytes from p, zero-padded, the first in the lowest byte. A short text is read as
// two overlapping pieces that each end inside it, without a loop over its bytes.
std::uint64_t Word(const char* p, std::size_t n) {
    static_assert(std::endian::native == std::endian::little, "the pieces overlap byte for byte");
    auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i); };
    std::uint64_t w = 0;
    if (n >= 8) {
        std::memcpy(&w, p, 8);
    } else if (n >= 4) {
        std::uint32_t low, high;
        std::memcpy(&low, p, 4);
        std::memcpy(&high, p + n - 4, 4);
        w = low | std::uint64_t{high} << (8 * (n - 4));
    } else if (n > 0) {
        w = byte(0) | byte(n / 2) | byte(n - 1);
    }
    return w;
}

// A full mix of 64 bits: numbers that differ only in their last digit land far apart.
std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

}  // namespace

CManageNoIndex::Key CManageNoIndex::KeyOf(std::string_view key) {
    // Management numbers are short: most are one word, and the hash takes a word at a time.
    const std::uint64_t head = Word(key.data(), key.size());
    std::uint64_t hash = Mix(head ^ (key.size() * 0x9e3779b97f4a7c15ull));
    for (std::size_t at = 8; at < key.size(); at += 8) hash = Mix(hash ^ Word(key.data() + at, key.size() - at));
    return Key{key, head, hash};
}

std::uint32_t CManageNoIndex::Check(const Key& k) {
    // The place takes the hash's low bits, the check its top ones. The length is exact up to
    // eight bytes, where it and the head tell the text apart on their own.
    return static_cast<std::uint32_t>(k.hash >> 40) << 8 | static_cast<std::uint32_t>(std::min<std::size_t>(k.text.size(), 255));
}

std::size_t CManageNoIndex::Find(const Key& k) const {
    const std::uint32_t check = Check(k);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = k.hash & mask;; at = (at + 1) & mask) {
        const Slot& s = slots_[at];
        if (s.index < 0) return at;
        if (s.check == check && s.head == k.head && (k.text.size() <= sizeof s.head || text_(column_, s.index) == k.text))
            return at;
    }
}

// False, leaving the table unfinished, when the column holds more distinct texts than half of
// capacity.
template <class Column> bool CManageNoIndex::TryBuild(const Column& column, std::size_t capacity) {
    next_.assign(static_cast<std::size_t>(column.GetSize()), -1);
    slots_.assign(capacity, Slot{0, -1, 0});
    std::size_t used = 0;
    // Walk backwards so that each new entry becomes the head of its chain in ascending order.
    for (int i = column.GetSize() - 1; i >= 0; --i) {
        const Key k = KeyOf(column[i].view());
        Slot& s = slots_[Find(k)];
        if (s.index < 0) {
            if (++used * 2 > capacity) return false;
            s = Slot{k.head, i, Check(k)};
        } else {
            next_[static_cast<std::size_t>(i)] = s.index;
            s.index = i;
        }
    }
    return true;
}

template <class Column> void CManageNoIndex::Build(const Column& column) {
    // Room for every text distinct at half load, up to the size that the contents' links (a
    // million records, a tenth of them distinct) need; more distinct texts start over larger.
    std::size_t capacity = 64;
    while (capacity < 2 * std::min<std::size_t>(static_cast<std::size_t>(column.GetSize()), 1u << 17)) capacity *= 2;
    while (!TryBuild(column, capacity)) capacity *= 2;
}

CManageNoIndex::CManageNoIndex(const CStringArray& column)
    : text_([](const void* c, int i) { return (*static_cast<const CStringArray*>(c))[i].view(); }), column_(&column) {
    Build(column);
}

CManageNoIndex::CManageNoIndex(const CStringColumn& column)
    : text_([](const void* c, int i) { return static_cast<const CStringColumn*>(c)->View(i); }), column_(&column) {
    Build(column);
}

CManageNoIndex::Lookup CManageNoIndex::Start(std::string_view key) const {
    Lookup l;
    l.key_ = KeyOf(key);
    __builtin_prefetch(&slots_[l.key_.hash & (slots_.size() - 1)]);
    return l;
}

void CManageNoIndex::StartNext(int i) const { __builtin_prefetch(&next_[static_cast<std::size_t>(i)]); }
