/*
 * Buffers a CFile for binary loading or storing, one direction per archive. Writes gather in buf_
 * until it fills or Flush or Close runs. Reads take from buf_, which FillBuffer refills, while
 * fileLeft_ counts the file bytes not yet buffered so BytesLeft knows what remains without
 * seeking. Expect and ReadArrayCount check counts read from the stream against the remaining bytes
 * before anything is allocated, and heldBack_ reserves room for record columns that share one
 * count. Counts and strings use a growing length prefix, in which one marker value switches to the
 * next wider size.
 */
#include "platform/base/CArchive.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/Cp932.h"

namespace {
constexpr int kMinBlock = 64 * 1024;
}

CArchive::CArchive(CFile* file, UINT mode, int bufSize)
    : file_(file), mode_(mode == load ? load : store), buf_(static_cast<std::size_t>(std::max(bufSize, kMinBlock))) {
    if (mode_ == load) {
        const std::uint64_t len = file_->GetLength();
        const std::uint64_t at = file_->GetPosition();
        // The byte count runs from the current position and is zero when the position lies at or
        // past the end.
        fileLeft_ = len > at ? len - at : 0;
    }
}

CArchive::~CArchive() {
    // Only a store archive that was not closed flushes here; Close and Abort both set closed_.
    if (!closed_ && mode_ == store) {
        try {
            Flush();
        } catch (const CException&) {
            // A destructor cannot report; a caller who needs the result calls Close().
        }
    }
}

void CArchive::CheckMode(Mode wanted) const {
    if (mode_ != wanted)
        throw CArchiveException(wanted == store ? CArchiveException::readOnly : CArchiveException::writeOnly);
}

void CArchive::Write(const void* buf, std::size_t count) {
    CheckMode(store);
    const auto* p = static_cast<const char*>(buf);
    while (count > 0) {
        // The buffer is flushed only when full, so data that exactly fills it waits for the next
        // Write or Flush.
        if (pos_ == buf_.size()) Flush();
        const std::size_t n = std::min(count, buf_.size() - pos_);
        std::memcpy(buf_.data() + pos_, p, n);
        pos_ += n;
        p += n;
        count -= n;
    }
}

void CArchive::FillBuffer() {
    // It never asks for more than the file bytes still counted.
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buf_.size(), fileLeft_));
    const UINT got = file_->Read(buf_.data(), static_cast<UINT>(want));
    pos_ = 0;
    fill_ = got;
    fileLeft_ -= got;
    // A short read sets the remaining file count to zero, so later reads throw endOfFile.
    if (got < want) fileLeft_ = 0;  // the file shrank behind us
}

void CArchive::ReadSlow(void* buf, std::size_t count) {
    CheckMode(load);
    // The check runs before any copying, so a read that is too long throws without consuming
    // bytes.
    if (count > BytesLeft()) throw CArchiveException(CArchiveException::endOfFile);
    auto* p = static_cast<char*>(buf);
    while (count > 0) {
        if (pos_ == fill_) {
            FillBuffer();
            if (fill_ == 0) throw CArchiveException(CArchiveException::endOfFile);
        }
        const std::size_t n = std::min(count, fill_ - pos_);
        std::memcpy(p, buf_.data() + pos_, n);
        pos_ += n;
        p += n;
        count -= n;
    }
}

std::uint64_t CArchive::BytesLeft() const { return (fill_ - pos_) + fileLeft_; }

void CArchive::Skip(std::uint64_t count) {
    CheckMode(load);
    if (count > BytesLeft()) throw CArchiveException(CArchiveException::endOfFile);
    while (count > 0) {
        if (pos_ == fill_) {
            FillBuffer();
            if (fill_ == 0) throw CArchiveException(CArchiveException::endOfFile);
        }
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(count, fill_ - pos_));
        pos_ += n;
        count -= n;
    }
}

void CArchive::Expect(std::uint64_t count, std::uint64_t elementSize) const {
    const std::uint64_t left = BytesLeft();
    // Bytes held back for record columns still to come are not available to this count.
    const std::uint64_t free = left > heldBack_ ? left - heldBack_ : 0;
    // Dividing rather than multiplying means a huge count cannot overflow. With 100 bytes free and
    // 8-byte elements, at most 12 elements pass.
    if (elementSize != 0 && count > free / elementSize)
        throw CArchiveException(CArchiveException::endOfFile);
}

std::size_t CArchive::ReadArrayCount(const void* array, std::uint64_t elementBytes) {
    const std::size_t n = ReadCount();
    const auto column = std::find_if(columns_.begin(), columns_.end(),
                                     [&](const RecordColumn& c) { return c.array == array; });
    if (column == columns_.end()) {
        Expect(n, elementBytes);
        return n;
    }
    RecordKind& record = records_[column->record];
    if (!record.begun) {
        // For a record of 12 bytes per element split into columns of 4 and 8, a first column with
        // n=10 checks 120 bytes and holds back 80. The second column must read 10, releases the 80
        // and checks its own 80.
        Expect(n, record.bytes);
        record.begun = true;
        record.count = n;
        heldBack_ += n * (record.bytes - column->bytes);
    } else {
        if (n != record.count) throw CArchiveException(CArchiveException::badIndex);
        heldBack_ -= n * column->bytes;
        Expect(n, column->bytes);
    }
    // Each registered column answers exactly one count read.
    columns_.erase(column);
    return n;
}

void CArchive::Flush() {
    if (mode_ == store) {
        if (pos_ > 0) file_->Write(buf_.data(), static_cast<UINT>(pos_));
        pos_ = 0;
    }
}

void CArchive::Close() {
    if (closed_) return;
    closed_ = true;
    Flush();
}

void CArchive::Abort() {
    closed_ = true;
    // Buffered bytes are dropped and closed_ is set, so the destructor writes nothing.
    pos_ = fill_ = 0;
}

void CArchive::WriteCount(std::size_t count) {
    // 0xFFFF is the marker, so it and anything above take the long form; 70000 is written as WORD
    // 0xFFFF then DWORD 70000.
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(count);
    }
}

std::size_t CArchive::ReadCount() {
    WORD w;
    *this >> w;
    if (w != 0xFFFF) return w;
    DWORD d;
    *this >> d;
    return d;
}

CArchive& CArchive::operator<<(const CString& s) {
    WriteString(s.view());
    return *this;
}

void CArchive::WriteStringSlow(std::string_view s) {
    const std::size_t n = s.size();
    // Lengths from 0xFFFE up take the DWORD form, which keeps WORD 0xFFFE free for the wide-string
    // marker ReadStringSlow accepts.
    if (n < 0xFF) {
        *this << static_cast<BYTE>(n);
    } else if (n < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
    }
    Write(s.data(), n);
}

CArchive& CArchive::operator>>(CString& s) {
    std::string spill;
    const std::string_view v = ReadString(spill);
    // A view into spill is moved into s; a view into buf_ is copied, since later reads refill the
    // buffer.
    s = !v.empty() && v.data() == spill.data() ? CString(std::move(spill)) : CString(v);
    return *this;
}

std::string_view CArchive::ReadStringSlow(std::string& spill) {
    bool wide = false;
    std::uint64_t len;
    for (;;) {
        BYTE b;
        *this >> b;
        if (b < 0xFF) { len = b; break; }
        WORD w;
        *this >> w;
        if (w == 0xFFFE) {
            // Wide-string marker: the length form starts again and counts UTF-16 units. Only one
            // marker may stand before a length.
            if (wide) throw CArchiveException(CArchiveException::badSchema);
            wide = true;
            continue;
        }
        if (w < 0xFFFF) { len = w; break; }
        DWORD d;
        *this >> d;
        len = d;
        break;
    }
    if (wide) {
        Expect(len, 2);
        std::u16string units(static_cast<std::size_t>(len), u'\0');
        Read(units.data(), units.size() * 2);
        spill = cp932::FromUtf16(units);
        return spill;
    }
    // The returned view points into buf_ and is valid only until the next refill.
    if (len <= fill_ - pos_) {
        // The usual case: the whole string is in the buffer.
        const std::string_view v(buf_.data() + pos_, static_cast<std::size_t>(len));
        pos_ += static_cast<std::size_t>(len);
        return v;
    }
    // A string longer than what is buffered is checked against the remaining bytes before spill is
    // allocated.
    Expect(len, 1);
    spill.assign(static_cast<std::size_t>(len), '\0');
    Read(spill.data(), spill.size());
    return spill;
}
