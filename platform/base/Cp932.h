#pragma once
// Code page 932 at the edges: the character walk the programs use on stored bytes, and the
// conversions to and from UTF-8 for controls, drawing, paths and other processes.
//
// Never edit code page 932 text by byte value: 0x5C ('\') is also the trail byte of characters
// such as 表 (95 5C) and ソ (83 5C).

#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

// Lead bytes of a two-byte character: 0x81-0x9F and 0xE0-0xFC.
constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Offset of the character after the one starting at pos, as CharNextA walks: a lead byte takes
// the next byte with it unless the text ends there. At the end it stays at the end.
std::size_t CharNext(std::string_view text, std::size_t pos);

// Display form: bytes that are not valid code page 932 become U+FFFD.
std::string ToUtf8(std::string_view cp932Bytes);
// The same into out, replacing what it held: a long text converted piece by piece reuses one
// buffer instead of touching fresh memory for every piece.
void ToUtf8(std::string_view cp932Bytes, std::string& out);

// Stored form: every character outside code page 932 becomes '?'; invalid UTF-8 bytes too.
std::string FromUtf8(std::string_view utf8);

// Exact conversion, or false when any character has no code page 932 form (used for paths,
// where a '?' would name another file).
bool FromUtf8Exact(std::string_view utf8, std::string& out);

// UTF-16LE text as the archive's wide strings carry it.
std::string FromUtf16(std::u16string_view utf16);

}  // namespace cp932
