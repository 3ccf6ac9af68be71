#pragma once
// The records of one column grouped by their exact bytes: for a management number, the first
// index holding it and from there each later one in ascending order. Built once for an operation
// that looks up many numbers, so that no step walks the whole column per lookup. It points into
// the column: rebuild it after the column changes.

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/CArray.h"
#include "platform/base/CString.h"

class CManageNoIndex {
public:
    explicit CManageNoIndex(const CStringArray& column);

    // The first index whose text equals key byte for byte, -1 when none.
    int First(const CString& key) const { return First(key.view()); }
    int First(std::string_view key) const;
    // The next index after i with the same text, -1 after the last.
    int Next(int i) const { return next_[static_cast<std::size_t>(i)]; }

private:
    std::unordered_map<std::string_view, int> first_;
    std::vector<int> next_;
};
