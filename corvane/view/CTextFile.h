#pragma once
// The text files the catalogue hands to other programs (listings, the CSV): code page 932 bytes
// with every line feed written as carriage return and line feed, as a text-mode file would.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/CSafeSaveFile.h"
#include "platform/base/CString.h"

class CTextFile {
public:
    // Every "\n" becomes "\r\n"; other bytes, a carriage return already there included, stay.
    // 0x0A is never part of a two-byte character, so the bytes can be rewritten here.
    static CString ToCrLf(const CString& text);
    // The same, appended to out.
    static void AppendCrLf(CString& out, std::string_view text);
    static void AppendCrLf(std::string& out, std::string_view text);

    // Takes a file's bytes a piece at a time, in order.
    using Sink = std::function<void(std::string_view bytes)>;

    enum Result { written, notCreated, writeFailed };
    // Creates or replaces the file at path with the bytes that produce hands to its sink, the way
    // documents are saved: into a temporary file beside it, flushed, then put in its place, so a
    // full disk or a kill part way never costs the file that was there. name says whose file it
    // is: a file the user chose is written as the user set it up (its links, owner, mode).
    static Result Write(const std::filesystem::path& path, const std::function<void(const Sink&)>& produce,
                        CSafeSaveFile::Name name = CSafeSaveFile::fixedFile);
    // The same with text (already in its file form).
    static Result Write(const std::filesystem::path& path, const CString& text,
                        CSafeSaveFile::Name name = CSafeSaveFile::fixedFile);

    // Removes the file at path; throws CFileException as CFile::Remove does. The name is gone on
    // return. Freeing the blocks of a large file takes a while, so that goes on on a thread of
    // its own (or the system does it, should the program end first).
    static void Remove(const std::filesystem::path& path);
};
