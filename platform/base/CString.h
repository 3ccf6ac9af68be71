#pragma once
// A byte string in code page 932: everything the documents and files hold. It never holds UTF-8;
// convert with FromUtf8/ToUtf8 at the edges. Lengths, indexes and Left/Mid/Right count bytes;
// comparison is byte for byte, unsigned.

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* bytes) : s_(bytes ? bytes : "") {}
    CString(const char* bytes, int len) : s_(bytes, static_cast<std::size_t>(len)) {}
    explicit CString(std::string bytes) : s_(std::move(bytes)) {}
    explicit CString(std::string_view bytes) : s_(bytes) {}
    CString(char ch, int repeat = 1) : s_(static_cast<std::size_t>(repeat), ch) {}

    // Conversion at the edges (controls, drawing, resources, paths).
    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    int GetLength() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }
    char GetAt(int i) const { return s_[static_cast<std::size_t>(i)]; }
    char operator[](int i) const { return GetAt(i); }
    void SetAt(int i, char ch) { s_[static_cast<std::size_t>(i)] = ch; }
    const char* GetString() const { return s_.c_str(); }
    const std::string& str() const { return s_; }
    std::string_view view() const { return s_; }

    // Out-of-range counts are clamped as the framework does.
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    // Byte offset of the first match at or after start, -1 if none. A match never starts on the
    // trail byte of a two-byte character: "\" is not found in "表".
    int Find(const CString& sub, int start = 0) const;
    int Find(char ch, int start = 0) const;

    // printf semantics on bytes.
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    int Compare(const CString& o) const { return s_.compare(o.s_) < 0 ? -1 : (s_ == o.s_ ? 0 : 1); }

    CString& operator+=(const CString& o) { s_ += o.s_; return *this; }
    CString& operator+=(const char* o) { s_ += o; return *this; }
    CString& operator+=(char ch) { s_ += ch; return *this; }
    friend CString operator+(CString a, const CString& b) { a += b; return a; }
    friend CString operator+(CString a, const char* b) { a += b; return a; }
    friend CString operator+(const char* a, const CString& b) { return CString(a) + b; }
    friend CString operator+(CString a, char b) { a += b; return a; }

    // std::string compares through char_traits<char>, which orders bytes as unsigned char.
    friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
    friend bool operator==(const CString& a, const char* b) { return a.s_ == b; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        const int c = a.s_.compare(b.s_);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

private:
    std::string s_;
};
