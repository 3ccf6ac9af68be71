#include "platform/base/CWriteBehind.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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

// Two sinks (the file and the copy handed over) share every piece, each at its own pace; a piece
// taken without a copy is not reused for the next one before both have written it.
TEST(CWriteBehind, EverySinkGetsEveryPieceOnceItsOwn) {
    std::string written[2], expected;
    std::thread::id threads[2];
    {
        std::vector<CWriteBehind::Sink> sinks;
        for (int s = 0; s < 2; ++s)
            sinks.push_back([&, s](std::string_view bytes) {
                threads[s] = std::this_thread::get_id();
                // Now one sink is behind, now the other.
                if ((written[s].size() / 3000) % 2 == static_cast<std::size_t>(s))
                    std::this_thread::sleep_for(std::chrono::microseconds(30));
                written[s].append(bytes);
            });
        CWriteBehind behind(std::move(sinks));
        std::string piece;
        for (int i = 0; i < 2000; ++i) {
            if (i % 5 == 0) {
                behind.Put(Piece(i));
            } else {
                piece.assign(Piece(i));
                behind.Take(piece);
                EXPECT_TRUE(piece.empty());
                piece.assign(5000, '#');  // written over at once, in the buffer handed back
            }
            expected += Piece(i);
        }
        behind.Finish();
        EXPECT_EQ(written[0], expected);
        EXPECT_EQ(written[1], expected);
    }
    EXPECT_NE(threads[0], threads[1]);
    EXPECT_NE(threads[0], std::this_thread::get_id());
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

// The copy handed over stops when the file fails: the listing goes nowhere half written.
TEST(CWriteBehind, AFailedSinkStopsTheOthers) {
    std::atomic<int> copied{0};
    std::atomic<bool> makerKnows{false};
    CWriteBehind behind({[&](std::string_view bytes) {
                             if (bytes != "3") return;
                             while (copied == 0) std::this_thread::yield();
                             throw CFileException(CFileException::diskFull, 28, CString("x.txt"));
                         },
                         [&](std::string_view) {
                             // Still on the first piece when the failure is known: pieces wait.
                             if (++copied == 1) while (!makerKnows) std::this_thread::yield();
                         }});
    try {
        for (int i = 0; i < 100000; ++i) behind.Put(std::to_string(i));
        behind.Finish();
        ADD_FAILURE() << "the failure is not reported";
    } catch (const CFileException&) {
        makerKnows = true;
    }
    EXPECT_THROW(behind.Finish(), CFileException);
    EXPECT_EQ(copied.load(), 1) << "the other sink takes none of the pieces still waiting";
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
