/*
 * Runs each sink on its own thread, all sharing one mutex and condition variable that every change
 * notifies. The maker's Put and Take push pieces into waiting_ while fewer than kPieces are held.
 * Each sink thread walks waiting_ by its own counter in next_. Once the slowest sink passes a
 * piece, that piece's buffer moves to spare_ for reuse.
 */
#include "platform/base/CWriteBehind.h"

#include <algorithm>
#include <utility>

CWriteBehind::CWriteBehind(Sink sink) : CWriteBehind(std::vector<Sink>{std::move(sink)}) {}

// next_ can take sinks_.size() because sinks_ is declared before it; the threads start last, once
// every member they read exists.
CWriteBehind::CWriteBehind(std::vector<Sink> sinks) : sinks_(std::move(sinks)), next_(sinks_.size(), 0) {
    for (std::size_t s = 0; s < sinks_.size(); ++s) threads_.emplace_back([this, s] { Run(s); });
}

CWriteBehind::~CWriteBehind() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so a sink thread waiting in Run sees it; pieces a sink has not yet
        // started are never written.
        closed_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void CWriteBehind::Put(std::string_view bytes) {
    std::unique_lock lock(mutex_);
    // A failure wakes the maker too, so it rethrows instead of waiting for room that a stopped
    // sink will never free.
    changed_.wait(lock, [this] { return failure_ || waiting_.size() < kPieces; });
    ThrowFailure();
    std::string piece;
    if (!spare_.empty()) {
        piece = std::move(spare_.back());
        spare_.pop_back();
    }
    // assign writes into the spare buffer's existing room when one was taken.
    piece.assign(bytes);
    Push(piece);
    lock.unlock();
    changed_.notify_all();
}

void CWriteBehind::Take(std::string& piece) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || waiting_.size() < kPieces; });
    ThrowFailure();
    Push(piece);
    piece.clear();
    if (!spare_.empty()) {
        piece = std::move(spare_.back());
        spare_.pop_back();
    }
    lock.unlock();
    changed_.notify_all();
}

void CWriteBehind::Push(std::string& piece) {
    // With no sinks nothing is kept: waiting_ stays empty, so Put never waits and Finish returns
    // at once.
    if (sinks_.empty()) return;
    waiting_.push_back(std::move(piece));
}

void CWriteBehind::Finish() {
    std::unique_lock lock(mutex_);
    // waiting_ is empty only after every sink has passed every piece, since pieces leave it only
    // then.
    changed_.wait(lock, [this] { return failure_ || waiting_.empty(); });
    ThrowFailure();
}

void CWriteBehind::ThrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
}

void CWriteBehind::Run(std::size_t sink) {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return closed_ || failure_ || next_[sink] < first_ + waiting_.size(); });
        // Closed (the maker is gone) or failed: nothing more is written.
        if (closed_ || failure_) return;
        // The index is relative to the deque's front: with first_ 5 and next_[sink] 7 the piece is
        // waiting_[2].
        const std::string& piece = waiting_[next_[sink] - first_];
        lock.unlock();
        std::exception_ptr failure;
        try {
            sinks_[sink](piece);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // Only the first failure is kept; later ones from other sinks are dropped.
        if (failure && !failure_) failure_ = failure;
        ++next_[sink];
        // The pieces every sink has written go, their room kept for the maker.
        const std::size_t written = *std::min_element(next_.begin(), next_.end());
        for (; first_ < written; ++first_) {
            waiting_.front().clear();
            spare_.push_back(std::move(waiting_.front()));
            waiting_.pop_front();
        }
        changed_.notify_all();
    }
}
