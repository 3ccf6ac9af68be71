#pragma once
// Files opened by a code page 932 path (as the documents store paths) or by a file-system path.
// Read/Write/Seek throw CFileException; Open reports failure by its result.

#include <cstdint>
#include <filesystem>

#include "platform/base/CException.h"
#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareDenyWrite = 0x0020,
        shareDenyNone = 0x0040,
        modeNoTruncate = 0x1000,
        modeCreate = 0x2000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // The stored path is converted to the file-system form (see Paths.h). Only a regular file
    // opens, and the open never waits: a folder, a FIFO or a device at the name fails at once
    // with invalidFile.
    virtual BOOL Open(const CString& path, UINT flags, CFileException* error = nullptr);
    virtual BOOL Open(const std::filesystem::path& path, UINT flags, CFileException* error = nullptr);

    // Returns how many bytes were read: fewer than asked only at the end of the file.
    virtual UINT Read(void* buf, UINT count);
    virtual void Write(const void* buf, UINT count);
    virtual std::uint64_t Seek(std::int64_t offset, SeekPosition from);
    virtual std::uint64_t GetPosition() const;
    virtual std::uint64_t GetLength() const;
    virtual void Flush();
    virtual void Close();
    void Abort();  // closes without throwing

    // Deletes a file (a link itself, never what it points to); throws CFileException when it
    // cannot.
    static void Remove(const CString& path);
    static void Remove(const std::filesystem::path& path);

protected:
    [[noreturn]] void ThrowErrno(int err) const;
    int fd_ = -1;
    CString strFileName_;
};

// A file in memory: tests, fuzz targets and the in-memory copies of documents read through it.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::string bytes) : data_(std::move(bytes)) {}

    BOOL Open(const CString&, UINT, CFileException* = nullptr) override { return FALSE; }
    BOOL Open(const std::filesystem::path&, UINT, CFileException* = nullptr) override { return FALSE; }
    UINT Read(void* buf, UINT count) override;
    void Write(const void* buf, UINT count) override;
    std::uint64_t Seek(std::int64_t offset, SeekPosition from) override;
    std::uint64_t GetPosition() const override { return pos_; }
    std::uint64_t GetLength() const override { return data_.size(); }
    void Flush() override {}
    void Close() override {}

    const std::string& Data() const { return data_; }

private:
    std::string data_;
    std::size_t pos_ = 0;
};
