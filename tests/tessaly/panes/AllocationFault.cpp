/*
 * Arms a one-shot out-of-memory fault. While armed, the replaced global operator new throws
 * std::bad_alloc for the first request of at least the armed size. Every other request is served
 * from malloc, and the replaced deletes free it.
 */
#include "AllocationFault.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> failFrom{0};  // 0: no fault armed
std::atomic<bool> fired{false};
}  // namespace

AllocationFault::AllocationFault(std::size_t nBytes) {
    fired = false;
    failFrom = nBytes;
}

AllocationFault::~AllocationFault() { failFrom = 0; }

bool AllocationFault::Fired() const { return fired; }

// The standard operator delete frees what malloc gave.
void* operator new(std::size_t n) {
    const std::size_t from = failFrom.load(std::memory_order_relaxed);
    if (from != 0 && n >= from && !fired.exchange(true)) throw std::bad_alloc();
    // A zero-byte request is raised to one byte, so it still gets a distinct pointer.
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
