#pragma once
// The text files the catalogue hands to other programs (listings, the CSV): code page 932 bytes
// with every line feed written as carriage return and line feed, as a text-mode file would.

#include <string>
#include <string_view>

#include "platform/base/CString.h"

class CTextFile {
public:
    // Every "\n" becomes "\r\n"; other bytes, a carriage return already there included, stay.
    // 0x0A is never part of a two-byte character, so the bytes can be rewritten here.
    static CString ToCrLf(const CString& text);
    // The same, appended to out.
    static void AppendCrLf(CString& out, std::string_view text);

    enum Result { written, notCreated, writeFailed };
    // Creates or replaces the file at path and writes text (already in its file form).
    static Result Write(const CString& path, const CString& text);
};
