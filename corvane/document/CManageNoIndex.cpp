#include "corvane/document/CManageNoIndex.h"

CManageNoIndex::CManageNoIndex(const CStringArray& column) : next_(static_cast<std::size_t>(column.GetSize()), -1) {
    first_.reserve(static_cast<std::size_t>(column.GetSize()));
    // Walk backwards so that each new entry becomes the head of its chain in ascending order.
    for (int i = column.GetSize() - 1; i >= 0; --i) {
        auto [it, added] = first_.try_emplace(column[i].view(), i);
        if (!added) {
            next_[static_cast<std::size_t>(i)] = it->second;
            it->second = i;
        }
    }
}

int CManageNoIndex::First(std::string_view key) const {
    const auto it = first_.find(key);
    return it == first_.end() ? -1 : it->second;
}
