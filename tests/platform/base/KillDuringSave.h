#pragma once
// Kills a child process in the middle of a save, many times at random moments, and reports what
// each kill left: the target must always be the old or the whole new file, and no temporary file
// may stay once the next save has cleared what a kill between naming and renaming left.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "platform/base/CSafeSaveFile.h"

namespace killsave {

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Outcome {
    bool firstSaveWhole = false;  // the save run to its end wrote newBytes
    int rounds = 0;
    int torn = -1;            // the first round whose target was neither file, else -1
    int killedMidway = 0;     // rounds that found the old file: the kill landed inside the save
    int leftNamed = 0;        // temporary files found beside the target after a kill
    int leftAfterCleanup = 0; // files other than the target left after the next save's clean-up
};

// save writes newBytes to target through CSafeSaveFile in the child and returns normally.
inline Outcome KillSavesAtRandom(const std::filesystem::path& target, const std::string& oldBytes,
                                 const std::string& newBytes, const std::function<void()>& save, int rounds) {
    const std::filesystem::path dir = target.parent_path();
    auto filesInDir = [&] {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir), {}));
    };
    auto saveInChild = [&] {
        const pid_t pid = ::fork();
        if (pid == 0) {
            save();
            ::_exit(0);
        }
        return pid;
    };
    Outcome o;
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(saveInChild(), &status, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    o.firstSaveWhole = WIFEXITED(status) && WEXITSTATUS(status) == 0 && ReadAll(target) == newBytes;
    if (!o.firstSaveWhole) return o;

    std::mt19937 gen(7);
    std::uniform_int_distribution<long> delay(0, whole.count() * 6 / 5);
    for (int round = 0; round < rounds; ++round) {
        std::ofstream(target, std::ios::binary | std::ios::trunc) << oldBytes;
        const pid_t pid = saveInChild();
        ::usleep(static_cast<useconds_t>(delay(gen)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ++o.rounds;
        const std::string now = ReadAll(target);
        if (now != oldBytes && now != newBytes) {
            o.torn = round;
            return o;
        }
        if (now == oldBytes) ++o.killedMidway;
        o.leftNamed += filesInDir() - 1;
        CSafeSaveFile::RemoveStaleTemporaries(target);
        o.leftAfterCleanup += filesInDir() - 1;
    }
    return o;
}

}  // namespace killsave
