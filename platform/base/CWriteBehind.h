#pragma once
// Hands pieces of bytes to sinks, each on a thread of its own, in the order they were put, so
// that writing them (to a file, converted to another form) goes on while the next pieces are
// made. Every sink gets every piece; the sinks share one copy of it. It holds a few pieces at
// most: a maker faster than the slowest sink waits for it.
//
// What a sink throws stops the writing of all of them; every Put and Finish after it throws it
// again in the maker's thread, so a failed write is reported where the maker decides about it.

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
    explicit CWriteBehind(std::vector<Sink> sinks);
    // Without Finish: waits for the pieces being written and drops the rest.
    ~CWriteBehind();
    CWriteBehind(const CWriteBehind&) = delete;
    CWriteBehind& operator=(const CWriteBehind&) = delete;

    // Copies bytes for the sinks.
    void Put(std::string_view bytes);
    // Takes the bytes of piece without copying them; piece gets an empty buffer in their place,
    // one with the room of a piece written before when there is one.
    void Take(std::string& piece);
    // Returns once every sink has taken every piece.
    void Finish();

private:
    static constexpr std::size_t kPieces = 4;  // being written or waiting

    void Run(std::size_t sink);
    void Push(std::string& piece);  // under the lock, once there is room
    void ThrowFailure() const;      // under the lock

    std::vector<Sink> sinks_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // The pieces not yet written by every sink. Their references stay valid while pieces are
    // added at the back, so a sink writes from one without the lock.
    std::deque<std::string> waiting_;
    std::size_t first_ = 0;           // the number of waiting_'s first piece
    std::vector<std::size_t> next_;   // per sink: the number of the piece it writes next
    std::vector<std::string> spare_;  // written pieces, kept for their room
    bool closed_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};
