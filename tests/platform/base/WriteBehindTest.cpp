#include "platform/base/CWriteBehind.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/base/CException.h"

namespace {

// Pieces of different sizes, each telling its number: a piece lost, doubled, reordered or
// overwritten by the next one while the sink still reads it shows in the joined text.
std::string Piece(int i) { return std::to_string(i) + std::string(static_cast<std::size_t>(i % 7) * 1000, 'a' + i % 26) + ";"; }

TEST(CWriteBehind, TheSinkGetsEveryPieceInOrderOnAnotherThread) {
    std::string written, expected;
    std::thread::id sinkThread;
    {
        CWriteBehind behind([&](std::string_view bytes) {
            sinkThread = std::this_thread::get_id();
            // A slow sink: the maker runs ahead and has to wait for room.
            if (written.size() % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
            written.append(bytes);
        });
        for (int i = 0; i < 2000; ++i) {
            std::string piece = Piece(i);
            behind.Put(piece);
            piece.assign(piece.size(), '#');  // the caller's buffer is its own again at once
            expected += Piece(i);
        }
        behind.Finish();
        EXPECT_EQ(written, expected) << "everything, in order, by the time Finish returns";
    }
    EXPECT_NE(sinkThread, std::this_thread::get_id());
}

// A write that fails (a full disk) stops the writing and reaches the maker, at its next Put or at
// Finish, as the very exception the sink threw; nothing after the failed piece is written.
TEST(CWriteBehind, AFailedWriteStopsTheWritingAndIsThrownToTheMaker) {
    for (const bool atFinish : {false, true}) {
        SCOPED_TRACE(atFinish ? "at Finish" : "at a later Put");
        std::atomic<int> taken{0};
        CWriteBehind behind([&](std::string_view bytes) {
            ++taken;
            if (bytes == "3") throw CFileException(CFileException::diskFull, 28, CString("x.txt"));
        });
        bool thrown = false;
        try {
            for (int i = 0; i < (atFinish ? 4 : 100000); ++i) behind.Put(std::to_string(i));
            behind.Finish();
        } catch (const CFileException& e) {
            thrown = true;
            EXPECT_EQ(e.m_cause, CFileException::diskFull);
        }
        EXPECT_TRUE(thrown);
        EXPECT_EQ(taken.load(), 4) << "no piece after the failed one";
        EXPECT_THROW(behind.Finish(), CFileException) << "and it stays failed";
    }
}

// A maker that gives up (its own failure) leaves without Finish: the thread ends after the piece
// it is writing, without writing what was still waiting.
TEST(CWriteBehind, WithoutFinishTheRestIsDropped) {
    std::atomic<int> taken{0};
    std::atomic<bool> leaving{false};
    {
        CWriteBehind behind([&](std::string_view) {
            if (++taken == 1) {
                while (!leaving) std::this_thread::yield();
            } else {
                // Long enough that the maker is gone before a third piece could be taken.
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        });
        for (int i = 0; i < 4; ++i) behind.Put("piece");  // one being written, three waiting
        leaving = true;
    }
    EXPECT_LE(taken.load(), 2);
}

}  // namespace
