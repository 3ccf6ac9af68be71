/*
 * Wraps a std::vector behind the framework's int-indexed array calls and gives each array a
 * Serialize that writes or reads its archive form. Storing writes the count through
 * CArchive::WriteCount, then either every CString through operator<< or all fixed-size elements as
 * one raw memory block. Loading gets a count that ReadArrayCount has already checked, and when the
 * archive is skimming it only steps over the elements. Only strings and trivially copyable types
 * are allowed, so the raw block is exactly the elements' in-memory bytes.
 */
#pragma once
// The framework's dynamic arrays over std::vector, with the calls the documents make and the
// archive form of their files: the element count, then fixed-size elements as one raw block, or
// strings one after the other.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/base/CArchive.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

template <class T>
class CArray {
public:
    // Sizes are ints in this interface: the vector's size is narrowed with a cast, and
    // GetUpperBound gives -1 for an empty array.
    int GetSize() const { return static_cast<int>(v_.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return v_.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }

    const T& GetAt(int i) const { return v_[static_cast<std::size_t>(i)]; }
    T& ElementAt(int i) { return v_[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return GetAt(i); }
    T& operator[](int i) { return ElementAt(i); }
    void SetAt(int i, const T& x) { v_[static_cast<std::size_t>(i)] = x; }

    // Returns the index of the new element, which is the last one.
    int Add(const T& x) { v_.push_back(x); return GetSize() - 1; }
    void InsertAt(int i, const T& x, int count = 1) {
        v_.insert(v_.begin() + i, static_cast<std::size_t>(count), x);
    }
    void RemoveAt(int i, int count = 1) { v_.erase(v_.begin() + i, v_.begin() + i + count); }
    void RemoveAll() { v_.clear(); }
    // New elements are value-initialised (0, empty).
    void SetSize(int n) { v_.resize(static_cast<std::size_t>(n)); }
    void Copy(const CArray& o) { v_ = o.v_; }
    // Returns the index the first appended element now has, which is the old size; appending an
    // empty array returns GetSize() and changes nothing.
    int Append(const CArray& o) {
        const int at = GetSize();
        v_.insert(v_.end(), o.v_.begin(), o.v_.end());
        return at;
    }

    T* GetData() { return v_.data(); }
    const T* GetData() const { return v_.data(); }
    std::vector<T>& vec() { return v_; }
    const std::vector<T>& vec() const { return v_; }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

    friend bool operator==(const CArray& a, const CArray& b) { return a.v_ == b.v_; }

    // A string takes at least its length byte in the file, anything else its size.
    static constexpr std::uint64_t kMinElementBytes = std::is_same_v<T, CString> ? 1 : sizeof(T);

    // Example: a CIntArray of 3 ints stores a 2-byte count of 3 and then 12 bytes. On loading,
    // ReadArrayCount checks the count of 3 against the bytes left at 4 bytes an element, or as a
    // declared column, before any vector is built.
    void Serialize(CArchive& ar) {
        if (ar.IsStoring()) {
            ar.WriteCount(v_.size());
            if constexpr (std::is_same_v<T, CString>) {
                for (const CString& s : v_) ar << s;
            } else {
                ar.Write(v_.data(), v_.size() * sizeof(T));
            }
        } else {
            // Passing this lets the archive find the array among the columns declared through
            // CArchiveRecords; otherwise only kMinElementBytes bounds the count.
            const std::size_t n = ar.ReadArrayCount(this, kMinElementBytes);
            // A skimming archive only checks that the file holds the elements: strings are read
            // into spill and dropped, raw elements are skipped as n * sizeof(T) bytes, and v_
            // keeps its contents.
            if (ar.IsSkimming()) {
                if constexpr (std::is_same_v<T, CString>) {
                    std::string spill;
                    for (std::size_t i = 0; i < n; ++i) ar.ReadString(spill);
                } else {
                    ar.Skip(static_cast<std::uint64_t>(n) * sizeof(T));
                }
            } else if constexpr (std::is_same_v<T, CString>) {
                // Elements are read into a new vector and moved in only at the end, so an
                // exception midway leaves the array as it was.
                std::vector<CString> read(n);
                for (CString& s : read) ar >> s;
                v_ = std::move(read);
            } else {
                std::vector<T> read(n);
                ar.Read(read.data(), n * sizeof(T));
                v_ = std::move(read);
            }
        }
    }

private:
    static_assert(std::is_same_v<T, CString> || std::is_trivially_copyable_v<T>,
                  "only strings and raw fixed-size records have an archive form");
    std::vector<T> v_;
};

using CIntArray = CArray<int>;
using CDWordArray = CArray<DWORD>;
using CColorArray = CArray<COLORREF>;
using CRectArray = CArray<CRect>;
using CPointArray = CArray<CPoint>;
using CLogFontArray = CArray<LOGFONT>;
using CFrameSideArray = CArray<FRAMESIDE>;
using CStringArray = CArray<CString>;
