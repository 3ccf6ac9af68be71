/*
 * Carries out the CString operations too long to inline: building from bytes or a repeated
 * character, copying and moving, growing the heap block, appending, UTF-8 conversion, substrings,
 * search and printf formatting. Writes go through Reserve, which may trade the short form for a
 * block, then SetLength, which stores the length and terminating zero in whichever form the string
 * now has. Find walks the text with cp932::CharNext so that matches start only on character
 * starts.
 */
#include "platform/base/CString.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "platform/base/Cp932.h"

CString::CString(std::string_view bytes) {
    SetShortLength(0);
    Append(bytes);
}

CString::CString(char ch, int repeat) {
    SetShortLength(0);
    // A repeat of zero or less gives the empty string.
    const std::size_t n = repeat > 0 ? static_cast<std::size_t>(repeat) : 0;
    Reserve(n);
    std::memset(Data(), ch, n);
    SetLength(n);
}

CString& CString::operator=(const CString& o) {
    if (this != &o) {
        // The copy is made before the old block is released, so a failed allocation leaves this
        // string as it was.
        CString copy(o);
        Swap(copy);
    }
    return *this;
}

CString& CString::operator=(CString&& o) noexcept {
    if (this != &o) {
        Release();
        rep_ = o.rep_;
        // The source is left an empty short string, so its destructor never frees the block this
        // string now owns.
        o.SetShortLength(0);
    }
    return *this;
}

void CString::Release() {
    if (!IsShort()) ::operator delete(Block());
}

void CString::Reserve(std::size_t n) {
    const std::size_t capacity = IsShort() ? kShortMax : Block()->capacity;
    if (n <= capacity) return;
    // Length and capacity are both 32-bit in the block header.
    if (n > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    // Appends double the room; a string made at its size gets exactly that.
    const std::size_t grown = Size() == 0 ? n : std::max<std::size_t>(n, 2 * capacity);
    // Example: a long string of 8 bytes in a 10-byte block that needs 13 gets max(13, 20) = 20
    // bytes of room; a short one of 6 needing 7 gets 12.
    const std::size_t room = std::min<std::size_t>(grown, std::numeric_limits<std::uint32_t>::max());
    Long* block = static_cast<Long*>(::operator new(sizeof(Long) + room + 1));
    block->capacity = static_cast<std::uint32_t>(room);
    block->length = static_cast<std::uint32_t>(Size());
    // Size() + 1 carries the terminating zero across too.
    std::memcpy(block->Text(), Data(), Size() + 1);
    Release();
    rep_ = reinterpret_cast<std::uintptr_t>(block);
}

void CString::SetLength(std::size_t n) {
    if (IsShort()) {
        SetShortLength(n);
    } else {
        Block()->length = static_cast<std::uint32_t>(n);
        Block()->Text()[n] = '\0';
    }
}

CString& CString::AppendGrowing(std::string_view bytes) {
    if (bytes.empty()) return *this;
    const std::size_t old = Size();
    // Checked before adding, so old + bytes.size() cannot wrap.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max() - old) throw std::bad_alloc();
    // The bytes may be this string's own: copy them before a new block replaces the old one.
    if (old + bytes.size() > (IsShort() ? kShortMax : Block()->capacity) && bytes.data() >= Data() &&
        bytes.data() < Data() + old + 1) {
        const std::string own(bytes);
        return Append(std::string_view(own));
    }
    Reserve(old + bytes.size());
    // memmove, because without growth the bytes may still lie inside this string's own text.
    std::memmove(Data() + old, bytes.data(), bytes.size());
    SetLength(old + bytes.size());
    return *this;
}

CString CString::FromUtf8(std::string_view utf8) { return CString(cp932::FromUtf8(utf8)); }

CString CString::FromInt(int n) {
    // The most negative 32-bit value takes eleven characters; to_chars writes no terminator, so
    // none is needed.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return CString(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

std::string CString::ToUtf8() const { return cp932::ToUtf8(view()); }

CString CString::Left(int count) const {
    if (count < 0) count = 0;
    return CString(view().substr(0, static_cast<std::size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    // A start at or past the end gives the empty string; substr clamps an overlong count.
    if (first >= GetLength()) return {};
    return CString(view().substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
    if (count < 0) count = 0;
    // A count of the whole length or more returns a copy of the whole string.
    if (count >= GetLength()) return *this;
    return CString(view().substr(Size() - static_cast<std::size_t>(count)));
}

int CString::Find(const CString& sub, int start) const {
    if (start < 0) start = 0;
    const std::string_view s = view(), needle = sub.view();
    const std::size_t from = static_cast<std::size_t>(start);
    if (from > s.size()) return -1;
    // Walk character starts from the beginning: only those may begin a match.
    std::size_t p = 0;
    while (p < from) p = cp932::CharNext(s, p);
    for (; p + needle.size() <= s.size(); p = cp932::CharNext(s, p)) {
        if (s.compare(p, needle.size(), needle) == 0) return static_cast<int>(p);
        // Ends the walk at the end of the text, where only an empty needle can still match.
        if (p == s.size()) break;
    }
    return -1;
}

int CString::Find(char ch, int start) const { return Find(CString(ch), start); }

void CString::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The measuring call consumes its va_list, so it gets a copy and the writing call the
    // original.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // A formatting error leaves the string empty.
    if (n < 0) {
        Empty();
    } else {
        // One byte more for the zero vsnprintf writes, dropped again by resize.
        std::string out(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), fmt, args);
        out.resize(static_cast<std::size_t>(n));
        *this = CString(out);
    }
    va_end(args);
}
