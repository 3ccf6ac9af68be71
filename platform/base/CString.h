#pragma once
// A byte string in code page 932: everything the documents and files hold. It never holds UTF-8;
// convert with FromUtf8/ToUtf8 at the edges. Lengths, indexes and Left/Mid/Right count bytes;
// comparison is byte for byte, unsigned.
//
// A string is one pointer wide: up to six bytes live inside it, longer ones in one heap block.
// The files hold long arrays of mostly empty or short strings, so a file read in takes at most
// about eight times its size, where a 32-byte string object made it thirty-two.

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class CString {
public:
    CString() noexcept { SetShortLength(0); }
    CString(const char* bytes) : CString(std::string_view(bytes ? bytes : "")) {}
    CString(const char* bytes, int len) : CString(std::string_view(bytes, static_cast<std::size_t>(len))) {}
    explicit CString(const std::string& bytes) : CString(std::string_view(bytes)) {}
    explicit CString(std::string_view bytes);
    CString(char ch, int repeat = 1);
    CString(const CString& o) : CString(o.view()) {}
    CString(CString&& o) noexcept : rep_(o.rep_) { o.SetShortLength(0); }
    CString& operator=(const CString& o);
    CString& operator=(CString&& o) noexcept;
    ~CString() { Release(); }

    // Conversion at the edges (controls, drawing, resources, paths).
    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;
    // A number in decimal digits, as the lists and fields show it.
    static CString FromInt(int n);

    int GetLength() const { return static_cast<int>(Size()); }
    bool IsEmpty() const { return Size() == 0; }
    void Empty() { Release(); SetShortLength(0); }
    char GetAt(int i) const { return Data()[i]; }
    char operator[](int i) const { return GetAt(i); }
    void SetAt(int i, char ch) { Data()[i] = ch; }
    const char* GetString() const { return Data(); }
    std::string str() const { return std::string(view()); }
    std::string_view view() const { return {Data(), Size()}; }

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

    int Compare(const CString& o) const {
        const int c = view().compare(o.view());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }

    // Room for length bytes in all, so that a long text built piece by piece is not moved again.
    void Preallocate(int length) { Reserve(length > 0 ? static_cast<std::size_t>(length) : 0); }
    CString& Append(std::string_view bytes) {
        // The common case of a long text growing inside its block, kept inline.
        if (bytes.empty()) return *this;
        if (!IsShort()) {
            Long* block = Block();
            if (bytes.size() <= block->capacity - block->length) {
                std::memcpy(block->Text() + block->length, bytes.data(), bytes.size());
                block->length += static_cast<std::uint32_t>(bytes.size());
                block->Text()[block->length] = '\0';
                return *this;
            }
        }
        return AppendGrowing(bytes);
    }
    CString& operator+=(const CString& o) { return Append(o.view()); }
    CString& operator+=(const char* o) { return Append(std::string_view(o ? o : "")); }
    CString& operator+=(char ch) { return Append(std::string_view(&ch, 1)); }
    friend CString operator+(CString a, const CString& b) { a += b; return a; }
    friend CString operator+(CString a, const char* b) { a += b; return a; }
    friend CString operator+(const char* a, const CString& b) { return CString(a) + b; }
    friend CString operator+(CString a, char b) { a += b; return a; }

    // string_view compares through char_traits<char>, which orders bytes as unsigned char.
    friend bool operator==(const CString& a, const CString& b) { return a.view() == b.view(); }
    friend bool operator==(const CString& a, const char* b) { return a.view() == std::string_view(b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        const int c = a.Compare(b);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

private:
    // The heap block: its header, then capacity + 1 bytes (the text and its terminating zero).
    struct Long {
        std::uint32_t length;
        std::uint32_t capacity;
        char* Text() { return reinterpret_cast<char*>(this + 1); }
    };
    static constexpr std::size_t kShortMax = 6;

    // Byte 0 of rep_ tells the forms apart: a short string keeps (length << 1) | 1 there and its
    // bytes and zero after it; a long one keeps its block's address, whose lowest bit is clear.
    static_assert(std::endian::native == std::endian::little, "the short form's tag is the pointer's low byte");
    static_assert(sizeof(Long*) == 8 && alignof(Long) >= 2);

    bool IsShort() const { return (Bytes()[0] & 1) != 0; }
    Long* Block() const { return reinterpret_cast<Long*>(rep_); }
    const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(&rep_); }
    unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(&rep_); }
    std::size_t Size() const { return IsShort() ? Bytes()[0] >> 1 : Block()->length; }
    const char* Data() const { return IsShort() ? reinterpret_cast<const char*>(Bytes() + 1) : Block()->Text(); }
    char* Data() { return IsShort() ? reinterpret_cast<char*>(Bytes() + 1) : Block()->Text(); }
    void SetShortLength(std::size_t n) {
        Bytes()[0] = static_cast<unsigned char>((n << 1) | 1);
        Bytes()[1 + n] = '\0';
    }
    void Release();
    // Room for n bytes, keeping the current ones; the length is left to the caller.
    void Reserve(std::size_t n);
    void SetLength(std::size_t n);
    CString& AppendGrowing(std::string_view bytes);
    void Swap(CString& o) noexcept { std::swap(rep_, o.rep_); }

    std::uintptr_t rep_;
};

static_assert(sizeof(CString) == 8);
