#pragma once
// Out of memory on demand: while an AllocationFault is alive, the first allocation through
// operator new of at least its size throws std::bad_alloc, as a real allocation does when the
// memory is gone; every other allocation goes on. Only this test binary's operator new does it.

#include <cstddef>

class AllocationFault {
public:
    explicit AllocationFault(std::size_t nBytes);
    ~AllocationFault();
    AllocationFault(const AllocationFault&) = delete;
    AllocationFault& operator=(const AllocationFault&) = delete;

    bool Fired() const;
};
