// A handler that fails, in a real process of the framework (handler_failure): out of memory keeps
// the program going with the framework's message; anything else ends it with a failing exit
// status, never 0.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Ended {
    int status = -1;  // the exit status, -1 when killed by a signal
    std::string out, err;
};

Ended RunProgram(const std::string& mode) {
    const std::string err = ::testing::TempDir() + "handler_failure_" + mode + ".err";
    const std::string command = std::string(HANDLER_FAILURE_PROGRAM) + " " + mode + " 2>" + err;
    Ended e;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return e;
    std::array<char, 256> buf;
    while (std::fgets(buf.data(), buf.size(), p)) e.out += buf.data();
    const int w = ::pclose(p);
    e.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
    if (FILE* f = std::fopen(err.c_str(), "r")) {
        while (std::fgets(buf.data(), buf.size(), f)) e.err += buf.data();
        std::fclose(f);
    }
    std::remove(err.c_str());
    return e;
}

TEST(HandlerFailure, OutOfMemoryShowsTheFrameworksMessageAndTheProgramGoesOn) {
    for (const char* mode : {"bad_alloc", "queued_bad_alloc"}) {
        const Ended e = RunProgram(mode);
        EXPECT_EQ(e.status, 0) << mode << ": " << e.err;
        EXPECT_EQ(e.out, "メモリが不足しています。\n") << mode;
    }
}

TEST(HandlerFailure, AnyOtherExceptionEndsTheProgramWithAFailingStatus) {
    const Ended e = RunProgram("runtime_error");
    EXPECT_NE(e.status, 0) << "an ended program is no success";
    EXPECT_NE(e.status, -1) << "it ends by itself, not by a signal: " << e.err;
    EXPECT_EQ(e.out, "");
    EXPECT_NE(e.err.find("Unhandled"), std::string::npos) << e.err;
}

}  // namespace
