#include "platform/base/CString.h"

#include <cstdarg>
#include <cstdio>

#include "platform/base/Cp932.h"

CString CString::FromUtf8(std::string_view utf8) { return CString(cp932::FromUtf8(utf8)); }

std::string CString::ToUtf8() const { return cp932::ToUtf8(s_); }

CString CString::Left(int count) const {
    if (count < 0) count = 0;
    return CString(s_.substr(0, static_cast<std::size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (first >= GetLength()) return {};
    return CString(s_.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
    if (count < 0) count = 0;
    if (count >= GetLength()) return *this;
    return CString(s_.substr(s_.size() - static_cast<std::size_t>(count)));
}

int CString::Find(const CString& sub, int start) const {
    if (start < 0) start = 0;
    const std::size_t from = static_cast<std::size_t>(start);
    if (from > s_.size()) return -1;
    // Walk character starts from the beginning: only those may begin a match.
    std::size_t p = 0;
    while (p < from) p = cp932::CharNext(s_, p);
    for (; p + sub.s_.size() <= s_.size(); p = cp932::CharNext(s_, p)) {
        if (s_.compare(p, sub.s_.size(), sub.s_) == 0) return static_cast<int>(p);
        if (p == s_.size()) break;
    }
    return -1;
}

int CString::Find(char ch, int start) const { return Find(CString(ch), start); }

void CString::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n < 0) {
        s_.clear();
    } else {
        std::string out(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), fmt, args);
        out.resize(static_cast<std::size_t>(n));
        s_ = std::move(out);
    }
    va_end(args);
}
