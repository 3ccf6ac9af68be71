#include "platform/base/CWriteBehind.h"

#include <utility>

CWriteBehind::CWriteBehind(Sink sink) : sink_(std::move(sink)), thread_([this] { Run(); }) {}

CWriteBehind::~CWriteBehind() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        waiting_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

void CWriteBehind::Put(std::string_view bytes) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || waiting_.size() < kPieces; });
    ThrowFailure();
    std::string piece;
    if (!spare_.empty()) {
        piece = std::move(spare_.back());
        spare_.pop_back();
    }
    piece.assign(bytes);
    waiting_.push_back(std::move(piece));
    lock.unlock();
    changed_.notify_all();
}

void CWriteBehind::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || (waiting_.empty() && !writing_); });
    ThrowFailure();
}

void CWriteBehind::ThrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
}

void CWriteBehind::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closed_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // closed
        std::string piece = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        changed_.notify_all();  // room for the maker's next piece
        std::exception_ptr failure;
        try {
            sink_(piece);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        writing_ = false;
        if (failure) {
            // Nothing after a failed piece is written; Put no longer adds any.
            failure_ = failure;
            waiting_.clear();
        }
        piece.clear();
        spare_.push_back(std::move(piece));
        changed_.notify_all();
    }
}
