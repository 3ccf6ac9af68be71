#include "corvane/document/CManageNoIndex.h"

#include <algorithm>
#include <cstring>

std::uint32_t CManageNoIndex::Hash(std::string_view key) {
    // FNV-1a: management numbers are short, and this keeps the hash inline.
    std::uint32_t h = 2166136261u;
    for (char ch : key) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return h;
}

std::uint64_t CManageNoIndex::Head(std::string_view key) {
    std::uint64_t head = 0;
    std::memcpy(&head, key.data(), std::min<std::size_t>(key.size(), sizeof head));
    return head;
}

bool CManageNoIndex::Equal(const Slot& s, std::string_view key, std::uint32_t hash, std::uint64_t head) const {
    if (s.hash != hash || s.head != head || s.length != key.size()) return false;
    return key.size() <= sizeof head || text_(column_, s.index) == key;
}

CManageNoIndex::CManageNoIndex(const CStringArray& column)
    : text_([](const void* c, int i) { return (*static_cast<const CStringArray*>(c))[i].view(); }), column_(&column) {
    Build(column);
}

CManageNoIndex::CManageNoIndex(const CStringColumn& column)
    : text_([](const void* c, int i) { return static_cast<const CStringColumn*>(c)->View(i); }), column_(&column) {
    Build(column);
}

template <class Column> void CManageNoIndex::Build(const Column& column) {
    next_.assign(static_cast<std::size_t>(column.GetSize()), -1);
    std::size_t capacity = 64;
    while (capacity < 2 * std::min<std::size_t>(static_cast<std::size_t>(column.GetSize()), 1u << 16)) capacity *= 2;
    slots_.assign(capacity, Slot{0, -1, 0, 0});
    // Walk backwards so that each new entry becomes the head of its chain in ascending order.
    for (int i = column.GetSize() - 1; i >= 0; --i) {
        const std::string_view key = column[i].view();
        const std::uint32_t h = Hash(key);
        const std::uint64_t head = Head(key);
        Slot& s = slots_[Find(key, h, head)];
        if (s.index < 0) {
            s = Slot{h, i, head, key.size()};
            if (++used_ * 2 > slots_.size()) Grow();
        } else {
            next_[static_cast<std::size_t>(i)] = s.index;
            s.index = i;
        }
    }
}

std::size_t CManageNoIndex::Find(std::string_view key, std::uint32_t hash, std::uint64_t head) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& s = slots_[at];
        if (s.index < 0 || Equal(s, key, hash, head)) return at;
    }
}

void CManageNoIndex::Grow() {
    std::vector<Slot> old(slots_.size() * 2, Slot{0, -1, 0, 0});
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.index < 0) continue;
        std::size_t at = s.hash & mask;
        while (slots_[at].index >= 0) at = (at + 1) & mask;
        slots_[at] = s;
    }
}

int CManageNoIndex::First(std::string_view key) const { return slots_[Find(key, Hash(key), Head(key))].index; }
