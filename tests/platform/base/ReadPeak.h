#pragma once
// The memory a reader takes: the read runs in a child process of its own under an address-space
// limit, and the child reports how it ended and the most resident memory it gained (the peak is
// reset just before the read, so only the read's own allocations count).

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <fstream>
#include <string>

#include "platform/base/CException.h"

namespace readpeak {

// Under AddressSanitizer freed memory waits in a quarantine and every block carries red zones,
// so resident memory says nothing about the reader: the plain build checks the peaks.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPeakIsTheReaders = false;
#else
inline constexpr bool kPeakIsTheReaders = true;
#endif

struct Outcome {
    enum End { accepted, refused, failed };  // failed: no clean refusal (bad_alloc, a crash)
    End end = failed;
    std::uint64_t peakBytes = 0;
};

// A hostile file: header, then `before` empty arrays, then an array of count empty strings (one
// byte each) and nothing after it.
inline std::string HugeColumn(std::string bytes, int before, std::uint32_t count) {
    bytes.append(static_cast<std::size_t>(before) * 2, '\0');
    bytes += "\xff\xff";
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(count >> (8 * i));
    bytes.append(count, '\0');
    return bytes;
}

// A line "Name:   123 kB" of /proc/self/status, in bytes.
inline std::uint64_t StatusBytes(const char* name) {
    std::ifstream in("/proc/self/status");
    std::string key;
    std::uint64_t kb = 0;
    while (in >> key) {
        if (key == name) {
            in >> kb;
            return kb * 1024;
        }
        std::getline(in, key);
    }
    return 0;
}

// read() returns normally for a file it takes and throws a CException for one it refuses.
// limitBytes is the room the read gets above what the process already maps.
template <class Read> Outcome Measure(Read&& read, std::uint64_t limitBytes = 1ull << 30) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const rlimit limit{StatusBytes("VmSize:") + limitBytes, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        ::malloc_trim(0);
        { std::ofstream("/proc/self/clear_refs") << "5"; }  // resets the peak to what is resident now
        const std::uint64_t before = StatusBytes("VmRSS:");
        Outcome o;
        try {
            read();
            o.end = Outcome::accepted;
        } catch (const CException&) {
            o.end = Outcome::refused;
        } catch (const std::exception&) {
            o.end = Outcome::failed;
        }
        const std::uint64_t peak = StatusBytes("VmHWM:");
        o.peakBytes = peak > before ? peak - before : 0;
        [[maybe_unused]] const auto written = ::write(fds[1], &o, sizeof o);
        ::_exit(0);
    }
    ::close(fds[1]);
    Outcome o;
    if (pid < 0 || ::read(fds[0], &o, sizeof o) != static_cast<ssize_t>(sizeof o)) o = Outcome{};
    ::close(fds[0]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    return o;
}

}  // namespace readpeak
