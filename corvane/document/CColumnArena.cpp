#include "corvane/document/CColumnArena.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t PageBytes() {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

CColumnArena::CColumnArena(std::size_t bytes) {
    if (bytes == 0) return;
    // Start on a large-page boundary so that every large page of the room can be one.
    const std::size_t want = RoundUp(bytes, PageBytes());
    const bool large = want >= kLargePage;
    mapBytes_ = want + (large ? kLargePage : 0);
    void* p = ::mmap(nullptr, mapBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) {
        mapBytes_ = 0;
        return;  // every Take fails: the columns fall back to the allocator
    }
    map_ = static_cast<char*>(p);
    base_ = map_;
    if (large) {
        base_ = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(map_), kLargePage));
        // Where large pages are not to be had this only fails: the room works in small ones.
        ::madvise(base_, want, MADV_HUGEPAGE);
    }
    capacity_ = want;
}

CColumnArena::~CColumnArena() {
    if (map_) ::munmap(map_, mapBytes_);
}

void* CColumnArena::TakeBytes(std::size_t n, std::size_t align) {
    if (!base_) return nullptr;
    const std::size_t at = RoundUp(used_, align);
    if (at > capacity_ || capacity_ - at < n) return nullptr;
    used_ = at + n;
    return base_ + at;
}

void CColumnArena::Populate(std::size_t n) {
    if (!base_) return;
    const std::size_t to = std::min(RoundUp(n, kLargePage), capacity_);
    // A system without it only leaves the pages to be faulted one by one.
    if (::madvise(base_, to, MADV_POPULATE_WRITE) == 0) high_ = std::max(high_, to);
}

void CColumnArena::Release(const void* p, std::size_t n) {
    // Only pages that lie wholly inside: the pages at either edge may hold a neighbour's bytes.
    const auto from = RoundUp(reinterpret_cast<std::uintptr_t>(p), PageBytes());
    const auto to = (reinterpret_cast<std::uintptr_t>(p) + n) / PageBytes() * PageBytes();
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

void CColumnArena::Trim() {
    // Only pages up to the large page that held the highest top can be resident: the rest of
    // the room was never touched.
    if (!base_) return;
    const std::size_t from = RoundUp(used_, PageBytes());
    const std::size_t to = std::min(RoundUp(std::max(high_, used_), kLargePage), capacity_);
    if (to > from) ::madvise(base_ + from, to - from, MADV_DONTNEED);
    high_ = used_;
}
