#include "platform/base/Cp932.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <stdexcept>
#include <vector>

namespace cp932 {

std::size_t CharNext(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    if (IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() && text[pos + 1] != '\0')
        return pos + 2;
    return pos + 1;
}

namespace {

// One converter per direction and thread; iconv handles are not shareable between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no CP932 converter");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns how many input bytes were taken. Stops at the first
    // byte sequence that has no conversion (or is cut off at the end).
    std::size_t Run(const char* in, std::size_t len, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* ip = const_cast<char*>(in);
        std::size_t il = len;
        char buf[1024];
        while (il > 0) {
            char* op = buf;
            std::size_t ol = sizeof buf;
            const std::size_t r = iconv(cd_, &ip, &il, &op, &ol);
            out.append(buf, static_cast<std::size_t>(op - buf));
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return len - il;
    }

private:
    iconv_t cd_;
};

Converter& FromUtf8Converter() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}
Converter& FromUtf16Converter() {
    thread_local Converter c("CP932", "UTF-16LE");
    return c;
}

std::size_t Utf8SequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

// Shared loop for both directions: convert runs, and at each failure emit the replacement and
// skip one unit of input.
template <class SkipFn>
std::string ConvertWithReplacement(Converter& conv, std::string_view in, std::string_view replacement,
                                   SkipFn skip, bool* exact = nullptr) {
    std::string out;
    out.reserve(in.size() * 3 / 2);
    std::size_t pos = 0;
    while (pos < in.size()) {
        pos += conv.Run(in.data() + pos, in.size() - pos, out);
        if (pos < in.size()) {
            if (exact) *exact = false;
            out.append(replacement);
            pos += skip(in, pos);
        }
    }
    return out;
}

// The UTF-8 of every character of code page 932, read once from iconv: a listing of a large
// catalogue is hundreds of megabytes, which iconv's per-call overhead and a copy through a buffer
// made the slowest step of handing it over. iconv decides what a character is; this only
// remembers its answers. A byte or pair that iconv refuses becomes U+FFFD and one byte is
// skipped, as the other directions' replacing loop does.
class Utf8Table {
public:
    Utf8Table() {
        Converter conv("UTF-8", "CP932");
        std::vector<int> leads;
        for (int b = 0; b < 256; ++b) {
            const char one[1] = {static_cast<char>(b)};
            std::string out;
            if (conv.Run(one, 1, out) == 1) single_[b] = Entry(out);
            else if (Incomplete(one)) leads.push_back(b);
        }
        for (int b = 0; b < 0x80; ++b)
            asciiAsIs_ = asciiAsIs_ && single_[b].length == 1 && single_[b].bytes[0] == static_cast<char>(b);
        for (const int b : leads) {
            for (int t = 0; t < 256; ++t) {
                const char two[2] = {static_cast<char>(b), static_cast<char>(t)};
                std::string out;
                if (conv.Run(two, 2, out) == 2 && out.size() <= 4) {
                    std::uint64_t pair = std::uint64_t{out.size()} << 32;
                    std::memcpy(&pair, out.data(), out.size());  // the low bytes: little-endian
                    pairs_[static_cast<std::size_t>(b) << 8 | static_cast<std::size_t>(t)] = pair;
                }
            }
        }
    }

    void Convert(std::string_view in, std::string& out) const {
        out.resize(in.size() + in.size() / 2 + 16);
        char* o = out.data();
        char* limit = out.data() + out.size() - 8;
        const auto* p = reinterpret_cast<const unsigned char*>(in.data());
        const auto* end = p + in.size();
        while (p < end) {
            if (o >= limit) {
                const std::size_t at = static_cast<std::size_t>(o - out.data());
                out.resize(out.size() + static_cast<std::size_t>(end - p) * 3 / 2 + 16);
                o = out.data() + at;
                limit = out.data() + out.size() - 8;
            }
            // Runs of ASCII (the listings' rules, numbers and line ends) go eight bytes at a time.
            if (EightAscii(p, end)) {
                std::memcpy(o, p, 8);
                o += 8;
                p += 8;
                continue;
            }
            // Two-byte characters and the few ASCII bytes between them (line ends, numbers), as
            // far as the text and the room allow: a look-up or a copy each, without a turn of the
            // whole loop each time the text goes from Japanese to ASCII and back.
            const auto* runEnd = p + std::min(end - p - 1, (limit - o) / 4 + 1);
            while (p < runEnd) {
                const std::uint64_t pair = pairs_[std::size_t{p[0]} << 8 | p[1]];
                if (pair != 0) {
                    std::memcpy(o, &pair, 4);  // the room was counted for four
                    o += pair >> 32;
                    p += 2;
                } else if (asciiAsIs_ && p[0] < 0x80 && !EightAscii(p, end)) {
                    *o++ = static_cast<char>(*p++);
                } else {
                    break;
                }
            }
            if (p == end) break;
            if (p >= runEnd && end - p >= 2) continue;  // more room first
            // A byte on its own: one that is not a lead byte, a lead byte at the end, the lead byte
            // of a pair that iconv refuses, or ASCII before eight in a row.
            const Entry& e = single_[*p];
            if (e.length == 0) {
                // Refused: the replacement, and on with the next byte.
                std::memcpy(o, "\xEF\xBF\xBD", 3);
                o += 3;
            } else {
                std::memcpy(o, e.bytes, 4);
                o += e.length;
            }
            ++p;
        }
        out.resize(static_cast<std::size_t>(o - out.data()));
    }

private:
    // Whether the eight bytes at p are there and ASCII, to be copied as they are.
    bool EightAscii(const unsigned char* p, const unsigned char* end) const {
        if (!asciiAsIs_ || end - p < 8) return false;
        std::uint64_t eight;
        std::memcpy(&eight, p, 8);
        return (eight & 0x8080808080808080u) == 0;
    }

    struct Entry {
        Entry() = default;
        explicit Entry(const std::string& utf8) : length(static_cast<std::uint8_t>(utf8.size())) {
            std::memcpy(bytes, utf8.data(), utf8.size());
        }
        std::uint8_t length = 0;  // 0: refused
        char bytes[4] = {};
    };

    // Whether iconv takes the byte as the start of a two-byte character.
    static bool Incomplete(const char* one) {
        iconv_t cd = iconv_open("UTF-8", "CP932");
        char* ip = const_cast<char*>(one);
        std::size_t il = 1;
        char buf[8];
        char* op = buf;
        std::size_t ol = sizeof buf;
        const bool incomplete = iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) && errno == EINVAL;
        iconv_close(cd);
        return incomplete;
    }

    std::array<Entry, 256> single_{};  // a lead byte's is refused: alone it is no character
    bool asciiAsIs_ = true;  // every byte below 0x80 is the same character in UTF-8
    // By the two bytes, lead first: the UTF-8 in the low four bytes and its length above them;
    // zero where the first is no lead byte or iconv refuses the pair.
    std::vector<std::uint64_t> pairs_ = std::vector<std::uint64_t>(1 << 16, 0);
};

}  // namespace

void ToUtf8(std::string_view bytes, std::string& out) {
    static const Utf8Table table;
    table.Convert(bytes, out);
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    ToUtf8(bytes, out);
    return out;
}


static std::size_t SkipUtf8(std::string_view in, std::size_t pos) {
    const std::size_t n = Utf8SequenceLength(static_cast<unsigned char>(in[pos]));
    std::size_t k = 1;
    // Skip the continuation bytes that really belong to this sequence, no further.
    while (k < n && pos + k < in.size() && (static_cast<unsigned char>(in[pos + k]) & 0xC0) == 0x80) ++k;
    return k;
}

std::string FromUtf8(std::string_view utf8) {
    return ConvertWithReplacement(FromUtf8Converter(), utf8, "?", SkipUtf8);
}

bool FromUtf8Exact(std::string_view utf8, std::string& out) {
    bool exact = true;
    out = ConvertWithReplacement(FromUtf8Converter(), utf8, "?", SkipUtf8, &exact);
    return exact;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::string_view raw(reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2);
    return ConvertWithReplacement(FromUtf16Converter(), raw, "?", [](std::string_view in, std::size_t pos) {
        // A lone surrogate or an unmappable character: skip one UTF-16 unit (a pair when it is one).
        const unsigned char hi = static_cast<unsigned char>(in[pos + 1 < in.size() ? pos + 1 : pos]);
        const bool highSurrogate = hi >= 0xD8 && hi <= 0xDB;
        const std::size_t unit = pos + 1 < in.size() ? 2 : 1;
        if (highSurrogate && pos + 3 < in.size()) {
            const unsigned char lo = static_cast<unsigned char>(in[pos + 3]);
            if (lo >= 0xDC && lo <= 0xDF) return std::size_t{4};
        }
        return unit;
    });
}

}  // namespace cp932
