#pragma once
// The framework's archive over a CFile, in the exact byte form of every file the programs write:
// 32-bit little-endian integers; array counts as a 16-bit count below 0xFFFF, else 0xFFFF and a
// 32-bit count; strings as a one-byte length below 0xFF, else 0xFF and a 16-bit length below
// 0xFFFE, else 0xFF, 0xFFFF and a 32-bit length, then the bytes. On reading, 0xFF 0xFFFE announces a
// UTF-16 string, converted to code page 932.
//
// Readers trust nothing: nothing is read past the end of the file, and nothing is allocated for
// more elements than the bytes left could hold. A short or damaged file is a CArchiveException.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/CException.h"
#include "platform/base/CFile.h"
#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // bufSize is the framework's nominal buffer; the archive reads and writes the file in blocks
    // of at least 64 KiB, which changes no byte of the file but saves most system calls.
    CArchive(CFile* file, UINT mode, int bufSize = 4096);
    ~CArchive();  // flushes a store archive that was not closed, swallowing errors
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return mode_ == load; }
    bool IsStoring() const { return mode_ == store; }

    void Write(const void* buf, std::size_t count);
    // Reads exactly count bytes or throws CArchiveException::endOfFile.
    void Read(void* buf, std::size_t count) {
        // Most reads are a few bytes out of the buffer: keep that path inline.
        if (mode_ == load && count <= fill_ - pos_) {
            if (count == 0) return;  // an empty array's data() may be null
            std::memcpy(buf, buf_.data() + pos_, count);
            pos_ += count;
        } else {
            ReadSlow(buf, count);
        }
    }

    void Flush();
    void Close();  // flushes a store archive; the file stays open
    void Abort();  // forgets buffered data without writing it

    CArchive& operator<<(BYTE v) { Write(&v, 1); return *this; }
    CArchive& operator<<(WORD v) { Write(&v, 2); return *this; }
    CArchive& operator<<(DWORD v) { Write(&v, 4); return *this; }
    CArchive& operator<<(LONG v) { Write(&v, 4); return *this; }
    CArchive& operator<<(const CString& s);
    CArchive& operator>>(BYTE& v) { Read(&v, 1); return *this; }
    CArchive& operator>>(WORD& v) { Read(&v, 2); return *this; }
    CArchive& operator>>(DWORD& v) { Read(&v, 4); return *this; }
    CArchive& operator>>(LONG& v) { Read(&v, 4); return *this; }
    CArchive& operator>>(CString& s);

    // The string forms without a CString, for readers and writers that keep the bytes of many
    // strings in one buffer. ReadString returns one string's bytes: a view into the archive's
    // buffer when the whole string is there, otherwise into spill (a long or wide string). The
    // view is valid until the next read.
    void WriteString(std::string_view s) {
        // Most strings are short: a length byte and the bytes straight into the buffer.
        if (mode_ == store && s.size() < 0xFF && buf_.size() - pos_ > s.size()) {
            buf_[pos_] = static_cast<char>(s.size());
            if (!s.empty()) std::memcpy(buf_.data() + pos_ + 1, s.data(), s.size());
            pos_ += 1 + s.size();
        } else {
            WriteStringSlow(s);
        }
    }
    std::string_view ReadString(std::string& spill) {
        if (mode_ == load && pos_ < fill_) {
            const std::size_t n = static_cast<unsigned char>(buf_[pos_]);
            if (n < 0xFF && n < fill_ - pos_) {
                const std::string_view v(buf_.data() + pos_ + 1, n);
                pos_ += 1 + n;
                return v;
            }
        }
        return ReadStringSlow(spill);
    }

    void WriteCount(std::size_t count);
    // The count as stored. Callers check it against BytesLeft through Expect before allocating.
    std::size_t ReadCount();
    // An array's count, checked before anything is allocated: as a column of a declared record
    // kind (CArchiveRecords) when array is one, else against the bytes left for elements of at
    // least elementBytes each.
    std::size_t ReadArrayCount(const void* array, std::uint64_t elementBytes);

    // Bytes that a load archive can still deliver.
    std::uint64_t BytesLeft() const;
    // Reads and forgets count bytes, or throws CArchiveException::endOfFile.
    void Skip(std::uint64_t count);

    // Runs skim on a second archive that reads on from where this one stands, then puts the file
    // back where this one left it. That archive is skimming: arrays check their counts and skip
    // their elements without keeping any. A reader whose arrays are not parallel columns skims
    // first, so a file damaged anywhere fails before anything is built for it.
    template <class Skim> void SkimAhead(Skim&& skim) {
        CheckMode(load);
        const std::uint64_t at = file_->GetPosition();
        file_->Seek(static_cast<std::int64_t>(at - (fill_ - pos_)), CFile::begin);
        try {
            CArchive ahead(file_, load);
            ahead.skimming_ = true;
            skim(ahead);
        } catch (...) {
            file_->Seek(static_cast<std::int64_t>(at), CFile::begin);
            throw;
        }
        file_->Seek(static_cast<std::int64_t>(at), CFile::begin);
    }
    bool IsSkimming() const { return skimming_; }
    // Throws CArchiveException::endOfFile unless count elements of elementSize bytes can still
    // follow, besides the bytes held back for the columns of records already begun; call it
    // before allocating for a count read from the file.
    void Expect(std::uint64_t count, std::uint64_t elementSize) const;

private:
    friend class CArchiveRecords;
    struct RecordKind {
        std::uint64_t bytes = 0;  // the fewest bytes one record takes over all its columns
        std::size_t count = 0;
        bool begun = false;
    };
    struct RecordColumn {
        const void* array;
        std::size_t record;
        std::uint64_t bytes;  // the fewest bytes one element takes
    };

    void ReadSlow(void* buf, std::size_t count);
    void WriteStringSlow(std::string_view s);
    std::string_view ReadStringSlow(std::string& spill);
    void FillBuffer();
    void CheckMode(Mode wanted) const;

    CFile* file_;
    Mode mode_;
    std::vector<char> buf_;
    std::size_t pos_ = 0;   // next byte in buf_
    std::size_t fill_ = 0;  // valid bytes in buf_ (load)
    std::uint64_t fileLeft_ = 0;  // load: bytes of the file after what is buffered
    bool closed_ = false;
    bool skimming_ = false;
    std::vector<RecordKind> records_;
    std::vector<RecordColumn> columns_;  // declared and not read yet
    std::uint64_t heldBack_ = 0;         // bytes the unread columns of begun records need at least
};

// The record kinds of one read whose fields the file keeps as parallel columns: one array per
// field, stored one after another, each with the record count. Checked on its own, a huge count
// in the first column passes with one-byte empty strings, and the reader builds column after
// column (32 bytes of memory per byte of file) before it meets the end of the file. With the
// columns declared, the first one read is checked against the bytes a whole record needs in all
// its columns, and those bytes are held back from every other count until their columns come; a
// later column must repeat the count (the readers refuse unequal columns anyway). The archive
// forgets the records when this goes, however the read ends.
class CArchiveRecords {
public:
    explicit CArchiveRecords(CArchive& ar) : ar_(ar) {}
    ~CArchiveRecords() {
        ar_.records_.clear();
        ar_.columns_.clear();
        ar_.heldBack_ = 0;
    }
    CArchiveRecords(const CArchiveRecords&) = delete;
    CArchiveRecords& operator=(const CArchiveRecords&) = delete;

    // A new record kind; Column then adds each of its columns, every one of them stored in the
    // file (an array with a kMinElementBytes).
    std::size_t NewRecord() {
        ar_.records_.emplace_back();
        return ar_.records_.size() - 1;
    }
    template <class Array> void Column(std::size_t record, const Array& column) {
        ar_.columns_.push_back({&column, record, Array::kMinElementBytes});
        ar_.records_[record].bytes += Array::kMinElementBytes;
    }
    template <class... Columns> void Record(const Columns&... columns) {
        const std::size_t record = NewRecord();
        (Column(record, columns), ...);
    }

private:
    CArchive& ar_;
};
