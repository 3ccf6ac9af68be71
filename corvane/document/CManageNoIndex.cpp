#include "corvane/document/CManageNoIndex.h"

#include <algorithm>

std::uint32_t CManageNoIndex::Hash(std::string_view key) {
    // FNV-1a: management numbers are short, and this keeps the hash inline.
    std::uint32_t h = 2166136261u;
    for (char ch : key) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return h;
}

CManageNoIndex::CManageNoIndex(const CStringArray& column)
    : column_(column), next_(static_cast<std::size_t>(column.GetSize()), -1) {
    std::size_t capacity = 64;
    while (capacity < 2 * std::min<std::size_t>(static_cast<std::size_t>(column.GetSize()), 1u << 16)) capacity *= 2;
    slots_.assign(capacity, Slot{0, -1});
    // Walk backwards so that each new entry becomes the head of its chain in ascending order.
    for (int i = column.GetSize() - 1; i >= 0; --i) {
        const std::string_view key = column[i].view();
        const std::uint32_t h = Hash(key);
        Slot& s = slots_[Find(key, h)];
        if (s.index < 0) {
            s = Slot{h, i};
            if (++used_ * 2 > slots_.size()) Grow();
        } else {
            next_[static_cast<std::size_t>(i)] = s.index;
            s.index = i;
        }
    }
}

std::size_t CManageNoIndex::Find(std::string_view key, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& s = slots_[at];
        if (s.index < 0 || (s.hash == hash && column_[s.index].view() == key)) return at;
    }
}

void CManageNoIndex::Grow() {
    std::vector<Slot> old(slots_.size() * 2, Slot{0, -1});
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.index < 0) continue;
        std::size_t at = s.hash & mask;
        while (slots_[at].index >= 0) at = (at + 1) & mask;
        slots_[at] = s;
    }
}

int CManageNoIndex::First(std::string_view key) const { return slots_[Find(key, Hash(key))].index; }
