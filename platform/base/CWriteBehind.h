#pragma once
// Hands pieces of bytes to a sink on a thread of its own, in the order they were put, so that
// writing them (to a file, converted to another form) goes on while the next pieces are made.
// It holds a few pieces at most: a maker faster than the sink waits for it.
//
// What the sink throws stops the writing; every Put and Finish after it throws it again in the
// maker's thread, so a failed write is reported where the maker decides about it.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class CWriteBehind {
public:
    using Sink = std::function<void(std::string_view bytes)>;

    explicit CWriteBehind(Sink sink);
    // Without Finish: waits for the piece being written and drops the rest.
    ~CWriteBehind();
    CWriteBehind(const CWriteBehind&) = delete;
    CWriteBehind& operator=(const CWriteBehind&) = delete;

    // Copies bytes for the sink.
    void Put(std::string_view bytes);
    // Returns once the sink has taken every piece.
    void Finish();

private:
    static constexpr std::size_t kPieces = 3;

    void Run();
    void ThrowFailure() const;  // under the lock

    Sink sink_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> waiting_;
    std::vector<std::string> spare_;  // written pieces, kept for their room
    bool writing_ = false;
    bool closed_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};
