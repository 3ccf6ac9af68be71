#include "platform/gdi/MaskStamp.h"

#include <algorithm>
#include <vector>

namespace gdi {

namespace {

// Lanes run side by side in the work arrays, a fixed number at a time, so that every inner loop
// has a known length that vectorises and the work arrays stay in cache whichever way the lanes
// lie in the mask.
constexpr int kLanes = 64;

struct Work {
    std::vector<unsigned char> in, pre, suf;
};

}  // namespace

void StampRun(const unsigned char* in, std::ptrdiff_t inStep, std::ptrdiff_t inLane, unsigned char* out,
              std::ptrdiff_t outStep, std::ptrdiff_t outLane, int n, int span, int lanes) {
    if (n <= 0 || lanes <= 0) return;
    // Blocks of k = span + 1: a window of k elements is the suffix of one block over the prefix
    // of the next (van Herk / Gil-Werman), three compositings per element.
    const int k = span + 1, total = n + 2 * span;
    const std::size_t size = static_cast<std::size_t>(total) * kLanes;
    Work w;
    w.in.assign(size, 0);
    w.pre.resize(size);
    w.suf.resize(size);
    for (int l0 = 0; l0 < lanes; l0 += kLanes) {
        const int nl = std::min(kLanes, lanes - l0);
        // Only the n middle elements are ever written: the padding stays 0. Lanes past the
        // last keep the previous block's values and are never written out.
        for (int j = 0; j < n; ++j) {
            unsigned char* dst = &w.in[static_cast<std::size_t>(j + span) * kLanes];
            const unsigned char* src = in + j * inStep + l0 * inLane;
            if (inLane == 1) std::copy(src, src + nl, dst);
            else
                for (int l = 0; l < nl; ++l) dst[l] = src[l * inLane];
        }
        for (int i = 0; i < total; ++i) {
            unsigned char* p = &w.pre[static_cast<std::size_t>(i) * kLanes];
            const unsigned char* v = &w.in[static_cast<std::size_t>(i) * kLanes];
            if (i % k == 0) {
                std::copy(v, v + kLanes, p);
            } else {
                const unsigned char* q = p - kLanes;
                for (int l = 0; l < kLanes; ++l) p[l] = CoverOver(q[l], v[l]);
            }
        }
        for (int i = total - 1; i >= 0; --i) {
            unsigned char* p = &w.suf[static_cast<std::size_t>(i) * kLanes];
            const unsigned char* v = &w.in[static_cast<std::size_t>(i) * kLanes];
            if ((i + 1) % k == 0 || i + 1 == total) {
                std::copy(v, v + kLanes, p);
            } else {
                const unsigned char* q = p + kLanes;
                for (int l = 0; l < kLanes; ++l) p[l] = CoverOver(q[l], v[l]);
            }
        }
        unsigned char row[kLanes];
        for (int o = 0; o < n + span; ++o) {
            const unsigned char* a = &w.suf[static_cast<std::size_t>(o) * kLanes];
            const unsigned char* b = &w.pre[static_cast<std::size_t>(o + span) * kLanes];
            // A window that starts a block is that block: its suffix alone, or it would count twice.
            if (o % k == 0) std::copy(a, a + kLanes, row);
            else
                for (int l = 0; l < kLanes; ++l) row[l] = CoverOver(a[l], b[l]);
            unsigned char* dst = out + o * outStep + l0 * outLane;
            if (outLane == 1) std::copy(row, row + nl, dst);
            else
                for (int l = 0; l < nl; ++l) dst[l * outLane] = row[l];
        }
    }
}

}  // namespace gdi
