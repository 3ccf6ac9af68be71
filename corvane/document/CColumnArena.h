#pragma once
// Memory for the columns of one catalogue read: one mapping taken from the system, in large
// pages where the system has them, carved front to back and given back whole when the last
// column that holds a piece of it goes. A catalogue of 100 MiB touched as small pages cost
// tens of thousands of page faults on every open and every Undo, far more than the read; and
// the allocator kept what a replaced catalogue had held, so each Undo left the resident size a
// little higher. Here a replaced catalogue's memory goes back to the system at once.

#include <cstddef>
#include <cstdint>

class CColumnArena {
public:
    // Reserves room for bytes (address space only: nothing is touched yet).
    explicit CColumnArena(std::size_t bytes);
    ~CColumnArena();
    CColumnArena(const CColumnArena&) = delete;
    CColumnArena& operator=(const CColumnArena&) = delete;

    // n objects of T, uninitialised, or null when the arena has no room left for them.
    template <class T> T* Take(std::size_t n) {
        return static_cast<T*>(TakeBytes(n * sizeof(T), alignof(T)));
    }
    // The free room at the top, for a buffer that fills before its size is known: Open gives
    // where it starts and how much it may take, Commit then keeps the first n bytes of it.
    char* Top() { return base_ ? base_ + used_ : nullptr; }
    std::size_t Room() const { return capacity_ - used_; }
    void Commit(std::size_t n) { used_ += n; }

    // Has the system give the first n bytes of the room in one call, instead of a fault per
    // page as they are first written.
    void Populate(std::size_t n);
    // A piece that nothing reads any more (an edited block's old bytes): the whole pages inside
    // it go back to the system.
    void Release(const void* p, std::size_t n);
    // Once the read is done: of the room never taken, what the system had already given goes
    // back (the rest of the large page at the top); the room stays reserved.
    void Trim();
    // For a read that replaces the columns the arena held, once nothing holds them any more: the
    // room is taken again from its start, and the pages it touched are not faulted and cleared
    // by the system a second time.
    void Reuse() { used_ = 0; }

    std::size_t Capacity() const { return capacity_; }
    std::size_t Used() const { return used_; }

private:
    void* TakeBytes(std::size_t n, std::size_t align);

    char* map_ = nullptr;        // the mapping as the system gave it
    std::size_t mapBytes_ = 0;
    char* base_ = nullptr;       // its first large-page boundary
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    std::size_t high_ = 0;       // the top when the arena was last trimmed
};
